// The melody editor: txtMelody's change handling, its scroll buttons and keys, and the error
// overlay that covers it for two seconds.
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "controls/qt/Button.h"
#include "controls/qt/List.h"
#include "notation/Checking_Melody_Validity.h"
#include "notation/qt/EditorServices.h"
#include "notation/qt/PlainTextBox.h"
#include "shared/SystemSound.h"
#include "shell/qt/frmMainGraphics.h"

namespace {

// Lines of text that fit the editor; the bottom test of the scroll state uses it.
constexpr int kMelodyVisibleLines = 5;

// True when the text holds nothing but spaces, and also for the empty string, since
// find_first_not_of then finds nothing. Tabs and line breaks count as not blank.
bool IsBlank(const std::string& strText) {
  return strText.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

// Both the editor and its viewport get the filter: key presses arrive at the editor, while mouse
// and wheel events arrive at its viewport. MelodyEvent tells them apart by the watched object.
void frmMainGraphics::WireEditorHandlers() {
  connect(txtMelody, &QPlainTextEdit::textChanged, this, &frmMainGraphics::txtMelody_Change);
  txtMelody->installEventFilter(this);
  txtMelody->viewport()->installEventFilter(this);
  connect(btnMelodyScrollUp, &Button::MouseDown, this,
          &frmMainGraphics::btnMelodyScrollUp_MouseDown);
  connect(btnMelodyScrollDown, &Button::MouseDown, this,
          &frmMainGraphics::btnMelodyScrollDown_MouseDown);
  connect(btnMelodyScrollUp, &Button::MouseUp, this, &frmMainGraphics::btnMelodyScroll_MouseUp);
  connect(btnMelodyScrollDown, &Button::MouseUp, this, &frmMainGraphics::btnMelodyScroll_MouseUp);
  connect(tmrMelodyScroll, &QTimer::timeout, this, &frmMainGraphics::tmrMelodyScroll_Timer);
  connect(tmrMelodyErrors, &QTimer::timeout, this, &frmMainGraphics::tmrMelodyErrors_Timer);
}

// Runs on every text change, including setPlainText calls made while blnLoadingMelody is set;
// those are not marked as item changes. The blank test comes after IntrfcMelodyAddUpdate, so blank
// text still ends with Add and Update disabled. blnNoActiveMelody caches the last emptiness so
// IntrfcNoActiveMelody runs only on a transition: typing "a" into an empty editor calls it once
// with false, and further typing does not.
void frmMainGraphics::txtMelody_Change() {
  const std::string text = MelodyText();
  IntrfcMelodyChanged();
  if (!blnLoadingMelody) {
    IntrfcMelodyAddUpdate(true);
    blnItemChanged = true;
  }
  IntrfcDummyMelody(text);
  IntrfcScrollingMelody();
  IntrfcScrollingButtonsStatus();
  const bool empty = text.empty();
  if (empty != blnNoActiveMelody) {
    blnNoActiveMelody = empty;
    IntrfcNoActiveMelody(empty);
  }
}

// Characters outside Latin-1 come back from toLatin1 as '?'.
std::string frmMainGraphics::MelodyText() const {
  return txtMelody->toPlainText().toLatin1().toStdString();
}

void frmMainGraphics::IntrfcMelodyChanged() {
  btnPreview->setVisible(true);
}

// Acts only on blank text. Remove stays enabled only while a collection item is selected. Clearing
// blnItemChanged keeps a blank edit from counting as a change.
void frmMainGraphics::IntrfcDummyMelody(const std::string& strMelody) {
  if (!IsBlank(strMelody)) return;
  btnAdd->SetEnabled(false);
  btnUpdate->SetEnabled(false);
  btnRemove->SetEnabled(lstCollection->ListIndex() >= 0);
  blnItemChanged = false;
}

// Preview and reading are disabled, while the four speed and tempo buttons are locked instead.
void frmMainGraphics::IntrfcNoActiveMelody(bool blnNoActive) {
  btnPreview->SetEnabled(!blnNoActive);
  btnReadKeyPresses->SetEnabled(!blnNoActive);
  for (Button* button : {btnSpeedUp, btnSpeedDown, btnTempoUp, btnTempoDown}) {
    button->SetLocked(blnNoActive);
  }
}

// Only records whether the text sits at its top or bottom; IntrfcScrollingButtonsStatus applies
// those flags to the buttons. The scroll buttons and their timer call this alone, so the buttons
// change only on release.
void frmMainGraphics::IntrfcScrollingMelody() {
  const TextScrollState state = GetTextScrollState(txtMelody, kMelodyVisibleLines);
  blnMelodyAtTop = state.blnAtTop;
  blnMelodyAtBottom = state.blnAtBottom;
}

void frmMainGraphics::IntrfcScrollingButtonsStatus() {
  btnMelodyScrollUp->SetEnabled(!blnMelodyAtTop);
  btnMelodyScrollDown->SetEnabled(!blnMelodyAtBottom);
}

// ---- Keys and mouse in the editor ---------------------------------------------------------------

bool frmMainGraphics::MelodyEvent(QObject* watched, QEvent* event) {
  // Only Up and Down can move the view. Returning false lets the editor still handle every key.
  if (watched == txtMelody && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      IntrfcScrollingMelody();
      IntrfcScrollingButtonsStatus();
      // Once the editor has moved the caret (and maybe the text), the buttons follow.
      QTimer::singleShot(0, this, [this] {
        IntrfcScrollingMelody();
        IntrfcScrollingButtonsStatus();
      });
    }
    return false;
  }
  // blnMelodyMouseDown limits move handling to drags, where a selection pulled past the edge
  // scrolls the text; plain hovering changes nothing.
  if (watched != txtMelody->viewport()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      blnMelodyMouseDown = true;
      break;
    case QEvent::MouseButtonRelease:
      blnMelodyMouseDown = false;
      break;
    case QEvent::MouseMove:
      if (blnMelodyMouseDown) {
        IntrfcScrollingMelody();
        IntrfcScrollingButtonsStatus();
      }
      break;
    case QEvent::Wheel:
      // The wheel scrolls the text too; the buttons follow once it has.
      QTimer::singleShot(0, this, [this] {
        IntrfcScrollingMelody();
        IntrfcScrollingButtonsStatus();
      });
      break;
    default:
      break;
  }
  // Every viewport event is passed on to the editor as well.
  return false;
}

// ---- Scroll buttons -----------------------------------------------------------------------------

void frmMainGraphics::btnMelodyScrollUp_MouseDown(short /*Button*/, short /*Shift*/, float /*X*/,
                                                  float /*Y*/) {
  // One line scrolls on the press itself (direction 0 is up); the timer then repeats in
  // lngScrollDirection until release.
  ScrollTextLine(txtMelody, 0);
  IntrfcScrollingMelody();
  lngScrollDirection = 0;
  tmrMelodyScroll->start();
}

void frmMainGraphics::btnMelodyScrollDown_MouseDown(short /*Button*/, short /*Shift*/, float /*X*/,
                                                    float /*Y*/) {
  ScrollTextLine(txtMelody, 1);
  IntrfcScrollingMelody();
  lngScrollDirection = 1;
  tmrMelodyScroll->start();
}

// Repeats the held direction; the buttons keep their state until btnMelodyScroll_MouseUp.
void frmMainGraphics::tmrMelodyScroll_Timer() {
  ScrollTextLine(txtMelody, lngScrollDirection);
  IntrfcScrollingMelody();
}

// On release the stored flags reach the buttons, the repeat stops and the keyboard focus returns
// to the editor.
void frmMainGraphics::btnMelodyScroll_MouseUp(short /*Button*/, short /*Shift*/, float /*X*/,
                                              float /*Y*/) {
  IntrfcScrollingButtonsStatus();
  tmrMelodyScroll->stop();
  txtMelody->setFocus();
}

// ---- Error overlay ------------------------------------------------------------------------------

void frmMainGraphics::SetMelodyErrorsCaption(const std::string& strCaption) {
  // Built from the bytes as Latin-1, the same encoding MelodyText reads back.
  lblMelodyErrors->setText(
      QString::fromLatin1(strCaption.data(), static_cast<qsizetype>(strCaption.size())));
  // The label sizes itself to its caption, wrapped within the overlay's width and centred.
  const int width = fraMelodyErrors->width();
  lblMelodyErrors->resize(width, lblMelodyErrors->heightForWidth(width));
}

// The overlay takes the editor's exact geometry, so it covers it. The label height is kept at
// least 1 because heightForWidth can return 0 or -1. Centring example: a 100-pixel frame with a
// 40-pixel label puts the label at y = 30.
void frmMainGraphics::IntrfcAdjustMelodyErrors() {
  fraMelodyErrors->setGeometry(txtMelody->geometry());
  const int width = fraMelodyErrors->width();
  lblMelodyErrors->resize(width, std::max(lblMelodyErrors->heightForWidth(width), 1));
  lblMelodyErrors->move(0, (fraMelodyErrors->height() - lblMelodyErrors->height()) / 2);
}

// Re-centres in case the caption changed since the last adjustment. raise puts the overlay above
// the editor before the sound plays.
void frmMainGraphics::IntrfcShowMelodyError() {
  lblMelodyErrors->move(0, (fraMelodyErrors->height() - lblMelodyErrors->height()) / 2);
  fraMelodyErrors->show();
  fraMelodyErrors->raise();
  PlaySystemSound(3);
}

// Does not hide the overlay here; tmrMelodyErrors_Timer hides it on the timer's timeout.
void frmMainGraphics::IntrfcHideMelodyError() {
  tmrMelodyErrors->start();
}

void frmMainGraphics::tmrMelodyErrors_Timer() {
  fraMelodyErrors->hide();
  // Stopping after the first timeout makes the timer act once per start.
  tmrMelodyErrors->stop();
}

bool frmMainGraphics::CheckEditorMelody() {
  // With the flag set, any text change during the check is handled by txtMelody_Change as loading,
  // not as an item change.
  blnLoadingMelody = true;
  const bool blnValid = CheckMelody(MelodyBox());
  blnLoadingMelody = false;
  return blnValid;
}
