// The one-line help of the main window's help strip: its texts, indexed by help code, and the
// operation any window calls to show one.
#pragma once

#include <cstdint>
#include <string_view>

// Help code that empties the strip (backgrounds, frames, the pad, an empty list).
inline constexpr int32_t kHelpEmpty = 14;

// The text of a help code; any code outside the table gives the empty text.
std::string_view InstantHelpText(int32_t lngHelpIndex);

// Puts the text of a help code into the main window's help strip, through the command layer
// (gfrmMain). Any window may call it; with no main window bound it does nothing.
void ShowInstantHelp(int32_t lngHelpIndex);
