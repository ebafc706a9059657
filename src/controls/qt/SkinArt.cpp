/*
 * Builds the catalogue on first use from the window, button and image parts, in that order, and a
 * name index of pointers into it; the vector is static and const, so the pointers stay valid.
 */
#include "controls/qt/SkinArt.h"

#include <QHash>

const std::vector<SkinArt>& SkinCatalog() {
  static const std::vector<SkinArt> catalog = [] {
    std::vector<SkinArt> all;
    AddWindowArt(all);
    AddButtonArt(all);
    AddImageArt(all);
    return all;
  }();
  return catalog;
}

const SkinArt* ArtNamed(const QString& strName) {
  static const QHash<QString, const SkinArt*> byName = [] {
    QHash<QString, const SkinArt*> all;
    for (const SkinArt& art : SkinCatalog()) all.insert(art.strName, &art);
    return all;
  }();
  return byName.value(strName, nullptr);
}
