/*
 * Checks the window placement and shaping helpers on frameless top-level widgets: centring one
 * window over another, a rounded-rectangle mask that also centres the window on the primary
 * screen, and an elliptic mask.
 */
#include "shell/qt/CenterOverWindow.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "controls/qt/WindowRegions.h"

namespace {

TEST(CenterOverWindow, CentresOverTheOtherWindow) {
  QWidget main(nullptr, Qt::FramelessWindowHint);
  main.setGeometry(100, 80, 500, 400);
  QWidget dialog(nullptr, Qt::FramelessWindowHint);
  dialog.resize(350, 150);
  dialog.move(0, 0);
  CenterOverWindow(&dialog, &main);
  // Worked numbers: (500 - 350) / 2 = 75 and (400 - 150) / 2 = 125, added to the main window's
  // corner at (100, 80).
  EXPECT_EQ(dialog.pos(), QPoint(100 + 75, 80 + 125));
  // Again after being moved away: the same place.
  dialog.move(700, 10);
  CenterOverWindow(&dialog, &main);
  // The place depends only on the two sizes and the main window's position, not on where the
  // dialog was before.
  EXPECT_EQ(dialog.pos(), QPoint(175, 205));
}

TEST(SetRoundRectWindowRegion, ShapesAndCentresTheWindow) {
  QWidget window(nullptr, Qt::FramelessWindowHint);
  window.resize(500, 400);
  SetRoundRectWindowRegion(&window, 500, 400, 40, 40, true, true);
  EXPECT_EQ(window.mask(), RoundRectRegion(0, 0, 500, 400, 40, 40));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(window.pos(), QPoint(screen.left() + (screen.width() - 500) / 2,
                                 screen.top() + (screen.height() - 400) / 2));
}

TEST(SetEllipticWindowRegion, CutsTheSplashToACircle) {
  QWidget splash(nullptr, Qt::FramelessWindowHint);
  splash.resize(250, 250);
  SetEllipticWindowRegion(&splash, 0, 0, 250, 250);
  EXPECT_EQ(splash.mask(), EllipticRegion(0, 0, 250, 250));
  // The point (2, 2) lies in a corner cut off by the 250-pixel circle, while (125, 1) sits just
  // inside its top.
  EXPECT_FALSE(splash.mask().contains(QPoint(2, 2)));
  EXPECT_TRUE(splash.mask().contains(QPoint(125, 1)));
}

}  // namespace
