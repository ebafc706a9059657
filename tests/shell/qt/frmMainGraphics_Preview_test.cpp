// The Melody Preview panel: the tempo, and generating, playing and stopping the preview.
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "MainWindowFixture.h"
#include "PlayerPanelsFixture.h"
#include "shared/User_Messages.h"

namespace {

// From 100, eight Down steps reach 40, the lowest value. The next Down wraps to 225, and Up from
// 225 wraps back to 40 and then to 45. Single clicks leave the repeat timer stopped.
TEST_F(MainWindowTest, TempoStepsWrapAroundAtBothEnds) {
  frmMainGraphics& w = *window;
  QTest::keyClicks(w.txtMelody, "4c1");
  w.blnItemChanged = false;
  for (int i = 0; i < 8; ++i) Click(w.btnTempoDown);
  EXPECT_EQ(w.lblTempo->text(), "40");
  Click(w.btnTempoDown);
  EXPECT_EQ(w.lblTempo->text(), "225");
  Click(w.btnTempoUp);
  EXPECT_EQ(w.lblTempo->text(), "40");
  Click(w.btnTempoUp);
  EXPECT_EQ(w.lblTempo->text(), "45");
  EXPECT_TRUE(w.blnItemChanged) << "a tempo change is an edit of the melody";
  EXPECT_FALSE(w.tmrChangeTempo->isActive());
}

// The expected range puts tempo 100 at index 8, so the press moves at once to index 9 (112). Over
// the 1050 ms wait the 200 ms timer adds about five more steps, with one extra allowed for timer
// slack.
TEST_F(MainWindowTest, HoldingATempoButtonRepeatsEveryTwoHundredMilliseconds) {
  frmMainGraphics& w = *window;
  QTest::keyClicks(w.txtMelody, "4c1");
  Press(w.btnTempoUp);
  EXPECT_EQ(w.lblTempo->text(), "112") << "the first step comes with the press";
  QTest::qWait(1050);
  Release(w.btnTempoUp);
  // One step at the press, then one every 200 ms: about five more in a second.
  EXPECT_GE(w.varTempoIndex, 9 + 5);
  EXPECT_LE(w.varTempoIndex, 9 + 6);
  const QString held = w.lblTempo->text();
  QTest::qWait(500);
  EXPECT_EQ(w.lblTempo->text(), held) << "the release stops the repeat";
}

TEST_F(MainWindowTest, ATempoButtonLockedWhileHeldStopsRepeating) {
  frmMainGraphics& w = *window;
  QTest::keyClicks(w.txtMelody, "4c1");
  Press(w.btnTempoDown);
  // Emptying the melody while the button is held locks it; its release is then ignored.
  QTest::keyClick(w.txtMelody, Qt::Key_Backspace);
  QTest::keyClick(w.txtMelody, Qt::Key_Backspace);
  QTest::keyClick(w.txtMelody, Qt::Key_Backspace);
  ASSERT_TRUE(w.btnTempoDown->Locked());
  QTest::qWait(300);
  Release(w.btnTempoDown);
  // Once the button is locked no step may follow, so the index must stay the same over 600 ms,
  // three repeat periods.
  const int index = w.varTempoIndex;
  QTest::qWait(600);
  EXPECT_EQ(w.varTempoIndex, index);
  EXPECT_FALSE(w.tmrChangeTempo->isActive());
}

TEST_F(PlayerPanelsTest, GenerateThenPlayAndStopThenPlayToTheEnd) {
  frmMainGraphics& w = *window;
  // The double space lets the test see the check rewrite the melody to single spaces with a
  // trailing space.
  Type("8c2 8e2  8g2");
  w.blnItemChanged = false;
  Click(w.btnPreview);
  EXPECT_EQ(Melody(), "8c2 8e2 8g2 ") << "the check writes the normal form";
  // A canonical WAV header is 44 bytes, so the sound data after it must exceed 3 × 6000 bytes for
  // the three notes.
  EXPECT_GT(QFileInfo(QString::fromStdString(gstrMelodyWav)).size(), 44 + 3 * 6000);
  EXPECT_FALSE(w.btnPreview->isVisible());
  EXPECT_TRUE(w.btnPlayMelody->isVisible()) << "Play shows";
  EXPECT_TRUE(w.fraButtonsPad->isEnabled());
  EXPECT_EQ(previewWindow->AM->State(), 2) << "the fresh file waits paused";
  EXPECT_FALSE(w.blnItemChanged) << "the check's rewrite is not an edit";

  // Checks the controls that follow playback: while playing, the tempo and Key Presses buttons are
  // locked, the pad is disabled and the editor is read-only; all of these are released when
  // playback stops.
  const auto locked = [&w](bool playing) {
    EXPECT_EQ(w.btnTempoUp->Locked(), playing);
    EXPECT_EQ(w.btnTempoDown->Locked(), playing);
    EXPECT_EQ(w.fraButtonsPad->isEnabled(), !playing);
    EXPECT_EQ(w.txtMelody->isReadOnly(), playing);
    EXPECT_EQ(w.btnKeyPresses->Locked(), playing);
  };
  Click(w.btnPlayMelody);
  EXPECT_FALSE(w.btnPlayMelody->isVisible()) << "Stop shows";
  EXPECT_EQ(previewWindow->AM->State(), 1);
  locked(true);
  Click(w.btnStopMelody);
  EXPECT_TRUE(w.btnPlayMelody->isVisible());
  EXPECT_EQ(previewWindow->AM->State(), 0);
  locked(false);

  // Three eighths at tempo 100 last just under a second; the end brings Play back.
  Click(w.btnPlayMelody);
  locked(true);
  QTest::qWait(500);
  EXPECT_FALSE(w.btnPlayMelody->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&w] { return w.btnPlayMelody->isVisible(); }, 2000));
  locked(false);
  EXPECT_FALSE(w.btnPreview->isVisible());

  // Typing one character asks for a new preview.
  QTest::keyClicks(w.txtMelody, "1");
  EXPECT_TRUE(w.btnPreview->isVisible());
}

TEST_F(PlayerPanelsTest, ATempoChangeAsksForANewPreviewAtThatTempo) {
  frmMainGraphics& w = *window;
  Type("4c1");
  Click(w.btnPreview);
  // Both sizes include the 44-byte header, which is subtracted below so that only the sound data
  // is compared: 100 / 90 ≈ 1.11, within 0.02.
  const qint64 atHundred = QFileInfo(QString::fromStdString(gstrMelodyWav)).size();
  Click(w.btnTempoDown);
  EXPECT_TRUE(w.btnPreview->isVisible());
  Click(w.btnPreview);
  const qint64 atNinety = QFileInfo(QString::fromStdString(gstrMelodyWav)).size();
  // A quarter note lasts 60/tempo seconds: the slower preview is longer by that ratio.
  EXPECT_NEAR(static_cast<double>(atNinety - 44) / static_cast<double>(atHundred - 44),
              100.0 / 90.0, 0.02);
}

// Without the tone bank, generation fails with an error naming the file and an interruption
// message. The preview button stays usable and blnLoadingMelody is left false. Once the file is
// copied back from the build's bin folder, the same click builds the preview.
TEST_F(PlayerPanelsTest, AMissingToneBankShowsBothMessagesAndKeepsGenerate) {
  frmMainGraphics& w = *window;
  ASSERT_TRUE(QFile::remove(QString::fromStdString(gstrTonesFile)));
  Type("4c1 4d1");
  QtMessageBox::PreloadAnswers(2);
  Click(w.btnPreview);
  const auto& shown = QtMessageBox::Answered();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].strTitle, "File Not Found");
  EXPECT_EQ(shown[0].strText, FileNotFoundText(gstrTonesFile));
  EXPECT_EQ(shown[1].strTitle, "Operation Failure");
  EXPECT_EQ(shown[1].strText, kPreviewInterruptedText);
  EXPECT_TRUE(w.btnPreview->isVisible());
  EXPECT_TRUE(w.btnPreview->Enabled());
  EXPECT_TRUE(w.fraCollection->isEnabled()) << "the collection panel stays usable";
  EXPECT_FALSE(w.blnLoadingMelody);
  // With the bank back, the same click builds the preview.
  ASSERT_TRUE(
      QFile::copy(QString(TONVALE_BIN_DIR) + "/tones.dat", QString::fromStdString(gstrTonesFile)));
  Click(w.btnPreview);
  EXPECT_FALSE(w.btnPreview->isVisible());
}

TEST_F(PlayerPanelsTest, AnInvalidMelodyIsMarkedAndNothingIsBuilt) {
  frmMainGraphics& w = *window;
  // The wav is removed first, so its absence afterwards shows that the invalid melody built
  // nothing.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(gstrMelodyWav)));
  Type("4c1 4x9");
  Click(w.btnPreview);
  EXPECT_TRUE(w.fraMelodyErrors->isVisible());
  EXPECT_TRUE(w.btnPreview->isVisible());
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(gstrMelodyWav)));
  EXPECT_TRUE(w.fraCollection->isEnabled());
}

}  // namespace
