// The skin on a screen of two device pixels to the pixel (QT_SCALE_FACTOR=2, HiDPI laptops): the
// edges of the controls stay sharp instead of being smeared by smooth scaling.
#include <QImage>
#include <QPixmap>
#include <cstdlib>

#include "support/MainWindowFixture.h"

namespace {

constexpr int kRatio = 2;

// True when the two colours differ by more than a step of the skin's gradients in any channel.
bool Differ(QRgb a, QRgb b) {
  constexpr int kTolerance = 24;
  return std::abs(qRed(a) - qRed(b)) > kTolerance || std::abs(qGreen(a) - qGreen(b)) > kTolerance ||
         std::abs(qBlue(a) - qBlue(b)) > kTolerance;
}

// Across an edge from `outside` to `inside` (device pixels), how many pixels have a colour
// between the two sides: neither the colour found outside nor the one found inside.
int IntermediatePixels(const QImage& image, QPoint outside, QPoint inside) {
  const QRgb outer = image.pixel(outside);
  const QRgb inner = image.pixel(inside);
  const QPoint step((inside.x() > outside.x()) - (inside.x() < outside.x()),
                    (inside.y() > outside.y()) - (inside.y() < outside.y()));
  int count = 0;
  for (QPoint at = outside; at != inside; at += step) {
    const QRgb pixel = image.pixel(at);
    if (Differ(pixel, outer) && Differ(pixel, inner)) ++count;
  }
  return count;
}

// On the loaded main window (support/MainWindowFixture.h).
class HiDpiTest : public MainWindowTest {};

}  // namespace

TEST_F(HiDpiTest, AtDevicePixelRatioTwoTheGenerateButtonsRimStaysSharp) {
  QPixmap screen(window->size() * kRatio);
  screen.setDevicePixelRatio(kRatio);
  screen.fill(Qt::black);
  window->render(&screen);
  const QImage image = screen.toImage().convertToFormat(QImage::Format_RGB32);

  // The round button of 100 pixels: its rim, crossed on the four sides through the centre,
  // from 4 pixels outside it (the panel) to 4 pixels inside (its silver bezel).
  const auto* generate = Find<Button>("btnPreview");
  ASSERT_FALSE(generate->isHidden());
  const QPoint centre = generate->mapTo(window.get(), QPoint(50, 50)) * kRatio;
  const int radius = 50 * kRatio;
  const int margin = 4 * kRatio;
  for (const QPoint direction : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
    SCOPED_TRACE(testing::Message() << "towards " << direction.x() << "," << direction.y());
    const QPoint outside = centre + direction * (radius + margin);
    const QPoint inside = centre + direction * (radius - margin);
    ASSERT_TRUE(Differ(image.pixel(outside), image.pixel(inside))) << "no edge to look at";
    EXPECT_LE(IntermediatePixels(image, outside, inside), kRatio);
  }

  // The same picture smoothly scaled, as a blurred skin would be drawn, fails the measure: it
  // can tell a blurred edge from a sharp one.
  const QImage blurred =
      window->grab()
          .toImage()
          .scaled(window->size() / kRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .scaled(window->size() * kRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .convertToFormat(QImage::Format_RGB32);
  const QPoint left(-1, 0);
  EXPECT_GT(IntermediatePixels(blurred, centre + left * (radius + margin),
                               centre + left * (radius - margin)),
            kRatio);
}
