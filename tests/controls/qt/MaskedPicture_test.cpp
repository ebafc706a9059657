#include "controls/qt/MaskedPicture.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// The exact mask colour, and only it, becomes see-through; every other pixel keeps its colour
// and its opacity, whatever the format the picture came in.
TEST(SeeThroughMask, OnlyOpaquePixelsOfTheExactMaskColourBecomeSeeThrough) {
  const QColor mask(0, 0, 255);
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32,
                                      QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
    QImage picture(4, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgb(0, 0, 255));        // the mask colour
    picture.setPixel(1, 0, qRgb(0, 0, 254));        // one step off it
    picture.setPixel(2, 0, qRgb(200, 100, 50));     // a face
    picture.setPixel(3, 0, qRgba(0, 0, 255, 128));  // mask colour, half covered
    if (format == QImage::Format_RGB32 || format == QImage::Format_RGB888)
      picture.setPixel(3, 0, qRgb(10, 20, 30));
    const QImage shown = SeeThroughMask(QPixmap::fromImage(picture.convertToFormat(format)), mask)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), QSize(4, 1));
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0) << format;
    EXPECT_EQ(shown.pixel(1, 0), qRgb(0, 0, 254)) << format;
    EXPECT_EQ(shown.pixel(2, 0), qRgb(200, 100, 50)) << format;
    if (format == QImage::Format_RGB32 || format == QImage::Format_RGB888) {
      EXPECT_EQ(shown.pixel(3, 0), qRgb(10, 20, 30)) << format;
    } else {
      EXPECT_NEAR(qAlpha(shown.pixel(3, 0)), 128, 1) << format;
      EXPECT_NEAR(qBlue(shown.pixel(3, 0)), 255, 2) << format;
    }
  }
  EXPECT_TRUE(SeeThroughMask(QPixmap(), mask).isNull());
}

}  // namespace
