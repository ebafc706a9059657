// Pictures drawn with a mask colour: the pixels of that exact colour do not belong to the
// control and are drawn see-through.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>

// The picture with its mask-coloured pixels see-through, as a premultiplied ARGB32 image.
QImage SeeThroughImage(const QImage& picture, const QColor& maskColor);

// The same for a pixmap. A picture of the skin file with the skin's mask colour has its
// see-through twin ready in the file, which is given without any work.
QPixmap SeeThroughMask(const QPixmap& picture, const QColor& maskColor);
