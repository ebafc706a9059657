/*
 * Tests of the picture button widget, driven by simulated mouse events and by its Do* calls. The
 * fixture gives the button up, down and disabled pictures whose left quarter is the mask colour,
 * and spies on its MouseDown, MouseUp, Click and MouseMove signals. Each test then checks which
 * picture the button shows, its ButtonDown flag and how many of each signal fired. Toggle buttons
 * latch on one click and release on the next, locking freezes a latched toggle, and the last test
 * walks one button through lock, enable and parent-enable changes in order, checking the picture
 * after each step.
 */
#include "controls/qt/Button.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {

// A 40 x 20 picture: a filled face with a mask-coloured left quarter.
QPixmap Picture(QColor face) {
  // The 10 px wide strip painted on the left is the mask colour the fixture sets, so maskPixel (5,
  // 10) lands in it and face (30, 10) lands on the face colour.
  QPixmap picture(40, 20);
  picture.fill(face);
  QPainter painter(&picture);
  painter.fillRect(0, 0, 10, 20, QColor(0, 0, 255));
  return picture;
}

struct ButtonFixture : ::testing::Test {
  ButtonFixture() {
    // Same blue as the strip in Picture, so presses on that strip are the ones expected to be
    // ignored.
    button.SetMaskColor(QColor(0, 0, 255));
    button.SetPictureUp(Picture(Qt::white));
    button.SetPictureDown(Picture(Qt::gray));
    button.SetPictureDisabled(Picture(Qt::darkGray));
    button.show();
  }
  // A full click: press and release at the same point, with the left button unless told otherwise.
  void ClickAt(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mousePress(&button, b, Qt::NoModifier, p);
    QTest::mouseRelease(&button, b, Qt::NoModifier, p);
  }
  Button button;
  // The spies connect to button while the fixture is built; members initialise in declaration
  // order, so button must stay declared before them.
  QSignalSpy down{&button, &Button::MouseDown};
  QSignalSpy up{&button, &Button::MouseUp};
  QSignalSpy click{&button, &Button::Click};
  QSignalSpy move{&button, &Button::MouseMove};
  const QPoint face{30, 10};
  const QPoint maskPixel{5, 10};
};

TEST_F(ButtonFixture, PlainButtonGoesDownAndUpAndClicks) {
  QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, face);
  EXPECT_EQ(button.ShownPicture(), Button::Shown::Down);
  EXPECT_TRUE(button.ButtonDown());
  ASSERT_EQ(down.count(), 1);
  // MouseDown's first argument is expected to be 1 for the left button, and its third is the x of
  // the press, 30 for face.
  EXPECT_EQ(down.at(0).at(0).value<short>(), 1);
  EXPECT_FLOAT_EQ(down.at(0).at(2).value<float>(), 30.0F);
  QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, face);
  EXPECT_EQ(button.ShownPicture(), Button::Shown::Up);
  EXPECT_FALSE(button.ButtonDown());
  EXPECT_EQ(up.count(), 1);
  EXPECT_EQ(click.count(), 1);
}

// The first click latches: one MouseDown and one Click but no MouseUp. The second press shows the
// down picture while ButtonDown is already false and raises no new MouseDown; its release shows Up
// and raises MouseUp and a second Click.
TEST_F(ButtonFixture, ToggleButtonLatchesOnFirstClickAndReleasesOnSecond) {
  button.SetToggle(true);
  ClickAt(face);
  EXPECT_EQ(button.ShownPicture(), Button::Shown::Down);
  EXPECT_TRUE(button.ButtonDown());
  EXPECT_EQ(down.count(), 1);
  EXPECT_EQ(up.count(), 0);
  EXPECT_EQ(click.count(), 1);

  QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, face);
  EXPECT_EQ(button.ShownPicture(), Button::Shown::Down);
  EXPECT_FALSE(button.ButtonDown());
  EXPECT_EQ(down.count(), 1);
  QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, face);
  EXPECT_EQ(button.ShownPicture(), Button::Shown::Up);
  EXPECT_EQ(up.count(), 1);
  EXPECT_EQ(click.count(), 2);
}

// After locking, a second click neither releases the latched toggle nor raises any signal: the
// counts stay at one MouseDown, no MouseUp and one Click.
TEST_F(ButtonFixture, LockedToggleButtonStaysDown) {
  button.SetToggle(true);
  ClickAt(face);
  button.SetLocked(true);
  ClickAt(face);
  EXPECT_EQ(button.ShownPicture(), Button::Shown::Down);
  EXPECT_TRUE(button.ButtonDown());
  EXPECT_EQ(down.count(), 1);
  EXPECT_EQ(up.count(), 0);
  EXPECT_EQ(click.count(), 1);
}

// Three presses that must all be ignored: one on the mask strip, one with the right button and one
// with the middle button.
TEST_F(ButtonFixture, IgnoredPressesRaiseNothing) {
  ClickAt(maskPixel);
  ClickAt(face, Qt::RightButton);
  ClickAt(face, Qt::MiddleButton);
  EXPECT_EQ(button.ShownPicture(), Button::Shown::Up);
  EXPECT_EQ(down.count() + up.count() + click.count(), 0);
  EXPECT_FALSE(button.ButtonDown());
}

TEST_F(ButtonFixture, DoToggleSkipsTheHitTestButDoDownDoesNot) {
  // A picture that is mask colour at its centre.
  QPixmap holed(40, 20);
  // Everything outside the white 5 x 5 top-left corner is mask colour, so the centre of the 40 x
  // 20 picture is a mask pixel.
  holed.fill(QColor(0, 0, 255));
  QPainter(&holed).fillRect(0, 0, 5, 5, Qt::white);
  button.SetPictureUp(holed);
  button.SetToggle(true);

  // DoDown performs the hit test and finds mask colour, so nothing happens; DoToggle below latches
  // and then releases regardless of the picture.
  button.DoDown();
  EXPECT_EQ(down.count(), 0);
  EXPECT_EQ(button.ShownPicture(), Button::Shown::Up);

  button.DoToggle();
  EXPECT_EQ(down.count(), 1);
  EXPECT_TRUE(button.ButtonDown());
  button.DoToggle();
  EXPECT_EQ(up.count(), 1);
  EXPECT_EQ(down.count(), 1);
  EXPECT_FALSE(button.ButtonDown());
}

// DoDown then DoUp arms a click without raising it. The next mouse click raises that one Click
// even though the button is locked by then, and a further click while locked raises nothing.
TEST_F(ButtonFixture, ArmedClickIsRaisedEvenWhenLockedAfterwards) {
  button.DoDown();
  button.DoUp();
  EXPECT_EQ(click.count(), 0);  // code presses arm the click but do not raise it
  button.SetLocked(true);
  ClickAt(face);
  EXPECT_EQ(click.count(), 1);
  ClickAt(face);
  EXPECT_EQ(click.count(), 1);
}

// While disabled the button shows its disabled picture and a click raises no MouseDown or Click.
// Of the two moves that follow, exactly one MouseMove is expected.
TEST_F(ButtonFixture, EnabledShowsPicturesAndMoveStillReported) {
  button.SetEnabled(false);
  EXPECT_EQ(button.ShownPicture(), Button::Shown::Disabled);
  ClickAt(face);
  EXPECT_EQ(down.count() + click.count(), 0);
  QTest::mouseMove(&button, face);
  QTest::mouseMove(&button, maskPixel);
  EXPECT_EQ(move.count(), 1);
  button.SetEnabled(true);
  EXPECT_EQ(button.ShownPicture(), Button::Shown::Up);
}

// A new up picture given mid-press resizes the button to 60 x 30 and shows the up picture,
// although the mouse button is still held.
TEST_F(ButtonFixture, PictureUpResizesAndShowsWhateverTheState) {
  QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, face);
  QPixmap bigger(60, 30);
  bigger.fill(Qt::white);
  button.SetPictureUp(bigger);
  EXPECT_EQ(button.size(), QSize(60, 30));
  EXPECT_EQ(button.ShownPicture(), Button::Shown::Up);
}

// Setting ButtonDown from outside changes neither the picture nor a following click, which still
// raises one MouseDown and one Click.
TEST_F(ButtonFixture, ButtonDownSetFromOutsideMovesNothing) {
  button.SetButtonDown(true);
  EXPECT_EQ(button.ShownPicture(), Button::Shown::Up);
  ClickAt(face);
  EXPECT_EQ(down.count(), 1);
  EXPECT_EQ(click.count(), 1);
}

// The look tells whether a press would be taken: locked at rest, or inside a switched-off widget,
// the button shows its disabled picture; a locked toggle button latched down shows it is down.
TEST_F(ButtonFixture, TheLookTellsWhetherAPressWouldBeTaken) {
  QWidget frame;
  // Parenting the button to frame lets frame.setEnabled switch the button off as a child; the
  // frame is shown after the button joins it.
  button.setParent(&frame);
  frame.show();
  // The steps run in order on one button, each starting from the state the previous steps left.
  // For example, "enabled while locked" still shows Disabled because SetLocked(true) came first,
  // and the last step unlocks and clicks to release the toggle latched two steps earlier.
  const struct {
    const char* step;
    std::function<void()> act;
    Button::Shown shown;
  } steps[] = {
      {"locked", [&] { button.SetLocked(true); }, Button::Shown::Disabled},
      {"unlocked", [&] { button.SetLocked(false); }, Button::Shown::Up},
      {"frame off", [&] { frame.setEnabled(false); }, Button::Shown::Disabled},
      {"pictures given again", [&] { button.SetPictureUp(Picture(Qt::white)); },
       Button::Shown::Disabled},
      {"frame on", [&] { frame.setEnabled(true); }, Button::Shown::Up},
      {"disabled, frame off and on",
       [&] {
         button.SetEnabled(false);
         frame.setEnabled(false);
         frame.setEnabled(true);
       },
       Button::Shown::Disabled},
      {"enabled while locked",
       [&] {
         button.SetLocked(true);
         button.SetEnabled(true);
       },
       Button::Shown::Disabled},
      {"toggle latched, then locked",
       [&] {
         button.SetLocked(false);
         button.SetToggle(true);
         ClickAt(face);
         button.SetLocked(true);
       },
       Button::Shown::Down},
      {"unlocked and released",
       [&] {
         button.SetLocked(false);
         ClickAt(face);
       },
       Button::Shown::Up},
  };
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ(button.ShownPicture(), s.shown) << s.step;
  }
  // Detaching the button before frame goes out of scope keeps frame from deleting the fixture's
  // button member as one of its children.
  button.setParent(nullptr);
}

}  // namespace
