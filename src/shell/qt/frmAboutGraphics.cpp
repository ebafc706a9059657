/*
 * Builds the About dialog from the skin: a fixed-size, frameless, modal tool window painted with
 * its picture and clipped to its window region. It holds a skinned OK button and two labels
 * without text, placed over the addresses printed in that picture. The labels' mouse events are
 * filtered so that only a left release inside a label opens its address, while presses and moves
 * on them never reach the dialog. A press in the top strip moves the window through DragPress and
 * DragMove, and each showing plays a system sound.
 */
#include "shell/qt/frmAboutGraphics.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cstring>

#include "controls/qt/Button.h"
#include "controls/qt/MainWindowSkin.h"
#include "controls/qt/Twips.h"
#include "controls/qt/WindowRegions.h"
#include "shared/SystemSound.h"
#include "shell/Instant_Help.h"
#include "shell/qt/CenterOverWindow.h"
#include "shell/qt/OpenWithShell.h"
#include "shell/qt/WindowDrag.h"

namespace {

// 600 twips is 40 pixels at 15 twips to the pixel.
constexpr int kDragStripTwips = 600;
constexpr int kShapeHeight = 350;
constexpr int kSystemStart = 2;

// What a link label shows: the address without its "mailto:" or "https://" scheme.
QString ShownAddress(const char* address) {
  QString text = QString::fromUtf8(address);
  // Only the first matching scheme is cut; a mailto: address loses its first seven characters.
  for (const char* scheme : {"mailto:", "https://", "http://"}) {
    if (text.startsWith(QLatin1String(scheme)))
      return text.mid(static_cast<qsizetype>(strlen(scheme)));
  }
  return text;
}

// A transparent label over the address printed in the window's picture.
QLabel* NewLink(QWidget* parent, const char* name, const QRect& place, const char* address) {
  // The label gets no text because the background picture already shows the address; the label
  // adds the hand cursor, the tooltip and a target for clicks.
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  label->setCursor(Qt::PointingHandCursor);
  label->setToolTip(ShownAddress(address));
  return label;
}

}  // namespace

frmAboutGraphics::frmAboutGraphics(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName("frmAboutGraphics");
  setWindowTitle(tr("About Tonvale"));
  setModal(true);
  // 5295 twips square is 353 by 353 pixels.
  setFixedSize(Px(5295), Px(5295));
  setMouseTracking(true);
  // The picture is loaded after setFixedSize, because it is scaled to size().
  background_ = SkinPicture("frmAboutGraphics", size());

  btnOk = new Button(this);
  btnOk->setObjectName("btnOk");
  btnOk->setAccessibleName(QCoreApplication::translate("Skin", "OK"));
  btnOk->SetMaskColor(QColor(0, 0, 255));
  ApplyButtonSkin(btnOk, "btnOk", QSize(Px(1050), Px(600)));
  btnOk->move(Px(3945), Px(3780));
  connect(btnOk, &Button::Click, this, &frmAboutGraphics::btnOk_Click);

  lblWebSite = NewLink(this, "lblWebSite", TwipsRect(855, 4800, 3525, 270), kWebAddress);
  lblEmail = NewLink(this, "lblEmail", TwipsRect(2700, 3030, 2175, 240), kMailAddress);
  lblWebSite->installEventFilter(this);
  lblEmail->installEventFilter(this);

  SetTabWindowRegion(this, kShapeHeight);
  // When window surfaces cannot be cut, the dialog is left where the window system places it.
  if (owner != nullptr && WindowSurfacesCanBeCut()) CenterOverWindow(this, owner->window());
}

void frmAboutGraphics::btnOk_Click() {
  accept();
}

void frmAboutGraphics::lblWebSite_Click() {
  OpenWithShell(QString::fromUtf8(kWebAddress));
}

void frmAboutGraphics::lblEmail_Click() {
  OpenWithShell(QString::fromUtf8(kMailAddress));
}

bool frmAboutGraphics::eventFilter(QObject* watched, QEvent* event) {
  // Events of any other object go to QDialog.
  if (watched != lblWebSite && watched != lblEmail) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      // These are swallowed; otherwise, falling through to the dialog, a press would arm dragging
      // and a move would empty the help line.
      return true;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const auto* label = static_cast<QLabel*>(watched);
      // A click counts only when the left button is released inside the label, so moving off the
      // label before releasing cancels it.
      if (mouse->button() == Qt::LeftButton &&
          label->rect().contains(mouse->position().toPoint())) {
        if (watched == lblWebSite)
          lblWebSite_Click();
        else
          lblEmail_Click();
      }
      return true;
    }
    default:
      return QDialog::eventFilter(watched, event);
  }
}

void frmAboutGraphics::keyPressEvent(QKeyEvent* event) {
  const bool plain =
      event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
  // The keypad's Enter arrives with KeypadModifier, so it counts as plain too.
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    btnOk->DoClick();
    event->accept();
    return;
  }
  // Every other key, Escape among them, gets QDialog's handling.
  QDialog::keyPressEvent(event);
}

void frmAboutGraphics::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs on each showing, after the base class has shown the dialog.
  PlaySystemSound(kSystemStart);
}

void frmAboutGraphics::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  ClipToWindowRegion(painter, this);
  painter.drawPixmap(0, 0, background_);
}

void frmAboutGraphics::mousePressEvent(QMouseEvent* event) {
  DragPress(this, event, kDragStripTwips, blnDragging, intDragX, intDragY);
}

void frmAboutGraphics::mouseMoveEvent(QMouseEvent* event) {
  // Any move over the background empties the main window's help line.
  ShowInstantHelp(kHelpEmpty);
  DragMove(this, event, blnDragging, intDragX, intDragY);
}
