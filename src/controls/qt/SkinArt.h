// The skin's catalogue: every picture by name, with its size, whether it has the three button
// states, and the code that paints it.
#pragma once

#include <QRegion>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "controls/qt/SkinState.h"

class QPainter;

struct SkinArt {
  QString strName;
  QSize size;
  bool blnStates;
  // Paints the picture onto a transparent canvas of the picture's size.
  std::function<void(QPainter&, Skin::State)> draw;
  // For window backgrounds: the window's shape; everything outside it is mask colour.
  QRegion shape;
};

const std::vector<SkinArt>& SkinCatalog();

// The art of the catalogue named exactly strName; null when there is none.
const SkinArt* ArtNamed(const QString& strName);

// Paints an art in a state (the up state for arts without states) and finishes it: crisp edges,
// exactly the mask colour outside, every pixel opaque, format RGB32.
QImage PaintArt(const SkinArt& art, Skin::State state);

// Each adds its part of the catalogue.
void AddWindowArt(std::vector<SkinArt>& catalog);
void AddButtonArt(std::vector<SkinArt>& catalog);
void AddImageArt(std::vector<SkinArt>& catalog);
