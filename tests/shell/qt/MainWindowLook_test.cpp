// The main window as painted: every button shows whole (no panel frame cuts into it) and with
// nothing of the mask colour around it, and the collection list's rows, highlight and name box
// lie on the list's display.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "controls/qt/List.h"
#include "support/MainWindowFixture.h"

namespace {

const QRgb kMask = qRgb(0, 0, 255);

// Whether another visible button covers that point of the window (buttons placed to overlap).
bool OnAnotherButton(QWidget& window, const Button* button, QPoint at) {
  for (const Button* other : window.findChildren<Button*>()) {
    if (other == button || !other->isVisibleTo(&window)) continue;
    if (QRect(other->mapTo(&window, QPoint(0, 0)), other->size()).contains(at)) return true;
  }
  return false;
}

// The buttons of the window that a panel frame cuts into (pixels of their picture painted over),
// and the visible buttons with a pixel of the mask colour showing, one line each. Buttons inside
// the panels are left out of the first check: the pad's keys overlap each other by design, and
// the Melody Preview panel covers the Key Presses panel.
QStringList ButtonsShownWrongly(QWidget& window) {
  const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QStringList wrong;
  for (Button* button : window.findChildren<Button*>()) {
    if (!button->isVisibleTo(&window)) continue;
    const QImage picture = [button] {
      switch (button->ShownPicture()) {
        case Button::Shown::Down:
          return button->PictureDown().toImage();
        case Button::Shown::Disabled:
          return button->PictureDisabled().toImage();
        case Button::Shown::Up:
          break;
      }
      return button->PictureUp().toImage();
    }();
    const QPoint origin = button->mapTo(&window, QPoint(0, 0));
    int cut = 0;
    int fringe = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb own = picture.pixel(x, y) | 0xff000000u;
        const QRgb shown = shot.pixel(origin + QPoint(x, y)) | 0xff000000u;
        if (shown == kMask) ++fringe;
        if (button->parentWidget() == &window && own != button->MaskColor().rgb() && own != shown &&
            !OnAnotherButton(window, button, origin + QPoint(x, y)))
          ++cut;
      }
    }
    if (cut > 0 || fringe > 0) {
      wrong << QStringLiteral("%1: %2 pixels not its own, %3 of the mask colour")
                   .arg(button->objectName())
                   .arg(cut)
                   .arg(fringe);
    }
  }
  return wrong;
}

// On the loaded main window (support/MainWindowFixture.h).
class MainWindowLookTest : public MainWindowTest {};

}  // namespace

TEST_F(MainWindowLookTest, EveryButtonShowsWholeWithNoMaskColourAroundIt) {
  EXPECT_EQ(ButtonsShownWrongly(*window).join('\n').toStdString(), "") << "Buttons Pad mode";
  window->IntrfcCollectionMode();
  auto* list = Find<List>("lstCollection");
  for (const char* name : {"One", "Two", "Three", "Four", "Five", "Six", "Seven"})
    list->AddItem(name);
  EXPECT_EQ(ButtonsShownWrongly(*window).join('\n').toStdString(), "") << "Collection mode";
}

// Each corner of every row (the highlight bar fills the row) and of the name box lies on the
// display's glass, not on its bezel or beside it.
TEST_F(MainWindowLookTest, TheListsRowsAndNameBoxLieOnItsDisplay) {
  window->IntrfcCollectionMode();
  auto* list = Find<List>("lstCollection");
  list->AddItem("Evening");
  {
    // The row only, without loading a melody from a collection.
    const QSignalBlocker quiet(list);
    list->SetListIndex(0);
    list->EditItem();
  }
  ASSERT_TRUE(list->EditBox()->isVisible());
  const QImage display = list->Picture().toImage();
  std::vector<std::pair<QString, QRect>> boxes;
  for (int i = 0; i < 6; ++i)
    boxes.emplace_back(QStringLiteral("row %1").arg(i), list->ListItem(i)->geometry());
  boxes.emplace_back(QStringLiteral("name box"), list->EditBox()->geometry());
  for (const auto& [name, box] : boxes) {
    for (const QPoint corner :
         {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
      ASSERT_TRUE(display.valid(corner)) << name.toStdString();
      EXPECT_LT(display.pixelColor(corner).lightness(), 45)
          << name.toStdString() << " at " << corner.x() << "," << corner.y();
    }
  }
}
