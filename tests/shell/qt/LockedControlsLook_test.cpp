// Controls that rest while a preview plays or the keys are read look it: the pad, the tempo and
// speed buttons, the collection panel and the modes that cannot be chosen show their disabled
// pictures (the list its rows dimmed), and their usual look comes back when the rest ends.
#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <vector>

#include "controls/qt/List.h"
#include "notation/qt/ButtonsPadPanel.h"
#include "support/MainWindowFixture.h"
#include "support/PlayerPanelsFixture.h"

namespace {

using Shown = Button::Shown;

std::vector<const Button*> PadButtons(const frmMainGraphics& w) {
  std::vector<const Button*> pad;
  for (int i = 0; i < ButtonsPadPanel::kPadButtonCount; ++i) {
    const QByteArray name = QStringLiteral("btnButtonsPadButton%1").arg(i).toLatin1();
    pad.push_back(FindIn<Button>(w, name.constData()));
  }
  return pad;
}

void ExpectPadLooks(const frmMainGraphics& w, Shown shown) {
  for (const Button* key : PadButtons(w))
    EXPECT_EQ(key->ShownPicture(), shown) << key->objectName().toStdString();
}

// The strongest green of the list's green text as painted: 255 at full strength.
int BrightestGreen(QWidget* row) {
  const QImage image = row->grab().toImage();
  int brightest = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() == 255 && c.red() < 120 && c.blue() < 120)
        brightest = std::max(brightest, c.green());
    }
  }
  return brightest;
}

// On the loaded main window (support/MainWindowFixture.h).
class LockedControlsLookTest : public MainWindowTest {};
// On the main window with the real player windows (support/PlayerPanelsFixture.h).
class LockedControlsWhilePlayingTest : public PlayerPanelsTest {};

}  // namespace

TEST_F(LockedControlsLookTest, TheTempoAndSpeedButtonsLookDisabledWhileThereIsNoMelody) {
  const char* const arrows[] = {"btnTempoUp", "btnTempoDown", "btnSpeedUp", "btnSpeedDown"};
  const auto expectArrows = [&](Shown shown) {
    for (const char* name : arrows) EXPECT_EQ(Find<Button>(name)->ShownPicture(), shown) << name;
  };
  expectArrows(Shown::Disabled);
  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), "4c1");
  expectArrows(Shown::Up);
  for (int i = 0; i < 3; ++i) QTest::keyClick(Find<QPlainTextEdit>("txtMelody"), Qt::Key_Backspace);
  expectArrows(Shown::Disabled);
}

TEST_F(LockedControlsWhilePlayingTest, WhileAPreviewPlaysThePadTheTempoAndKeyPressesLookDisabled) {
  Type("4c1 4d1 4e1 4f1 4g1 4a1");
  Click(Find<Button>("btnPreview"));
  ExpectPadLooks(*window, Shown::Up);
  Click(Find<Button>("btnPlayMelody"));
  ExpectPadLooks(*window, Shown::Disabled);
  EXPECT_EQ(Find<Button>("btnTempoUp")->ShownPicture(), Shown::Disabled);
  EXPECT_EQ(Find<Button>("btnTempoDown")->ShownPicture(), Shown::Disabled);
  EXPECT_EQ(Find<Button>("btnKeyPresses")->ShownPicture(), Shown::Disabled);
  // The selected modes stay down; the collection still answers while a preview plays.
  EXPECT_EQ(Find<Button>("btnMelodyPreview")->ShownPicture(), Shown::Down);
  EXPECT_EQ(Find<Button>("btnButtonsPad")->ShownPicture(), Shown::Down);
  EXPECT_EQ(Find<Button>("btnCollection")->ShownPicture(), Shown::Up);

  Click(Find<Button>("btnStopMelody"));
  ExpectPadLooks(*window, Shown::Up);
  EXPECT_EQ(Find<Button>("btnTempoUp")->ShownPicture(), Shown::Up);
  EXPECT_EQ(Find<Button>("btnTempoDown")->ShownPicture(), Shown::Up);
  EXPECT_EQ(Find<Button>("btnKeyPresses")->ShownPicture(), Shown::Up);
  EXPECT_EQ(Find<Button>("btnMelodyPreview")->ShownPicture(), Shown::Down);
}

TEST_F(LockedControlsWhilePlayingTest,
       WhileTheKeysAreReadTheLowerPanelsAndTheOtherModesLookDisabled) {
  window->IntrfcCollectionMode();
  auto* list = Find<List>("lstCollection");
  for (const char* name : {"One", "Two", "Three", "Four", "Five", "Six", "Seven"})
    list->AddItem(name);
  list->PositionToListTop();
  Type("8#f1 16- 4.b2");
  Click(Find<Button>("btnKeyPresses"));
  ASSERT_EQ(Find<Button>("btnNew")->ShownPicture(), Shown::Up);
  ASSERT_EQ(list->DownArrow()->ShownPicture(), Shown::Up);
  ASSERT_GE(BrightestGreen(list->ListItem(0)), 250);

  Click(Find<Button>("btnReadKeyPresses"));
  ASSERT_FALSE(Find<Button>("btnReadKeyPresses")->isVisible()) << "the reading runs";
  for (const char* name : {"btnNew", "btnOpen", "btnClose", "btnMelodyPreview", "btnButtonsPad"})
    EXPECT_EQ(Find<Button>(name)->ShownPicture(), Shown::Disabled) << name;
  EXPECT_EQ(list->DownArrow()->ShownPicture(), Shown::Disabled);
  EXPECT_LT(BrightestGreen(list->ListItem(0)), 200) << "the rows show dimmed";
  ExpectPadLooks(*window, Shown::Disabled);
  EXPECT_EQ(Find<Button>("btnKeyPresses")->ShownPicture(), Shown::Down);
  EXPECT_EQ(Find<Button>("btnCollection")->ShownPicture(), Shown::Down);

  Click(Find<Button>("btnStopReading"));
  ASSERT_TRUE(Find<Button>("btnReadKeyPresses")->isVisible()) << "the reading has ended";
  for (const char* name : {"btnNew", "btnOpen", "btnMelodyPreview", "btnButtonsPad"})
    EXPECT_EQ(Find<Button>(name)->ShownPicture(), Shown::Up) << name;
  EXPECT_EQ(Find<Button>("btnClose")->ShownPicture(), Shown::Disabled) << "no collection is open";
  EXPECT_EQ(list->DownArrow()->ShownPicture(), Shown::Up);
  EXPECT_GE(BrightestGreen(list->ListItem(0)), 250);
  // Still in Key Presses mode: the pad types nothing into the key presses and looks it.
  ExpectPadLooks(*window, Shown::Disabled);
  EXPECT_EQ(Find<Button>("btnKeyPresses")->ShownPicture(), Shown::Down);
}

// The editor shows the key presses read-only: the pad would type nothing, so it looks off, and
// a screen reader hears it off, until Melody Preview mode gives the melody back.
TEST_F(PlayerPanelsTest, InKeyPressesModeThePadLooksAndIsReportedDisabled) {
  const auto reportedDisabled = [this] {
    int disabled = 0;
    for (const Button* key : PadButtons(*window)) {
      QAccessibleInterface* reported =
          QAccessible::queryAccessibleInterface(const_cast<Button*>(key));
      if (reported != nullptr && reported->state().disabled) ++disabled;
    }
    return disabled;
  };
  Type("8#f1 16- 4.b2");
  ExpectPadLooks(*window, Shown::Up);
  EXPECT_EQ(reportedDisabled(), 0);

  Click(Find<Button>("btnKeyPresses"));
  ExpectPadLooks(*window, Shown::Disabled);
  EXPECT_EQ(reportedDisabled(), ButtonsPadPanel::kPadButtonCount);

  Click(Find<Button>("btnMelodyPreview"));
  ExpectPadLooks(*window, Shown::Up);
  EXPECT_EQ(reportedDisabled(), 0);
}
