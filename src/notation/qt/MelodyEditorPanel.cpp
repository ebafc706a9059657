#include "notation/qt/MelodyEditorPanel.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>

#include "controls/qt/Accessibility.h"
#include "controls/qt/Button.h"
#include "controls/qt/SkinnedWidgets.h"
#include "controls/qt/Twips.h"
#include "notation/Checking_Melody_Validity.h"
#include "notation/qt/EditorServices.h"
#include "notation/qt/IMelodyEditorHost.h"
#include "notation/qt/PlainTextBox.h"
#include "shared/SystemSound.h"

namespace {

// Lines of text that fit the editor; the bottom test of the scroll state uses it.
constexpr int kMelodyVisibleLines = 5;
constexpr int32_t kScrollUp = 0;
constexpr int32_t kScrollDown = 1;

}  // namespace

MelodyEditorPanel::MelodyEditorPanel(QWidget* window, IMelodyEditorHost& host)
    : QObject(window), host_(host) {
  setObjectName("MelodyEditorPanel");
  txtMelody = new QPlainTextEdit(window);
  txtMelody->setObjectName("txtMelody");
  txtMelody->setGeometry(TwipsRect(450, 1020, 3510, 1365));
  txtMelody->setFrameShape(QFrame::NoFrame);
  txtMelody->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtMelody->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtMelody->setTabChangesFocus(true);  // a tab is no part of the notation
  txtMelody->setFont(BoldFont("Arial", 11.25));
  txtMelody->document()->setDocumentMargin(1);
  QPalette palette = txtMelody->palette();
  palette.setColor(QPalette::Text, kMelodyGreen);
  palette.setColor(QPalette::Base, Qt::black);
  txtMelody->setPalette(palette);
  txtMelody->setPlainText(QCoreApplication::translate("MelodyEditorPanel", "Melody Here") +
                          QLatin1Char('\n'));
  melodyBox_ = std::make_unique<PlainTextBox>(txtMelody);

  btnMelodyScrollUp = NewButton(window, "btnMelodyScrollUp", 4215, 810, 735, 915);
  btnMelodyScrollUp->SetEnabled(false);
  btnMelodyScrollDown = NewButton(window, "btnMelodyScrollDown", 4215, 1725, 735, 840);
  btnMelodyScrollDown->SetEnabled(false);
  tmrMelodyScroll = NewTimer(this, "tmrMelodyScroll", 100);

  // The error overlay lies over the editor; IntrfcAdjustMelodyErrors fits it at load.
  fraMelodyErrors = new QFrame(window);
  fraMelodyErrors->setObjectName("fraMelodyErrors");
  fraMelodyErrors->setFrameShape(QFrame::NoFrame);
  fraMelodyErrors->setAutoFillBackground(true);
  QPalette errorsPalette = fraMelodyErrors->palette();
  errorsPalette.setColor(QPalette::Window, QColor(0, 0, 128));
  fraMelodyErrors->setPalette(errorsPalette);
  fraMelodyErrors->hide();
  MarkAsAlert(fraMelodyErrors);  // a screen reader speaks the message when it shows
  lblMelodyErrors =
      NewLabel(fraMelodyErrors, "lblMelodyErrors", QRect(0, 0, 10, 10), kCaptionYellow, 11.25);
  lblMelodyErrors->setWordWrap(true);
  tmrMelodyErrors = NewTimer(this, "tmrMelodyErrors", 2000);

  connect(txtMelody, &QPlainTextEdit::textChanged, this, &MelodyEditorPanel::txtMelody_Change);
  // Whatever moves the text (keys, the wheel, a selection, the reader's highlight, a new text),
  // the scroll buttons follow the view.
  connect(txtMelody->verticalScrollBar(), &QScrollBar::valueChanged, this,
          &MelodyEditorPanel::ViewMoved);
  connect(txtMelody->verticalScrollBar(), &QScrollBar::rangeChanged, this,
          &MelodyEditorPanel::ViewScrolled);
  // The editor moves its own view (to keep the caret or a selection in sight) with the scroll
  // bar's signals blocked; it tells the move through updateRequest.
  connect(txtMelody, &QPlainTextEdit::updateRequest, this, [this](const QRect&, int dy) {
    if (dy != 0) ViewScrolled();
  });
  connect(btnMelodyScrollUp, &Button::MouseDown, this,
          &MelodyEditorPanel::btnMelodyScrollUp_MouseDown);
  connect(btnMelodyScrollDown, &Button::MouseDown, this,
          &MelodyEditorPanel::btnMelodyScrollDown_MouseDown);
  connect(btnMelodyScrollUp, &Button::MouseUp, this, &MelodyEditorPanel::btnMelodyScroll_MouseUp);
  connect(btnMelodyScrollDown, &Button::MouseUp, this, &MelodyEditorPanel::btnMelodyScroll_MouseUp);
  connect(tmrMelodyScroll, &QTimer::timeout, this, &MelodyEditorPanel::tmrMelodyScroll_Timer);
  connect(tmrMelodyErrors, &QTimer::timeout, this, &MelodyEditorPanel::tmrMelodyErrors_Timer);
}

MelodyEditorPanel::~MelodyEditorPanel() = default;

// ---- The text as the other panels use it --------------------------------------------------------

ITextBox& MelodyEditorPanel::MelodyBox() {
  return *melodyBox_;
}

std::string MelodyEditorPanel::MelodyText() const {
  return txtMelody->toPlainText().toLatin1().toStdString();
}

bool MelodyEditorPanel::MelodyTextEmpty() const {
  return txtMelody->toPlainText().isEmpty();
}

bool MelodyEditorPanel::CheckEditorMelody() {
  const LoadingMelodyGuard loading(blnLoadingMelody);
  return CheckMelody(MelodyBox());
}

void MelodyEditorPanel::ShowText(const std::string& strText, const QColor& color) {
  txtMelody->setPlainText(
      QString::fromLatin1(strText.data(), static_cast<qsizetype>(strText.size())));
  QPalette palette = txtMelody->palette();
  palette.setColor(QPalette::Text, color);
  txtMelody->setPalette(palette);
}

void MelodyEditorPanel::SetReadOnly(bool blnReadOnly) {
  txtMelody->setReadOnly(blnReadOnly);
}

bool MelodyEditorPanel::ReadOnly() const {
  return txtMelody->isReadOnly();
}

void MelodyEditorPanel::SelectText(int start, int length) {
  QTextCursor cursor = txtMelody->textCursor();
  cursor.setPosition(start);
  cursor.setPosition(start + length, QTextCursor::KeepAnchor);
  txtMelody->setTextCursor(cursor);
}

void MelodyEditorPanel::SetFocus() {
  txtMelody->setFocus();
}

void MelodyEditorPanel::Refresh() {
  txtMelody->viewport()->update();
}

void MelodyEditorPanel::SetBackColor(const QColor& color) {
  QPalette melodyPalette = txtMelody->palette();
  melodyPalette.setColor(QPalette::Base, color);
  txtMelody->setPalette(melodyPalette);
  QPalette errorsPalette = fraMelodyErrors->palette();
  errorsPalette.setColor(QPalette::Window, color);
  fraMelodyErrors->setPalette(errorsPalette);
}

// ---- Change handling ----------------------------------------------------------------------------

void MelodyEditorPanel::txtMelody_Change() {
  const std::string text = MelodyText();
  host_.IntrfcMelodyChanged();
  if (!blnLoadingMelody) host_.MelodyEditedByUser();
  host_.IntrfcDummyMelody(text);
  IntrfcScrollingMelody();
  IntrfcScrollingButtonsStatus();
  const bool empty = text.empty();
  if (empty != blnNoActiveMelody) {
    blnNoActiveMelody = empty;
    host_.IntrfcNoActiveMelody(empty);
  }
}

void MelodyEditorPanel::IntrfcScrollingMelody() {
  const TextScrollState state = GetTextScrollState(txtMelody, kMelodyVisibleLines);
  blnMelodyAtTop = state.blnAtTop;
  blnMelodyAtBottom = state.blnAtBottom;
}

void MelodyEditorPanel::IntrfcScrollingButtonsStatus() {
  btnMelodyScrollUp->SetEnabled(!blnMelodyAtTop);
  btnMelodyScrollDown->SetEnabled(!blnMelodyAtBottom);
}

// The mouse wheel (and whatever else moves the scroll bar) stops where the scroll buttons and
// Ctrl+End stop: with the last line shown as the last of the lines that fit. The text box itself
// would go one line further whenever the last line fits only in part.
void MelodyEditorPanel::ViewMoved(int value) {
  const int end = std::max(0, VisualLineCount(txtMelody) - kMelodyVisibleLines);
  if (value > end) {
    txtMelody->verticalScrollBar()->setValue(end);
    return;
  }
  ViewScrolled();
}

void MelodyEditorPanel::ViewScrolled() {
  IntrfcScrollingMelody();
  // A held scroll button keeps its state until it is released: one that went off under the
  // mouse would never hear the release that stops its repeat.
  if (!tmrMelodyScroll->isActive()) IntrfcScrollingButtonsStatus();
}

// ---- Scroll buttons -----------------------------------------------------------------------------

void MelodyEditorPanel::StartScrolling(int32_t direction) {
  // The repeat runs before the first line moves, so that the held button keeps its state.
  lngScrollDirection = direction;
  tmrMelodyScroll->start();
  ScrollTextLine(txtMelody, direction);
  IntrfcScrollingMelody();
}

void MelodyEditorPanel::btnMelodyScrollUp_MouseDown() {
  StartScrolling(kScrollUp);
}

void MelodyEditorPanel::btnMelodyScrollDown_MouseDown() {
  StartScrolling(kScrollDown);
}

void MelodyEditorPanel::tmrMelodyScroll_Timer() {
  // Held at the end, the text stays: the last line that fits stays the last one shown.
  const bool blnAtEnd = lngScrollDirection == kScrollUp ? blnMelodyAtTop : blnMelodyAtBottom;
  if (!blnAtEnd) ScrollTextLine(txtMelody, lngScrollDirection);
  IntrfcScrollingMelody();
}

void MelodyEditorPanel::btnMelodyScroll_MouseUp() {
  IntrfcScrollingButtonsStatus();
  tmrMelodyScroll->stop();
  txtMelody->setFocus();
}

// ---- Error overlay ------------------------------------------------------------------------------

void MelodyEditorPanel::SetMelodyErrorsCaption(const std::string& strCaption) {
  const QString caption =
      QString::fromLatin1(strCaption.data(), static_cast<qsizetype>(strCaption.size()));
  lblMelodyErrors->setText(caption);
  fraMelodyErrors->setAccessibleName(caption);  // what a screen reader says when it shows
  // The label sizes itself to its caption, wrapped within the overlay's width and centred.
  const int width = fraMelodyErrors->width();
  lblMelodyErrors->resize(width, lblMelodyErrors->heightForWidth(width));
}

void MelodyEditorPanel::IntrfcAdjustMelodyErrors() {
  fraMelodyErrors->setGeometry(txtMelody->geometry());
  const int width = fraMelodyErrors->width();
  lblMelodyErrors->resize(width, std::max(lblMelodyErrors->heightForWidth(width), 1));
  lblMelodyErrors->move(0, (fraMelodyErrors->height() - lblMelodyErrors->height()) / 2);
}

void MelodyEditorPanel::IntrfcShowMelodyError() {
  lblMelodyErrors->move(0, (fraMelodyErrors->height() - lblMelodyErrors->height()) / 2);
  fraMelodyErrors->show();
  fraMelodyErrors->raise();
  if (QAccessible::isActive()) {
    QAccessibleEvent alert(fraMelodyErrors, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }
  PlaySystemSound(3);
}

void MelodyEditorPanel::IntrfcHideMelodyError() {
  tmrMelodyErrors->start();
}

void MelodyEditorPanel::tmrMelodyErrors_Timer() {
  fraMelodyErrors->hide();
  tmrMelodyErrors->stop();
}
