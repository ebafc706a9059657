// The program's artwork, looked up by name: every window background, every button's up, down and
// disabled pictures, and the other pictures the windows show. Names are the object names of the
// controls and windows that show them ("btnPreview", "frmMainGraphics", "imgTempo"); the pad's
// buttons are "btnButtonsPadButton0" to "btnButtonsPadButton18" (also written with the index in
// brackets, "btnButtonsPadButton(5)"), the list's arrows "btnUpArrow" and "btnDownArrow", the
// list's background "lstCollection", the program's icon "icon".
//
// Every picture is painted by code at its exact pixel size. Wherever a picture does not belong to
// its control or window it has the mask colour, exactly blue (0, 0, 255), and nowhere else:
// edges are crisp, and text is anti-aliased against the face it sits on.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include "controls/qt/SkinState.h"

namespace Skin {

// The picture of a control or window in a state. Pictures with one state (windows, images)
// ignore the state. An unknown name gives a null pixmap.
QPixmap Picture(const QString& strName, State state = Up);
QImage Image(const QString& strName, State state = Up);

// Every name the skin knows, in a stable order; whether the name has the three button states;
// its size in pixels (empty for an unknown name).
QStringList Names();
bool HasStates(const QString& strName);
QSize Size(const QString& strName);

}  // namespace Skin
