/*
 * Looks up skin pictures by name and hands them to buttons, the collection list, window
 * backgrounds and the program icon. Every lookup goes through Lookup, which warns when the skin
 * lacks a name. Missing backgrounds fall back to a mask-coloured fill of the requested size, and
 * images and the icon turn the mask colour see-through.
 */
#include "controls/qt/MainWindowSkin.h"

#include <QtGlobal>

#include "controls/qt/Button.h"
#include "controls/qt/List.h"
#include "controls/qt/MaskedPicture.h"
#include "controls/qt/Skin.h"

namespace {

// A picture of the skin; a name the skin does not know is a programming error worth seeing.
QPixmap Lookup(const QString& strName, Skin::State state = Skin::Up) {
  const QPixmap picture = Skin::Picture(strName, state);
  if (picture.isNull()) qWarning("The skin has no picture named %s", qPrintable(strName));
  return picture;
}

}  // namespace

void ApplyButtonSkin(Button* button, const QString& strName, QSize size) {
  // The down and disabled pictures are painted when the button first needs them.
  button->SetPictureDown(QPixmap());
  button->SetPictureDisabled(QPixmap());
  button->SetPictureSource([strName](Button::Shown shown) {
    // Any shown state other than Down gets the Disabled picture; the name is captured by value.
    return Lookup(strName, shown == Button::Shown::Down ? Skin::Down : Skin::Disabled);
  });
  button->SetPictureUp(Lookup(strName, Skin::Up));
  // With no up picture the button still takes its laid-out size.
  if (button->PictureUp().isNull()) button->resize(size);
}

QPixmap SkinPicture(const QString& strName, QSize size) {
  QPixmap picture = Lookup(strName);
  // A missing picture becomes all mask colour, so SkinImage shows nothing there.
  if (picture.isNull()) {
    picture = QPixmap(size);
    picture.fill(Skin::kMaskColor);
  }
  return picture;
}

QPixmap SkinImage(const QString& strName, QSize size) {
  return SeeThroughMask(SkinPicture(strName, size), Skin::kMaskColor);
}

void ApplyListSkin(List* list) {
  list->SetPicture(Lookup("lstCollection"));
  list->SetPictureUpArrowUp(Lookup("btnUpArrow", Skin::Up));
  list->SetPictureUpArrowDown(Lookup("btnUpArrow", Skin::Down));
  list->SetPictureUpArrowDisabled(Lookup("btnUpArrow", Skin::Disabled));
  list->SetPictureDownArrowUp(Lookup("btnDownArrow", Skin::Up));
  list->SetPictureDownArrowDown(Lookup("btnDownArrow", Skin::Down));
  list->SetPictureDownArrowDisabled(Lookup("btnDownArrow", Skin::Disabled));
}

QIcon SkinIcon() {
  return QIcon(SeeThroughMask(Lookup("icon"), Skin::kMaskColor));
}
