#include "shell/qt/Initialization.h"

#include <QApplication>

#include "keypresses/qt/frmPronounceKeyStrokesAMovie.h"
#include "preview/qt/frmPreviewMelodyAMovie.h"
#include "shell/Confirmation_Answers.h"
#include "shell/Data_Paths.h"
#include "shell/Interface_Forms.h"
#include "shell/qt/ConfirmationWindows.h"
#include "shell/qt/frmMainGraphics.h"

PlayerWindows::PlayerWindows() = default;
PlayerWindows::~PlayerWindows() = default;
PlayerWindows::PlayerWindows(PlayerWindows&&) noexcept = default;
PlayerWindows& PlayerWindows::operator=(PlayerWindows&&) noexcept = default;

PlayerWindows InitializeProgram(frmMainGraphics& main) {
  InitializeDataPaths(QApplication::applicationDirPath().toStdString());
  gblnDiscardAnswer = true;
  gfrmMain = &main;
  PlayerWindows windows;
  windows.reader = std::make_unique<frmPronounceKeyStrokesAMovie>();
  gfrmPronounceKeyStrokesAMovie = windows.reader.get();
  windows.player = std::make_unique<frmPreviewMelodyAMovie>();
  gfrmPreviewMelodyAMovie = windows.player.get();
  main.Load();
  frmConfirmDiscard::Instance();
  frmConfirmRemove::Instance();
  return windows;
}

void EndProgramBindings() {
  gfrmMain = nullptr;
  gfrmPreviewMelodyAMovie = nullptr;
  gfrmPronounceKeyStrokesAMovie = nullptr;
}
