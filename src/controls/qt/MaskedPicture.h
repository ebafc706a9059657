// Pictures drawn with a mask colour: the pixels of that exact colour do not belong to the
// control and are drawn see-through.
#pragma once

#include <QColor>
#include <QPixmap>

QPixmap SeeThroughMask(const QPixmap& picture, const QColor& maskColor);
