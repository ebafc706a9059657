// Drawing pieces shared by the skin's pictures: the glossy blue body, the dark display, silver
// handset keys, jewels, plates, round action buttons and the glyphs they carry. All take pixel
// coordinates on a painter that draws onto a transparent picture; the skin turns what stays
// transparent into the mask colour afterwards.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <functional>

#include "controls/qt/Skin.h"

class QPainter;

namespace SkinPaint {

// Colours of the look.
inline const QColor kBodyTop{40, 80, 200};
inline const QColor kBodyBottom{0, 20, 110};
inline const QColor kRim{0, 10, 60};
inline const QColor kGlyph{10, 30, 110};
inline const QColor kCaption{235, 242, 255};

// A bold sans-serif of the given pixel height.
QFont Bold(int intPixels);

// The blue body: gradient from top to bottom of bounds, a highlight along the upper edge and a
// thin darker rim along the shape's outline.
void Body(QPainter& painter, const QPainterPath& shape, const QRectF& bounds);
// A lighter strip across the top of a body (the drag strip of a window).
void TitleStrip(QPainter& painter, const QPainterPath& shape, qreal rHeight);
// A black display, slightly inset, with rounded corners and a hint of glass.
void Display(QPainter& painter, const QRectF& rect, qreal rRadius);
// A recessed panel on the body, where a group of controls sits.
void Well(QPainter& painter, const QRectF& rect, qreal rRadius);

// A silver handset key; pressed keys are darker, disabled ones flat grey.
void KeyFace(QPainter& painter, const QPainterPath& shape, Skin::State state);
// The glyph colour on a key face, and the offset of a pressed glyph.
QColor KeyGlyphColor(Skin::State state);
QPointF PressOffset(Skin::State state);

// A round jewel (window controls) in a hue.
void Jewel(QPainter& painter, const QRectF& rect, const QColor& hue, Skin::State state);
// A rounded plate (collection commands, Yes, No, OK).
void Plate(QPainter& painter, const QRectF& rect, Skin::State state);
// A tab-like plate for the mode buttons; the down state is the selected tab.
void ModeTab(QPainter& painter, const QPainterPath& shape, const QRectF& bounds, Skin::State state);
// The face of a round action button (also cut into halves).
void ActionFace(QPainter& painter, const QPainterPath& shape, const QRectF& disc,
                Skin::State state);

// Text centred in a rectangle, in a colour.
void Text(QPainter& painter, const QRectF& rect, const QString& strText, const QFont& font,
          const QColor& color, int intFlags = 0);
// The skin's own words (captions, headings, the questions' lines) are English in the code, marked
// with QT_TRANSLATE_NOOP("Skin", ...) and translated when painted. A translation that runs wider
// or taller than its place is painted smaller, down to kSmallestCaptionPixels; the translations
// pick words short enough to fit there.
inline constexpr int kSmallestCaptionPixels = 9;

// The font a caption strText gets in rect: Bold(intPixels), or the largest smaller size it fits
// at, never below kSmallestCaptionPixels.
QFont CaptionFont(const QRectF& rect, const QString& strText, int intPixels);
// strSource in the user's language, painted like Text in CaptionFont.
void Caption(QPainter& painter, const QRectF& rect, const char* strSource, int intPixels,
             const QColor& color, int intFlags = 0);
// Hears of every caption painted from now on (the text, its place in the picture, its font and
// flags); an empty function stops it. For checking that each caption fits its place.
using CaptionObserver = std::function<void(const QString& strText, const QRectF& rect,
                                           const QFont& font, int intFlags)>;
void ObserveCaptions(CaptionObserver observer);

// A filled triangle pointing up or down, centred on a point.
void Arrow(QPainter& painter, QPointF centre, qreal rWidth, qreal rHeight, bool blnUp,
           const QColor& color);
// An eighth note whose head is centred on a point, rSize high.
void Note(QPainter& painter, QPointF head, qreal rSize, const QColor& color);

}  // namespace SkinPaint
