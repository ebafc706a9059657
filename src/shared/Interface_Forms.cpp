/*
 * Forwards each notification to the main window bound in gfrmMain, and does nothing while it is
 * null, so units may send notifications before start-up binds the window.
 */
#include "shared/Interface_Forms.h"

IMainWindow* gfrmMain = nullptr;

void NotifyMelodyPreviewFinished() {
  if (gfrmMain) gfrmMain->IntrfcMelodyPreviewFinished();
}
void NotifyPreviewOpeningComplete() {
  if (gfrmMain) gfrmMain->IntrfcPreviewOpeningComplete();
}
void NotifyMelodyGenerationError() {
  if (gfrmMain) gfrmMain->IntrfcMelodyGenerationError();
}
void NotifyShowMelodyError() {
  if (gfrmMain) gfrmMain->IntrfcShowMelodyError();
}
void NotifyHideMelodyError() {
  if (gfrmMain) gfrmMain->IntrfcHideMelodyError();
}
void NotifyPronounceKeysSeqFinished() {
  if (gfrmMain) gfrmMain->IntrfcPronounceKeysSeqFinished();
}
// The flag is passed by reference, so a change the main window makes reaches the caller; if no
// window is bound, it keeps the caller's value.
void NotifyNewKeyPronounced(bool& blnInitialize) {
  if (gfrmMain) gfrmMain->IntrfcNewKeyPronounced(blnInitialize);
}
void NotifyNoSoundOutput() {
  if (gfrmMain) gfrmMain->IntrfcNoSoundOutput();
}
