#include "shell/Instant_Help.h"

#include <array>
#include <string>

#include "shared/Interface_Forms.h"

namespace {

constexpr std::array<std::string_view, 21> kHelpTexts = {
    "Switches to Collection mode",                                       // 0 btnCollection
    "Switches to Buttons Pad mode",                                      // 1 btnButtonsPad
    "Switches to Melody Preview mode",                                   // 2 btnMelodyPreview
    "Switches to Key Presses mode",                                      // 3 btnKeyPresses
    "Creates a new Collection file to fill it",                          // 4 btnNew
    "Opens an existing Collection file",                                 // 5 btnOpen
    "Closes the current open Collection",                                // 6 btnClose
    "Moves the selected Item one step up in Collection",                 // 7 btnItemUp
    "Moves the selected Item one step down in Collection",               // 8 btnItemDown
    "Renames the selected item in Collection",                           // 9 btnRename
    "Removes the selected item from Collection",                         // 10 btnRemove
    "Updates the selected item to account for last changes made to it",  // 11 btnUpdate
    "Adds the current melody as new item in Collection",                 // 12 btnAdd
    "Generates preview for the current melody",                          // 13 btnPreview
    "",                                                                  // 14 backgrounds
    "Closes program",                                                    // 15 btnCloseApp
    "Minimizes program window",                                          // 16 btnMinApp
    "Reads the key presses for you to listen and press easily",          // 17 btnReadKeyPresses
    "Sets the reading speed",                                            // 18 speed controls
    "Select a melody from list",                                         // 19 lstCollection
    "Displays the About window",                                         // 20 btnAbout
};

}  // namespace

std::string_view InstantHelpText(int32_t lngHelpIndex) {
  if (lngHelpIndex < 0 || lngHelpIndex >= static_cast<int32_t>(kHelpTexts.size())) return {};
  return kHelpTexts[static_cast<size_t>(lngHelpIndex)];
}

void ShowInstantHelp(int32_t lngHelpIndex) {
  if (gfrmMain) gfrmMain->SetInstantHelpCaption(std::string(InstantHelpText(lngHelpIndex)));
}
