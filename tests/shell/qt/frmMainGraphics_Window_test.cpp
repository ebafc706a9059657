// The main window as a window: its help strip, closing, dragging, the About and help buttons.
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "MainWindowFixture.h"
#include "controls/qt/List.h"
#include "shell/qt/ConfirmationWindows.h"
#include "shell/qt/frmAboutGraphics.h"

namespace {

// The centre of the frame geometry, which includes the window frame, so two windows are compared
// by where they sit on screen.
QPoint Centre(const QWidget* w) {
  return w->frameGeometry().center();
}

}  // namespace

// Each pair is a control and the exact help text expected once the pointer rests on it; lblSpeed
// and btnSpeedUp share one text.
TEST_F(MainWindowTest, TheHelpLineDescribesTheControlUnderThePointer) {
  frmMainGraphics& w = *window;
  const struct {
    QWidget* control;
    const char* text;
  } cases[] = {
      {w.btnCollection, "Switches to Collection mode"},
      {w.btnKeyPresses, "Switches to Key Presses mode"},
      {w.btnPreview, "Generates preview for the current melody"},
      {w.btnCloseApp, "Closes program"},
      {w.btnAbout, "Displays the About window"},
      {w.lblSpeed, "Sets the reading speed"},
      {w.btnSpeedUp, "Sets the reading speed"},
      {w.btnNew, "Creates a new Collection file to fill it"},
      {w.btnItemDown, "Moves the selected Item one step down in Collection"},
  };
  for (const auto& c : cases) {
    MoveOver(c.control);
    // The control's object name goes into the failure message so a mismatch names the control.
    EXPECT_EQ(HelpLine().toStdString(), c.text) << c.control->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, BackgroundsFramesAndThePadEmptyTheHelpLine) {
  frmMainGraphics& w = *window;
  // Before each case the pointer rests on btnNew and the ASSERT proves the line is non-empty, so
  // an empty line afterwards can only come from the control being entered.
  for (QWidget* empties : std::initializer_list<QWidget*>{
           w.fraCollection, w.fraButtonsPad, w.fraMelodyPreview, w.btnButtonsPadButton[3]}) {
    MoveOver(w.btnNew);
    ASSERT_FALSE(HelpLine().isEmpty());
    // Each control is entered at (1, 1), just inside its top-left corner.
    MoveOver(empties, QPoint(1, 1));
    // Pad button 3 is then also entered at MoveOver's default point, so the empty line must hold
    // at both places on it.
    if (empties == w.btnButtonsPadButton[3]) MoveOver(empties);
    EXPECT_EQ(HelpLine(), "") << empties->objectName().toStdString();
  }
  MoveOver(w.btnNew);
  MoveOver(&w, QPoint(250, 10));  // the window's own background
  EXPECT_EQ(HelpLine(), "");
}

TEST_F(MainWindowTest, SomeControlsLeaveTheHelpLineAsItWas) {
  frmMainGraphics& w = *window;
  MoveOver(w.btnNew);
  // Each control is entered after btnNew and the line must still read btnNew's text, which shows
  // that none of them writes to it.
  for (QWidget* keeps :
       std::initializer_list<QWidget*>{w.btnHelp, w.btnPlayMelody, w.btnTempoUp, w.lblTempo,
                                       w.txtMelody->viewport(), w.btnStopReading, w.imgTempo}) {
    MoveOver(keeps);
    EXPECT_EQ(HelpLine(), "Creates a new Collection file to fill it")
        << keeps->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, TheListHelpDependsOnWhetherItHoldsItems) {
  frmMainGraphics& w = *window;
  // Switches to Collection mode before the list's first row is hovered: with no items row 0 yields
  // an empty line, and after AddItem it yields the list's hint.
  w.IntrfcCollectionMode();
  MoveOver(w.btnNew);
  MoveOver(w.lstCollection->ListItem(0));
  EXPECT_EQ(HelpLine(), "");
  w.lstCollection->AddItem("Ring one");
  MoveOver(w.lstCollection->ListItem(0));
  EXPECT_EQ(HelpLine(), "Select a melody from list");
}

TEST_F(MainWindowTest, CloseWithoutChangesEndsAndDeletesOnlyThePreview) {
  // frmConfirmDiscard is reached through Instance(), so its count carries over from earlier tests;
  // only the rise from this starting value is checked.
  const int asked = frmConfirmDiscard::Instance().TimesAsked();
  Click(window->btnCloseApp);
  EXPECT_EQ(ended, 1);
  // Closing with nothing unsaved must make exactly one player call, "unload", remove the
  // melody.wav preview and keep melody.dat and tones.dat.
  EXPECT_EQ(player.calls, std::vector<std::string>{"unload"});
  EXPECT_FALSE(QFile::exists(folder.filePath("melody.wav")));
  EXPECT_TRUE(QFile::exists(folder.filePath("melody.dat")));
  EXPECT_TRUE(QFile::exists(folder.filePath("tones.dat")));
  EXPECT_EQ(frmConfirmDiscard::Instance().TimesAsked(), asked);
}

TEST_F(MainWindowTest, CloseWithAnUnsavedChangeAsksFirst) {
  frmMainGraphics& w = *window;
  // Typing "4c1" into the melody text makes an unsaved change.
  QTest::keyClicks(w.txtMelody, "4c1");
  const int asked = frmConfirmDiscard::Instance().TimesAsked();

  // Answered No, the close is dropped: the count rises by one, nothing ends, the player is
  // untouched, and the preview, the typed text and blnItemChanged all stay.
  frmConfirmDiscard::Instance().SetNextAnswer(false);
  Click(w.btnCloseApp);
  EXPECT_EQ(frmConfirmDiscard::Instance().TimesAsked(), asked + 1);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(player.calls.empty());
  EXPECT_TRUE(QFile::exists(folder.filePath("melody.wav")));
  EXPECT_EQ(Melody(), "4c1");
  EXPECT_TRUE(w.blnItemChanged);

  // The same close answered Yes ends the program once and deletes the preview.
  frmConfirmDiscard::Instance().SetNextAnswer(true);
  Click(w.btnCloseApp);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(QFile::exists(folder.filePath("melody.wav")));
}

TEST_F(MainWindowTest, ClosingTheWindowAnyOtherWayEndsAtOnceKeepingThePreview) {
  QTest::keyClicks(window->txtMelody, "4c1");
  const int asked = frmConfirmDiscard::Instance().TimesAsked();
  // close() on the widget, unlike the close button, must end without asking even with the unsaved
  // edit, and melody.wav survives.
  window->close();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(frmConfirmDiscard::Instance().TimesAsked(), asked);
  EXPECT_TRUE(QFile::exists(folder.filePath("melody.wav")));
}

TEST_F(MainWindowTest, TheTopStripDragsTheWindowAndTheRestDoesNot) {
  frmMainGraphics& w = *window;
  w.move(100, 100);
  const QPoint start = w.pos();

  QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(250, 40));  // below the 35-pixel strip
  MoveOver(&w, QPoint(280, 60), Qt::LeftButton);
  QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(280, 60));
  // A press below the strip starts no drag: blnDragging stays false and the window does not move.
  EXPECT_FALSE(w.blnDragging);
  EXPECT_EQ(w.pos(), start);

  QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(250, 20));
  EXPECT_TRUE(w.blnDragging);
  // The drag origin is stored as the press point times 15, so (250, 20) gives 3750 and 300.
  EXPECT_EQ(w.intDragX, 250 * 15);
  EXPECT_EQ(w.intDragY, 20 * 15);
  MoveOver(&w, QPoint(280, 45), Qt::LeftButton);
  // Moving from (250, 20) to (280, 45) with the left button held shifts the window by the same
  // (30, 25).
  EXPECT_EQ(w.pos(), start + QPoint(30, 25));
  MoveOver(&w, QPoint(250, 20), Qt::RightButton);  // only the left button drags
  EXPECT_EQ(w.pos(), start + QPoint(30, 25));
}

TEST_F(MainWindowTest, TheAboutWindowOpensCentredEachTimeAndPlaysTheStartSound) {
  frmMainGraphics& w = *window;
  w.move(200, 150);
  for (int opening = 0; opening < 2; ++opening) {
    bool seen = false;
    // Clicking btnAbout runs a modal window and returns only when it closes, so the checks are
    // queued on a 50 ms single-shot timer that fires inside that modal loop and ends it by
    // clicking OK.
    QTimer::singleShot(50, [&] {
      auto* about = qobject_cast<frmAboutGraphics*>(QApplication::activeModalWidget());
      ASSERT_NE(about, nullptr);
      seen = true;
      // The About window's centre must lie within 2 pixels, by Manhattan length, of the main
      // window's.
      EXPECT_LE((Centre(about) - Centre(&w)).manhattanLength(), 2);
      EXPECT_EQ(about->size(), QSize(353, 353));
      EXPECT_EQ(about->lblWebSite->cursor().shape(), Qt::PointingHandCursor);
      EXPECT_FALSE(about->lblEmail->toolTip().isEmpty());
      about->move(about->pos() + QPoint(60, 40));  // dragged away before closing
      Click(about->btnOk);
    });
    Click(w.btnAbout);
    // seen proves the timer found the About window before Click returned.
    EXPECT_TRUE(seen);
  }
  // Each of the two openings must record sound code 2, once apiece.
  EXPECT_EQ(sounds.codes, (std::vector<int32_t>{2, 2}));
}

TEST_F(MainWindowTest, AMissingHelpPageIsReportedWithItsPath) {
  QFile::remove(QString::fromStdString(gstrHelpFile));
  // One answer is queued so the message box returns without waiting; Answered() then holds what it
  // showed.
  QtMessageBox::PreloadAnswers(1);
  Click(window->btnHelp);
  ASSERT_EQ(QtMessageBox::Answered().size(), 1u);
  const QtMessageBox::Shown& shown = QtMessageBox::Answered().front();
  EXPECT_EQ(shown.strTitle, "File Not Found");
  EXPECT_EQ(shown.icon, MessageIcon::Error);
  EXPECT_EQ(shown.strText, "Can't find the file (" + gstrHelpFile +
                               ") .\rPlease, reinstall the program to correct the problem.");
}

TEST_F(MainWindowTest, TheFirstActivationStartsTheSplashTimerOnce) {
  frmMainGraphics& w = *window;
  auto* splash = new QWidget;
  splash->show();
  QPointer<QWidget> watch(splash);
  w.SetSplashWindow(splash);
  // The flag is cleared so this WindowActivate is handled as the first one.
  w.blnActivatedOnce = false;
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&w, &activate);
  EXPECT_TRUE(w.blnActivatedOnce);
  EXPECT_TRUE(w.tmrHideSplash->isActive());
  // After 1200 ms the timer must have stopped.
  QTest::qWait(1200);
  EXPECT_FALSE(w.tmrHideSplash->isActive());
  // The splash is removed through a deferred delete; flushing posted DeferredDelete events carries
  // it out here, so the QPointer turns null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());
  QApplication::sendEvent(&w, &activate);  // later activations do nothing
  EXPECT_FALSE(w.tmrHideSplash->isActive());
}
