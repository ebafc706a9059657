/*
 * Paints the plain pictures for the controls and windows. Each button and each list arrow gets
 * three plates (up, down, disabled) that differ only in face and ink colour, and a window picture
 * is a vertical blue gradient with a few fixed shapes for the main window.
 */
#include "shell/qt/MainWindowSkin.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "controls/qt/Button.h"
#include "controls/qt/List.h"

namespace {

// Plain stand-in pictures: a rounded plate with the control's name on a mask-blue ground.
QPixmap Plate(QSize size, const QString& strText, const QColor& face, const QColor& ink) {
  QPixmap picture(size);
  picture.fill(QColor(0, 0, 255));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPainterPath path;
  // The rectangle is one pixel short on each side so the rounded edge stays inside the pixmap.
  path.addRoundedRect(QRectF(0, 0, size.width() - 1, size.height() - 1), 5, 5);
  painter.fillPath(path, face);
  QFont font("Liberation Sans");
  font.setBold(true);
  // The font is a third of the height, kept within 9 to 14 pixels: a 33-high arrow gets 11, a
  // 60-high button 14, and a 20-high one 9.
  font.setPixelSize(std::max(9, std::min(size.height() / 3, 14)));
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter | Qt::TextWordWrap, strText);
  return picture;
}

}  // namespace

void ApplyButtonSkin(Button* button, const QString& strName, QSize size) {
  button->SetPictureDown(Plate(size, strName, QColor(150, 150, 170), QColor(0, 0, 90)));
  button->SetPictureDisabled(Plate(size, strName, QColor(130, 130, 130), QColor(170, 170, 170)));
  button->SetPictureUp(Plate(size, strName, QColor(215, 215, 225), QColor(0, 0, 120)));
}

QPixmap SkinPicture(const QString& strName, QSize size) {
  QPixmap picture(size);
  QPainter painter(&picture);
  QLinearGradient body(0, 0, 0, size.height());
  body.setColorAt(0, QColor(40, 80, 200));
  body.setColorAt(1, QColor(0, 20, 110));
  painter.fillRect(picture.rect(), body);
  // Only the main window gets the top band, the black rounded panel and the dark strip. Their
  // coordinates are fixed and do not follow size; every other name gets just the gradient.
  if (strName == "frmMainGraphics") {
    painter.fillRect(QRect(0, 0, size.width(), 35), QColor(60, 100, 220));
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRect(24, 50, 246, 110), 10, 10);
    painter.fillRect(QRect(16, 366, 466, 18), QColor(0, 10, 60));
  }
  return picture;
}

void ApplyListSkin(List* list) {
  const QSize arrow(33, 33);
  list->SetPictureUpArrowUp(Plate(arrow, "^", QColor(215, 215, 225), QColor(0, 0, 120)));
  list->SetPictureUpArrowDown(Plate(arrow, "^", QColor(150, 150, 170), QColor(0, 0, 90)));
  list->SetPictureUpArrowDisabled(Plate(arrow, "^", QColor(130, 130, 130), QColor(170, 170, 170)));
  list->SetPictureDownArrowUp(Plate(arrow, "v", QColor(215, 215, 225), QColor(0, 0, 120)));
  list->SetPictureDownArrowDown(Plate(arrow, "v", QColor(150, 150, 170), QColor(0, 0, 90)));
  list->SetPictureDownArrowDisabled(
      Plate(arrow, "v", QColor(130, 130, 130), QColor(170, 170, 170)));
}

// "icon" is not the main window's name, so the icon is the bare gradient.
QIcon SkinIcon() {
  return QIcon(SkinPicture("icon", QSize(32, 32)));
}
