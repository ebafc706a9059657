// The road from the program's units and player windows to the main window: the notifications
// they send it. Keeps no state of its own. The commands that drive the two player windows are
// declared beside the players (preview/IPreviewPlayer.h, keypresses/IKeyStrokeReader.h).
#pragma once

#include <cstdint>
#include <string>

// The main window as units and player windows see it: the operations they may call.
class IMainWindow {
 public:
  virtual ~IMainWindow() = default;
  virtual void IntrfcMelodyPreviewFinished() = 0;
  virtual void IntrfcPreviewOpeningComplete() = 0;
  virtual void IntrfcMelodyGenerationError() = 0;
  virtual void IntrfcShowMelodyError() = 0;
  virtual void IntrfcHideMelodyError() = 0;
  virtual void IntrfcPronounceKeysSeqFinished() = 0;
  virtual void IntrfcNewKeyPronounced(bool& blnInitialize) = 0;
  // Sets the Caption of the main window's lblMelodyErrors (used by ShowMelodyError only).
  virtual void SetMelodyErrorsCaption(const std::string& strCaption) = 0;
  // Sets the Caption of the main window's help line lblInstantHelp (used by ShowInstantHelp
  // only).
  virtual void SetInstantHelpCaption(const std::string& strCaption) = 0;
  // Tells the user once, in the help line, that sounds play silently for want of an audio
  // output; media errors are not reported otherwise. A window without a help line ignores it.
  virtual void IntrfcNoSoundOutput() {}
};

// Bound at start-up. While it is not bound, the notifications do nothing.
extern IMainWindow* gfrmMain;

void NotifyMelodyPreviewFinished();
void NotifyPreviewOpeningComplete();
void NotifyMelodyGenerationError();
void NotifyShowMelodyError();
void NotifyHideMelodyError();
void NotifyPronounceKeysSeqFinished();
void NotifyNewKeyPronounced(bool& blnInitialize);
void NotifyNoSoundOutput();
