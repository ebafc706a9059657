// Pictures that are not buttons: the tempo and speed displays and their names, the read-only
// badge and the collection list's background.
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include "controls/qt/SkinArt.h"
#include "controls/qt/SkinPaint.h"

using namespace SkinPaint;

namespace {

void Add(std::vector<SkinArt>& catalog, const QString& strName, QSize size,
         std::function<void(QPainter&)> draw) {
  catalog.push_back(
      {strName, size, false, [draw](QPainter& p, Skin::State) { draw(p); }, QRegion()});
}

// A dark name plate with light text.
void NamePlate(QPainter& p, QSizeF size, const char* strText, int intPixels) {
  const QRectF rect(0.5, 0.5, size.width() - 1, size.height() - 1);
  p.setPen(QPen(QColor(120, 150, 230), 1.0));
  p.setBrush(QColor(5, 25, 95));
  p.drawRoundedRect(rect, size.height() / 2 - 1, size.height() / 2 - 1);
  Caption(p, rect.adjusted(3, 0, -3, 0), strText, intPixels, kCaption);
}

}  // namespace

void AddImageArt(std::vector<SkinArt>& catalog) {
  Add(catalog, QStringLiteral("imgTempo"), QSize(40, 40),
      [](QPainter& p) { Display(p, QRectF(2, 3, 36, 34), 8); });
  Add(catalog, QStringLiteral("imgTempoText"), QSize(59, 25),
      [](QPainter& p) { NamePlate(p, QSizeF(59, 25), QT_TRANSLATE_NOOP("Skin", "Tempo"), 13); });
  Add(catalog, QStringLiteral("imgSpeed"), QSize(80, 40),
      [](QPainter& p) { Display(p, QRectF(2, 3, 76, 34), 8); });
  Add(catalog, QStringLiteral("imgSpeedText"), QSize(68, 31), [](QPainter& p) {
    // The picture starts left of its frame: the visible part is its right side.
    p.translate(9, 3);
    NamePlate(p, QSizeF(59, 25), QT_TRANSLATE_NOOP("Skin", "Speed"), 13);
  });
  Add(catalog, QStringLiteral("imgReadOnly"), QSize(275, 40), [](QPainter& p) {
    const QRectF rect(0.5, 0.5, 274, 39);
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0.0, QColor(255, 215, 90));
    fill.setColorAt(1.0, QColor(225, 150, 20));
    p.setPen(QPen(QColor(110, 60, 0), 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(rect, 10, 10);
    // A padlock.
    p.setPen(QPen(QColor(60, 35, 0), 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(17, 7, 14, 16), 0, 180 * 16);
    p.drawLine(QPointF(17, 15), QPointF(17, 19));
    p.drawLine(QPointF(31, 15), QPointF(31, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 35, 0));
    p.drawRoundedRect(QRectF(13, 18, 22, 15), 3, 3);
    Caption(p, QRectF(40, 0, 230, 40), QT_TRANSLATE_NOOP("Skin", "Read-only collection"), 16,
            QColor(60, 30, 0));
  });
  Add(catalog, QStringLiteral("icon"), QSize(64, 64), [](QPainter& p) {
    // The program's icon: a blue jewel carrying a note.
    Jewel(p, QRectF(1, 1, 62, 62), QColor(40, 90, 215), Skin::Up);
    Note(p, QPointF(27, 44), 34, QColor(255, 225, 60));
  });
  Add(catalog, QStringLiteral("lstCollection"), QSize(319, 114), [](QPainter& p) {
    // The display the rows sit on, wide enough for the rows (12 to 283) with their highlight
    // and name box; the arrows stand on the right, outside it.
    Display(p, QRectF(2, 5, 283, 106), 8);
  });
}
