#include "controls/qt/MaskedPicture.h"

#include "controls/qt/SkinFile.h"
#include "controls/qt/SkinState.h"

QImage SeeThroughImage(const QImage& picture, const QColor& maskColor) {
  if (picture.isNull()) return picture;
  // One pass into the premultiplied format a pixmap with see-through parts is kept in, so a
  // pixmap takes the result as it is instead of converting it again.
  QImage source = picture;
  if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32)
    source = std::move(source).convertToFormat(QImage::Format_ARGB32);
  QImage shown(source.size(), QImage::Format_ARGB32_Premultiplied);
  const QRgb mask = maskColor.rgb();
  const bool opaque = source.format() == QImage::Format_RGB32;
  const int width = source.width();
  for (int y = 0; y < source.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(shown.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const QRgb pixel = opaque ? (in[x] | 0xff000000u) : in[x];
      out[x] = pixel == mask ? 0 : qPremultiply(pixel);
    }
  }
  return shown;
}

QPixmap SeeThroughMask(const QPixmap& picture, const QColor& maskColor) {
  if (picture.isNull()) return picture;
  const QImage source = picture.toImage();
  if (maskColor.rgb() == Skin::kMaskColor.rgb()) {
    QImage ready = SkinFile::SeeThrough(source);
    if (!ready.isNull()) return QPixmap::fromImage(std::move(ready));
  }
  return QPixmap::fromImage(SeeThroughImage(source, maskColor));
}
