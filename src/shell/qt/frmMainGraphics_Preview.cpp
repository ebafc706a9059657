// The upper panel's handlers: Melody Preview (generate, play, stop, tempo) and Key Presses
// (entering the mode, reading, speed, the highlight of the key being read).
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>

#include "controls/qt/Button.h"
#include "controls/qt/List.h"
#include "keypresses/IKeyStrokeReader.h"
#include "keypresses/Key_Stroke_Steps.h"
#include "keypresses/Prepare_Keys_Seq.h"
#include "notation/Checking_Melody_Validity.h"
#include "notation/Tones_And_Lengths.h"
#include "notation/qt/PlainTextBox.h"
#include "preview/IPreviewPlayer.h"
#include "preview/Preview_File.h"
#include "shell/qt/frmMainGraphics.h"

namespace {

// Changes only the Text role of a copy of the palette, so it recolours all the editor's text and
// leaves its other colours alone.
void SetTextColor(QPlainTextEdit* box, const QColor& color) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Text, color);
  box->setPalette(palette);
}

QString Latin1(const std::string& text) {
  // The explicit length keeps any embedded NUL bytes.
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The leading whole number of a caption, as the tempo label holds it; 0 when there is none.
int16_t LeadingNumber(const QString& caption) {
  // At most four digits are taken, which always fits int16_t. For example " 120 bpm" gives 120,
  // "123456" gives 1234 and "bpm" gives 0.
  const QString text = caption.trimmed();
  qsizetype digits = 0;
  while (digits < text.size() && digits < 4 && text[digits].isDigit()) ++digits;
  return static_cast<int16_t>(digits ? text.left(digits).toInt() : 0);
}

// Selects length characters from start (0-based) in the box, without scrolling it away.
void SelectInBox(QPlainTextEdit* box, int start, int length) {
  // The cursor is anchored at start and then extended. A length of 0 leaves a bare caret, which is
  // how callers clear the highlight.
  QTextCursor cursor = box->textCursor();
  cursor.setPosition(start);
  cursor.setPosition(start + length, QTextCursor::KeepAnchor);
  box->setTextCursor(cursor);
}

}  // namespace

// Toggles and repeating buttons act on MouseDown; one-shot actions act on Click.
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
  // The flag keeps restoring strSavedMelody, the text saved on entering Key Presses, from marking
  // the item changed. The text turns green and editable. A Key Presses toggle that is down is
  // unlocked and toggled up, so only one mode stays down.
  blnLoadingMelody = true;
  txtMelody->setPlainText(Latin1(strSavedMelody));
  SetTextColor(txtMelody, QColor(0, 255, 0));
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

void frmMainGraphics::ChangeTempo(int32_t uDirection) {
  // The label shows the tempo value at the new index. A tempo change then counts as an edit:
  // Generate shows again and the item is marked changed.
  varTempoIndex = NextTempoIndex(varTempoIndex, uDirection);
  lblTempo->setText(QString::number(bytTempos[static_cast<std::size_t>(varTempoIndex)]));
  IntrfcMelodyChanged();
  IntrfcMelodyAddUpdate(true);
  blnItemChanged = true;
}

void frmMainGraphics::btnPreview_Click() {
  // The steps run in order: validity check, collection disabled, old preview unloaded, then tones
  // prepared and the file built at the label's tempo. Each failure path re-enables the collection
  // and clears the flag. On success the collection stays disabled until
  // IntrfcPreviewOpeningComplete.
  blnLoadingMelody = true;
  if (!CheckMelody(MelodyBox(), "")) {
    blnLoadingMelody = false;
    return;
  }
  fraCollection->setEnabled(false);
  PreviewMelodyCommand(kPreviewUnloadMelody);
  PrepareTonesAndLengths();
  const int16_t tempo = LeadingNumber(lblTempo->text());
  if (!BuildPreviewFile(tempo)) {
    fraCollection->setEnabled(true);
    blnLoadingMelody = false;
    return;
  }
  // Play shows from here on; an open that fails brings Generate back from inside the load.
  btnPreview->setVisible(false);
  PreviewMelodyCommand(kPreviewLoadMelody);
  blnLoadingMelody = false;
}

void frmMainGraphics::btnPlayMelody_Click() {
  // Hides Play and locks the tempo buttons, pad, editor and Key Presses toggle while playing.
  PreviewMelodyCommand(kPreviewPlayMelody);
  IntrfcPlayingMelody(true);
  btnPlayMelody->setVisible(false);
}

void frmMainGraphics::btnStopMelody_Click() {
  // Shows Play again and unlocks everything IntrfcPlayingMelody(true) locked.
  PreviewMelodyCommand(kPreviewStopMelody);
  btnPlayMelody->setVisible(true);
  IntrfcPlayingMelody(false);
}

void frmMainGraphics::btnTempoUp_MouseDown(short /*Button*/, short /*Shift*/, float /*X*/,
                                           float /*Y*/) {
  // Changes the tempo once on the press itself, then tmrChangeTempo repeats upward until release
  // or until the check in the timer stops it.
  ChangeTempo(0);
  lngTempoDirection = 0;
  tmrChangeTempo->start();
}

void frmMainGraphics::btnTempoDown_MouseDown(short /*Button*/, short /*Shift*/, float /*X*/,
                                             float /*Y*/) {
  ChangeTempo(1);
  lngTempoDirection = 1;
  tmrChangeTempo->start();
}

void frmMainGraphics::btnTempo_MouseUp(short /*Button*/, short /*Shift*/, float /*X*/,
                                       float /*Y*/) {
  // Both tempo buttons share this release handler.
  tmrChangeTempo->stop();
}

void frmMainGraphics::tmrChangeTempo_Timer() {
  // A button locked or disabled while held ignores its release, so the release that would stop
  // the repeat never comes: stop here instead of running through the tempos for ever.
  Button* held = lngTempoDirection == 0 ? btnTempoUp : btnTempoDown;
  if (held->Locked() || !held->Enabled()) {
    tmrChangeTempo->stop();
    return;
  }
  ChangeTempo(lngTempoDirection);
}

void frmMainGraphics::IntrfcPreviewOpeningComplete() {
  // Focus moves to the list only when the collection is showing.
  fraCollection->setEnabled(true);
  if (fraCollection->isVisible()) lstCollection->setFocus();
}

void frmMainGraphics::IntrfcMelodyGenerationError() {
  // After a failed generation both Play and Generate are shown.
  btnPlayMelody->setVisible(true);
  btnPreview->setVisible(true);
}

void frmMainGraphics::IntrfcMelodyPreviewFinished() {
  // The end of playback is handled exactly like pressing Stop.
  btnStopMelody_Click();
}

// true locks tempo, disables the pad, makes the editor read-only and locks Key Presses; false
// reverses each one.
void frmMainGraphics::IntrfcPlayingMelody(bool blnPlaying) {
  btnTempoUp->SetLocked(blnPlaying);
  btnTempoDown->SetLocked(blnPlaying);
  fraButtonsPad->setEnabled(!blnPlaying);
  txtMelody->setReadOnly(blnPlaying);
  btnKeyPresses->SetLocked(blnPlaying);
}

// ---- Key Presses mode ---------------------------------------------------------------------------

void frmMainGraphics::btnKeyPresses_MouseDown(short /*Button*/, short /*Shift*/, float /*X*/,
                                              float /*Y*/) {
  // The mode opens only for a valid melody. Its text is kept in strSavedMelody for the way back,
  // and the editor shows the yellow, read-only key sequence instead. On an invalid melody DoToggle
  // puts the pressed toggle back up.
  blnLoadingMelody = true;
  if (CheckMelody(MelodyBox())) {
    PrepareTonesAndLengths();
    strSavedMelody = MelodyText();
    txtMelody->setPlainText(Latin1(PrepareKeysSeq()));
    SetTextColor(txtMelody, QColor(255, 255, 0));
    btnKeyPresses->SetLocked(true);
    fraMelodyPreview->hide();
    txtMelody->setReadOnly(true);
    if (btnMelodyPreview->ButtonDown()) {
      btnMelodyPreview->SetLocked(false);
      btnMelodyPreview->DoToggle();
    }
  } else {
    btnKeyPresses->DoToggle();
  }
  blnLoadingMelody = false;
}

void frmMainGraphics::PrepareSpeedArray() {
  strSpeeds = ::PrepareSpeedArray();
}

void frmMainGraphics::ChangeReadingSpeed(int32_t uDirection) {
  // The label shows the new speed text, and the index minus one goes to the reader: index 3 sends
  // " 2". The viewport repaint refreshes the highlight.
  bytSpeedIndex = NextSpeedIndex(bytSpeedIndex, uDirection);
  lblSpeed->setText(QString::fromStdString(strSpeeds[bytSpeedIndex]));
  // The number travels as text with a leading blank, as a non-negative number is written.
  std::string strSpeed = std::to_string(bytSpeedIndex - 1);
  strSpeed.insert(strSpeed.begin(), ' ');
  PronounceKeyStrokesCommand(kReaderSpeed, strSpeed);
  txtMelody->viewport()->update();
}

void frmMainGraphics::btnReadKeyPresses_Click() {
  bool blnInitialize = true;
  // With true, ActivateKey resets intKeyEnd to 0, so the first key is searched from the start of
  // the text.
  IntrfcNewKeyPronounced(blnInitialize);
  // The panel shows the reading before it starts: a reading that ends at once (a missing first
  // clip) brings the idle panel back from inside the start.
  btnReadKeyPresses->setVisible(false);
  IntrfcReadingKeyPresses(true);
  PronounceKeyStrokesCommand(kReaderPlay, "");
}

void frmMainGraphics::btnStopReading_Click() {
  // Clears the highlight and brings Pause and Read back, so the next reading starts unpaused in
  // the idle panel.
  PronounceKeyStrokesCommand(kReaderStop, "");
  SelectInBox(txtMelody, 0, 0);
  txtMelody->viewport()->update();
  btnPauseReading->setVisible(true);
  btnReadKeyPresses->setVisible(true);
  IntrfcReadingKeyPresses(false);
}

void frmMainGraphics::btnPauseReading_Click() {
  // Hiding Pause is all the panel change a pause makes; Resume shows it again.
  PronounceKeyStrokesCommand(kReaderPause, "");
  btnPauseReading->setVisible(false);
}

void frmMainGraphics::btnResumeReading_Click() {
  PronounceKeyStrokesCommand(kReaderResume, "");
  btnPauseReading->setVisible(true);
}

void frmMainGraphics::btnSpeedUp_MouseDown(short /*Button*/, short /*Shift*/, float /*X*/,
                                           float /*Y*/) {
  ChangeReadingSpeed(0);
}

void frmMainGraphics::btnSpeedDown_MouseDown(short /*Button*/, short /*Shift*/, float /*X*/,
                                             float /*Y*/) {
  ChangeReadingSpeed(1);
}

void frmMainGraphics::IntrfcNewKeyPronounced(bool& blnInitialize) {
  // The flag is taken by reference but passed on by value, so it is never changed here.
  ActivateKey(blnInitialize);
}

void frmMainGraphics::IntrfcPronounceKeysSeqFinished() {
  // The end of the sequence acts as Stop, and the highlight is cleared once more.
  btnStopReading_Click();
  SelectInBox(txtMelody, 0, 0);
  txtMelody->viewport()->update();
}

void frmMainGraphics::IntrfcReadingKeyPresses(bool blnReading) {
  // The editor stays read-only and Key Presses stays locked in both states. The pad and collection
  // toggles stay locked after reading if they are down, and Melody Preview is locked only while
  // reading.
  fraButtonsPad->setEnabled(!blnReading);
  fraCollection->setEnabled(!blnReading);
  txtMelody->setReadOnly(true);
  btnKeyPresses->SetLocked(true);
  btnMelodyPreview->SetLocked(blnReading);
  btnButtonsPad->SetLocked(blnReading || btnButtonsPad->ButtonDown());
  btnCollection->SetLocked(blnReading || btnCollection->ButtonDown());
}

void frmMainGraphics::ActivateKey(bool blnInitialize) {
  // intKeyEnd is where the search for the next key starts, so each call highlights the key after
  // the previous one.
  if (blnInitialize) {
    intKeyEnd = 0;
    return;
  }
  const KeyToken token = NextKeyToken(MelodyText(), intKeyEnd);
  intKeyStart = token.intKeyStart;
  // With no key left, intKeyStart is still updated but intKeyEnd is kept, and the highlight is
  // cleared.
  if (!token.blnFound) {
    SelectInBox(txtMelody, 0, 0);
    txtMelody->setFocus();
    txtMelody->viewport()->update();
    return;
  }
  intKeyEnd = token.intKeyEnd;
  // The -1 turns intKeyStart into SelectInBox's 0-based position. For example, start 5 and end 8
  // select 3 characters from position 4.
  SelectInBox(txtMelody, intKeyStart - 1, intKeyEnd - intKeyStart);
  txtMelody->setFocus();
  txtMelody->viewport()->update();
}
