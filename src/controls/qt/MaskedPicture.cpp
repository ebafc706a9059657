#include "controls/qt/MaskedPicture.h"

#include <QImage>

QPixmap SeeThroughMask(const QPixmap& picture, const QColor& maskColor) {
  if (picture.isNull()) return picture;
  QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  const QRgb mask = maskColor.rgb();
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if ((line[x] | 0xff000000u) == mask && qAlpha(line[x]) == 255) line[x] = 0;
    }
  }
  return QPixmap::fromImage(image);
}
