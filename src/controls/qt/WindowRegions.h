// The shapes of the skinned windows: each window is cut to a region and shows only what lies
// inside it. Coordinates are pixels from the window's top-left corner; as with the classic
// region calls, a box's right and bottom edges lie outside it.
#pragma once

#include <QRegion>
#include <cstdint>

class QPainter;
class QWidget;

// The ellipse inscribed in the box left, top, right, bottom.
QRegion EllipticRegion(int left, int top, int right, int bottom);
// The rectangle left, top, right, bottom with its corners rounded by an ellipse of
// intCornerWidth x intCornerHeight.
QRegion RoundRectRegion(int left, int top, int right, int bottom, int intCornerWidth,
                        int intCornerHeight);
// A 350-pixel-wide panel with a 188-pixel tab rising 39 pixels above it, joined by two concave
// fillets; intHeight is the height of the whole shape, tab included.
QRegion TabRegion(int intHeight);

// False where a window's mask does not cut its surface but only limits where it takes the mouse
// (Wayland). There a shaped window is a see-through top-level instead, and the compositor, not
// the program, places windows.
bool WindowSurfacesCanBeCut();
// Cuts the window to the region: its mask (the shape on X11, also without a compositor), and
// where that does not cut the surface, a see-through background, so that only what is painted
// inside the region shows. Call before the window is first shown.
void CutWindowToRegion(QWidget* window, const QRegion& region);

// Keeps a window's own painting inside its region: what lies outside stays see-through on a
// see-through window (a top-level's mask does not clip its painting).
void ClipToWindowRegion(QPainter& painter, const QWidget* window);

void SetEllipticWindowRegion(QWidget* window, int16_t left, int16_t top, int16_t right,
                             int16_t bottom);
// Shows a intWidth x intHeight area with rounded corners. Our windows have no frame or caption,
// so the area starts at the window's corner whatever blnCaption says. With blnCenter the window
// is centred on its screen, where the program places its windows.
void SetRoundRectWindowRegion(QWidget* window, int16_t intWidth, int16_t intHeight,
                              int intCornerWidth, int intCornerHeight, bool blnCaption,
                              bool blnCenter);
void SetTabWindowRegion(QWidget* window, int16_t intHeight);
