// The program's start: the data paths, the start values of the answers, the windows of the
// command layer bound, and the windows loaded in their order.
#pragma once

#include <memory>

class frmMainGraphics;
class frmPreviewMelodyAMovie;
class frmPronounceKeyStrokesAMovie;
class ProgramBindings;

// The hidden player windows, loaded with the main window and living as long as it.
struct PlayerWindows {
  std::unique_ptr<frmPronounceKeyStrokesAMovie> reader;
  std::unique_ptr<frmPreviewMelodyAMovie> player;
  PlayerWindows();
  ~PlayerWindows();
  PlayerWindows(PlayerWindows&&) noexcept;
  PlayerWindows& operator=(PlayerWindows&&) noexcept;
};

// Builds the data paths from the program folder, sets gblnDiscardAnswer, binds the main window
// and the two player windows as the command layer's targets and loads, without showing them, the
// main window, the key-stroke reader and the preview player, and the two confirmation windows. The
// main window's load already talks to the key-stroke reader, so the player windows are created
// first.
PlayerWindows InitializeProgram(frmMainGraphics& main, ProgramBindings& bindings);
