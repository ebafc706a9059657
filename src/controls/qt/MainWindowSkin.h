// The skin as the program's windows use it: the pictures of a control or window, looked up by
// the control's name and made to the control's laid-out size.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class Button;
class List;

// Gives a button its up, down and disabled pictures.
void ApplyButtonSkin(Button* button, const QString& strName, QSize size);
// A window background, mask colour outside the window's shape (the window's region cuts it).
QPixmap SkinPicture(const QString& strName, QSize size);
// A decorative picture on a panel, see-through where it has the mask colour.
QPixmap SkinImage(const QString& strName, QSize size);
// Gives the collection list its background and arrow pictures.
void ApplyListSkin(List* list);
// The program's icon.
QIcon SkinIcon();
