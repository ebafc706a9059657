// The program's start: the data paths, the start values of the answers, the main window as the
// command layer sees it, and the windows loaded in their order.
#pragma once

#include <memory>

class frmMainGraphics;
class frmPreviewMelodyAMovie;
class frmPronounceKeyStrokesAMovie;

// The hidden player windows, loaded with the main window and living as long as it.
struct PlayerWindows {
  std::unique_ptr<frmPronounceKeyStrokesAMovie> reader;
  std::unique_ptr<frmPreviewMelodyAMovie> player;
  PlayerWindows();
  ~PlayerWindows();
  PlayerWindows(PlayerWindows&&) noexcept;
  PlayerWindows& operator=(PlayerWindows&&) noexcept;
};

// Builds the data paths from the program folder, sets gblnDiscardAnswer, binds gfrmMain to the
// main window and loads, without showing them, the main window, the key-stroke reader and the
// preview player, and the two confirmation windows. The main window's load already talks to the
// key-stroke reader, so the player windows are created first.
PlayerWindows InitializeProgram(frmMainGraphics& main);

// Unbinds what InitializeProgram bound, before the windows go.
void EndProgramBindings();
