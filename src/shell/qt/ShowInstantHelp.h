#pragma once

#include <cstdint>

// Puts the text of a help code into the main window's help strip (lblInstantHelp). Any window
// may call it; with no main window bound it does nothing.
void ShowInstantHelp(int32_t lngHelpIndex);
