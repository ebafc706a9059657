// The Melody Preview panel: the tempo, and generating, playing and stopping the preview.
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "shared/User_Messages.h"
#include "support/MainWindowFixture.h"
#include "support/PlayerPanelsFixture.h"
#include "support/RecordingMainWindow.h"
#include "support/RecordingPanelHost.h"

namespace {

// On the loaded main window (support/MainWindowFixture.h).
class PreviewPanelTempoTest : public MainWindowTest {};
// On the main window with the real player windows (support/PlayerPanelsFixture.h).
class PreviewPanelPlayingTest : public PlayerPanelsTest {};

TEST_F(PreviewPanelTempoTest, TempoStepsWrapAroundAtBothEnds) {
  ShowMelodyAsLoaded("4c1");
  for (int i = 0; i < 8; ++i) Click(Find<Button>("btnTempoDown"));
  EXPECT_EQ(Find<QLabel>("lblTempo")->text(), "40");
  Click(Find<Button>("btnTempoDown"));
  EXPECT_EQ(Find<QLabel>("lblTempo")->text(), "225");
  Click(Find<Button>("btnTempoUp"));
  EXPECT_EQ(Find<QLabel>("lblTempo")->text(), "40");
  Click(Find<Button>("btnTempoUp"));
  EXPECT_EQ(Find<QLabel>("lblTempo")->text(), "45");
  EXPECT_TRUE(Collection()->ItemChanged()) << "a tempo change is an edit of the melody";
  EXPECT_FALSE(Find<QTimer>("tmrChangeTempo")->isActive());
}

// A stored tempo between the table's values (101) steps to the nearest table value in the pressed
// direction; Up used to jump to whatever followed the table index last shown.
TEST_F(PreviewPanelTempoTest, ATempoBetweenTheTableValuesStepsToTheNearestOneThatWay) {
  ShowMelodyAsLoaded("4c1");
  for (int i = 0; i < 4; ++i) Click(Find<Button>("btnTempoDown"));  // 56
  const struct {
    uint8_t shown;
    const char* button;
    const char* expected;
  } cases[] = {{101, "btnTempoUp", "112"}, {101, "btnTempoDown", "100"},
               {41, "btnTempoDown", "40"}, {39, "btnTempoDown", "225"},
               {230, "btnTempoUp", "40"},  {224, "btnTempoUp", "225"}};
  for (const auto& c : cases) {
    Preview()->ShowTempo(c.shown);
    Click(Find<Button>(c.button));
    EXPECT_EQ(Find<QLabel>("lblTempo")->text(), c.expected) << int{c.shown} << " " << c.button;
  }
  Click(Find<Button>("btnTempoDown"));  // on from a table value as before
  EXPECT_EQ(Find<QLabel>("lblTempo")->text(), "200");
}

TEST_F(PreviewPanelTempoTest, HoldingATempoButtonRepeatsEveryTwoHundredMilliseconds) {
  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), "4c1");
  Press(Find<Button>("btnTempoUp"));
  EXPECT_EQ(Find<QLabel>("lblTempo")->text(), "112") << "the first step comes with the press";
  QTest::qWait(1050);
  Release(Find<Button>("btnTempoUp"));
  // One step at the press, then one every 200 ms: about five more in a second.
  EXPECT_GE(Preview()->TempoIndex(), 9 + 5);
  EXPECT_LE(Preview()->TempoIndex(), 9 + 6);
  const QString held = Find<QLabel>("lblTempo")->text();
  QTest::qWait(500);
  EXPECT_EQ(Find<QLabel>("lblTempo")->text(), held) << "the release stops the repeat";
}

TEST_F(PreviewPanelTempoTest, ATempoButtonLockedWhileHeldStopsRepeating) {
  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), "4c1");
  Press(Find<Button>("btnTempoDown"));
  // Emptying the melody while the button is held locks it; its release is then ignored.
  QTest::keyClick(Find<QPlainTextEdit>("txtMelody"), Qt::Key_Backspace);
  QTest::keyClick(Find<QPlainTextEdit>("txtMelody"), Qt::Key_Backspace);
  QTest::keyClick(Find<QPlainTextEdit>("txtMelody"), Qt::Key_Backspace);
  ASSERT_TRUE(Find<Button>("btnTempoDown")->Locked());
  QTest::qWait(300);
  Release(Find<Button>("btnTempoDown"));
  const int index = Preview()->TempoIndex();
  QTest::qWait(600);
  EXPECT_EQ(Preview()->TempoIndex(), index);
  EXPECT_FALSE(Find<QTimer>("tmrChangeTempo")->isActive());
}

TEST_F(PreviewPanelPlayingTest, GenerateThenPlayAndStopThenPlayToTheEnd) {
  ShowMelodyAsLoaded("8c2 8e2  8g2");
  Click(Find<Button>("btnPreview"));
  EXPECT_EQ(Melody(), "8c2 8e2 8g2 ") << "the check writes the normal form";
  EXPECT_GT(QFileInfo(QString::fromStdString(gstrMelodyWav)).size(), 44 + 3 * 6000);
  EXPECT_FALSE(Find<Button>("btnPreview")->isVisible());
  EXPECT_TRUE(Find<Button>("btnPlayMelody")->isVisible()) << "Play shows";
  EXPECT_TRUE(Find<QFrame>("fraButtonsPad")->isEnabled());
  EXPECT_EQ(previewWindow->AM->State(), 2) << "the fresh file waits paused";
  EXPECT_FALSE(Collection()->ItemChanged()) << "the check's rewrite is not an edit";

  const auto locked = [this](bool playing) {
    EXPECT_EQ(Find<Button>("btnTempoUp")->Locked(), playing);
    EXPECT_EQ(Find<Button>("btnTempoDown")->Locked(), playing);
    EXPECT_EQ(Find<QFrame>("fraButtonsPad")->isEnabled(), !playing);
    EXPECT_EQ(Find<QPlainTextEdit>("txtMelody")->isReadOnly(), playing);
    EXPECT_EQ(Find<Button>("btnKeyPresses")->Locked(), playing);
  };
  Click(Find<Button>("btnPlayMelody"));
  EXPECT_FALSE(Find<Button>("btnPlayMelody")->isVisible()) << "Stop shows";
  EXPECT_EQ(previewWindow->AM->State(), 1);
  locked(true);
  Click(Find<Button>("btnStopMelody"));
  EXPECT_TRUE(Find<Button>("btnPlayMelody")->isVisible());
  EXPECT_EQ(previewWindow->AM->State(), 0);
  locked(false);

  // Three eighths at tempo 100 last just under a second; the end brings Play back.
  Click(Find<Button>("btnPlayMelody"));
  locked(true);
  QTest::qWait(500);
  EXPECT_FALSE(Find<Button>("btnPlayMelody")->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([this] { return Find<Button>("btnPlayMelody")->isVisible(); }, 2000));
  locked(false);
  EXPECT_FALSE(Find<Button>("btnPreview")->isVisible());

  // Typing one character asks for a new preview.
  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), "1");
  EXPECT_TRUE(Find<Button>("btnPreview")->isVisible());
}

TEST_F(PreviewPanelPlayingTest, ATempoChangeAsksForANewPreviewAtThatTempo) {
  Type("4c1");
  Click(Find<Button>("btnPreview"));
  const qint64 atHundred = QFileInfo(QString::fromStdString(gstrMelodyWav)).size();
  Click(Find<Button>("btnTempoDown"));
  EXPECT_TRUE(Find<Button>("btnPreview")->isVisible());
  Click(Find<Button>("btnPreview"));
  const qint64 atNinety = QFileInfo(QString::fromStdString(gstrMelodyWav)).size();
  // A quarter note lasts 60/tempo seconds: the slower preview is longer by that ratio.
  EXPECT_NEAR(static_cast<double>(atNinety - 44) / static_cast<double>(atHundred - 44),
              100.0 / 90.0, 0.02);
}

TEST_F(PreviewPanelPlayingTest, AMissingToneBankShowsBothMessagesAndKeepsGenerate) {
  ASSERT_TRUE(QFile::remove(QString::fromStdString(gstrTonesFile)));
  Type("4c1 4d1");
  QtMessageBox::PreloadAnswers(2);
  Click(Find<Button>("btnPreview"));
  const auto& shown = QtMessageBox::Answered();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].strTitle, "File Not Found");
  EXPECT_EQ(shown[0].strText, FileNotFoundText(gstrTonesFile));
  EXPECT_EQ(shown[1].strTitle, "Operation Failure");
  EXPECT_EQ(shown[1].strText, kPreviewInterruptedText);
  EXPECT_TRUE(Find<Button>("btnPreview")->isVisible());
  EXPECT_TRUE(Find<Button>("btnPreview")->Enabled());
  EXPECT_TRUE(Find<QFrame>("fraCollection")->isEnabled()) << "the collection panel stays usable";
  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), " ");
  EXPECT_TRUE(Collection()->ItemChanged()) << "typing is the user's edit again";
  // With the bank back, the same click builds the preview.
  ASSERT_TRUE(
      QFile::copy(QString(TONVALE_BIN_DIR) + "/tones.dat", QString::fromStdString(gstrTonesFile)));
  Click(Find<Button>("btnPreview"));
  EXPECT_FALSE(Find<Button>("btnPreview")->isVisible());
}

// A sound output that opens no device.
struct RefusingDevices : IWaveDeviceFactory {
  std::unique_ptr<IWaveDevice> Create(WaveSound /*sound*/) override { return nullptr; }
};

TEST_F(PreviewPanelPlayingTest,
       APreviewThatCannotBeOpenedOffersGenerateAgainAndFreesTheCollection) {
  RefusingDevices refusing;
  DefaultMciInterpreter().SetFactory(&refusing);
  Type("4c1 4d1");
  Click(Find<Button>("btnPreview"));
  DefaultMciInterpreter().SetFactory(&ClockDevices());
  EXPECT_TRUE(Find<Button>("btnPreview")->isVisible());
  EXPECT_TRUE(Find<Button>("btnPlayMelody")->isVisible());
  EXPECT_TRUE(Find<QFrame>("fraCollection")->isEnabled()) << "the collection panel is usable";
  // With a sound output again, the same click builds and opens the preview.
  Click(Find<Button>("btnPreview"));
  EXPECT_FALSE(Find<Button>("btnPreview")->isVisible());
  EXPECT_EQ(previewWindow->AM->State(), 2);
}

TEST_F(PreviewPanelPlayingTest, AnInvalidMelodyIsMarkedAndNothingIsBuilt) {
  ASSERT_TRUE(QFile::remove(QString::fromStdString(gstrMelodyWav)));
  Type("4c1 4x9");
  Click(Find<Button>("btnPreview"));
  EXPECT_TRUE(Find<QFrame>("fraMelodyErrors")->isVisible());
  EXPECT_TRUE(Find<Button>("btnPreview")->isVisible());
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(gstrMelodyWav)));
  EXPECT_TRUE(Find<QFrame>("fraCollection")->isEnabled());
}

}  // namespace

// The Melody Preview panel alone on a bare widget, with an editor panel beside it: a tempo step
// and a build that fails reach the other panels only through the host interface.
TEST(PreviewPanelAlone, ATempoStepAndAFailedBuildGoThroughItsHost) {
  QTemporaryDir folder;  // no tone bank and no template in it
  BuildDataPaths(folder.path().toStdString(), ProgramCopy::Working, {});
  RecordingMessageBox messages;
  QWidget window;
  RecordingPanelHost host;
  MelodyEditorPanel editor(&window, host);
  PreviewPanel preview(&window, editor, host);
  preview.Load();
  EXPECT_EQ(preview.ShownTempo(), 100);
  window.findChild<Button*>("btnTempoDown")->DoToggle();
  EXPECT_EQ(preview.ShownTempo(), 90);
  EXPECT_TRUE(host.Called("edited by user")) << "a tempo step changes the loaded melody";

  host.calls.clear();
  editor.TextBox().setPlainText("4c1");
  preview.NoActiveMelody(false);  // what the window passes on from the editor
  window.findChild<Button*>("btnPreview")->DoClick();
  const std::vector<std::string> building{"preview building true", "preview building false"};
  std::vector<std::string> seen;
  for (const std::string& call : host.calls) {
    if (call.rfind("preview building", 0) == 0) seen.push_back(call);
  }
  EXPECT_EQ(seen, building);
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown[0].title, "File Not Found");
}
