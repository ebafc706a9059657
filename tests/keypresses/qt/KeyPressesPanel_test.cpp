// The Key Presses panel: entering the mode, reading the keys aloud with the highlight of each
// key, pausing, stopping, the reading speed and a missing voice clip.
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>

#include "shared/User_Messages.h"
#include "support/MainWindowFixture.h"
#include "support/PlayerPanelsFixture.h"
#include "support/RecordingPanelHost.h"

namespace {

// With the start at octave 1, duration 4: "8#f1" is "4 # 8"; the rest is "0" and one "8" to 16;
// "4.b2" is "7.", "*" to octave 2 and one "9" from 8 to 4, since the rest's 16 does not carry
// over.
constexpr const char* kMelody = "8#f1 16- 4.b2";
constexpr const char* kKeys = "4 # 8 0 8 7. * 9";

// Both helpers check a Button's pressed look and its lock together, as the mode buttons are left.
bool DownAndLocked(const Button* button) {
  return button->ButtonDown() && button->Locked();
}
bool UpAndUnlocked(const Button* button) {
  return !button->ButtonDown() && !button->Locked();
}

// Key Presses mode at rest: the keys shown read-only, the modes' buttons as the mode leaves them.
void ExpectKeyPressesIdle(const frmMainGraphics& w) {
  EXPECT_TRUE(FindIn<Button>(w, "btnReadKeyPresses")->isVisible());
  EXPECT_TRUE(FindIn<Button>(w, "btnPauseReading")->isVisible());
  EXPECT_TRUE(FindIn<QPlainTextEdit>(w, "txtMelody")->isReadOnly());
  EXPECT_TRUE(DownAndLocked(FindIn<Button>(w, "btnKeyPresses")));
  EXPECT_TRUE(UpAndUnlocked(FindIn<Button>(w, "btnMelodyPreview")));
  EXPECT_TRUE(DownAndLocked(FindIn<Button>(w, "btnButtonsPad")));
  EXPECT_TRUE(UpAndUnlocked(FindIn<Button>(w, "btnCollection")));
  EXPECT_FALSE(FindIn<QFrame>(w, "fraButtonsPad")->isEnabled());  // it would type nothing
  EXPECT_TRUE(FindIn<QFrame>(w, "fraCollection")->isEnabled());
  // No key stays highlighted once a reading ends or stops.
  EXPECT_FALSE(FindIn<QPlainTextEdit>(w, "txtMelody")->textCursor().hasSelection());
}

// On the loaded main window (support/MainWindowFixture.h).
class KeyPressesPanelTest : public MainWindowTest {};
// On the main window with the real player windows (support/PlayerPanelsFixture.h).
class KeyPressesReadingTest : public PlayerPanelsTest {};

TEST_F(KeyPressesPanelTest, KeyPressesModeShowsTheKeysAndMelodyPreviewBringsTheMelodyBack) {
  ShowMelodyAsLoaded(kMelody);
  Click(Find<Button>("btnKeyPresses"));
  // The editor now holds the spaced keys, in yellow and read-only; Melody Preview later brings
  // back green.
  EXPECT_EQ(Melody(), kKeys);
  EXPECT_EQ(Find<QPlainTextEdit>("txtMelody")->palette().color(QPalette::Text),
            QColor(255, 255, 0));
  EXPECT_TRUE(Find<QPlainTextEdit>("txtMelody")->isReadOnly());
  EXPECT_FALSE(Find<QFrame>("fraMelodyPreview")->isVisible());
  EXPECT_TRUE(Find<QFrame>("fraKeyPresses")->isVisible());
  EXPECT_TRUE(DownAndLocked(Find<Button>("btnKeyPresses")));
  EXPECT_TRUE(UpAndUnlocked(Find<Button>("btnMelodyPreview")));
  // The melody is kept with a trailing space, and that text, not the keys, is what Melody Preview
  // restores.
  EXPECT_EQ(KeyPresses()->SavedMelody(), std::string(kMelody) + " ");
  EXPECT_FALSE(Collection()->ItemChanged()) << "showing the keys is not an edit";
  EXPECT_TRUE(Find<Button>("btnReadKeyPresses")->Enabled());

  Click(Find<Button>("btnMelodyPreview"));
  EXPECT_EQ(Melody().toStdString(), std::string(kMelody) + " ");
  EXPECT_EQ(Find<QPlainTextEdit>("txtMelody")->palette().color(QPalette::Text), QColor(0, 255, 0));
  EXPECT_FALSE(Find<QPlainTextEdit>("txtMelody")->isReadOnly());
  EXPECT_TRUE(Find<QFrame>("fraMelodyPreview")->isVisible());
  EXPECT_TRUE(DownAndLocked(Find<Button>("btnMelodyPreview")));
  EXPECT_TRUE(UpAndUnlocked(Find<Button>("btnKeyPresses")));
}

TEST_F(KeyPressesPanelTest, AnInvalidMelodyKeepsMelodyPreviewMode) {
  // "h" is no note letter, so the check fails and the switch is refused.
  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), "4c1 4h2");
  Click(Find<Button>("btnKeyPresses"));
  EXPECT_TRUE(UpAndUnlocked(Find<Button>("btnKeyPresses"))) << "the button pops back up";
  EXPECT_TRUE(DownAndLocked(Find<Button>("btnMelodyPreview")));
  EXPECT_TRUE(Find<QFrame>("fraMelodyPreview")->isVisible());
  EXPECT_FALSE(Find<QPlainTextEdit>("txtMelody")->isReadOnly());
  EXPECT_TRUE(Find<QFrame>("fraMelodyErrors")->isVisible()) << "the bad entry is reported";
  // Only the failing entry is left selected in the editor.
  EXPECT_EQ(Find<QPlainTextEdit>("txtMelody")->textCursor().selectedText(), "4h2");
  EXPECT_TRUE(reader.calls.size() == 1) << "nothing was read";
}

TEST_F(KeyPressesPanelTest, ReadingSpeedStepsWrapAroundAndTellTheReader) {
  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), "4c1");
  Click(Find<Button>("btnKeyPresses"));
  reader.calls.clear();
  // From Normal, up runs Fast, Faster, wraps to Slower, then Slow and Normal; two downs reach
  // Slower and a third wraps to Faster.
  const char* up[] = {"Fast", "Faster", "Slower", "Slow", "Normal"};
  for (const char* name : up) {
    Click(Find<Button>("btnSpeedUp"));
    EXPECT_EQ(Find<QLabel>("lblSpeed")->text(), name);
  }
  Click(Find<Button>("btnSpeedDown"));
  Click(Find<Button>("btnSpeedDown"));
  EXPECT_EQ(Find<QLabel>("lblSpeed")->text(), "Slower");
  Click(Find<Button>("btnSpeedDown"));
  EXPECT_EQ(Find<QLabel>("lblSpeed")->text(), "Faster");
  // The reader gets the speed number one below the place in the names: Fast is 3, Slower 0, Faster
  // 4.
  EXPECT_EQ(reader.calls, (std::vector<std::string>{"speed 3", "speed 4", "speed 0", "speed 1",
                                                    "speed 2", "speed 1", "speed 0", "speed 4"}));
}

TEST_F(KeyPressesReadingTest, AReadingHighlightsEachKeyInTurnAndEndsWithFinish) {
  Type(kMelody);
  Click(Find<Button>("btnKeyPresses"));
  // Two steps up from Normal reach Faster, whose pause is 1 ms, so the whole reading ends well
  // within the five-second wait.
  Click(Find<Button>("btnSpeedUp"));
  Click(Find<Button>("btnSpeedUp"));
  ASSERT_EQ(Find<QLabel>("lblSpeed")->text(), "Faster");
  EXPECT_EQ(readerWindow->Timer->interval(), 1);

  Click(Find<Button>("btnReadKeyPresses"));
  // While the keys are read no mode can change and the lower panels rest.
  EXPECT_FALSE(Find<Button>("btnReadKeyPresses")->isVisible());
  EXPECT_TRUE(Find<Button>("btnStopReading")->isVisible());
  EXPECT_TRUE(Find<Button>("btnMelodyPreview")->Locked());
  EXPECT_TRUE(Find<Button>("btnCollection")->Locked());
  EXPECT_FALSE(Find<QFrame>("fraButtonsPad")->isEnabled());
  EXPECT_FALSE(Find<QFrame>("fraCollection")->isEnabled());
  EXPECT_TRUE(Find<QPlainTextEdit>("txtMelody")->isReadOnly());

  ASSERT_TRUE(
      QTest::qWaitFor([this] { return Find<Button>("btnReadKeyPresses")->isVisible(); }, 5000));
  // A dotted key is one token and one clip; "*" is read by s.wav.
  EXPECT_EQ(clips, (std::vector<std::string>{"4", "#", "8", "0", "8", "7l", "s", "9", "finish"}));
  // Highlights follow the clips one to one; the finish clip plays while the last key stays
  // highlighted, so "9" appears twice.
  EXPECT_EQ(selections, (std::vector<std::string>{"4", "#", "8", "0", "8", "7.", "*", "9", "9"}));
  EXPECT_EQ(Melody(), kKeys);
  ExpectKeyPressesIdle(*window);

  // Read again: it starts from the first key.
  clips.clear();
  Click(Find<Button>("btnReadKeyPresses"));
  ASSERT_TRUE(
      QTest::qWaitFor([this] { return Find<Button>("btnReadKeyPresses")->isVisible(); }, 5000));
  // Nine clips again: the eight keys and finish.
  EXPECT_EQ(clips.size(), 9u);
  EXPECT_EQ(clips.front(), "4");
}

TEST_F(KeyPressesReadingTest, PauseLetsTheClipFinishAndResumeReadsTheNextKey) {
  WriteClip("4", 300);
  Type(kMelody);
  Click(Find<Button>("btnKeyPresses"));
  Click(Find<Button>("btnReadKeyPresses"));
  Click(Find<Button>("btnPauseReading"));
  EXPECT_FALSE(Find<Button>("btnPauseReading")->isVisible()) << "Resume shows";
  // Long after Pause the paused clip has played to its end, state 0, and no further clip was
  // started.
  QTest::qWait(1200);
  EXPECT_EQ(clips, std::vector<std::string>{"4"});
  EXPECT_EQ(readerWindow->AM->State(), 0) << "the paused clip played to its end";
  EXPECT_TRUE(Find<Button>("btnStopReading")->isVisible());
  Click(Find<Button>("btnResumeReading"));
  EXPECT_TRUE(Find<Button>("btnPauseReading")->isVisible());
  // The next key follows after the pause of the speed ("Normal", 701 ms), not the paused one.
  QTest::qWait(600);
  // At 600 ms the 701 ms pause has not run out; by 900 ms the next key, "#", has been read.
  EXPECT_EQ(clips, std::vector<std::string>{"4"});
  QTest::qWait(300);
  EXPECT_EQ(clips, (std::vector<std::string>{"4", "#"}));

  // Stop in the middle: nothing more is read, the panel rests and the highlight goes.
  Click(Find<Button>("btnStopReading"));
  // The count at Stop is kept so the later wait can show no clip was added.
  const std::size_t read = clips.size();
  QTest::qWait(1000);
  EXPECT_EQ(clips.size(), read);
  ExpectKeyPressesIdle(*window);
}

TEST_F(KeyPressesReadingTest, AMissingClipStopsTheReadingWithBothMessages) {
  // Removing 8.wav lets "4" and "#" play and fails at the third key.
  const std::string missing = gstrKeysFolder + "8.wav";
  ASSERT_TRUE(QFile::remove(QString::fromStdString(missing)));
  Type(kMelody);
  Click(Find<Button>("btnKeyPresses"));
  // Two answers are preloaded, one for each box the failure raises: the error naming the file,
  // then the notice that reading stopped.
  QtMessageBox::PreloadAnswers(2);
  Click(Find<Button>("btnReadKeyPresses"));
  ASSERT_TRUE(
      QTest::qWaitFor([this] { return Find<Button>("btnReadKeyPresses")->isVisible(); }, 5000));
  const auto& shown = QtMessageBox::Answered();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].icon, MessageIcon::Error);
  EXPECT_EQ(shown[0].strTitle, "File Not Found");
  EXPECT_EQ(shown[0].strText, FileNotFoundText(missing));
  EXPECT_EQ(shown[1].icon, MessageIcon::Information);
  EXPECT_EQ(shown[1].strTitle, "Operation Failure");
  EXPECT_EQ(shown[1].strText, kReadingInterruptedText);
  EXPECT_EQ(clips, (std::vector<std::string>{"4", "#"}));
  ExpectKeyPressesIdle(*window);
}

TEST_F(KeyPressesReadingTest, AReadingThatFailsAtTheFirstKeyLeavesThePanelAtRest) {
  // Without 4.wav the very first clip fails, so the reading ends before any clip is recorded.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(gstrKeysFolder + "4.wav")));
  Type(kMelody);
  Click(Find<Button>("btnKeyPresses"));
  QtMessageBox::PreloadAnswers(2);
  Click(Find<Button>("btnReadKeyPresses"));
  EXPECT_EQ(QtMessageBox::Answered().size(), 2u);
  EXPECT_TRUE(clips.empty());
  ExpectKeyPressesIdle(*window);
}

}  // namespace

// The Key Presses panel alone on a bare widget, with an editor panel beside it and no reader
// window bound: entering the mode and reading reach the other panels only through the host.
TEST(KeyPressesPanelAlone, EnteringTheModeAndReadingGoThroughItsHost) {
  // No main window here: the host records as strings what the panel asks of the others.
  QWidget window;
  RecordingPanelHost host;
  MelodyEditorPanel editor(&window, host);
  KeyPressesPanel keys(&window, editor, host);
  keys.Load();
  editor.TextBox().setPlainText("4c1");
  host.calls.clear();
  // DoToggle presses the mode button directly; the last host call must be leaving preview mode.
  window.findChild<Button*>("btnKeyPresses")->DoToggle();
  EXPECT_EQ(host.calls.back(), "leave preview mode");
  EXPECT_FALSE(host.Called("edited by user")) << "showing the key presses is no edit";
  EXPECT_TRUE(editor.ReadOnly());
  EXPECT_NE(editor.MelodyText(), "4c1 ") << "the editor shows the key presses";

  host.calls.clear();
  // With no reader window bound, Read and Stop still reach the host: it is asked to lock for
  // reading, then to release the lock.
  window.findChild<Button*>("btnReadKeyPresses")->DoClick();
  window.findChild<Button*>("btnStopReading")->DoClick();
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"lock for reading true", "lock for reading false"}));
}
