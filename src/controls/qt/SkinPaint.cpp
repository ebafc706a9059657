/*
 * Paints the skin's building blocks onto a QPainter, each function bracketed by save and restore
 * so the caller's pen, brush, clip and transform come back unchanged. The glossy pieces share one
 * order of steps: fill the shape, clip to it so highlights and sheens stay inside, then lift the
 * clip and stroke the rim so the outline pen is drawn whole on both sides of the edge. Captions
 * flow through Caption, which translates the text, picks a size with CaptionFont and Fits, reports
 * to the shared observer and paints through Text.
 */
#include "controls/qt/SkinPaint.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QStringList>
#include <algorithm>

namespace SkinPaint {

// Asks for Arial by pixel height, so the size does not follow the screen's resolution, and
// requests full hinting for the small bold text.
QFont Bold(int intPixels) {
  QFont font(QStringLiteral("Arial"));
  font.setBold(true);
  font.setPixelSize(intPixels);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

void Body(QPainter& painter, const QPainterPath& shape, const QRectF& bounds) {
  painter.save();
  QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
  fill.setColorAt(0.0, kBodyTop);
  fill.setColorAt(1.0, kBodyBottom);
  painter.fillPath(shape, fill);
  painter.setClipPath(shape);
  // The light from above: a soft sheen over the upper part.
  QLinearGradient sheen(bounds.topLeft(), QPointF(bounds.left(), bounds.top() + 40));
  // The sheen fades out over a fixed 40 pixels from the top of bounds, whatever its height.
  sheen.setColorAt(0.0, QColor(255, 255, 255, 90));
  sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.fillRect(bounds, sheen);
  // Clipping ends before the rim: clipped to the shape, the 2-pixel pen would keep only its inner
  // half.
  painter.setClipping(false);
  painter.setPen(QPen(kRim, 2.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(shape);
  painter.restore();
}

// The strip spans the shape's bounding box from its top, rHeight tall; the clip rounds its corners
// along with the shape's.
void TitleStrip(QPainter& painter, const QPainterPath& shape, qreal rHeight) {
  painter.save();
  painter.setClipPath(shape);
  const QRectF strip(shape.boundingRect().left(), shape.boundingRect().top(),
                     shape.boundingRect().width(), rHeight);
  QLinearGradient light(strip.topLeft(), strip.bottomLeft());
  light.setColorAt(0.0, QColor(120, 160, 255, 110));
  light.setColorAt(1.0, QColor(90, 130, 240, 60));
  painter.fillRect(strip, light);
  painter.setPen(QPen(QColor(0, 20, 90, 160), 1.0));
  // A dark line just above the strip's bottom and a light one just below make an engraved edge;
  // the half-pixel offsets put each 1-pixel pen on one pixel row, so a strip 35 tall from 0 gets
  // the dark line on row 34 and the light one on row 35.
  painter.drawLine(QPointF(strip.left(), strip.bottom() - 0.5),
                   QPointF(strip.right(), strip.bottom() - 0.5));
  painter.setPen(QPen(QColor(160, 190, 255, 120), 1.0));
  painter.drawLine(QPointF(strip.left(), strip.bottom() + 0.5),
                   QPointF(strip.right(), strip.bottom() + 0.5));
  painter.restore();
}

void Display(QPainter& painter, const QRectF& rect, qreal rRadius) {
  painter.save();
  // The bezel: a dark edge above, a light edge below, as if the glass sits lower than the body.
  painter.setPen(Qt::NoPen);
  // Three stacked rounded rectangles: the light one reaches 2 pixels below rect, the dark one 2
  // above, and the black glass covers the rest. For rect (2, 3, 36, 34) the dark edge shows on
  // rows 1 and 2 and the light edge from y 37 to 39.
  painter.setBrush(QColor(140, 170, 240, 150));
  painter.drawRoundedRect(rect.adjusted(-1, -1, 1, 2), rRadius + 1, rRadius + 1);
  painter.setBrush(QColor(0, 5, 30));
  painter.drawRoundedRect(rect.adjusted(-1, -2, 1, 0), rRadius + 1, rRadius + 1);
  painter.setBrush(QColor(0, 0, 0));
  painter.drawRoundedRect(rect, rRadius, rRadius);
  // The glass: a faint reflection across the upper part.
  QLinearGradient glass(rect.topLeft(), QPointF(rect.left(), rect.top() + rect.height() * 0.45));
  glass.setColorAt(0.0, QColor(255, 255, 255, 28));
  glass.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.setBrush(glass);
  // The reflection covers the top 45 percent of the glass less 2 pixels: its rectangle is inset 2
  // on three sides and loses 55 percent of the height at the bottom.
  painter.drawRoundedRect(rect.adjusted(2, 2, -2, -rect.height() * 0.55), rRadius - 1, rRadius - 1);
  painter.restore();
}

void Well(QPainter& painter, const QRectF& rect, qreal rRadius) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(150, 180, 255, 70));
  // Same layering as Display, fainter: a light copy offset down and right, a dark copy offset up
  // and left, then the fill over both.
  painter.drawRoundedRect(rect.adjusted(0, 0, 1, 1.5), rRadius, rRadius);
  painter.setBrush(QColor(0, 10, 60, 120));
  painter.drawRoundedRect(rect.adjusted(-0.5, -1, 0, 0), rRadius, rRadius);
  QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
  fill.setColorAt(0.0, QColor(5, 35, 130));
  fill.setColorAt(1.0, QColor(10, 45, 150));
  painter.setBrush(fill);
  painter.drawRoundedRect(rect, rRadius, rRadius);
  painter.restore();
}

void KeyFace(QPainter& painter, const QPainterPath& shape, Skin::State state) {
  painter.save();
  const QRectF r = shape.boundingRect();
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  // Disabled gets two equal stops, so its gradient is a flat grey.
  switch (state) {
    case Skin::Up:
      fill.setColorAt(0.0, QColor(248, 250, 255));
      fill.setColorAt(0.5, QColor(215, 222, 235));
      fill.setColorAt(1.0, QColor(165, 175, 195));
      break;
    case Skin::Down:
      fill.setColorAt(0.0, QColor(140, 150, 172));
      fill.setColorAt(1.0, QColor(185, 192, 208));
      break;
    case Skin::Disabled:
      fill.setColorAt(0.0, QColor(150, 152, 158));
      fill.setColorAt(1.0, QColor(150, 152, 158));
      break;
  }
  painter.fillPath(shape, fill);
  if (state == Skin::Up) {
    // A highlight on the upper rim of the key.
    painter.setClipPath(shape);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    painter.setBrush(Qt::NoBrush);
    // The outline moved down 1 pixel and clipped to the shape: its bottom edge falls wholly
    // outside and is cut, its top edge lies just inside the upper rim and stays, and the dark
    // outline drawn next covers most of what remains on the sides.
    painter.drawPath(shape.translated(0, 1));
    painter.setClipping(false);
  }
  painter.setPen(QPen(state == Skin::Disabled ? QColor(90, 92, 100) : QColor(20, 30, 70), 1.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(shape);
  painter.restore();
}

QColor KeyGlyphColor(Skin::State state) {
  switch (state) {
    case Skin::Up:
      return kGlyph;
    case Skin::Down:
      return QColor(0, 15, 80);
    case Skin::Disabled:
      return QColor(122, 124, 132);
  }
  // Reached only for a value outside the three states; it keeps every path returning a colour.
  return kGlyph;
}

QPointF PressOffset(Skin::State state) {
  // Only the pressed state moves the glyph, 1 pixel right and 1 down.
  return state == Skin::Down ? QPointF(1, 1) : QPointF(0, 0);
}

void Jewel(QPainter& painter, const QRectF& rect, const QColor& hue, Skin::State state) {
  painter.save();
  // Disabled ignores hue altogether; Down darkens it with darker(150).
  const QColor base = state == Skin::Disabled ? QColor(130, 132, 140)
                      : state == Skin::Down   ? hue.darker(150)
                                              : hue;
  painter.setPen(QPen(QColor(10, 20, 50), 1.0));
  // The light spot sits up and left of the centre: for rect (1, 1, 62, 62) the gradient centre is
  // about (20.8, 18.4) with a radius of 43.4.
  QRadialGradient fill(rect.center() - QPointF(rect.width() * 0.18, rect.height() * 0.22),
                       rect.width() * 0.7);
  fill.setColorAt(0.0, state == Skin::Disabled ? base.lighter(115) : base.lighter(170));
  fill.setColorAt(0.6, base);
  fill.setColorAt(1.0, base.darker(160));
  painter.setBrush(fill);
  // Inset by half a pixel so the 1-pixel pen stays inside rect.
  painter.drawEllipse(rect.adjusted(0.5, 0.5, -0.5, -0.5));
  if (state != Skin::Disabled) {
    // The jewel's glint.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, state == Skin::Down ? 45 : 90));
    // The glint starts 28 percent in and is 44 percent wide, so it is centred across the jewel.
    painter.drawEllipse(QRectF(rect.left() + rect.width() * 0.28, rect.top() + rect.height() * 0.08,
                               rect.width() * 0.44, rect.height() * 0.24));
  }
  painter.restore();
}

void Plate(QPainter& painter, const QRectF& rect, Skin::State state) {
  QPainterPath shape;
  // Inset by half a pixel like Jewel, with fixed 7-pixel corners whatever the plate's size.
  shape.addRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
  KeyFace(painter, shape, state);
}

void ModeTab(QPainter& painter, const QPainterPath& shape, const QRectF& bounds,
             Skin::State state) {
  painter.save();
  QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
  switch (state) {
    case Skin::Up:
      fill.setColorAt(0.0, QColor(50, 90, 200));
      fill.setColorAt(1.0, QColor(15, 40, 140));
      break;
    case Skin::Down:  // the selected tab: lit
      fill.setColorAt(0.0, QColor(200, 240, 255));
      fill.setColorAt(1.0, QColor(110, 200, 245));
      break;
    case Skin::Disabled:
      fill.setColorAt(0.0, QColor(110, 118, 140));
      fill.setColorAt(1.0, QColor(110, 118, 140));
      break;
  }
  painter.fillPath(shape, fill);
  // The clip is set in every state though only Up draws the inner highlight; it is lifted before
  // the outline for the same reason as in Body.
  painter.setClipPath(shape);
  if (state == Skin::Up) {
    painter.setPen(QPen(QColor(170, 200, 255, 170), 1.5));
    painter.drawPath(shape.translated(0, 1));
  }
  painter.setClipping(false);
  painter.setPen(QPen(state == Skin::Down ? QColor(0, 90, 160) : QColor(5, 15, 70), 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(shape);
  painter.restore();
}

void ActionFace(QPainter& painter, const QPainterPath& shape, const QRectF& disc,
                Skin::State state) {
  painter.save();
  // The silver bezel ring, then the dark glossy face inside it.
  QLinearGradient bezel(disc.topLeft(), disc.bottomRight());
  bezel.setColorAt(0.0, QColor(250, 252, 255));
  bezel.setColorAt(1.0, QColor(120, 130, 155));
  painter.fillPath(shape, bezel);
  painter.setClipPath(shape);
  // The face sits 6 pixels inside the disc, leaving a 6-pixel silver ring; the clip cuts face and
  // glint wherever shape covers only part of the disc.
  const QRectF inner = disc.adjusted(6, 6, -6, -6);
  // The gradient's centre lies 30 percent of the face's height above its middle, with a radius of
  // three quarters of the face's width.
  QRadialGradient face(inner.center() - QPointF(0, inner.height() * 0.3), inner.width() * 0.75);
  switch (state) {
    case Skin::Up:
      face.setColorAt(0.0, QColor(70, 110, 220));
      face.setColorAt(1.0, QColor(5, 25, 100));
      break;
    case Skin::Down:
      face.setColorAt(0.0, QColor(25, 55, 150));
      face.setColorAt(1.0, QColor(0, 10, 60));
      break;
    case Skin::Disabled:
      face.setColorAt(0.0, QColor(120, 124, 135));
      face.setColorAt(1.0, QColor(85, 88, 98));
      break;
  }
  painter.setPen(QPen(QColor(0, 10, 50), 1.0));
  painter.setBrush(face);
  painter.drawEllipse(inner);
  if (state != Skin::Disabled) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, state == Skin::Down ? 25 : 55));
    painter.drawEllipse(QRectF(inner.left() + inner.width() * 0.18, inner.top() + 3,
                               inner.width() * 0.64, inner.height() * 0.36));
  }
  painter.setClipping(false);
  painter.setPen(QPen(kRim, 1.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(shape);
  painter.restore();
}

void Text(QPainter& painter, const QRectF& rect, const QString& strText, const QFont& font,
          const QColor& color, int intFlags) {
  painter.save();
  painter.setFont(font);
  painter.setPen(color);
  // Zero, the default, means centred, so any other placement needs explicit flags.
  painter.drawText(rect, intFlags != 0 ? intFlags : Qt::AlignCenter, strText);
  painter.restore();
}

namespace {

CaptionObserver& Observer() {
  // One observer for the whole program, made on first use and empty until ObserveCaptions sets it,
  // so Caption skips it by default.
  static CaptionObserver observer;
  return observer;
}

bool Fits(const QRectF& rect, const QString& strText, const QFont& font) {
  const QFontMetricsF metrics(font);
  const QStringList lines = strText.split(QLatin1Char('\n'));
  qreal width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  // n lines take n − 1 line spacings plus one font height, so three lines take two spacings and
  // one height. Only the height gets half a pixel of slack.
  const qreal height =
      metrics.lineSpacing() * static_cast<qreal>(lines.size() - 1) + metrics.height();
  return width <= rect.width() && height <= rect.height() + 0.5;
}

}  // namespace

QFont CaptionFont(const QRectF& rect, const QString& strText, int intPixels) {
  // Tries each size from intPixels down to one above the smallest and returns the first that fits:
  // a 15-pixel caption that fits at 12 tries 15, 14, 13 and returns 12.
  for (int pixels = intPixels; pixels > kSmallestCaptionPixels; --pixels)
    if (Fits(rect, strText, Bold(pixels))) return Bold(pixels);
  // Nothing fitted, or intPixels was already at most 9: the smallest size is used without checking
  // fit, and a smaller request is never enlarged.
  return Bold(std::min(intPixels, kSmallestCaptionPixels));
}

void Caption(QPainter& painter, const QRectF& rect, const char* strSource, int intPixels,
             const QColor& color, int intFlags) {
  // Translated at paint time, so the size is chosen for the words actually shown.
  const QString text = QCoreApplication::translate("Skin", strSource);
  const QFont font = CaptionFont(rect, text, intPixels);
  // The observer gets rect mapped through the painter's transform, in picture pixels: the speed
  // name plate, translated by (9, 3), reports (12.5, 3.5, 52, 24) for its rect (3.5, 0.5, 52, 24).
  if (Observer()) Observer()(text, painter.transform().mapRect(rect), font, intFlags);
  Text(painter, rect, text, font, color, intFlags);
}

void ObserveCaptions(CaptionObserver observer) {
  Observer() = std::move(observer);
}

void Arrow(QPainter& painter, QPointF centre, qreal rWidth, qreal rHeight, bool blnUp,
           const QColor& color) {
  painter.save();
  // dir flips the triangle: the apex lies half the height on the dir side of centre, the base on
  // the other. For centre (10, 10), width 8, height 6 and blnUp, the apex is (10, 7) and the base
  // runs from (6, 13) to (14, 13).
  const qreal dir = blnUp ? -1.0 : 1.0;
  QPainterPath path;
  path.moveTo(centre.x(), centre.y() + dir * rHeight / 2);
  path.lineTo(centre.x() - rWidth / 2, centre.y() - dir * rHeight / 2);
  path.lineTo(centre.x() + rWidth / 2, centre.y() - dir * rHeight / 2);
  path.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.fillPath(path, color);
  painter.restore();
}

void Note(QPainter& painter, QPointF head, qreal rSize, const QColor& color) {
  painter.save();
  // From here the head's centre is the origin, and every measure is a fraction of rSize.
  painter.translate(head);
  const qreal s = rSize;
  QPainterPath path;
  // The head: a tilted oval.
  QPainterPath oval;
  oval.addEllipse(QRectF(-0.2 * s, -0.13 * s, 0.4 * s, 0.26 * s));
  QTransform tilt;
  // A negative angle tilts the head counter-clockwise on screen, where y grows downwards.
  tilt.rotate(-20);
  path.addPath(tilt.map(oval));
  // The stem and the flag.
  path.addRect(QRectF(0.13 * s, -0.85 * s, 0.07 * s, 0.82 * s));
  // The stem just added stands on the head's right, from 0.85 × rSize above the head's centre to
  // 0.03 × rSize above it; for rSize 34 it is about 2.4 pixels wide and 28 tall. The flag leaves
  // its top and curves out to the right.
  QPainterPath flag;
  flag.moveTo(0.2 * s, -0.85 * s);
  flag.cubicTo(0.25 * s, -0.6 * s, 0.55 * s, -0.55 * s, 0.42 * s, -0.25 * s);
  // The second curve comes back to the stem 0.6 × rSize up, closing the flag's outline.
  flag.cubicTo(0.45 * s, -0.5 * s, 0.3 * s, -0.55 * s, 0.2 * s, -0.6 * s);
  flag.closeSubpath();
  path.addPath(flag);
  // Winding fill makes the overlapping head, stem and flag fill as one; under the default odd-even
  // rule their overlaps would stay empty.
  path.setFillRule(Qt::WindingFill);
  painter.setPen(Qt::NoPen);
  painter.fillPath(path, color);
  painter.restore();
}

}  // namespace SkinPaint
