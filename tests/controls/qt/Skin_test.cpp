#include "controls/qt/Skin.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <vector>

#include "controls/qt/WindowRegions.h"

namespace {

const QRgb kMask = qRgb(0, 0, 255);

bool IsMask(const QImage& image, int x, int y) {
  return image.pixel(x, y) == kMask;
}

TEST(Skin, EveryPictureHasItsSizeInEachState) {
  ASSERT_FALSE(Skin::Names().isEmpty());
  for (const QString& name : Skin::Names()) {
    for (Skin::State state : {Skin::Up, Skin::Down, Skin::Disabled}) {
      const QImage image = Skin::Image(name, state);
      ASSERT_FALSE(image.isNull()) << name.toStdString();
      EXPECT_EQ(image.size(), Skin::Size(name)) << name.toStdString();
      EXPECT_FALSE(image.hasAlphaChannel() && image.pixelColor(0, 0).alpha() < 255)
          << name.toStdString();
    }
  }
  EXPECT_TRUE(Skin::Picture("noSuchControl").isNull());
  // A control array element by its object name.
  EXPECT_EQ(Skin::Image("btnButtonsPadButton(16)", Skin::Down),
            Skin::Image("btnButtonsPadButton16", Skin::Down));
  EXPECT_EQ(Skin::Size("btnButtonsPadButton(16)"), QSize(130, 49));
}

TEST(Skin, ButtonStatesAreDistinct) {
  for (const QString& name : Skin::Names()) {
    if (!Skin::HasStates(name)) continue;
    const QImage up = Skin::Image(name, Skin::Up);
    const QImage down = Skin::Image(name, Skin::Down);
    const QImage disabled = Skin::Image(name, Skin::Disabled);
    EXPECT_NE(up, down) << name.toStdString();
    EXPECT_NE(up, disabled) << name.toStdString();
    EXPECT_NE(down, disabled) << name.toStdString();
  }
}

TEST(Skin, WindowPicturesAreMaskColourExactlyOutsideTheirShape) {
  const struct {
    const char* name;
    QRegion shape;
  } windows[] = {
      {"frmMainGraphics", RoundRectRegion(0, 0, 500, 400, 40, 40)},
      {"frmSplashScreenGraphics", EllipticRegion(0, 0, 250, 250)},
      {"frmConfirmDiscard", TabRegion(150)},
      {"frmConfirmRemove", TabRegion(150)},
      {"frmAboutGraphics", TabRegion(350)},
  };
  for (const auto& window : windows) {
    const QImage image = Skin::Image(window.name);
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (IsMask(image, x, y) == window.shape.contains(QPoint(x, y))) ++wrong;
    EXPECT_EQ(wrong, 0) << window.name;
  }
}

// Round and rounded controls: mask colour in the corners, the face at the centre, and no pixel
// of the mask colour's hue bleeding into the face's edge (a blend of face and mask would be
// strongly blue with little red or green).
TEST(Skin, ControlEdgesAreCrisp) {
  for (const QString& name : Skin::Names()) {
    if (!Skin::HasStates(name)) continue;
    const QImage image = Skin::Image(name);
    const int w = image.width();
    const int h = image.height();
    EXPECT_TRUE(IsMask(image, 0, 0)) << name.toStdString();
    EXPECT_TRUE(IsMask(image, w - 1, h - 1)) << name.toStdString();
    EXPECT_FALSE(IsMask(image, w / 2, h / 2)) << name.toStdString();
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (IsMask(image, x, y)) continue;
        const QColor c = image.pixelColor(x, y);
        const bool nextToMask =
            (x > 0 && IsMask(image, x - 1, y)) || (x + 1 < w && IsMask(image, x + 1, y)) ||
            (y > 0 && IsMask(image, x, y - 1)) || (y + 1 < h && IsMask(image, x, y + 1));
        if (nextToMask) {
          EXPECT_FALSE(c.blue() > 200 && c.red() < 60 && c.green() < 60)
              << name.toStdString() << " at " << x << "," << y;
        }
      }
    }
  }
}

// The collection's Up and Down plates: the arrow and the word stand as one group, centred, with
// the same gap between arrow and word on both ("Up" is not pushed away from its arrow).
TEST(Skin, UpAndDownPlatesSpaceArrowAndWordAlike) {
  struct Ink {
    int arrowLeft, arrowRight, wordLeft, wordRight;
  };
  const auto ink = [](const char* name) {
    const QImage image = Skin::Image(name);
    // Columns holding the dark glyph ink, inside the plate's rim.
    std::vector<bool> inked(static_cast<size_t>(image.width()), false);
    for (int x = 3; x < image.width() - 3; ++x)
      for (int y = 6; y < image.height() - 6; ++y)
        if (image.pixelColor(x, y).lightness() < 120) inked[static_cast<size_t>(x)] = true;
    // The first run of inked columns is the arrow; the word runs from the next to the last.
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
      if (inked[static_cast<size_t>(x)]) columns.push_back(x);
    Ink found{-1, -1, -1, -1};
    if (columns.empty()) return found;
    found.arrowLeft = found.arrowRight = columns.front();
    for (const int x : columns) {
      if (found.wordLeft < 0 && x > found.arrowRight + 1) found.wordLeft = x;
      if (found.wordLeft < 0) found.arrowRight = x;
    }
    found.wordRight = columns.back();
    return found;
  };
  const Ink up = ink("btnItemUp");
  const Ink down = ink("btnItemDown");
  for (const Ink& i : {up, down}) {
    ASSERT_GE(i.arrowLeft, 0);
    ASSERT_GT(i.wordLeft, i.arrowRight) << "an arrow, then a word";
    const int width = Skin::Size("btnItemUp").width();
    EXPECT_NEAR(i.arrowLeft, width - 1 - i.wordRight, 2) << "the group is centred";
  }
  EXPECT_NEAR(up.wordLeft - up.arrowRight, down.wordLeft - down.arrowRight, 1);
  EXPECT_LE(up.wordLeft - up.arrowRight, 6);
}

// The contact sheet: every picture in its three states, for a person to look at. Pictures are
// laid out in rows, each name above its up, down and disabled pictures.
TEST(Skin, WritesContactSheet) {
  constexpr int kSheetWidth = 1200;
  constexpr int kGap = 10;
  constexpr int kLabel = 16;
  struct Cell {
    QString name;
    QRect rect;
  };
  std::vector<Cell> cells;
  int x = kGap;
  int y = kGap;
  int rowHeight = 0;
  for (const QString& name : Skin::Names()) {
    const QSize size = Skin::Size(name);
    const int states = Skin::HasStates(name) ? 3 : 1;
    const int width = std::max(states * (size.width() + 4), 130);
    if (x + width > kSheetWidth - kGap) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    cells.push_back({name, QRect(x, y, width, size.height() + kLabel)});
    x += width + kGap;
    rowHeight = std::max(rowHeight, size.height() + kLabel);
  }
  QImage sheet(kSheetWidth, y + rowHeight + kGap, QImage::Format_RGB32);
  sheet.fill(QColor(70, 70, 70));
  QPainter painter(&sheet);
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setPixelSize(11);
  painter.setFont(font);
  for (const Cell& cell : cells) {
    painter.drawText(cell.rect.left(), cell.rect.top() + 11, cell.name);
    const int states = Skin::HasStates(cell.name) ? 3 : 1;
    for (int s = 0; s < states; ++s) {
      painter.drawImage(cell.rect.left() + s * (Skin::Size(cell.name).width() + 4),
                        cell.rect.top() + kLabel,
                        Skin::Image(cell.name, static_cast<Skin::State>(s)));
    }
  }
  painter.end();
  const QString path = QStringLiteral(TONVALE_BIN_DIR "/../skin-contact-sheet.png");
  ASSERT_TRUE(sheet.save(path));
}

}  // namespace
