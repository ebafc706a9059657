// The Key Presses panel: entering the mode, reading the keys aloud with the highlight of each
// key, pausing, stopping, the reading speed and a missing voice clip.
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>

#include "MainWindowFixture.h"
#include "PlayerPanelsFixture.h"
#include "shared/User_Messages.h"

namespace {

constexpr const char* kMelody = "8#f1 16- 4.b2";
constexpr const char* kKeys = "4 # 8 0 8 7. * 9";

// Pressed and locked: the state of a mode's button while its mode is shown.
bool DownAndLocked(const Button* button) {
  return button->ButtonDown() && button->Locked();
}
bool UpAndUnlocked(const Button* button) {
  return !button->ButtonDown() && !button->Locked();
}

// Key Presses mode at rest: the keys shown read-only, the modes' buttons as the mode leaves them.
void ExpectKeyPressesIdle(const frmMainGraphics& w) {
  // Also the state after a reading ends or is stopped: the read and pause buttons are back, the
  // lower panels are enabled again and no key is highlighted.
  EXPECT_TRUE(w.btnReadKeyPresses->isVisible());
  EXPECT_TRUE(w.btnPauseReading->isVisible());
  EXPECT_TRUE(w.txtMelody->isReadOnly());
  EXPECT_TRUE(DownAndLocked(w.btnKeyPresses));
  EXPECT_TRUE(UpAndUnlocked(w.btnMelodyPreview));
  EXPECT_TRUE(DownAndLocked(w.btnButtonsPad));
  EXPECT_TRUE(UpAndUnlocked(w.btnCollection));
  EXPECT_TRUE(w.fraButtonsPad->isEnabled());
  EXPECT_TRUE(w.fraCollection->isEnabled());
  EXPECT_FALSE(w.txtMelody->textCursor().hasSelection());
}

// The switch stores the melody in its normal form, with a trailing space, in strSavedMelody and
// shows the keys read-only in yellow. Switching back restores that normal form in green, not the
// text as typed. blnItemChanged is cleared first so the check sees only what the switch does.
TEST_F(MainWindowTest, KeyPressesModeShowsTheKeysAndMelodyPreviewBringsTheMelodyBack) {
  frmMainGraphics& w = *window;
  QTest::keyClicks(w.txtMelody, kMelody);
  w.blnItemChanged = false;
  Click(w.btnKeyPresses);
  EXPECT_EQ(Melody(), kKeys);
  EXPECT_EQ(w.txtMelody->palette().color(QPalette::Text), QColor(255, 255, 0));
  EXPECT_TRUE(w.txtMelody->isReadOnly());
  EXPECT_FALSE(w.fraMelodyPreview->isVisible());
  EXPECT_TRUE(w.fraKeyPresses->isVisible());
  EXPECT_TRUE(DownAndLocked(w.btnKeyPresses));
  EXPECT_TRUE(UpAndUnlocked(w.btnMelodyPreview));
  EXPECT_EQ(w.strSavedMelody, std::string(kMelody) + " ");
  EXPECT_FALSE(w.blnItemChanged) << "showing the keys is not an edit";
  EXPECT_TRUE(w.btnReadKeyPresses->Enabled());

  Click(w.btnMelodyPreview);
  EXPECT_EQ(Melody().toStdString(), std::string(kMelody) + " ");
  EXPECT_EQ(w.txtMelody->palette().color(QPalette::Text), QColor(0, 255, 0));
  EXPECT_FALSE(w.txtMelody->isReadOnly());
  EXPECT_TRUE(w.fraMelodyPreview->isVisible());
  EXPECT_TRUE(DownAndLocked(w.btnMelodyPreview));
  EXPECT_TRUE(UpAndUnlocked(w.btnKeyPresses));
}

// 4h2 is not a valid tone, so the switch is refused: the Key Presses button pops back up, the
// overlay shows with the bad token selected, and the reader gets no call beyond the start-up one.
TEST_F(MainWindowTest, AnInvalidMelodyKeepsMelodyPreviewMode) {
  frmMainGraphics& w = *window;
  QTest::keyClicks(w.txtMelody, "4c1 4h2");
  Click(w.btnKeyPresses);
  EXPECT_TRUE(UpAndUnlocked(w.btnKeyPresses)) << "the button pops back up";
  EXPECT_TRUE(DownAndLocked(w.btnMelodyPreview));
  EXPECT_TRUE(w.fraMelodyPreview->isVisible());
  EXPECT_FALSE(w.txtMelody->isReadOnly());
  EXPECT_TRUE(w.fraMelodyErrors->isVisible()) << "the bad entry is reported";
  EXPECT_EQ(w.txtMelody->textCursor().selectedText(), "4h2");
  EXPECT_TRUE(reader.calls.size() == 1) << "nothing was read";
}

// The speed index runs 0 to 4 (Slower, Slow, Normal, Fast, Faster) and starts at 2. Up wraps from
// 4 to 0, Down wraps from 0 to 4, and each step sends the new index to the reader. The start-up
// call is cleared so only these eight are compared.
TEST_F(MainWindowTest, ReadingSpeedStepsWrapAroundAndTellTheReader) {
  frmMainGraphics& w = *window;
  QTest::keyClicks(w.txtMelody, "4c1");
  Click(w.btnKeyPresses);
  reader.calls.clear();
  const char* up[] = {"Fast", "Faster", "Slower", "Slow", "Normal"};
  for (const char* name : up) {
    Click(w.btnSpeedUp);
    EXPECT_EQ(w.lblSpeed->text(), name);
  }
  Click(w.btnSpeedDown);
  Click(w.btnSpeedDown);
  EXPECT_EQ(w.lblSpeed->text(), "Slower");
  Click(w.btnSpeedDown);
  EXPECT_EQ(w.lblSpeed->text(), "Faster");
  EXPECT_EQ(reader.calls, (std::vector<std::string>{"speed 3", "speed 4", "speed 0", "speed 1",
                                                    "speed 2", "speed 1", "speed 0", "speed 4"}));
}

TEST_F(PlayerPanelsTest, AReadingHighlightsEachKeyInTurnAndEndsWithFinish) {
  frmMainGraphics& w = *window;
  Type(kMelody);
  Click(w.btnKeyPresses);
  Click(w.btnSpeedUp);
  Click(w.btnSpeedUp);
  ASSERT_EQ(w.lblSpeed->text(), "Faster");
  // At Faster the reader's timer interval is 1, which keeps the gap between keys short enough for
  // the whole reading to fit within the five-second wait.
  EXPECT_EQ(readerWindow->Timer->interval(), 1);

  Click(w.btnReadKeyPresses);
  // While the keys are read no mode can change and the lower panels rest.
  EXPECT_FALSE(w.btnReadKeyPresses->isVisible());
  EXPECT_TRUE(w.btnStopReading->isVisible());
  EXPECT_TRUE(w.btnMelodyPreview->Locked());
  EXPECT_TRUE(w.btnCollection->Locked());
  EXPECT_FALSE(w.fraButtonsPad->isEnabled());
  EXPECT_FALSE(w.fraCollection->isEnabled());
  EXPECT_TRUE(w.txtMelody->isReadOnly());

  // The read button shows again only once the reading has ended, so this waits for the whole
  // reading.
  ASSERT_TRUE(QTest::qWaitFor([&w] { return w.btnReadKeyPresses->isVisible(); }, 5000));
  // A dotted key is one token and one clip; "*" is read by s.wav.
  EXPECT_EQ(clips, (std::vector<std::string>{"4", "#", "8", "0", "8", "7l", "s", "9", "finish"}));
  // selections records the highlighted text as each clip plays. The finish clip plays while 9 is
  // still highlighted, and the highlight is gone once the panel is idle.
  EXPECT_EQ(selections, (std::vector<std::string>{"4", "#", "8", "0", "8", "7.", "*", "9", "9"}));
  EXPECT_EQ(Melody(), kKeys);
  ExpectKeyPressesIdle(w);

  // Read again: it starts from the first key.
  clips.clear();
  Click(w.btnReadKeyPresses);
  ASSERT_TRUE(QTest::qWaitFor([&w] { return w.btnReadKeyPresses->isVisible(); }, 5000));
  EXPECT_EQ(clips.size(), 9u);
  EXPECT_EQ(clips.front(), "4");
}

// The 300 ms clip for 4 is still playing when Pause is clicked; it plays to its end and no further
// key starts during the 1200 ms wait. After Resume, the next key waits the 701 ms of Normal speed,
// so nothing has been read at 600 ms and # has been read by 900 ms.
TEST_F(PlayerPanelsTest, PauseLetsTheClipFinishAndResumeReadsTheNextKey) {
  frmMainGraphics& w = *window;
  WriteClip("4", 300);
  Type(kMelody);
  Click(w.btnKeyPresses);
  Click(w.btnReadKeyPresses);
  Click(w.btnPauseReading);
  EXPECT_FALSE(w.btnPauseReading->isVisible()) << "Resume shows";
  QTest::qWait(1200);
  EXPECT_EQ(clips, std::vector<std::string>{"4"});
  EXPECT_EQ(readerWindow->AM->State(), 0) << "the paused clip played to its end";
  EXPECT_TRUE(w.btnStopReading->isVisible());
  Click(w.btnResumeReading);
  EXPECT_TRUE(w.btnPauseReading->isVisible());
  // The next key follows after the pause of the speed ("Normal", 701 ms), not the paused one.
  QTest::qWait(600);
  EXPECT_EQ(clips, std::vector<std::string>{"4"});
  QTest::qWait(300);
  EXPECT_EQ(clips, (std::vector<std::string>{"4", "#"}));

  // Stop in the middle: nothing more is read, the panel rests and the highlight goes.
  Click(w.btnStopReading);
  // The count is taken at Stop, so any clip started in the next second would show up as growth.
  const std::size_t read = clips.size();
  QTest::qWait(1000);
  EXPECT_EQ(clips.size(), read);
  ExpectKeyPressesIdle(w);
}

// With 8.wav removed, 4 and # are read and the third key fails. An error box names the missing
// file, an information box reports the interruption, and the panel returns to rest.
TEST_F(PlayerPanelsTest, AMissingClipStopsTheReadingWithBothMessages) {
  frmMainGraphics& w = *window;
  const std::string missing = gstrKeysFolder + "8.wav";
  ASSERT_TRUE(QFile::remove(QString::fromStdString(missing)));
  Type(kMelody);
  Click(w.btnKeyPresses);
  // Two answers are preloaded, one for each message box the failure shows.
  QtMessageBox::PreloadAnswers(2);
  Click(w.btnReadKeyPresses);
  ASSERT_TRUE(QTest::qWaitFor([&w] { return w.btnReadKeyPresses->isVisible(); }, 5000));
  const auto& shown = QtMessageBox::Answered();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].icon, MessageIcon::Error);
  EXPECT_EQ(shown[0].strTitle, "File Not Found");
  EXPECT_EQ(shown[0].strText, FileNotFoundText(missing));
  EXPECT_EQ(shown[1].icon, MessageIcon::Information);
  EXPECT_EQ(shown[1].strTitle, "Operation Failure");
  EXPECT_EQ(shown[1].strText, kReadingInterruptedText);
  EXPECT_EQ(clips, (std::vector<std::string>{"4", "#"}));
  ExpectKeyPressesIdle(w);
}

// When the first clip is missing, the failure happens within the click itself, so both boxes have
// been shown when Click returns and no clip is recorded.
TEST_F(PlayerPanelsTest, AReadingThatFailsAtTheFirstKeyLeavesThePanelAtRest) {
  frmMainGraphics& w = *window;
  ASSERT_TRUE(QFile::remove(QString::fromStdString(gstrKeysFolder + "4.wav")));
  Type(kMelody);
  Click(w.btnKeyPresses);
  QtMessageBox::PreloadAnswers(2);
  Click(w.btnReadKeyPresses);
  EXPECT_EQ(QtMessageBox::Answered().size(), 2u);
  EXPECT_TRUE(clips.empty());
  ExpectKeyPressesIdle(w);
}

}  // namespace
