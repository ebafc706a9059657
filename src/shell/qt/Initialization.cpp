/*
 * Runs the program's start in a fixed order: data paths, the discard answer's start value, the
 * player windows created and bound, the main window loaded, then both confirmation windows
 * created.
 */
#include "shell/qt/Initialization.h"

#include <QApplication>

#include "keypresses/qt/frmPronounceKeyStrokesAMovie.h"
#include "preview/qt/frmPreviewMelodyAMovie.h"
#include "shared/DataPaths.h"
#include "shell/ConfirmationAnswers.h"
#include "shell/qt/ConfirmationWindows.h"
#include "shell/qt/ProgramBindings.h"
#include "shell/qt/frmMainGraphics.h"

// Defined here, where the player windows' types are complete, so unique_ptr can destroy them.
PlayerWindows::PlayerWindows() = default;
PlayerWindows::~PlayerWindows() = default;
PlayerWindows::PlayerWindows(PlayerWindows&&) noexcept = default;
PlayerWindows& PlayerWindows::operator=(PlayerWindows&&) noexcept = default;

PlayerWindows InitializeProgram(frmMainGraphics& main, ProgramBindings& bindings) {
  InitializeDataPaths(QApplication::applicationDirPath().toStdString());
  // Set before any question is asked.
  gblnDiscardAnswer = true;
  PlayerWindows windows;
  windows.reader = std::make_unique<frmPronounceKeyStrokesAMovie>();
  windows.player = std::make_unique<frmPreviewMelodyAMovie>();
  bindings.BindWindows(&main, windows.player.get(), windows.reader.get());
  main.Load();
  // Calling Instance creates the windows now, not on their first question.
  frmConfirmDiscard::Instance();
  frmConfirmRemove::Instance();
  return windows;
}
