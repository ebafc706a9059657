#include "controls/qt/SkinArt.h"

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
