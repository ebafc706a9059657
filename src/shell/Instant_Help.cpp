/*
 * Maps help codes to the one-line help texts and shows them in the main window's strip. The table
 * holds English texts marked for translation. InstantHelpCaption translates the text a code picks,
 * and ShowInstantHelp hands that caption to gfrmMain.
 */
#include "shell/Instant_Help.h"

#include <array>
#include <string>

#include "shared/Interface_Forms.h"
#include "shared/Translation.h"

namespace {

// Each position must equal its HelpCode value. The declared size of 21 rejects extra entries at
// compile time, but a missing entry would silently leave an empty text at the end.
constexpr std::array<std::string_view, 21> kHelpTexts = {
    TR_NOOP("Instant_Help", "Switches to Collection mode"),               // 0 btnCollection
    TR_NOOP("Instant_Help", "Switches to Buttons Pad mode"),              // 1 btnButtonsPad
    TR_NOOP("Instant_Help", "Switches to Melody Preview mode"),           // 2 btnMelodyPreview
    TR_NOOP("Instant_Help", "Switches to Key Presses mode"),              // 3 btnKeyPresses
    TR_NOOP("Instant_Help", "Creates a new Collection file to fill it"),  // 4 btnNew
    TR_NOOP("Instant_Help", "Opens an existing Collection file"),         // 5 btnOpen
    TR_NOOP("Instant_Help", "Closes the current open Collection"),        // 6 btnClose
    TR_NOOP("Instant_Help", "Moves the selected Item one step up in Collection"),  // 7 btnItemUp
    TR_NOOP("Instant_Help",
            "Moves the selected Item one step down in Collection"),        // 8 btnItemDown
    TR_NOOP("Instant_Help", "Renames the selected item in Collection"),    // 9 btnRename
    TR_NOOP("Instant_Help", "Removes the selected item from Collection"),  // 10 btnRemove
    TR_NOOP("Instant_Help",
            "Updates the selected item to account for last changes made to it"),   // 11 btnUpdate
    TR_NOOP("Instant_Help", "Adds the current melody as new item in Collection"),  // 12 btnAdd
    TR_NOOP("Instant_Help", "Generates preview for the current melody"),           // 13 btnPreview
    "",                                                                            // 14 backgrounds
    TR_NOOP("Instant_Help", "Closes program"),                                     // 15 btnCloseApp
    TR_NOOP("Instant_Help", "Minimizes program window"),                           // 16 btnMinApp
    TR_NOOP("Instant_Help",
            "Reads the key presses for you to listen and press easily"),  // 17 btnReadKeyPresses
    TR_NOOP("Instant_Help", "Sets the reading speed"),                    // 18 speed controls
    TR_NOOP("Instant_Help", "Select a melody from list"),                 // 19 lstCollection
    TR_NOOP("Instant_Help", "Displays the About window"),                 // 20 btnAbout
};

}  // namespace

std::string_view InstantHelpText(int32_t lngHelpIndex) {
  // Negative codes such as kHelpNone, and codes of 21 or more, give the empty view.
  if (lngHelpIndex < 0 || lngHelpIndex >= static_cast<int32_t>(kHelpTexts.size())) return {};
  return kHelpTexts[static_cast<size_t>(lngHelpIndex)];
}

std::string InstantHelpCaption(int32_t lngHelpIndex) {
  const std::string_view text = InstantHelpText(lngHelpIndex);
  // Code 14 and out-of-range codes return an empty caption without calling Translate, so an empty
  // text never reaches the catalogue lookup.
  if (text.empty()) return {};
  // The view is copied into a std::string because a string_view need not end in the terminator
  // that a C string needs.
  return Translate("Instant_Help", std::string(text).c_str());
}

std::string NoSoundOutputCaption() {
  return Translate("Instant_Help", kNoSoundOutputHelp);
}

void ShowInstantHelp(int32_t lngHelpIndex) {
  // Every code is passed on, so an out-of-range code or kHelpEmpty sets an empty caption and
  // clears the strip.
  if (gfrmMain) gfrmMain->SetInstantHelpCaption(InstantHelpCaption(lngHelpIndex));
}
