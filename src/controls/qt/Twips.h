// Window layouts are written in twips, 15 to the pixel at the program's design resolution. Px is
// the one conversion from twips to pixels: to the nearest pixel, halves away from zero.
#pragma once

#include <QRect>
#include <cmath>

inline constexpr int kTwipsPerPixel = 15;

inline int Px(double dblTwips) {
  return static_cast<int>(std::lround(dblTwips / kTwipsPerPixel));
}
inline int Px(int intTwips) {
  return Px(static_cast<double>(intTwips));
}

inline QRect TwipsRect(int left, int top, int width, int height) {
  return {Px(left), Px(top), Px(width), Px(height)};
}

// Font sizes in points at the design resolution (96 dots per inch), as pixel sizes, so that text
// fits its place whatever the screen's resolution.
inline int PointsToPixels(double points) {
  return static_cast<int>(std::lround(points * 96.0 / 72.0));
}
