/*
 * Records every global it will touch in the member initialisers before changing any. It then
 * installs the given services or its own, and its destructor puts the recorded values back.
 */
#include "shell/qt/ProgramBindings.h"

#include "keypresses/IKeyStrokeReader.h"
#include "preview/IPreviewPlayer.h"
#include "preview/MciInterpreter.h"
#include "preview/qt/SoundServices.h"
#include "shared/Interface_Forms.h"
#include "shared/MessageBox.h"
#include "shared/SystemSound.h"
#include "shell/qt/QtMessageBox.h"

ProgramBindings::ProgramBindings() : ProgramBindings(Services{}) {}

ProgramBindings::ProgramBindings(const Services& services)
    : previousMessageBox_(gMessageBox),
      previousSounds_(gSystemSoundPlayer),
      previousDevices_(DefaultMciInterpreter().Factory()),
      previousMain_(gfrmMain),
      previousPlayer_(gfrmPreviewMelodyAMovie),
      previousReader_(gfrmPronounceKeyStrokesAMovie) {
  // Only an own box is created and held here; being a member, it is deleted after the destructor
  // body has already restored gMessageBox.
  if (!services.messageBox) ownMessageBox_ = std::make_unique<QtMessageBox>();
  gMessageBox = services.messageBox ? services.messageBox : ownMessageBox_.get();
  ownSounds_ = services.systemSounds == nullptr;
  gSystemSoundPlayer = ownSounds_ ? &ProgramSystemSounds() : services.systemSounds;
  if (services.waveDevices) {
    // Whatever the interpreter has open is closed before the factory is switched.
    DefaultMciInterpreter().CloseAll();
    DefaultMciInterpreter().SetFactory(services.waveDevices);
  } else {
    InstallSoundServices();
  }
}

ProgramBindings::~ProgramBindings() {
  UnbindWindows();
  // Devices are closed before the earlier factory is put back.
  DefaultMciInterpreter().CloseAll();
  DefaultMciInterpreter().SetFactory(previousDevices_);
  // Program sounds are stopped only when this object installed them.
  if (ownSounds_) StopProgramSystemSounds();
  gSystemSoundPlayer = previousSounds_;
  gMessageBox = previousMessageBox_;
}

void ProgramBindings::BindWindows(IMainWindow* main, IPreviewPlayer* player,
                                  IKeyStrokeReader* reader) {
  gfrmMain = main;
  gfrmPreviewMelodyAMovie = player;
  gfrmPronounceKeyStrokesAMovie = reader;
}

void ProgramBindings::UnbindWindows() {
  gfrmMain = previousMain_;
  gfrmPreviewMelodyAMovie = previousPlayer_;
  gfrmPronounceKeyStrokesAMovie = previousReader_;
}
