// Places one window centred over another (both top-level widgets, positions on the desktop).
#pragma once

class QWidget;

void CenterOverWindow(QWidget* window, const QWidget* over);
