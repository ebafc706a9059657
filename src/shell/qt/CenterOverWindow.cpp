/*
 * Moves window so its frame is centred on over's frame, with lround rounding half a pixel away
 * from zero: a 400-wide window over a 1000-wide one at x 100 lands at x 400.
 */
#include "shell/qt/CenterOverWindow.h"

#include <QWidget>
#include <cmath>

void CenterOverWindow(QWidget* window, const QWidget* over) {
  const QRect target = over->frameGeometry();
  const QRect own = window->frameGeometry();
  const double left = target.left() + (target.width() - own.width()) / 2.0;
  const double top = target.top() + (target.height() - own.height()) / 2.0;
  window->move(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
}
