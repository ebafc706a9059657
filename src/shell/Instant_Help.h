// The one-line help texts of the main window's help strip, indexed by help code.
#pragma once

#include <cstdint>
#include <string_view>

// Help code that empties the strip (backgrounds, frames, the pad, an empty list).
inline constexpr int32_t kHelpEmpty = 14;

// The text of a help code; any code outside the table gives the empty text.
std::string_view InstantHelpText(int32_t lngHelpIndex);
