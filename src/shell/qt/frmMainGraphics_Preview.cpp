// The upper panel's handlers: Melody Preview (generate, play, stop, tempo) and Key Presses
// (entering the mode, reading, speed).
//
// TODO(issue 8): the bodies marked "minimal" below are placeholders that keep the window usable
// until the preview player and the key-stroke reader arrive; they are to be filled there.
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTimer>

#include "controls/qt/Button.h"
#include "shell/qt/frmMainGraphics.h"

void frmMainGraphics::WirePreviewHandlers() {
  connect(btnMelodyPreview, &Button::MouseDown, this, &frmMainGraphics::btnMelodyPreview_MouseDown);
  connect(btnKeyPresses, &Button::MouseDown, this, &frmMainGraphics::btnKeyPresses_MouseDown);
  connect(btnPreview, &Button::Click, this, &frmMainGraphics::btnPreview_Click);
  connect(btnPlayMelody, &Button::Click, this, &frmMainGraphics::btnPlayMelody_Click);
  connect(btnStopMelody, &Button::Click, this, &frmMainGraphics::btnStopMelody_Click);
  connect(btnTempoUp, &Button::MouseDown, this, &frmMainGraphics::btnTempoUp_MouseDown);
  connect(btnTempoDown, &Button::MouseDown, this, &frmMainGraphics::btnTempoDown_MouseDown);
  connect(btnTempoUp, &Button::MouseUp, this, &frmMainGraphics::btnTempo_MouseUp);
  connect(btnTempoDown, &Button::MouseUp, this, &frmMainGraphics::btnTempo_MouseUp);
  connect(tmrChangeTempo, &QTimer::timeout, this, &frmMainGraphics::tmrChangeTempo_Timer);
  connect(btnReadKeyPresses, &Button::Click, this, &frmMainGraphics::btnReadKeyPresses_Click);
  connect(btnStopReading, &Button::Click, this, &frmMainGraphics::btnStopReading_Click);
  connect(btnPauseReading, &Button::Click, this, &frmMainGraphics::btnPauseReading_Click);
  connect(btnResumeReading, &Button::Click, this, &frmMainGraphics::btnResumeReading_Click);
  connect(btnSpeedUp, &Button::MouseDown, this, &frmMainGraphics::btnSpeedUp_MouseDown);
  connect(btnSpeedDown, &Button::MouseDown, this, &frmMainGraphics::btnSpeedDown_MouseDown);
}

// ---- Melody Preview mode ------------------------------------------------------------------------

void frmMainGraphics::btnMelodyPreview_MouseDown(short /*Button*/, short /*Shift*/, float /*X*/,
                                                 float /*Y*/) {
  blnLoadingMelody = true;
  txtMelody->setPlainText(
      QString::fromLatin1(strSavedMelody.data(), static_cast<qsizetype>(strSavedMelody.size())));
  QPalette palette = txtMelody->palette();
  palette.setColor(QPalette::Text, QColor(0, 255, 0));
  txtMelody->setPalette(palette);
  btnMelodyPreview->SetLocked(true);
  fraMelodyPreview->show();
  txtMelody->setReadOnly(false);
  if (btnKeyPresses->ButtonDown()) {
    btnKeyPresses->SetLocked(false);
    btnKeyPresses->DoToggle();
  }
  blnLoadingMelody = false;
}

void frmMainGraphics::PrepareTempoArray() {
  bytTempos = ::PrepareTempoArray();
}

void frmMainGraphics::ChangeTempo(int32_t /*uDirection*/) {
  // minimal (issue 8)
}

void frmMainGraphics::btnPreview_Click() {
  // minimal (issue 8)
}

void frmMainGraphics::btnPlayMelody_Click() {
  // minimal (issue 8)
}

void frmMainGraphics::btnStopMelody_Click() {
  // minimal (issue 8)
}

void frmMainGraphics::btnTempoUp_MouseDown(short /*Button*/, short /*Shift*/, float /*X*/,
                                           float /*Y*/) {
  // minimal (issue 8)
}

void frmMainGraphics::btnTempoDown_MouseDown(short /*Button*/, short /*Shift*/, float /*X*/,
                                             float /*Y*/) {
  // minimal (issue 8)
}

void frmMainGraphics::btnTempo_MouseUp(short /*Button*/, short /*Shift*/, float /*X*/,
                                       float /*Y*/) {
  tmrChangeTempo->stop();
}

void frmMainGraphics::tmrChangeTempo_Timer() {
  // minimal (issue 8)
}

void frmMainGraphics::IntrfcPreviewOpeningComplete() {
  // minimal (issue 8)
}

void frmMainGraphics::IntrfcMelodyGenerationError() {
  // minimal (issue 8)
}

void frmMainGraphics::IntrfcMelodyPreviewFinished() {
  // minimal (issue 8)
}

void frmMainGraphics::IntrfcPlayingMelody(bool /*blnPlaying*/) {
  // minimal (issue 8)
}

// ---- Key Presses mode ---------------------------------------------------------------------------

void frmMainGraphics::btnKeyPresses_MouseDown(short /*Button*/, short /*Shift*/, float /*X*/,
                                              float /*Y*/) {
  // minimal (issue 8): until the key presses can be shown, the button pops back up and the
  // window stays in Melody Preview mode.
  btnKeyPresses->DoToggle();
}

void frmMainGraphics::PrepareSpeedArray() {
  strSpeeds = ::PrepareSpeedArray();
}

void frmMainGraphics::ChangeReadingSpeed(int32_t /*uDirection*/) {
  // minimal (issue 8)
}

void frmMainGraphics::btnReadKeyPresses_Click() {
  // minimal (issue 8)
}

void frmMainGraphics::btnStopReading_Click() {
  // minimal (issue 8)
}

void frmMainGraphics::btnPauseReading_Click() {
  // minimal (issue 8)
}

void frmMainGraphics::btnResumeReading_Click() {
  // minimal (issue 8)
}

void frmMainGraphics::btnSpeedUp_MouseDown(short /*Button*/, short /*Shift*/, float /*X*/,
                                           float /*Y*/) {
  // minimal (issue 8)
}

void frmMainGraphics::btnSpeedDown_MouseDown(short /*Button*/, short /*Shift*/, float /*X*/,
                                             float /*Y*/) {
  // minimal (issue 8)
}

void frmMainGraphics::IntrfcNewKeyPronounced(bool& /*blnInitialize*/) {
  // minimal (issue 8)
}

void frmMainGraphics::IntrfcPronounceKeysSeqFinished() {
  // minimal (issue 8)
}

void frmMainGraphics::IntrfcReadingKeyPresses(bool /*blnReading*/) {
  // minimal (issue 8)
}

void frmMainGraphics::ActivateKey(bool /*blnInitialize*/) {
  // minimal (issue 8)
}
