// The main window as a window: its help strip, closing, dragging, the About and help buttons.
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "controls/qt/List.h"
#include "shell/qt/ConfirmationWindows.h"
#include "shell/qt/frmAboutGraphics.h"
#include "support/MainWindowFixture.h"

namespace {

QPoint Centre(const QWidget* w) {
  return w->frameGeometry().center();
}

// On the loaded main window (support/MainWindowFixture.h).
class frmMainGraphicsTest : public MainWindowTest {};

}  // namespace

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
  for (QWidget* empties : std::initializer_list<QWidget*>{
           Find<QFrame>("fraCollection"), Find<QFrame>("fraButtonsPad"),
           Find<QFrame>("fraMelodyPreview"), Find<Button>("btnButtonsPadButton3")}) {
    MoveOver(Find<Button>("btnNew"));
    ASSERT_FALSE(HelpLine().isEmpty());
    MoveOver(empties, QPoint(1, 1));
    if (empties == Find<Button>("btnButtonsPadButton3")) MoveOver(empties);
    EXPECT_EQ(HelpLine(), "") << empties->objectName().toStdString();
  }
  MoveOver(Find<Button>("btnNew"));
  MoveOver(window.get(), QPoint(250, 10));  // the window's own background
  EXPECT_EQ(HelpLine(), "");
}

TEST_F(frmMainGraphicsTest, SomeControlsLeaveTheHelpLineAsItWas) {
  MoveOver(Find<Button>("btnNew"));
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
  window->IntrfcCollectionMode();
  MoveOver(Find<Button>("btnNew"));
  MoveOver(Find<List>("lstCollection")->ListItem(0));
  EXPECT_EQ(HelpLine(), "");
  Find<List>("lstCollection")->AddItem("Ring one");
  MoveOver(Find<List>("lstCollection")->ListItem(0));
  EXPECT_EQ(HelpLine(), "Select a melody from list");
}

TEST_F(frmMainGraphicsTest, CloseWithoutChangesEndsAndDeletesOnlyThePreview) {
  const int asked = frmConfirmDiscard::Instance().TimesAsked();
  Click(Find<Button>("btnCloseApp"));
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(player.calls, std::vector<std::string>{"unload"});
  EXPECT_FALSE(QFile::exists(folder.filePath("melody.wav")));
  EXPECT_TRUE(QFile::exists(folder.filePath("melody.dat")));
  EXPECT_TRUE(QFile::exists(folder.filePath("tones.dat")));
  EXPECT_EQ(frmConfirmDiscard::Instance().TimesAsked(), asked);
}

TEST_F(frmMainGraphicsTest, CloseWithAnUnsavedChangeAsksFirst) {
  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), "4c1");
  const int asked = frmConfirmDiscard::Instance().TimesAsked();

  frmConfirmDiscard::Instance().SetNextAnswer(false);
  Click(Find<Button>("btnCloseApp"));
  EXPECT_EQ(frmConfirmDiscard::Instance().TimesAsked(), asked + 1);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(player.calls.empty());
  EXPECT_TRUE(QFile::exists(folder.filePath("melody.wav")));
  EXPECT_EQ(Melody(), "4c1");
  EXPECT_TRUE(Collection()->ItemChanged());

  frmConfirmDiscard::Instance().SetNextAnswer(true);
  Click(Find<Button>("btnCloseApp"));
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(QFile::exists(folder.filePath("melody.wav")));
}

TEST_F(frmMainGraphicsTest, ClosingTheWindowAnyOtherWayEndsAtOnceKeepingThePreview) {
  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), "4c1");
  const int asked = frmConfirmDiscard::Instance().TimesAsked();
  window->close();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(frmConfirmDiscard::Instance().TimesAsked(), asked);
  EXPECT_TRUE(QFile::exists(folder.filePath("melody.wav")));
}

TEST_F(frmMainGraphicsTest, TheTopStripDragsTheWindowAndTheRestDoesNot) {
  window->move(100, 100);
  const QPoint start = window->pos();

  QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(250, 40));  // below the 35-pixel strip
  MoveOver(window.get(), QPoint(280, 60), Qt::LeftButton);
  QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(280, 60));
  EXPECT_EQ(window->pos(), start);

  QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(250, 20));
  MoveOver(window.get(), QPoint(280, 45), Qt::LeftButton);
  EXPECT_EQ(window->pos(), start + QPoint(30, 25));
  MoveOver(window.get(), QPoint(250, 20), Qt::RightButton);  // only the left button drags
  EXPECT_EQ(window->pos(), start + QPoint(30, 25));
}

TEST_F(frmMainGraphicsTest, TheAboutWindowOpensCentredEachTimeAndPlaysTheStartSound) {
  window->move(200, 150);
  for (int opening = 0; opening < 2; ++opening) {
    bool seen = false;
    QTimer::singleShot(50, [&] {
      auto* about = qobject_cast<frmAboutGraphics*>(QApplication::activeModalWidget());
      ASSERT_NE(about, nullptr);
      seen = true;
      EXPECT_LE((Centre(about) - Centre(window.get())).manhattanLength(), 2);
      EXPECT_EQ(about->size(), QSize(353, 353));
      EXPECT_EQ(about->lblWebSite->cursor().shape(), Qt::PointingHandCursor);
      EXPECT_FALSE(about->lblEmail->toolTip().isEmpty());
      about->move(about->pos() + QPoint(60, 40));  // dragged away before closing
      Click(about->btnOk);
    });
    Click(Find<Button>("btnAbout"));
    EXPECT_TRUE(seen);
  }
  EXPECT_EQ(sounds.codes, (std::vector<int32_t>{2, 2}));
}

TEST_F(frmMainGraphicsTest, AMissingHelpPageIsReportedWithItsPath) {
  QFile::remove(QString::fromStdString(gstrHelpFile));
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
  auto* timer = fresh.findChild<QTimer*>("tmrHideSplash");
  ASSERT_NE(timer, nullptr);
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&fresh, &activate);
  EXPECT_TRUE(timer->isActive());
  QTest::qWait(1200);
  EXPECT_FALSE(timer->isActive());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());
  QApplication::sendEvent(&fresh, &activate);  // later activations do nothing
  EXPECT_FALSE(timer->isActive());
}
