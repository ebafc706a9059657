// Moving a frameless window by a strip along its top, shared by the main window, the About
// window and the two confirmation windows. Positions are in twips (15 to the pixel), rounded.
#pragma once

#include <cstdint>

class QMouseEvent;
class QWidget;

// A press of any mouse button on the window's background: within the strip (Y up to
// intStripTwips) it arms dragging and stores the point; below it, it disarms dragging. A left
// press in the strip is first offered to the window system's own move, where it has one; when
// that takes the window, dragging stays disarmed.
void DragPress(const QWidget* window, const QMouseEvent* event, int intStripTwips,
               bool& blnDragging, int16_t& intDragX, int16_t& intDragY);

// A mouse move over the background: with dragging armed and exactly the left button held, the
// window moves by the pointer's travel from the stored point.
void DragMove(QWidget* window, const QMouseEvent* event, bool blnDragging, int16_t intDragX,
              int16_t intDragY);
