// The tonvale program: builds the data paths, binds the message boxes and system sounds, loads
// the two player windows, the main window and the two confirmation windows, and runs until the main
// window ends it.
#include <QApplication>
#include <QStringList>

#include "keypresses/qt/frmPronounceKeyStrokesAMovie.h"
#include "preview/qt/frmPreviewMelodyAMovie.h"
#include "shell/Confirmation_Answers.h"
#include "shell/Data_Paths.h"
#include "shell/Interface_Forms.h"
#include "shell/MessageBox.h"
#include "shell/SystemSound.h"
#include "shell/qt/CanberraSoundPlayer.h"
#include "shell/qt/ConfirmationWindows.h"
#include "shell/qt/QtMessageBox.h"
#include "shell/qt/frmMainGraphics.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tonvale");
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();

  InitializeDataPaths(QApplication::applicationDirPath().toStdString());
  gblnDiscardAnswer = true;
  QtMessageBox messageBox;
  gMessageBox = &messageBox;
  gSystemSoundPlayer = &CanberraSoundPlayer::Instance();

  // The main window's load already talks to the key-stroke reader, so the two hidden player
  // windows exist first.
  frmPronounceKeyStrokesAMovie reader;
  gfrmPronounceKeyStrokesAMovie = &reader;
  frmPreviewMelodyAMovie player;
  gfrmPreviewMelodyAMovie = &player;
  frmMainGraphics main;
  gfrmMain = &main;
  main.strCommandLine = arguments.join(' ').toStdString();
  main.Load();
  frmConfirmDiscard::Instance();
  frmConfirmRemove::Instance();
  main.show();
  const int result = QApplication::exec();

  gfrmMain = nullptr;
  gfrmPreviewMelodyAMovie = nullptr;
  gfrmPronounceKeyStrokesAMovie = nullptr;
  gMessageBox = nullptr;
  gSystemSoundPlayer = nullptr;
  CanberraSoundPlayer::Instance().Shutdown();
  return result;
}
