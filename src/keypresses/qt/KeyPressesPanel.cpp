/*
 * Runs Key Presses mode: pressing the mode button checks the melody, keeps its text and shows its
 * key-press sequence read-only in the editor. Read, Stop, Pause and Resume send commands to the
 * key-stroke reader, and the reader calls back through the Intrfc methods. IntrfcNewKeyPronounced
 * highlights each key in turn, and IntrfcPronounceKeysSeqFinished brings back the idle panel. The
 * speed buttons step bytSpeedIndex and pass the new speed to the reader. Load must run before any
 * speed change, because it fills strSpeeds. intKeyEnd carries the reading position from one key
 * callback to the next.
 */
#include "keypresses/qt/KeyPressesPanel.h"

#include <QFrame>
#include <QLabel>

#include "controls/qt/Button.h"
#include "controls/qt/SkinnedWidgets.h"
#include "controls/qt/Twips.h"
#include "keypresses/IKeyStrokeReader.h"
#include "keypresses/KeyStrokeSteps.h"
#include "keypresses/Prepare_Keys_Seq.h"
#include "keypresses/qt/IKeyPressesPanelHost.h"
#include "notation/Checking_Melody_Validity.h"
#include "notation/TextBox.h"
#include "notation/TonesAndLengths.h"
#include "notation/qt/IMelodyEditor.h"

namespace {

// Direction values that ChangeReadingSpeed passes on to NextSpeedIndex.
constexpr int32_t kSpeedUp = 0;
constexpr int32_t kSpeedDown = 1;

}  // namespace

KeyPressesPanel::KeyPressesPanel(QWidget* window, IMelodyEditor& editor, IKeyPressesPanelHost& host)
    : QObject(window), editor_(editor), host_(host) {
  setObjectName("KeyPressesPanel");
  btnKeyPresses = NewButton(window, "btnKeyPresses", 300, 2595, 1935, 705);
  // The mode button stays down for as long as the mode is on; ReleaseModeButton brings it back up.
  btnKeyPresses->SetToggle(true);

  fraKeyPresses = NewFrame(window, "fraKeyPresses", 4905, 630, 2355, 2325);
  QWidget* f = fraKeyPresses;
  imgSpeed = NewPicture(f, "imgSpeed", 840, 1620, 1200, 600);
  imgSpeedText = NewPicture(f, "imgSpeedText", -135, 1710, 1020, 465);
  lblSpeed = NewLabel(f, "lblSpeed", TwipsRect(1035, 1785, 780, 240), kCaptionYellow, 9.75);
  lblSpeed->setMouseTracking(true);
  // Resume lies under Pause; Read covers Stop and Pause while it shows.
  btnResumeReading = NewButton(f, "btnResumeReading", 390, 900, 1500, 720);
  btnPauseReading = NewButton(f, "btnPauseReading", 390, 900, 1500, 720);
  btnStopReading = NewButton(f, "btnStopReading", 390, 135, 1500, 780);
  // Qt draws later-created siblings on top, so Read is made last to cover Stop and Pause; hiding
  // it while reading uncovers them.
  btnReadKeyPresses = NewButton(f, "btnReadKeyPresses", 390, 120, 1500, 1500);
  btnSpeedUp = NewButton(f, "btnSpeedUp", 2010, 1590, 315, 300);
  btnSpeedDown = NewButton(f, "btnSpeedDown", 2010, 1920, 315, 300);

  connect(btnKeyPresses, &Button::MouseDown, this, &KeyPressesPanel::btnKeyPresses_MouseDown);
  connect(btnReadKeyPresses, &Button::Click, this, &KeyPressesPanel::btnReadKeyPresses_Click);
  connect(btnStopReading, &Button::Click, this, &KeyPressesPanel::btnStopReading_Click);
  connect(btnPauseReading, &Button::Click, this, &KeyPressesPanel::btnPauseReading_Click);
  connect(btnResumeReading, &Button::Click, this, &KeyPressesPanel::btnResumeReading_Click);
  connect(btnSpeedUp, &Button::MouseDown, this, &KeyPressesPanel::btnSpeedUp_MouseDown);
  connect(btnSpeedDown, &Button::MouseDown, this, &KeyPressesPanel::btnSpeedDown_MouseDown);
}

void KeyPressesPanel::Load() {
  // This must come first: SpeedCaption below reads strSpeeds, which stays empty until this call
  // fills it.
  PrepareSpeedArray();
  SetFittingText(lblSpeed, QString::fromStdString(SpeedCaption(strSpeeds[kStartSpeedIndex])));
  bytSpeedIndex = kStartSpeedIndex;
  // The key-stroke reader starts at the third of the five speeds.
  PronounceKeyStrokesCommand(kReaderSpeed, " 2");
}

// ---- The mode -----------------------------------------------------------------------------------

void KeyPressesPanel::btnKeyPresses_MouseDown() {
  // The guard is held until the method returns, so it covers both the check and the swap of the
  // editor's text.
  const LoadingMelodyGuard loading = editor_.LoadingMelody();
  if (!CheckMelody(editor_.MelodyBox())) {
    // A failed check undoes this press's toggle, so the mode button stays up and the editor keeps
    // the melody.
    btnKeyPresses->DoToggle();
    return;
  }
  // CheckMelody has just filled gstrEntries, and both this step and PrepareKeysSeq build from it,
  // so they must follow a successful check.
  PrepareTonesAndLengths();
  // Saved before ShowText overwrites the editor; it holds the normalised text CheckMelody left in
  // the box, and ShowSavedMelody puts it back.
  strSavedMelody = editor_.MelodyText();
  editor_.ShowText(PrepareKeysSeq(), kCaptionYellow);
  btnKeyPresses->SetLocked(true);
  editor_.SetReadOnly(true);
  host_.LeavePreviewMode();
}

void KeyPressesPanel::ShowSavedMelody() {
  editor_.ShowText(strSavedMelody, kMelodyGreen);
}

void KeyPressesPanel::ReleaseModeButton() {
  // Acts only while the button is down, so a call outside the mode cannot toggle it on. It unlocks
  // before toggling up, undoing the lock set on entry.
  if (!btnKeyPresses->ButtonDown()) return;
  btnKeyPresses->SetLocked(false);
  btnKeyPresses->DoToggle();
}

void KeyPressesPanel::LockModeButton(bool blnLocked) {
  btnKeyPresses->SetLocked(blnLocked);
}

void KeyPressesPanel::NoActiveMelody(bool blnNoActive) {
  btnReadKeyPresses->SetEnabled(!blnNoActive);
  btnSpeedUp->SetLocked(blnNoActive);
  btnSpeedDown->SetLocked(blnNoActive);
}

// ---- The speed ----------------------------------------------------------------------------------

void KeyPressesPanel::PrepareSpeedArray() {
  // The leading :: calls the free function; without it the name would resolve to this member and
  // call itself.
  strSpeeds = ::PrepareSpeedArray();
}

void KeyPressesPanel::ChangeReadingSpeed(int32_t uDirection) {
  bytSpeedIndex = NextSpeedIndex(bytSpeedIndex, uDirection);
  SetFittingText(lblSpeed, QString::fromStdString(SpeedCaption(strSpeeds[bytSpeedIndex])));
  // The number travels as text with a leading blank, as a non-negative number is written.
  std::string strSpeed = std::to_string(bytSpeedIndex - 1);
  strSpeed.insert(strSpeed.begin(), ' ');
  PronounceKeyStrokesCommand(kReaderSpeed, strSpeed);
  editor_.Refresh();
}

void KeyPressesPanel::btnSpeedUp_MouseDown() {
  ChangeReadingSpeed(kSpeedUp);
}

void KeyPressesPanel::btnSpeedDown_MouseDown() {
  ChangeReadingSpeed(kSpeedDown);
}

// ---- Reading ------------------------------------------------------------------------------------

void KeyPressesPanel::btnReadKeyPresses_Click() {
  bool blnInitialize = true;
  // The initialising call only resets intKeyEnd to 0, so the highlighting restarts at the first
  // key.
  IntrfcNewKeyPronounced(blnInitialize);
  // The panel shows the reading before it starts: a reading that ends at once (a missing first
  // clip) brings the idle panel back from inside the start.
  btnReadKeyPresses->setVisible(false);
  IntrfcReadingKeyPresses(true);
  PronounceKeyStrokesCommand(kReaderPlay, "");
}

void KeyPressesPanel::ClearHighlight() {
  editor_.SelectText(0, 0);
  editor_.Refresh();
}

void KeyPressesPanel::btnStopReading_Click() {
  // The reader is stopped before the highlight is cleared, so no later key callback selects text
  // again. Pause is shown again in case a paused reading had hidden it.
  PronounceKeyStrokesCommand(kReaderStop, "");
  ClearHighlight();
  btnPauseReading->setVisible(true);
  btnReadKeyPresses->setVisible(true);
  IntrfcReadingKeyPresses(false);
}

void KeyPressesPanel::btnPauseReading_Click() {
  PronounceKeyStrokesCommand(kReaderPause, "");
  // Hiding Pause uncovers Resume beneath it; Resume shows Pause again.
  btnPauseReading->setVisible(false);
}

void KeyPressesPanel::btnResumeReading_Click() {
  PronounceKeyStrokesCommand(kReaderResume, "");
  btnPauseReading->setVisible(true);
}

void KeyPressesPanel::IntrfcNewKeyPronounced(bool& blnInitialize) {
  // ActivateKey takes its argument by value, so nothing is written back through blnInitialize.
  ActivateKey(blnInitialize);
}

void KeyPressesPanel::IntrfcPronounceKeysSeqFinished() {
  // This reuses Stop's path, so a reading that ends leaves the panel in the same idle state as
  // pressing Stop.
  btnStopReading_Click();
  ClearHighlight();
}

void KeyPressesPanel::IntrfcReadingKeyPresses(bool blnReading) {
  // The editor stays read-only and the mode button stays locked for both true and false; the mode
  // outlasts the reading, and only the host's locks follow blnReading.
  editor_.SetReadOnly(true);
  btnKeyPresses->SetLocked(true);
  host_.LockForReading(blnReading);
}

void KeyPressesPanel::ActivateKey(bool blnInitialize) {
  if (blnInitialize) {
    intKeyEnd = 0;
    return;
  }
  // The search starts where the previous key ended. For example, a token with start 5 and end 8
  // selects 3 characters from offset 4, because the start is counted from 1.
  const KeyToken token = NextKeyToken(editor_.MelodyText(), intKeyEnd);
  intKeyStart = token.intKeyStart;
  if (!token.blnFound) {
    // When no token is found, the selection is cleared and intKeyEnd is left as it was.
    editor_.SelectText(0, 0);
  } else {
    intKeyEnd = token.intKeyEnd;
    editor_.SelectText(intKeyStart - 1, intKeyEnd - intKeyStart);
  }
  editor_.SetFocus();
  editor_.Refresh();
}
