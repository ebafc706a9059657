#include "shell/qt/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include "controls/qt/Twips.h"

namespace {

// The pointer's place in twips within the window, taken from its screen position so that a
// window that has just moved still measures correctly.
QPointF PointerTwips(const QWidget* window, const QMouseEvent* event) {
  const QPointF local = window->mapFromGlobal(event->globalPosition());
  return {local.x() * kTwipsPerPixel, local.y() * kTwipsPerPixel};
}

int16_t RoundTwips(double value) {
  return static_cast<int16_t>(std::lround(value));
}

}  // namespace

void DragPress(const QWidget* window, const QMouseEvent* event, int intStripTwips,
               bool& blnDragging, int16_t& intDragX, int16_t& intDragY) {
  const QPointF point = PointerTwips(window, event);
  if (point.y() > intStripTwips) {
    blnDragging = false;
    return;
  }
  // Where the window system moves windows itself (a Wayland compositor, an X11 window manager),
  // it is asked to; a Wayland window cannot move itself at all.
  QWindow* handle = window->windowHandle();
  if (event->button() == Qt::LeftButton && handle != nullptr && handle->startSystemMove()) {
    blnDragging = false;
    return;
  }
  blnDragging = true;
  intDragX = RoundTwips(point.x());
  intDragY = RoundTwips(point.y());
}

void DragMove(QWidget* window, const QMouseEvent* event, bool blnDragging, int16_t intDragX,
              int16_t intDragY) {
  if (!blnDragging || event->buttons() != Qt::LeftButton) return;
  const QPointF point = PointerTwips(window, event);
  const double leftTwips = window->x() * kTwipsPerPixel + point.x() - intDragX;
  const double topTwips = window->y() * kTwipsPerPixel + point.y() - intDragY;
  window->move(Px(leftTwips), Px(topTwips));
}
