// The one-line help texts of the main window's help strip, indexed by help code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Help code that empties the strip (backgrounds, frames, the pad, an empty list).
inline constexpr int32_t kHelpEmpty = 14;

// Said once in the help strip when the first sound finds no audio output to play on.
inline constexpr std::string_view kNoSoundOutputHelp =
    "No sound output is available: melodies and key presses play silently";

// The English text of a help code; any code outside the table gives the empty text. The texts
// are marked for the catalogues in the context "Instant_Help"; the help line shows them in the
// user's language (InstantHelpCaption).
std::string_view InstantHelpText(int32_t lngHelpIndex);

// The text of a help code in the user's language (Translation.h).
std::string InstantHelpCaption(int32_t lngHelpIndex);
