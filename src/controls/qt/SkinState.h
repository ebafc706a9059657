// What every part of the skin shares: the three states of a button's picture and the mask
// colour, the exact blue that marks where a picture does not belong to its control.
#pragma once

#include <QColor>

namespace Skin {

enum State { Up, Down, Disabled };

inline const QColor kMaskColor{0, 0, 255};

}  // namespace Skin
