// The one-line help of the main window's help strip: its texts, indexed by help code, and the
// operation any window calls to show one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/Translation.h"

// The help codes, named after the controls that give them. kHelpEmpty empties the strip
// (backgrounds, frames, the pad, an empty list); kHelpNone marks a control that gives no code and
// leaves the strip as it is.
enum HelpCode : int32_t {
  kHelpNone = -1,
  kHelpCollection = 0,
  kHelpButtonsPad = 1,
  kHelpMelodyPreview = 2,
  kHelpKeyPresses = 3,
  kHelpNew = 4,
  kHelpOpen = 5,
  kHelpClose = 6,
  kHelpItemUp = 7,
  kHelpItemDown = 8,
  kHelpRename = 9,
  kHelpRemove = 10,
  kHelpUpdate = 11,
  kHelpAdd = 12,
  kHelpPreview = 13,
  kHelpEmpty = 14,
  kHelpCloseApp = 15,
  kHelpMinApp = 16,
  kHelpReadKeyPresses = 17,
  kHelpReadingSpeed = 18,
  kHelpMelodyList = 19,
  kHelpAbout = 20,
};

// Said once in the help strip when the first sound finds no audio output to play on (English;
// NoSoundOutputCaption gives it in the user's language).
inline constexpr const char* kNoSoundOutputHelp =
    TR_NOOP("Instant_Help", "No sound output is available: melodies and key presses play silently");
std::string NoSoundOutputCaption();

// The English text of a help code; any code outside the table gives the empty text. The texts
// are marked for the catalogues in the context "Instant_Help"; the help line shows them in the
// user's language (InstantHelpCaption).
std::string_view InstantHelpText(int32_t lngHelpIndex);

// The text of a help code in the user's language (Translation.h).
std::string InstantHelpCaption(int32_t lngHelpIndex);

// Puts the text of a help code into the main window's help strip, through the command layer
// (gfrmMain). Any window may call it; with no main window bound it does nothing.
void ShowInstantHelp(int32_t lngHelpIndex);
