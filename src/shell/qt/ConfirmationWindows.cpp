/*
 * Builds the skinned yes/no question windows and runs their questions. Each subclass hands the
 * base its skin name, geometry and a reference to its answer global. AskOver either takes a
 * preloaded answer at once or shows the window modally with exec. Yes, No, Enter and Escape all go
 * through Answer, which writes the global and ends exec, and closeEvent refuses to close until
 * then. AskConfirmDiscard and AskConfirmRemove then read the global that AskOver left.
 */
#include "shell/qt/ConfirmationWindows.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

#include "controls/qt/Button.h"
#include "controls/qt/MainWindowSkin.h"
#include "controls/qt/Twips.h"
#include "controls/qt/WindowRegions.h"
#include "shared/SystemSound.h"
#include "shell/ConfirmationAnswers.h"
#include "shell/Instant_Help.h"
#include "shell/qt/CenterOverWindow.h"
#include "shell/qt/WindowDrag.h"

namespace {

constexpr int kDragStripTwips = 600;
constexpr int kHeightTwips = 2310;
constexpr int kShapeHeight = 150;
constexpr int kSystemQuestion = 4;

}  // namespace

ConfirmationWindow::ConfirmationWindow(const char* name, int widthTwips, int yesLeftTwips,
                                       int topTwips, bool& blnAnswer)
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint), answer_(blnAnswer) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle("Tonvale");
  setModal(true);
  // The size is fixed, so the background picture painted once keeps fitting.
  setFixedSize(Px(widthTwips), Px(kHeightTwips));
  setMouseTracking(true);

  btnYes = new Button(this);
  btnYes->setObjectName("btnYes");
  btnYes->setAccessibleName(QCoreApplication::translate("Skin", "Yes"));
  btnYes->SetMaskColor(QColor(0, 0, 255));
  ApplyButtonSkin(btnYes, "btnYes", QSize(Px(1050), Px(600)));
  btnYes->move(Px(yesLeftTwips), Px(topTwips));
  btnNo = new Button(this);
  btnNo->setObjectName("btnNo");
  btnNo->setAccessibleName(QCoreApplication::translate("Skin", "No"));
  btnNo->SetMaskColor(QColor(0, 0, 255));
  ApplyButtonSkin(btnNo, "btnNo", QSize(Px(1050), Px(600)));
  // No sits 1140 twips right of Yes; with Yes 1050 twips wide, that leaves a 90-twip gap.
  btnNo->move(Px(yesLeftTwips + 1140), Px(topTwips));
  connect(btnYes, &Button::Click, this, &ConfirmationWindow::btnYes_Click);
  connect(btnNo, &Button::Click, this, &ConfirmationWindow::btnNo_Click);

  SetTabWindowRegion(this, kShapeHeight);
}

void ConfirmationWindow::AskOver(QWidget* owner) {
  // Counted before the preload check, so preloaded answers count as asked too.
  ++timesAsked_;
  if (nextAnswer_) {
    answer_ = *nextAnswer_;
    // A preload serves only one question; the next AskOver shows the window again.
    nextAnswer_.reset();
    return;
  }
  if (owner != nullptr) {
    // Transient for the main window: compositors that place windows themselves centre the
    // question over it and keep it above it.
    winId();
    windowHandle()->setTransientParent(owner->window()->windowHandle());
    // Centres only when WindowSurfacesCanBeCut returns true; otherwise the position is left as it
    // is.
    if (WindowSurfacesCanBeCut()) CenterOverWindow(this, owner);
  }
  // Reset for each ask so closeEvent refuses to close until this question is answered; a true flag
  // left from the last ask would let it close with the old answer standing.
  blnAnswered_ = false;
  exec();
}

void ConfirmationWindow::btnYes_Click() {
  Answer(true);
}

void ConfirmationWindow::btnNo_Click() {
  Answer(false);
}

void ConfirmationWindow::Answer(bool blnAnswer) {
  // The global is written before done ends exec, so the caller reads the new answer.
  answer_ = blnAnswer;
  blnAnswered_ = true;
  done(blnAnswer ? QDialog::Accepted : QDialog::Rejected);
}

void ConfirmationWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaySystemSound(kSystemQuestion);
}

void ConfirmationWindow::paintEvent(QPaintEvent* /*event*/) {
  // Painted when first shown: the window is loaded at start-up but often never asked.
  if (background_.isNull()) background_ = SkinPicture(objectName(), size());
  QPainter painter(this);
  ClipToWindowRegion(painter, this);
  painter.drawPixmap(0, 0, background_);
}

void ConfirmationWindow::mousePressEvent(QMouseEvent* event) {
  DragPress(this, event, kDragStripTwips, blnDragging, intDragX, intDragY);
}

void ConfirmationWindow::mouseMoveEvent(QMouseEvent* event) {
  // Moving over the question clears the main window's help line.
  ShowInstantHelp(kHelpEmpty);
  DragMove(this, event, blnDragging, intDragX, intDragY);
}

void ConfirmationWindow::keyPressEvent(QKeyEvent* event) {
  // Escape gives the safe answer, Enter the one the question asks for; no other key answers.
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
    switch (event->key()) {
      case Qt::Key_Escape:
        Answer(false);
        break;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        Answer(true);
        break;
      default:
        break;
    }
  }
  // Not passed to QDialog::keyPressEvent, so its own Escape handling and default-button handling
  // never answer.
  event->accept();
}

void ConfirmationWindow::closeEvent(QCloseEvent* event) {
  // Only Yes and No end the question.
  if (!blnAnswered_) {
    // A close from the window system is refused while unanswered.
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// No lands at 1530 + 1140 = 2670 twips from the left, 1500 twips from the top.
frmConfirmDiscard::frmConfirmDiscard()
    : ConfirmationWindow("frmConfirmDiscard", 5295, 1530, 1500, gblnDiscardAnswer) {}

frmConfirmDiscard& frmConfirmDiscard::Instance() {
  // Lives for the whole run, like the other windows loaded at start-up.
  static auto* window = new frmConfirmDiscard();
  return *window;
}

frmConfirmRemove::frmConfirmRemove()
    : ConfirmationWindow("frmConfirmRemove", 5310, 1545, 1515, gblnRemoveAnswer) {}

frmConfirmRemove& frmConfirmRemove::Instance() {
  static auto* window = new frmConfirmRemove();
  return *window;
}

bool AskConfirmDiscard(QWidget* owner) {
  frmConfirmDiscard::Instance().AskOver(owner);
  // Whether shown or preloaded, AskOver has written gblnDiscardAnswer by now.
  return gblnDiscardAnswer;
}

bool AskConfirmRemove(QWidget* owner) {
  frmConfirmRemove::Instance().AskOver(owner);
  return gblnRemoveAnswer;
}
