#include "controls/qt/WindowRegions.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

TEST(WindowRegions, EllipseOf250) {
  const QRegion r = EllipticRegion(0, 0, 250, 250);
  EXPECT_EQ(r.boundingRect(), QRect(0, 0, 250, 250));
  // Along the axes the disc reaches the box; at the box corners it does not.
  for (QPoint p :
       {QPoint(125, 0), QPoint(125, 249), QPoint(0, 125), QPoint(249, 125), QPoint(125, 125)})
    EXPECT_TRUE(r.contains(p)) << p.x() << "," << p.y();
  for (QPoint p : {QPoint(0, 0), QPoint(249, 0), QPoint(0, 249), QPoint(249, 249), QPoint(36, 36),
                   QPoint(250, 125)})
    EXPECT_FALSE(r.contains(p)) << p.x() << "," << p.y();
  // On the diagonal the edge lies at 125 - 125 / sqrt(2) = 36.6 from the corner.
  EXPECT_TRUE(r.contains(QPoint(38, 38)));
  EXPECT_TRUE(r.contains(QPoint(211, 211)));
  EXPECT_FALSE(r.contains(QPoint(213, 213)));
}

TEST(WindowRegions, RoundRect500x400WithCorners40) {
  const QRegion r = RoundRectRegion(0, 0, 500, 400, 40, 40);
  EXPECT_EQ(r.boundingRect(), QRect(0, 0, 500, 400));
  // Straight edges run from 20 to 480 and 20 to 380.
  for (QPoint p : {QPoint(20, 0), QPoint(479, 0), QPoint(0, 20), QPoint(0, 379), QPoint(499, 200),
                   QPoint(250, 399)})
    EXPECT_TRUE(r.contains(p)) << p.x() << "," << p.y();
  // Corners: the 40-pixel ellipse leaves the corner pixel and its diagonal neighbours out.
  for (QPoint p : {QPoint(0, 0), QPoint(3, 3), QPoint(499, 0), QPoint(496, 3), QPoint(0, 399),
                   QPoint(499, 399), QPoint(5, 5)})
    EXPECT_FALSE(r.contains(p)) << p.x() << "," << p.y();
  for (QPoint p : {QPoint(7, 7), QPoint(492, 7), QPoint(7, 392), QPoint(492, 392)})
    EXPECT_TRUE(r.contains(p)) << p.x() << "," << p.y();
}

class TabShape : public ::testing::TestWithParam<int> {};

TEST_P(TabShape, TabRisesAbovePanelWithFillets) {
  const int h = GetParam();
  const QRegion r = TabRegion(h);
  EXPECT_EQ(r.boundingRect(), QRect(0, 0, 349, h - 1));
  // Above the fillets only the tab shows: 188 pixels wide, from 81 to 268.
  EXPECT_EQ(r.intersected(QRect(0, 0, 349, 19)).boundingRect(), QRect(81, 0, 188, 19));
  EXPECT_FALSE(r.contains(QPoint(80, 20)));
  EXPECT_FALSE(r.contains(QPoint(269, 20)));
  // Nothing above row 39 outside the tab and its fillets.
  EXPECT_FALSE(r.contains(QPoint(40, 38)));
  EXPECT_FALSE(r.contains(QPoint(300, 38)));
  // The panel starts at row 39, with rounded corners.
  EXPECT_TRUE(r.contains(QPoint(40, 39)));
  EXPECT_TRUE(r.contains(QPoint(300, 39)));
  EXPECT_FALSE(r.contains(QPoint(0, 39)));
  EXPECT_FALSE(r.contains(QPoint(348, h - 2)));
  EXPECT_TRUE(r.contains(QPoint(174, h - 2)));
  EXPECT_FALSE(r.contains(QPoint(174, h - 1)));
  // Concave fillets: the corner pixels next to the tab and the panel are filled, those further
  // up and out are not.
  EXPECT_TRUE(r.contains(QPoint(80, 38)));
  EXPECT_TRUE(r.contains(QPoint(78, 36)));
  EXPECT_FALSE(r.contains(QPoint(62, 20)));
  EXPECT_FALSE(r.contains(QPoint(70, 28)));
  EXPECT_TRUE(r.contains(QPoint(269, 38)));
  EXPECT_TRUE(r.contains(QPoint(271, 36)));
  EXPECT_FALSE(r.contains(QPoint(286, 21)));
  EXPECT_FALSE(r.contains(QPoint(279, 29)));
}

INSTANTIATE_TEST_SUITE_P(Heights, TabShape, ::testing::Values(150, 350));

TEST(WindowRegions, SetTabWindowRegionMasksTheWindow) {
  QWidget window;
  window.resize(350, 150);
  SetTabWindowRegion(&window, 150);
  EXPECT_EQ(window.mask(), TabRegion(150));
}

}  // namespace
