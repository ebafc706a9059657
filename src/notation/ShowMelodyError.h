#pragma once

#include <string>

// Shows a melody-checking error over the editor: sets the caption of the main window's
// lblMelodyErrors, then asks the main window to show and later hide the overlay.
void ShowMelodyError(const std::string& strMessage);
