// The main window as a window: its help strip, closing, dragging, the About and help buttons.
#include <QFile>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "controls/qt/List.h"
#include "shell/qt/ConfirmationWindows.h"
#include "shell/qt/SessionEnd.h"
#include "shell/qt/frmAboutGraphics.h"
#include "support/MainWindowFixture.h"

namespace {

// The centre of the frame geometry, which includes the window frame, so two windows are compared
// by where they sit on screen.
QPoint Centre(const QWidget* w) {
  return w->frameGeometry().center();
}

// On the loaded main window (support/MainWindowFixture.h).
class frmMainGraphicsTest : public MainWindowTest {};

}  // namespace

// Controls are looked up through the fixture's Find by the names shown; each pair holds the exact
// help text expected when the pointer rests there, and the name in the failure message points at
// the one that differs.
TEST_F(frmMainGraphicsTest, TheHelpLineDescribesTheControlUnderThePointer) {
  const struct {
    QWidget* control;
    const char* text;
  } cases[] = {
      {Find<Button>("btnCollection"), "Switches to Collection mode"},
      {Find<Button>("btnKeyPresses"), "Switches to Key Presses mode"},
      {Find<Button>("btnPreview"), "Generates preview for the current melody"},
      {Find<Button>("btnCloseApp"), "Closes program"},
      {Find<Button>("btnAbout"), "Displays the About window"},
      {Find<QLabel>("lblSpeed"), "Sets the reading speed"},
      {Find<Button>("btnSpeedUp"), "Sets the reading speed"},
      {Find<Button>("btnNew"), "Creates a new Collection file to fill it"},
      {Find<Button>("btnItemDown"), "Moves the selected Item one step down in Collection"},
  };
  for (const auto& c : cases) {
    MoveOver(c.control);
    EXPECT_EQ(HelpLine().toStdString(), c.text) << c.control->objectName().toStdString();
  }
}

TEST_F(frmMainGraphicsTest, BackgroundsFramesAndThePadEmptyTheHelpLine) {
  // Before each case the pointer rests on btnNew and the ASSERT proves the line is non-empty, so
  // an empty line afterwards comes from the control entered at its corner (1, 1).
  for (QWidget* empties : std::initializer_list<QWidget*>{
           Find<QFrame>("fraCollection"), Find<QFrame>("fraButtonsPad"),
           Find<QFrame>("fraMelodyPreview"), Find<Button>("btnButtonsPadButton3")}) {
    MoveOver(Find<Button>("btnNew"));
    ASSERT_FALSE(HelpLine().isEmpty());
    MoveOver(empties, QPoint(1, 1));
    // Pad button 3 is also entered at MoveOver's default point, and the line must be empty after
    // both moves.
    if (empties == Find<Button>("btnButtonsPadButton3")) MoveOver(empties);
    EXPECT_EQ(HelpLine(), "") << empties->objectName().toStdString();
  }
  MoveOver(Find<Button>("btnNew"));
  MoveOver(window.get(), QPoint(250, 10));  // the window's own background
  EXPECT_EQ(HelpLine(), "");
}

TEST_F(frmMainGraphicsTest, SomeControlsLeaveTheHelpLineAsItWas) {
  MoveOver(Find<Button>("btnNew"));
  // Each control is entered after btnNew and the line must still read btnNew's text, so none of
  // them writes to it; for txtMelody the viewport is what receives the pointer.
  for (QWidget* keeps : std::initializer_list<QWidget*>{
           Find<Button>("btnHelp"), Find<Button>("btnPlayMelody"), Find<Button>("btnTempoUp"),
           Find<QLabel>("lblTempo"), Find<QPlainTextEdit>("txtMelody")->viewport(),
           Find<Button>("btnStopReading"), Find<QLabel>("imgTempo")}) {
    MoveOver(keeps);
    EXPECT_EQ(HelpLine(), "Creates a new Collection file to fill it")
        << keeps->objectName().toStdString();
  }
}

TEST_F(frmMainGraphicsTest, TheListHelpDependsOnWhetherItHoldsItems) {
  // In Collection mode, the first row of an empty list yields an empty line and, after AddItem,
  // the list's hint.
  window->IntrfcCollectionMode();
  MoveOver(Find<Button>("btnNew"));
  MoveOver(Find<List>("lstCollection")->ListItem(0));
  EXPECT_EQ(HelpLine(), "");
  Find<List>("lstCollection")->AddItem("Ring one");
  MoveOver(Find<List>("lstCollection")->ListItem(0));
  EXPECT_EQ(HelpLine(), "Select a melody from list");
}

TEST_F(frmMainGraphicsTest, CloseWithoutChangesEndsAndDeletesOnlyThePreview) {
  // The confirmation window is a single instance whose count carries over between tests, so only
  // the rise from this value is checked.
  const int asked = frmConfirmDiscard::Instance().TimesAsked();
  Click(Find<Button>("btnCloseApp"));
  EXPECT_EQ(ended, 1);
  // With nothing unsaved, closing asks nothing, makes exactly one player call, "unload", deletes
  // melody.wav and keeps melody.dat and tones.dat.
  EXPECT_EQ(player.calls, std::vector<std::string>{"unload"});
  EXPECT_FALSE(QFile::exists(folder.filePath("melody.wav")));
  EXPECT_TRUE(QFile::exists(folder.filePath("melody.dat")));
  EXPECT_TRUE(QFile::exists(folder.filePath("tones.dat")));
  EXPECT_EQ(frmConfirmDiscard::Instance().TimesAsked(), asked);
}

TEST_F(frmMainGraphicsTest, CloseWithAnUnsavedChangeAsksFirst) {
  // Typing "4c1" makes an unsaved change.
  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), "4c1");
  const int asked = frmConfirmDiscard::Instance().TimesAsked();

  // Answered No, the close is dropped: one question, nothing ended, the player untouched, and the
  // preview, the text and the collection's changed mark all kept.
  frmConfirmDiscard::Instance().SetNextAnswer(false);
  Click(Find<Button>("btnCloseApp"));
  EXPECT_EQ(frmConfirmDiscard::Instance().TimesAsked(), asked + 1);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(player.calls.empty());
  EXPECT_TRUE(QFile::exists(folder.filePath("melody.wav")));
  EXPECT_EQ(Melody(), "4c1");
  EXPECT_TRUE(Collection()->ItemChanged());

  // The same close answered Yes ends the program and deletes the preview.
  frmConfirmDiscard::Instance().SetNextAnswer(true);
  Click(Find<Button>("btnCloseApp"));
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(QFile::exists(folder.filePath("melody.wav")));
}

// A close that does not come from the close button asks the same question: answered No, nothing
// changes; answered Yes, the program ends and the preview is gone.
class CloseRequestTest : public MainWindowTest {
 protected:
  // Runs one way of closing twice on an edited melody. Answered No, the count rises by one and the
  // window stays visible with player, preview and text untouched. Answered Yes, the count rises
  // again, so the second request asks anew, and the program ends with one "unload" and no
  // melody.wav.
  void ExpectAsksBeforeClosing(const std::function<void(QWidget*)>& close) {
    QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), "4c1");
    const int asked = frmConfirmDiscard::Instance().TimesAsked();

    frmConfirmDiscard::Instance().SetNextAnswer(false);
    close(window.get());
    EXPECT_EQ(frmConfirmDiscard::Instance().TimesAsked(), asked + 1);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(player.calls.empty());
    EXPECT_TRUE(QFile::exists(folder.filePath("melody.wav")));
    EXPECT_EQ(Melody(), "4c1");

    frmConfirmDiscard::Instance().SetNextAnswer(true);
    close(window.get());
    EXPECT_EQ(frmConfirmDiscard::Instance().TimesAsked(), asked + 2);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(player.calls, std::vector<std::string>{"unload"});
    EXPECT_FALSE(QFile::exists(folder.filePath("melody.wav")));
  }
};

// Alt+F4, the task bar's Close, a window manager's own close button: the request reaches the
// window through the platform, as the window manager's does.
TEST_F(CloseRequestTest, AWindowManagerCloseAsksLikeTheCloseButton) {
  // windowHandle()->close() closes the QWindow, the route the platform takes, rather than the
  // widget.
  ExpectAsksBeforeClosing([](QWidget* w) { w->windowHandle()->close(); });
}

TEST_F(CloseRequestTest, AProgramClosingTheWindowAsksLikeTheCloseButton) {
  // QWidget::close, called from program code, must ask the same question.
  ExpectAsksBeforeClosing([](QWidget* w) { w->close(); });
}

// Without unsaved changes a platform close ends at once with no question, deletes the preview and
// keeps melody.dat.
TEST_F(frmMainGraphicsTest, AWindowManagerCloseWithoutChangesEndsAtOnceAndDeletesThePreview) {
  const int asked = frmConfirmDiscard::Instance().TimesAsked();
  window->windowHandle()->close();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(frmConfirmDiscard::Instance().TimesAsked(), asked);
  EXPECT_FALSE(QFile::exists(folder.filePath("melody.wav")));
  EXPECT_TRUE(QFile::exists(folder.filePath("melody.dat")));
}

namespace {

// A session manager's request as the main window sees it, recording what it was told.
struct RecordingSessionRequest : ISessionEndRequest {
  // allowsInteraction is what AllowsInteraction reports; released and cancelled count calls to
  // Release and Cancel.
  bool allowsInteraction = true;
  int released = 0;
  int cancelled = 0;
  bool AllowsInteraction() override { return allowsInteraction; }
  void Release() override { ++released; }
  void Cancel() override { ++cancelled; }
};

}  // namespace

TEST_F(frmMainGraphicsTest, ALogoutAsksAboutAnUnsavedMelodyAndStopsWhenItIsKept) {
  RecordingSessionRequest nothingToAsk;
  // With nothing unsaved, CommitData leaves the session request uncancelled.
  window->CommitData(nothingToAsk);
  EXPECT_EQ(nothingToAsk.cancelled, 0);

  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), "4c1");
  const int asked = frmConfirmDiscard::Instance().TimesAsked();

  RecordingSessionRequest kept;
  // Kept: the question is asked once, the request is released once and cancelled once, and the
  // typed text stays.
  frmConfirmDiscard::Instance().SetNextAnswer(false);
  window->CommitData(kept);
  EXPECT_EQ(frmConfirmDiscard::Instance().TimesAsked(), asked + 1);
  EXPECT_EQ(kept.released, 1);
  EXPECT_EQ(kept.cancelled, 1);
  EXPECT_EQ(Melody(), "4c1");

  // A session that will not wait is not asked to stop: there is no one to answer.
  RecordingSessionRequest noWaiting;
  noWaiting.allowsInteraction = false;
  // With allowsInteraction false the count stays at asked + 1 and nothing is cancelled.
  window->CommitData(noWaiting);
  EXPECT_EQ(frmConfirmDiscard::Instance().TimesAsked(), asked + 1);
  EXPECT_EQ(noWaiting.cancelled, 0);

  // Discarded: the window's close that ends the session does not ask a second time...
  RecordingSessionRequest discarded;
  // Answered Yes: the request is not cancelled and the program does not end yet.
  frmConfirmDiscard::Instance().SetNextAnswer(true);
  window->CommitData(discarded);
  EXPECT_EQ(discarded.cancelled, 0);
  EXPECT_EQ(ended, 0);
  // The platform close then ends the program with the count at asked + 2, that second question
  // being the one CommitData just asked, and deletes the preview.
  window->windowHandle()->close();
  EXPECT_EQ(frmConfirmDiscard::Instance().TimesAsked(), asked + 2);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(QFile::exists(folder.filePath("melody.wav")));
}

TEST_F(frmMainGraphicsTest, AnEditAfterALogoutWasCancelledElsewhereIsAskedAboutAgain) {
  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), "4c1");
  RecordingSessionRequest discarded;
  frmConfirmDiscard::Instance().SetNextAnswer(true);
  window->CommitData(discarded);
  // Another program stopped the logout; the user goes on editing.
  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), " 4d1");
  const int asked = frmConfirmDiscard::Instance().TimesAsked();
  frmConfirmDiscard::Instance().SetNextAnswer(false);
  // The further edit " 4d1" makes the melody unsaved again, so the platform close asks once more,
  // and answered No, nothing ends.
  window->windowHandle()->close();
  EXPECT_EQ(frmConfirmDiscard::Instance().TimesAsked(), asked + 1);
  EXPECT_EQ(ended, 0);
}

TEST_F(frmMainGraphicsTest, TheTopStripDragsTheWindowAndTheRestDoesNot) {
  window->move(100, 100);
  const QPoint start = window->pos();

  QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(250, 40));  // below the 35-pixel strip
  MoveOver(window.get(), QPoint(280, 60), Qt::LeftButton);
  QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(280, 60));
  // A press at y 40, below the strip, followed by a left-button move leaves the window where it
  // was.
  EXPECT_EQ(window->pos(), start);

  QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(250, 20));
  MoveOver(window.get(), QPoint(280, 45), Qt::LeftButton);
  // Pressed at (250, 20) and moved to (280, 45), the window shifts by the same (30, 25).
  EXPECT_EQ(window->pos(), start + QPoint(30, 25));
  MoveOver(window.get(), QPoint(250, 20), Qt::RightButton);  // only the left button drags
  EXPECT_EQ(window->pos(), start + QPoint(30, 25));
}

TEST_F(frmMainGraphicsTest, TheAboutWindowOpensCentredEachTimeAndPlaysTheStartSound) {
  window->move(200, 150);
  for (int opening = 0; opening < 2; ++opening) {
    bool seen = false;
    // Click on btnAbout returns only when the modal About window closes, so the checks run from a
    // 50 ms single-shot timer inside its modal loop, which then clicks OK.
    QTimer::singleShot(50, [&] {
      auto* about = qobject_cast<frmAboutGraphics*>(QApplication::activeModalWidget());
      ASSERT_NE(about, nullptr);
      seen = true;
      // The centre must lie within 2 pixels, by Manhattan length, of the main window's on both
      // openings, even after the first was moved away before closing.
      EXPECT_LE((Centre(about) - Centre(window.get())).manhattanLength(), 2);
      EXPECT_EQ(about->size(), QSize(353, 353));
      EXPECT_EQ(about->lblWebSite->cursor().shape(), Qt::PointingHandCursor);
      EXPECT_FALSE(about->lblEmail->toolTip().isEmpty());
      about->move(about->pos() + QPoint(60, 40));  // dragged away before closing
      Click(about->btnOk);
    });
    Click(Find<Button>("btnAbout"));
    // seen proves the timer reached the About window before Click returned.
    EXPECT_TRUE(seen);
  }
  // Both openings record sound code 2.
  EXPECT_EQ(sounds.codes, (std::vector<int32_t>{2, 2}));
}

TEST_F(frmMainGraphicsTest, EnterPressesOkOnTheAboutWindowAndEscapeClosesIt) {
  // Return and Escape are sent plain; Enter is the keypad key, so it carries KeypadModifier, and
  // SCOPED_TRACE names the key in any failure.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    bool closedByKey = false;
    QTimer::singleShot(50, [&] {
      auto* about = qobject_cast<frmAboutGraphics*>(QApplication::activeModalWidget());
      ASSERT_NE(about, nullptr);
      QTest::keyClick(about, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      // The key counts only if the About window is hidden right after it.
      closedByKey = !about->isVisible();
      if (!closedByKey) Click(about->btnOk);  // so that the test goes on
    });
    Click(Find<Button>("btnAbout"));
    EXPECT_TRUE(closedByKey);
  }
}

TEST_F(frmMainGraphicsTest, AMissingHelpPageIsReportedWithItsPath) {
  // With the help file removed, btnHelp must show one error message naming the file's path.
  QFile::remove(QString::fromStdString(gstrHelpFile));
  // One answer is queued so the message box does not wait; Answered() then holds the title, icon
  // and text it showed.
  QtMessageBox::PreloadAnswers(1);
  Click(Find<Button>("btnHelp"));
  ASSERT_EQ(QtMessageBox::Answered().size(), 1u);
  const QtMessageBox::Shown& shown = QtMessageBox::Answered().front();
  EXPECT_EQ(shown.strTitle, "File Not Found");
  EXPECT_EQ(shown.icon, MessageIcon::Error);
  EXPECT_EQ(shown.strText, "Can't find the file (" + gstrHelpFile +
                               ") .\rPlease, reinstall the program to correct the problem.");
}

TEST_F(frmMainGraphicsTest, TheFirstActivationStartsTheSplashTimerOnce) {
  frmMainGraphics fresh;  // not activated yet
  fresh.EndProgram = [] {};
  auto* splash = new QWidget;
  splash->show();
  QPointer<QWidget> watch(splash);
  fresh.SetSplashWindow(splash);
  // The timer is found by object name; the ASSERT stops the test before a null pointer is used.
  auto* timer = fresh.findChild<QTimer*>("tmrHideSplash");
  ASSERT_NE(timer, nullptr);
  QEvent activate(QEvent::WindowActivate);
  // The first WindowActivate starts the timer, and after 1200 ms it has stopped.
  QApplication::sendEvent(&fresh, &activate);
  EXPECT_TRUE(timer->isActive());
  QTest::qWait(1200);
  EXPECT_FALSE(timer->isActive());
  // The splash is removed through a deferred delete; flushing posted DeferredDelete events carries
  // it out, so the QPointer turns null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());
  QApplication::sendEvent(&fresh, &activate);  // later activations do nothing
  EXPECT_FALSE(timer->isActive());
}
