/*
 * Builds a frameless tool window of fixed size with a hidden line edit, and centres it on the
 * primary screen only where window surfaces can be cut. SetWindowRegion gives it its circular
 * region. paintEvent clips to that region, fills with the skin's mask colour and draws the skin
 * picture on top. ShowNow pushes the first paint through at once.
 */
#include "shell/qt/frmSplashScreenGraphics.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

#include "controls/qt/Skin.h"
#include "controls/qt/WindowRegions.h"
#include "shell/qt/InstanceLink.h"

namespace {
// Fifteen twips to a pixel, truncated by integer division: 3795 twips gives 253 pixels and 3780
// gives 252.
constexpr int Pixels(int twips) {
  return twips / 15;
}
}  // namespace

frmSplashScreenGraphics::frmSplashScreenGraphics(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool),
      txtOpen(new QLineEdit(this)),
      picture_(Skin::Picture(QStringLiteral("frmSplashScreenGraphics"))) {
  setObjectName(QStringLiteral("frmSplashScreenGraphics"));
  // Only the main window answers to the program's title.
  setWindowTitle(tr("Tonvale starting"));
  // Closing the splash does not delete it; its owner deletes it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFixedSize(Pixels(3795), Pixels(3780));
  txtOpen->setObjectName(QStringLiteral("txtOpen"));
  txtOpen->setGeometry(Pixels(3090), Pixels(3330), Pixels(495), Pixels(330));
  txtOpen->hide();
  // Where the compositor places windows, it is left to do so.
  if (!WindowSurfacesCanBeCut()) return;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

bool frmSplashScreenGraphics::ProcessPrevInstance(InstanceLink& link,
                                                  const QString& strCommandLine) {
  // The Second role means another copy already holds the link, so this start hands over its
  // command line and ends.
  return link.Claim(strCommandLine) == InstanceLink::Role::Second;
}

void frmSplashScreenGraphics::SetWindowRegion() {
  SetEllipticWindowRegion(this, 0, 0, 250, 250);
}

void frmSplashScreenGraphics::ShowNow() {
  show();
  repaint();
  // Pending events are processed here so the paint reaches the screen before loading the windows
  // keeps the event loop busy.
  QApplication::processEvents();
}

void frmSplashScreenGraphics::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  ClipToWindowRegion(painter, this);
  painter.fillRect(rect(), Skin::kMaskColor);
  painter.drawPixmap(0, 0, picture_);
}
