#include "controls/qt/Skin.h"

#include <QHash>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "controls/qt/SkinArt.h"
#include "controls/qt/SkinFile.h"

namespace Skin {

namespace {

// A control array's element may be named with its index in brackets, "btnButtonsPadButton(5)".
QString CatalogName(const QString& strName) {
  const auto open = strName.indexOf(QLatin1Char('('));
  if (open < 0 || !strName.endsWith(QLatin1Char(')'))) return strName;
  return strName.left(open) + strName.mid(open + 1, strName.size() - open - 2);
}

const SkinArt* Find(const QString& strName) {
  return ArtNamed(CatalogName(strName));
}

// Which pixels of a picture of the given size the shape covers, row by row: one pass over the
// shape's rectangles instead of a search of the shape for every pixel.
std::vector<bool> ShapeCover(const QRegion& shape, QSize size) {
  std::vector<bool> cover(static_cast<size_t>(size.width()) * static_cast<size_t>(size.height()));
  for (const QRect& rect : shape) {
    const QRect clipped = rect.intersected(QRect(QPoint(0, 0), size));
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
      const auto row = static_cast<size_t>(y) * static_cast<size_t>(size.width());
      std::fill(cover.begin() + static_cast<std::ptrdiff_t>(row + clipped.left()),
                cover.begin() + static_cast<std::ptrdiff_t>(row + clipped.right() + 1), true);
    }
  }
  return cover;
}

// Turns a painted picture into one with crisp edges and the exact mask colour outside: inside a
// window's region every pixel is made opaque over the rim colour; for controls, a pixel at least
// half covered keeps its own colour and the rest becomes the mask colour. Every pixel ends
// opaque, so the picture is handed out as RGB32, the format a pixmap of the screen takes as it is.
void Finish(QImage& image, const QRegion& shape) {
  const QRgb mask = kMaskColor.rgb();
  const QColor rim(0, 10, 60);
  const bool blnShaped = !shape.isEmpty();
  const std::vector<bool> inShape = ShapeCover(shape, image.size());
  const int width = image.width();
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const QRgb pixel = line[x];
      const int alpha = qAlpha(pixel);
      bool inside = alpha >= 128;
      if (blnShaped) inside = inShape[static_cast<size_t>(y * width + x)];
      if (!inside) {
        line[x] = mask;
        continue;
      }
      QRgb colour;
      if (blnShaped && alpha < 255) {
        // Over the rim colour.
        const auto blend = [alpha](int c, int under) {
          return (c * alpha + under * (255 - alpha)) / 255;
        };
        colour = qRgb(blend(qRed(pixel), rim.red()), blend(qGreen(pixel), rim.green()),
                      blend(qBlue(pixel), rim.blue()));
      } else {
        colour = qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
      }
      // The mask colour belongs to nothing: a face of that very blue moves one step off it.
      if (colour == mask) colour = qRgb(0, 0, 254);
      line[x] = colour | 0xff000000u;
    }
  }
  image.reinterpretAsFormat(QImage::Format_RGB32);
}

}  // namespace

}  // namespace Skin

QImage PaintArt(const SkinArt& art, Skin::State state) {
  QImage image(art.size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    art.draw(painter, art.blnStates ? state : Skin::Up);
  }
  // Un-premultiply before finishing, so half-covered pixels keep their true colour.
  image = image.convertToFormat(QImage::Format_ARGB32);
  Skin::Finish(image, art.shape);
  return image;
}

namespace Skin {

QImage Image(const QString& strName, State state) {
  static QHash<QString, QImage> cache;
  const SkinArt* art = Find(strName);
  if (art == nullptr) return {};
  const State used = art->blnStates ? state : Up;
  // The pictures of the skin file, when one is in use, are shown as they lie in the file.
  QImage ready = SkinFile::Find(art->strName, used);
  if (!ready.isNull()) return ready;
  const QString key = art->strName + QLatin1Char('/') + QString::number(used);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.insert(key, PaintArt(*art, used));
  return *it;
}

QPixmap Picture(const QString& strName, State state) {
  const QImage image = Image(strName, state);
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QStringList Names() {
  QStringList names;
  for (const SkinArt& art : SkinCatalog()) names << art.strName;
  return names;
}

bool HasStates(const QString& strName) {
  const SkinArt* art = Find(strName);
  return art != nullptr && art->blnStates;
}

QSize Size(const QString& strName) {
  const SkinArt* art = Find(strName);
  return art == nullptr ? QSize() : art->size;
}

}  // namespace Skin
