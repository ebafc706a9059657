#include "controls/qt/WindowRegions.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

QRegion EllipticRegion(int left, int top, int right, int bottom) {
  // Row by row, the pixels whose centres lie inside the ellipse: symmetric in both axes, which
  // QRegion's own ellipse is not.
  const double a = (right - left) / 2.0;
  const double b = (bottom - top) / 2.0;
  if (a <= 0 || b <= 0) return {};
  const double cx = left + a;
  const double cy = top + b;
  QRegion region;
  for (int y = top; y < bottom; ++y) {
    const double dy = (y + 0.5 - cy) / b;
    if (dy * dy > 1.0) continue;
    const double half = a * std::sqrt(1.0 - dy * dy);
    // Pixel x is in when x + 0.5 lies within [cx - half, cx + half].
    const int x0 = static_cast<int>(std::ceil(cx - half - 0.5));
    const int x1 = static_cast<int>(std::floor(cx + half - 0.5));
    if (x1 >= x0) region += QRect(x0, y, x1 - x0 + 1, 1);
  }
  return region;
}

QRegion RoundRectRegion(int left, int top, int right, int bottom, int intCornerWidth,
                        int intCornerHeight) {
  const int w = right - left;
  const int h = bottom - top;
  const int cw = std::min(intCornerWidth, w);
  const int ch = std::min(intCornerHeight, h);
  const int rx = cw / 2;
  const int ry = ch / 2;
  // A cross of two rectangles, with the four corner ellipses filling the notches.
  QRegion region(left + rx, top, w - 2 * rx, h);
  region = region.united(QRegion(left, top + ry, w, h - 2 * ry));
  region = region.united(EllipticRegion(left, top, left + cw, top + ch));
  region = region.united(EllipticRegion(right - cw, top, right, top + ch));
  region = region.united(EllipticRegion(left, bottom - ch, left + cw, bottom));
  region = region.united(EllipticRegion(right - cw, bottom - ch, right, bottom));
  return region;
}

QRegion TabRegion(int intHeight) {
  QRegion body = RoundRectRegion(0, 39, 349, intHeight - 1, 40, 40);
  body = body.united(RoundRectRegion(81, 0, 269, 100, 40, 40));
  const QRegion leftFillet =
      QRegion(61, 19, 81 - 61, 39 - 19).subtracted(EllipticRegion(42, 0, 81, 39));
  const QRegion rightFillet =
      QRegion(268, 20, 288 - 268, 40 - 20).subtracted(EllipticRegion(269, 0, 309, 40));
  return body.united(leftFillet).united(rightFillet);
}

bool WindowSurfacesCanBeCut() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void CutWindowToRegion(QWidget* window, const QRegion& region) {
  window->setMask(region);
  // Painting stays inside the mask; on a see-through window what lies outside is left clear.
  if (!WindowSurfacesCanBeCut()) window->setAttribute(Qt::WA_TranslucentBackground);
  window->update();
}

void ClipToWindowRegion(QPainter& painter, const QWidget* window) {
  const QRegion region = window->mask();
  if (!region.isEmpty()) painter.setClipRegion(region);
}

void SetEllipticWindowRegion(QWidget* window, int16_t left, int16_t top, int16_t right,
                             int16_t bottom) {
  CutWindowToRegion(window, EllipticRegion(left, top, right, bottom));
}

void SetRoundRectWindowRegion(QWidget* window, int16_t intWidth, int16_t intHeight,
                              int intCornerWidth, int intCornerHeight, bool /*blnCaption*/,
                              bool blnCenter) {
  // A frameless window has no dialog frame and no caption, so x0 = y0 = 0.
  CutWindowToRegion(window,
                    RoundRectRegion(0, 0, intWidth, intHeight, intCornerWidth, intCornerHeight));
  if (!blnCenter || !WindowSurfacesCanBeCut()) return;
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  window->move(area.left() + (area.width() - intWidth) / 2,
               area.top() + (area.height() - intHeight) / 2);
}

void SetTabWindowRegion(QWidget* window, int16_t intHeight) {
  CutWindowToRegion(window, TabRegion(intHeight));
}
