// Button pictures: window jewels, handset keys, mode tabs, round action buttons and plates.
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "controls/qt/SkinArt.h"
#include "controls/qt/SkinPaint.h"

using namespace SkinPaint;

namespace {

using Draw = std::function<void(QPainter&, Skin::State)>;

// Every button art has the three states and an empty shape, so Finish counts a pixel as the
// button's when its alpha is at least 128.
void Add(std::vector<SkinArt>& catalog, const QString& strName, QSize size, Draw draw) {
  catalog.push_back({strName, size, true, std::move(draw), QRegion()});
}

// Colour of the words under the action symbols: grey when disabled, the caption colour in the up
// and down states.
QColor WordColor(Skin::State state) {
  return state == Skin::Disabled ? QColor(150, 153, 165) : kCaption;
}

// ---- window controls --------------------------------------------------------------------------

Draw JewelArt(QColor hue, QString strGlyph, int intPixels) {
  // The jewel fills the whole 22 by 22 canvas; the glyph box is one pixel shorter and is shifted
  // by PressOffset for the state.
  return [hue, strGlyph, intPixels](QPainter& p, Skin::State state) {
    Jewel(p, QRectF(0, 0, 22, 22), hue, state);
    const QRectF box = QRectF(0, 0, 22, 21).translated(PressOffset(state));
    // A disabled jewel gets a flat grey glyph and no shadow.
    if (state == Skin::Disabled) {
      Text(p, box, strGlyph, Bold(intPixels), QColor(185, 187, 195));
      return;
    }
    // A dark shadow keeps the white glyph clear of the jewel's glint.
    Text(p, box.translated(0.8, 0.8), strGlyph, Bold(intPixels), hue.darker(260));
    Text(p, box, strGlyph, Bold(intPixels), QColor(255, 255, 255));
  };
}

// ---- keys -------------------------------------------------------------------------------------

QPainterPath KeyShape(QSizeF size, qreal rRadius) {
  // Inset by half a pixel and shrunk by one, the rounded rectangle of a 50 by 49 key runs from 0.5
  // to 49.5 across and from 0.5 to 48.5 down, inside the canvas.
  QPainterPath shape;
  shape.addRoundedRect(QRectF(QPointF(0.5, 0.5), size - QSizeF(1, 1)), rRadius, rRadius);
  return shape;
}

Draw ArrowKey(QSize size, bool blnUp, qreal rRadius) {
  return [size, blnUp, rRadius](QPainter& p, Skin::State state) {
    KeyFace(p, KeyShape(size, rRadius), state);
    // The arrow is centred on the key and shifted by the press offset; its two sizes are half the
    // smaller side and 0.6 of that, 24.5 and 14.7 for the 49 by 61 scroll key.
    const QPointF centre = QPointF(size.width() / 2.0, size.height() / 2.0) + PressOffset(state);
    const qreal w = std::min(size.width(), size.height()) * 0.5;
    Arrow(p, centre, w, w * 0.6, blnUp, KeyGlyphColor(state));
  };
}

Draw PadKey(QSize size, QString strCaption) {
  return [size, strCaption](QPainter& p, Skin::State state) {
    KeyFace(p, KeyShape(size, 10), state);
    const QRectF face =
        QRectF(0, 0, size.width(), size.height() - 1).translated(PressOffset(state));
    const QColor glyph = KeyGlyphColor(state);
    if (strCaption == QStringLiteral(" ")) {
      // The space bar: a bracket under the baseline, as keyboards print it.
      QPen pen(glyph, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
      p.setPen(pen);
      const QPointF c = face.center();
      // The bracket is 44 pixels wide; each end rises from 5 pixels below the face's centre to 4
      // above it.
      const QPointF points[] = {c + QPointF(-22, -4), c + QPointF(-22, 5), c + QPointF(22, 5),
                                c + QPointF(22, -4)};
      p.drawPolyline(points, 4);
      return;
    }
    // Captions of more than one letter, such as BS and Del, take 16 pixels; the marks - and . take
    // 30; every other single character takes 24.
    const int pixels = strCaption.size() > 1                      ? 16
                       : (strCaption == "-" || strCaption == ".") ? 30
                                                                  : 24;
    // For the dot the box's top is raised 8 pixels, which puts the box's centre 4 pixels higher.
    Text(p, face.adjusted(0, strCaption == "." ? -8 : 0, 0, 0), strCaption, Bold(pixels), glyph);
  };
}

// ---- mode tabs --------------------------------------------------------------------------------

Draw ModeArt(QSize size, const char* strText) {
  return [size, strText](QPainter& p, Skin::State state) {
    QPainterPath shape;
    // The tab's outline is inset one pixel on each side with corners of radius 11; ModeTab also
    // gets the full canvas rectangle.
    shape.addRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 11, 11);
    ModeTab(p, shape, QRectF(0, 0, size.width(), size.height()), state);
    // Dark blue text when pressed, pale grey when disabled, otherwise the caption colour.
    const QColor text = state == Skin::Down       ? QColor(0, 40, 110)
                        : state == Skin::Disabled ? QColor(170, 175, 190)
                                                  : kCaption;
    // A little room is kept on either side, so that no word runs into the rounded edges.
    Caption(p, QRectF(4, 0, size.width() - 8, size.height()).translated(PressOffset(state)),
            strText, 14, text);
  };
}

// ---- round action buttons ---------------------------------------------------------------------

enum class Symbol { Wave, Play, Stop, Speaker, Pause, Resume };

void DrawSymbol(QPainter& p, Symbol symbol, QPointF c, qreal s, Skin::State state) {
  const bool off = state == Skin::Disabled;
  // save and restore keep this symbol's pen, brush and hints from reaching the caption drawn after
  // it.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  switch (symbol) {
    case Symbol::Wave: {
      QPainterPath wave;
      // There are 49 points across 2 s; the envelope is 1 at the middle point (i = 24) and falls
      // to 0.2 at both ends, and sin(i pi / 6) repeats every 12 points, so the line makes four
      // whole waves.
      for (int i = 0; i <= 48; ++i) {
        const qreal x = c.x() - s + 2 * s * i / 48.0;
        const qreal envelope = 1.0 - std::abs(i - 24) / 30.0;
        // y is subtracted because screen y grows downward; with s = 20 the crest at i = 27 rises
        // 0.55 * 20 * 0.9 = 9.9 pixels above c.
        const qreal y = c.y() - 0.55 * s * envelope * std::sin(i * 3.14159265 / 6.0);
        if (i == 0)
          wave.moveTo(x, y);
        else
          wave.lineTo(x, y);
      }
      p.setPen(QPen(off ? QColor(160, 163, 172) : QColor(90, 255, 240), 3.2, Qt::SolidLine,
                    Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(wave);
      break;
    }
    case Symbol::Play:
    case Symbol::Resume: {
      // Resume moves the triangle right by 0.3 s, leaving room for the bar; with s = 14 the bar
      // spans c.x - 10.5 to c.x - 7.42 and the triangle starts at c.x - 2.1.
      const qreal shift = symbol == Symbol::Resume ? 0.3 * s : 0;
      QPainterPath tri;
      // The triangle is 1.05 s wide and 1.1 s tall, and its tip lies 0.6 s right of the centre.
      tri.moveTo(c.x() - 0.45 * s + shift, c.y() - 0.55 * s);
      tri.lineTo(c.x() + 0.6 * s + shift, c.y());
      tri.lineTo(c.x() - 0.45 * s + shift, c.y() + 0.55 * s);
      tri.closeSubpath();
      p.setPen(QPen(off ? QColor(70, 72, 80) : QColor(0, 70, 0), 1.5));
      p.setBrush(off ? QColor(160, 163, 172) : QColor(40, 220, 60));
      p.drawPath(tri);
      if (symbol == Symbol::Resume) {
        p.setBrush(off ? QColor(160, 163, 172) : QColor(255, 255, 255));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(c.x() - 0.75 * s, c.y() - 0.55 * s, 0.22 * s, 1.1 * s));
      }
      break;
    }
    case Symbol::Stop:
      p.setPen(QPen(off ? QColor(70, 72, 80) : QColor(90, 0, 0), 1.5));
      p.setBrush(off ? QColor(160, 163, 172) : QColor(235, 40, 40));
      p.drawRoundedRect(QRectF(c.x() - 0.5 * s, c.y() - 0.5 * s, s, s), 3, 3);
      break;
    case Symbol::Pause:
      p.setPen(Qt::NoPen);
      p.setBrush(off ? QColor(160, 163, 172) : QColor(255, 210, 40));
      // There are two bars 0.3 s wide with a gap of 0.3 s between them, together 0.9 s wide and
      // centred on c.
      p.drawRoundedRect(QRectF(c.x() - 0.45 * s, c.y() - 0.5 * s, 0.3 * s, s), 2, 2);
      p.drawRoundedRect(QRectF(c.x() + 0.15 * s, c.y() - 0.5 * s, 0.3 * s, s), 2, 2);
      break;
    case Symbol::Speaker: {
      // A speaker with two sound waves.
      const QColor ink = off ? QColor(160, 163, 172) : QColor(255, 255, 255);
      QPainterPath cone;
      cone.moveTo(c.x() - 0.8 * s, c.y() - 0.25 * s);
      cone.lineTo(c.x() - 0.45 * s, c.y() - 0.25 * s);
      cone.lineTo(c.x() - 0.05 * s, c.y() - 0.6 * s);
      cone.lineTo(c.x() - 0.05 * s, c.y() + 0.6 * s);
      cone.lineTo(c.x() - 0.45 * s, c.y() + 0.25 * s);
      cone.lineTo(c.x() - 0.8 * s, c.y() + 0.25 * s);
      cone.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      p.drawPath(cone);
      p.setPen(QPen(off ? ink : QColor(255, 225, 60), 2.6, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      for (int i = 1; i <= 2; ++i) {
        const qreal r = 0.3 * s * i;
        // The arcs have radius 0.3 s and 0.6 s round a point just right of the cone; Qt counts
        // angles in sixteenths of a degree, so each arc spans 100 degrees from -50, facing right.
        p.drawArc(QRectF(c.x() + 0.05 * s - r, c.y() - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
      }
      break;
    }
  }
  p.restore();
}

// A picture cut from a disc of 100 pixels whose box lies at discTop in the picture; clip is the
// part of the picture that belongs to the button.
Draw ActionArt(qreal discTop, QRectF clip, Symbol symbol, QPointF symbolAt, qreal symbolSize,
               const char* strWord, QRectF wordRect, int intWordPixels) {
  return [=](QPainter& p, Skin::State state) {
    // The disc is 99 pixels wide with half-pixel edges; the button's shape is the part of it
    // inside clip.
    const QRectF disc(0.5, discTop + 0.5, 99, 99);
    QPainterPath round;
    round.addEllipse(disc);
    QPainterPath cut;
    cut.addRect(clip);
    // For btnStopReading, discTop -1 puts the disc from -0.5 to 98.5 and clip keeps its top 50.5
    // pixels; for Pause and Resume, discTop -52 lifts it to -51.5 to 47.5 and clip keeps 1.5 to
    // 48.5, the lower part.
    const QPainterPath shape = round.intersected(cut);
    ActionFace(p, shape, disc, state);
    // Symbol and word are shifted by the same press offset.
    const QPointF offset = PressOffset(state);
    DrawSymbol(p, symbol, symbolAt + offset, symbolSize, state);
    Caption(p, wordRect.translated(offset), strWord, intWordPixels, WordColor(state));
  };
}

Draw FullDisc(Symbol symbol, const char* strWord) {
  // The whole disc: a symbol of size 20 at (50, 42) and the word in 14 pixels in the 80 by 18 box
  // at (10, 60).
  return ActionArt(0, QRectF(0, 0, 100, 100), symbol, QPointF(50, 42), 20, strWord,
                   QRectF(10, 60, 80, 18), 14);
}

// ---- plates -----------------------------------------------------------------------------------

Draw PlateArt(QSize size, const char* strWord, int intPixels, int intArrow = 0) {
  return [=](QPainter& p, Skin::State state) {
    Plate(p, QRectF(0, 0, size.width(), size.height()), state);
    const QPointF offset = PressOffset(state);
    const QColor glyph = KeyGlyphColor(state);
    // The face leaves off the bottom pixel and is shifted by the press offset.
    const QRectF face = QRectF(0, 0, size.width(), size.height() - 1).translated(offset);
    // Words keep two pixels clear of the plate's rim.
    const QRectF room = face.adjusted(2, 0, -2, 0);
    if (intArrow == 0) {
      Caption(p, room, strWord, intPixels, glyph);
      return;
    }
    // The arrow and the word as one group, centred, with the same gap whatever the word.
    constexpr qreal kArrowWidth = 9;
    constexpr qreal kGap = 3;
    // The word is translated here only to be measured, and the font is chosen for the room that is
    // left after the arrow and the gap.
    const QString word = QCoreApplication::translate("Skin", strWord);
    const QFont font = CaptionFont(room.adjusted(kArrowWidth + kGap, 0, 0, 0), word, intPixels);
    const qreal wordWidth = QFontMetricsF(font).horizontalAdvance(word);
    // On a 52 pixel plate the room is 48 wide; a word 20 pixels wide makes a group of 9 + 3 + 20 =
    // 32, so left is 2 + 8 = 10 plus the press offset.
    const qreal left = room.left() + (room.width() - (kArrowWidth + kGap + wordWidth)) / 2;
    // The arrow's centre is half its width in from left and half a pixel below the face's middle;
    // a positive intArrow points it up.
    Arrow(p, QPointF(left + kArrowWidth / 2, face.center().y() + 0.5), kArrowWidth, 8, intArrow > 0,
          glyph);
    // The word's box is one pixel wider than its measured width and left-aligned, so the word
    // starts exactly kGap after the arrow; the pixel size the font was given is passed on.
    Caption(p, QRectF(left + kArrowWidth + kGap, face.top(), wordWidth + 1, face.height()), strWord,
            font.pixelSize(), glyph, Qt::AlignLeft | Qt::AlignVCenter);
  };
}

}  // namespace

void AddButtonArt(std::vector<SkinArt>& catalog) {
  const QSize jewel(22, 22);
  // The jewels are blue for btnAbout and btnHelp, amber for btnMinApp and red for btnCloseApp; the
  // close glyph is drawn 3 pixels larger.
  Add(catalog, QStringLiteral("btnAbout"), jewel, JewelArt(QColor(40, 150, 235), "i", 15));
  Add(catalog, QStringLiteral("btnHelp"), jewel, JewelArt(QColor(40, 150, 235), "?", 15));
  Add(catalog, QStringLiteral("btnMinApp"), jewel,
      JewelArt(QColor(235, 170, 30), QStringLiteral("\u2013"), 15));
  Add(catalog, QStringLiteral("btnCloseApp"), jewel,
      JewelArt(QColor(225, 45, 45), QStringLiteral("\u00d7"), 18));

  // The scroll keys differ in height, 61 up and 56 down, and both have a corner radius of 12.
  Add(catalog, QStringLiteral("btnMelodyScrollUp"), QSize(49, 61),
      ArrowKey(QSize(49, 61), true, 12));
  Add(catalog, QStringLiteral("btnMelodyScrollDown"), QSize(49, 56),
      ArrowKey(QSize(49, 56), false, 12));

  Add(catalog, QStringLiteral("btnKeyPresses"), QSize(129, 47),
      ModeArt(QSize(129, 47), QT_TRANSLATE_NOOP("Skin", "Key Presses")));
  Add(catalog, QStringLiteral("btnMelodyPreview"), QSize(128, 47),
      ModeArt(QSize(128, 47), QT_TRANSLATE_NOOP("Skin", "Melody Preview")));
  Add(catalog, QStringLiteral("btnButtonsPad"), QSize(91, 71),
      ModeArt(QSize(91, 71), QT_TRANSLATE_NOOP("Skin", "Buttons\nPad")));
  Add(catalog, QStringLiteral("btnCollection"), QSize(91, 67),
      ModeArt(QSize(91, 67), QT_TRANSLATE_NOOP("Skin", "Collection")));

  Add(catalog, QStringLiteral("btnPreview"), QSize(100, 100),
      FullDisc(Symbol::Wave, QT_TRANSLATE_NOOP("Skin", "Generate")));
  Add(catalog, QStringLiteral("btnPlayMelody"), QSize(100, 100),
      FullDisc(Symbol::Play, QT_TRANSLATE_NOOP("Skin", "Play")));
  Add(catalog, QStringLiteral("btnStopMelody"), QSize(100, 100),
      FullDisc(Symbol::Stop, QT_TRANSLATE_NOOP("Skin", "Stop")));
  Add(catalog, QStringLiteral("btnReadKeyPresses"), QSize(100, 100),
      FullDisc(Symbol::Speaker, QT_TRANSLATE_NOOP("Skin", "Read")));
  // Stop, Pause and Resume of the reader are the upper and lower parts of the Read disc.
  Add(catalog, QStringLiteral("btnStopReading"), QSize(100, 52),
      ActionArt(-1, QRectF(0, 0, 100, 50.5), Symbol::Stop, QPointF(50, 22), 16,
                QT_TRANSLATE_NOOP("Skin", "Stop"), QRectF(20, 32, 60, 16), 13));
  Add(catalog, QStringLiteral("btnPauseReading"), QSize(100, 48),
      ActionArt(-52, QRectF(0, 1.5, 100, 47), Symbol::Pause, QPointF(50, 13), 14,
                QT_TRANSLATE_NOOP("Skin", "Pause"), QRectF(20, 23, 60, 15), 13));
  Add(catalog, QStringLiteral("btnResumeReading"), QSize(100, 48),
      ActionArt(-52, QRectF(0, 1.5, 100, 47), Symbol::Resume, QPointF(50, 13), 14,
                QT_TRANSLATE_NOOP("Skin", "Resume"), QRectF(20, 23, 60, 15), 13));

  // Tempo and speed share the same small 21 by 20 arrow keys with a corner radius of 6.
  for (const char* name : {"btnTempoUp", "btnSpeedUp"})
    Add(catalog, QString::fromLatin1(name), QSize(21, 20), ArrowKey(QSize(21, 20), true, 6));
  for (const char* name : {"btnTempoDown", "btnSpeedDown"})
    Add(catalog, QString::fromLatin1(name), QSize(21, 20), ArrowKey(QSize(21, 20), false, 6));

  // The captions are in the order of the pad's indexes; the names come out as btnButtonsPadButton0
  // to btnButtonsPadButton18.
  static const std::array<const char*, 19> captions = {"1", "2",  "3", "4",   "6", "8", "a",
                                                       "b", "c",  "d", "e",   "f", "g", "-",
                                                       ".", "BS", " ", "Del", "#"};
  for (size_t i = 0; i < captions.size(); ++i) {
    // Index 16, the space, is drawn as the bracket on a key 130 pixels wide; every other key is 50
    // by 49.
    const QSize size = i == 16 ? QSize(130, 49) : QSize(50, 49);
    Add(catalog, QStringLiteral("btnButtonsPadButton%1").arg(i), size,
        PadKey(size, QString::fromLatin1(captions[i])));
  }

  Add(catalog, QStringLiteral("btnUpArrow"), QSize(33, 33), ArrowKey(QSize(33, 33), true, 9));
  Add(catalog, QStringLiteral("btnDownArrow"), QSize(33, 33), ArrowKey(QSize(33, 33), false, 9));

  const QSize command(52, 32);
  // The plates are named after their English words.
  static const std::array<const char*, 7> commands = {
      QT_TRANSLATE_NOOP("Skin", "New"),    QT_TRANSLATE_NOOP("Skin", "Open"),
      QT_TRANSLATE_NOOP("Skin", "Close"),  QT_TRANSLATE_NOOP("Skin", "Add"),
      QT_TRANSLATE_NOOP("Skin", "Update"), QT_TRANSLATE_NOOP("Skin", "Rename"),
      QT_TRANSLATE_NOOP("Skin", "Remove")};
  // QT_TRANSLATE_NOOP leaves the string as written, so the names come out as btnNew, btnOpen and
  // so on, while the words are still marked for translation.
  for (const char* word : commands)
    Add(catalog, QStringLiteral("btn") + QString::fromLatin1(word), command,
        PlateArt(command, word, 11));
  // A value of 1 puts an up arrow before the word, and -1 a down arrow.
  Add(catalog, QStringLiteral("btnItemUp"), command,
      PlateArt(command, QT_TRANSLATE_NOOP("Skin", "Up"), 11, 1));
  Add(catalog, QStringLiteral("btnItemDown"), command,
      PlateArt(command, QT_TRANSLATE_NOOP("Skin", "Down"), 11, -1));

  const QSize answer(70, 40);
  Add(catalog, QStringLiteral("btnYes"), answer,
      PlateArt(answer, QT_TRANSLATE_NOOP("Skin", "Yes"), 15));
  Add(catalog, QStringLiteral("btnNo"), answer,
      PlateArt(answer, QT_TRANSLATE_NOOP("Skin", "No"), 15));
  Add(catalog, QStringLiteral("btnOk"), answer,
      PlateArt(answer, QT_TRANSLATE_NOOP("Skin", "OK"), 15));
}
