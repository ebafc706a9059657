// The widgets the skinned windows are built from, each placed in twips and named with the
// object name its window gives it: picture buttons, borderless panel frames, labels, pictures
// and timers.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class Button;
class QFrame;
class QLabel;
class QObject;
class QTimer;
class QWidget;

// The colour every picture masks out; a panel frame's back colour.
inline const QColor kMaskBlue(0, 0, 255);
inline const QColor kMelodyGreen(0, 255, 0);
inline const QColor kCaptionYellow(255, 255, 0);
inline const QColor kHelpCyan(0, 255, 255);

// A bold font of the family at the size in points.
QFont BoldFont(const char* family, double points);

// A picture button at its place; its pictures come from the skin under its name, and blue
// marks what does not belong to it.
Button* NewButton(QWidget* parent, const char* name, int left, int top, int width, int height);

// A borderless panel frame. Its blue back colour is the colour the pictures on it mask out: the
// frame itself lets the window's painted body show through.
QFrame* NewFrame(QWidget* parent, const char* name, int left, int top, int width, int height);

// A transparent label with bold "Arial" text of one colour.
QLabel* NewLabel(QWidget* parent, const char* name, const QRect& place, const QColor& color,
                 double points);

// Shows strText on a one-line label made by NewLabel: in the label's own font when the text fits
// its width, else (a long translation) in the largest smaller size that fits, down to
// kSmallestLabelPixels, so that no word is cut off.
inline constexpr int kSmallestLabelPixels = 9;
void SetFittingText(QLabel* label, const QString& strText);

// A decorative picture from the skin.
QLabel* NewPicture(QWidget* parent, const char* name, int left, int top, int width, int height);

// A stopped timer with its interval.
QTimer* NewTimer(QObject* parent, const char* name, int intervalMs);
