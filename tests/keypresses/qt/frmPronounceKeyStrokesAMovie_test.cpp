/*
 * Tests the key-stroke reader as it is driven through PronounceKeyStrokesCommand, on silent
 * clock-paced devices from ClockWaveDeviceFactory and a temporary keys folder of short silent
 * clips. The fixture points the global keys folder and the global reader pointer at its own
 * objects, then records, through the reader's AMovie signals, the base name of each opened clip
 * and the times each clip opened and stopped. A test writes gstrKeysSeq, issues command 0 to start
 * the reading and waits for the "keys finished" call on the recording main window. Other command
 * codes seen here are 5 for the speed, 2 and 1 to hold and go on, and 3 to stop.
 */
#include "keypresses/qt/frmPronounceKeyStrokesAMovie.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "keypresses/Prepare_Keys_Seq.h"
#include "preview/ClockWaveDevice.h"
#include "preview/MciInterpreter.h"
#include "preview/qt/AMovie.h"
#include "preview/qt/SoundServices.h"
#include "shared/DataPaths.h"
#include "shared/User_Messages.h"
#include "support/RecordingMainWindow.h"
#include "support/WaveFixture.h"

namespace {

// A reader on silent clock-paced devices with a keys folder of short clips, recording which clip
// each open brought and when each clip started and stopped.
class KeyStrokeReaderTest : public ::testing::Test {
 protected:
  // The globals are saved before they are overwritten so that TearDown can restore them for the
  // next test.
  void SetUp() override {
    InstallSoundServices();
    DefaultMciInterpreter().SetFactory(&clockDevices_);
    reader_ = std::make_unique<frmPronounceKeyStrokesAMovie>();
    savedFolder_ = gstrKeysFolder;
    savedSeq_ = gstrKeysSeq;
    gstrKeysFolder = keys_.Path("").string();
    gfrmPronounceKeyStrokesAMovie = reader_.get();
    // Speed 4 gives a pause of 1 ms after each clip (see the pauses table below), which keeps the
    // tests short.
    reader_->PronouncingSpeed(4);
    QObject::connect(reader_->AM, &AMovie::OpenComplete, [this] {
      // Only the base name is kept, so expectations read "4l" or "finish" rather than full paths.
      opened_.push_back(QFileInfo(QString::fromStdString(reader_->AM->FileName()))
                            .completeBaseName()
                            .toStdString());
      // Opens and stops are stamped on the same main-window clock, so their differences measure
      // the pause between clips.
      openedAt_.push_back(main_.clock.elapsed());
    });
    QObject::connect(reader_->AM, &AMovie::StateChange, [this](int32_t, int32_t NewState) {
      // A new state of 0 counts as a clip's end; there is one entry per clip that played out.
      if (NewState == 0) stoppedAt_.push_back(main_.clock.elapsed());
    });
  }

  // The reading is stopped while the global pointer still names the reader; the reader is
  // destroyed before the interpreter closes its devices.
  void TearDown() override {
    reader_->StopPronouncing();
    gfrmPronounceKeyStrokesAMovie = nullptr;
    gstrKeysFolder = savedFolder_;
    gstrKeysSeq = savedSeq_;
    reader_.reset();
    DefaultMciInterpreter().CloseAll();
  }

  // Each name becomes a silent wave of the given length, 80 ms by default, with ".wav" appended.
  void MakeClips(const std::vector<std::string>& names, int milliseconds = 80) {
    for (const std::string& name : names)
      keys_.Write(name + ".wav", wave_fixture::SilentWave(milliseconds));
  }

  // qWait keeps the event loop running so the clock devices and the reader can advance; the result
  // is true once any "keys finished" has been recorded.
  bool WaitForEnd(int timeoutMs = 8000) {
    QElapsedTimer wait;
    wait.start();
    while (main_.Count("keys finished") == 0 && wait.elapsed() < timeoutMs) QTest::qWait(10);
    return main_.Count("keys finished") > 0;
  }

  ClockWaveDeviceFactory clockDevices_;
  wave_fixture::TempFolder keys_;
  std::string savedFolder_, savedSeq_;
  RecordingMainWindow main_;
  RecordingMessageBox messages_;
  std::unique_ptr<frmPronounceKeyStrokesAMovie> reader_;
  std::vector<std::string> opened_;
  std::vector<qint64> openedAt_, stoppedAt_;
};

TEST_F(KeyStrokeReaderTest, ReadsOneClipPerKeyThenFinish) {
  MakeClips({"1", "4l", "s", "#", "0", "finish"});
  gstrKeysSeq = "14.*#0";
  PronounceKeyStrokesCommand(0, "");
  ASSERT_TRUE(WaitForEnd());
  // "4." reads as the long-press clip "4l" and "*" as "s"; "finish" closes the reading.
  EXPECT_EQ(opened_, (std::vector<std::string>{"1", "4l", "s", "#", "0", "finish"}));
  // One highlight step per key, each before its clip; the end is told once.
  EXPECT_EQ(main_.Count("new key false"), 5);
  EXPECT_EQ(main_.Count("keys finished"), 1);
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(reader_->intCurrentKeyNo, 0);
  EXPECT_TRUE(reader_->blnReadingHalted);
  // The finish clip plays out on its own and starts nothing more.
  QTest::qWait(400);
  EXPECT_EQ(opened_.size(), 6u);
  EXPECT_EQ(main_.Count("keys finished"), 1);
}

TEST_F(KeyStrokeReaderTest, PauseAfterEachClipFollowsTheSpeed) {
  MakeClips({"1", "2", "finish"});
  gstrKeysSeq = "12";
  // Speed mapped to the expected gap in ms from the first clip's stop to the second clip's open.
  const std::map<int16_t, int> pauses = {{0, 1401}, {2, 701}, {4, 1}};
  for (const auto& [speed, pause] : pauses) {
    opened_.clear();
    openedAt_.clear();
    stoppedAt_.clear();
    // Command 5 takes the speed as its argument, with a leading space.
    PronounceKeyStrokesCommand(5, " " + std::to_string(speed));
    PronounceKeyStrokesCommand(0, "");
    ASSERT_TRUE(WaitForEnd()) << speed;
    // Clearing the calls makes WaitForEnd wait for this round's end rather than see the previous
    // one.
    main_.calls.clear();
    ASSERT_GE(openedAt_.size(), 2u);
    ASSERT_GE(stoppedAt_.size(), 1u);
    // At speed 2, for example, the gap must lie between 696 and 761 ms.
    const qint64 waited = openedAt_[1] - stoppedAt_[0];
    EXPECT_GE(waited, pause - 5) << "speed " << speed;
    EXPECT_LE(waited, pause + 60) << "speed " << speed;
    // Without this wait, the previous round's finish clip could still be playing when the next
    // round opens its first clip.
    QTest::qWait(300);  // let the finish clip play out
  }
}

// With 300 ms clips, command 2 at 100 ms lets "1" end, and for 1.2 s nothing else opens.
TEST_F(KeyStrokeReaderTest, PauseLetsTheClipFinishAndResumeReadsTheNextKey) {
  MakeClips({"1", "2", "3", "finish"}, 300);
  gstrKeysSeq = "123";
  PronounceKeyStrokesCommand(0, "");
  QTest::qWait(100);
  PronounceKeyStrokesCommand(2, "");
  QTest::qWait(1200);
  EXPECT_EQ(opened_, (std::vector<std::string>{"1"}));
  EXPECT_EQ(stoppedAt_.size(), 1u) << "the paused clip plays to its end";
  // Command 1 goes on with the next key, "2", within 150 ms.
  PronounceKeyStrokesCommand(1, "");
  QTest::qWait(150);
  EXPECT_EQ(opened_, (std::vector<std::string>{"1", "2"}));
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(opened_, (std::vector<std::string>{"1", "2", "3", "finish"}));
}

// Command 3 at 50 ms into a 200 ms clip ends the reading without "keys finished", and a new start
// reads from "1" again.
TEST_F(KeyStrokeReaderTest, StopLetsTheClipFinishAndTheNextReadingStartsAtTheFirstKey) {
  MakeClips({"1", "2", "finish"}, 200);
  gstrKeysSeq = "12";
  PronounceKeyStrokesCommand(0, "");
  QTest::qWait(50);
  PronounceKeyStrokesCommand(3, "");
  QTest::qWait(600);
  EXPECT_EQ(opened_, (std::vector<std::string>{"1"}));
  EXPECT_EQ(main_.Count("keys finished"), 0);
  PronounceKeyStrokesCommand(0, "");
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(opened_, (std::vector<std::string>{"1", "1", "2", "finish"}));
}

// The second clip is absent: an error is shown and then a notice, the reading still reports its
// end once, and the key index is back at 0.
TEST_F(KeyStrokeReaderTest, AMissingClipInterruptsTheReading) {
  MakeClips({"1", "finish"});
  gstrKeysSeq = "12";
  PronounceKeyStrokesCommand(0, "");
  ASSERT_TRUE(WaitForEnd());
  const std::string path = keys_.Path("2.wav").string();
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Error);
  EXPECT_EQ(messages_.shown[0].title, "File Not Found");
  EXPECT_EQ(messages_.shown[0].text, "Can't find the file (" + path +
                                         ") .\rPlease, reinstall the program to correct the "
                                         "problem.");
  EXPECT_EQ(messages_.shown[1].icon, MessageIcon::Information);
  EXPECT_EQ(messages_.shown[1].title, "Operation Failure");
  EXPECT_EQ(messages_.shown[1].text,
            "Reading Keys Sequence has been interrupted due to file error.");
  EXPECT_EQ(opened_, (std::vector<std::string>{"1"}));
  EXPECT_EQ(main_.Count("keys finished"), 1);
  EXPECT_TRUE(reader_->blnReadingHalted);
  EXPECT_EQ(reader_->intCurrentKeyNo, 0);
}

// A clip that is there but cannot be played (not a wave, a FIFO, a folder) stops the reading with
// a message naming it, at once: it is never handed to the device, where it would never end.
TEST_F(KeyStrokeReaderTest, AClipThatCannotBePlayedInterruptsTheReading) {
  // Each case reuses the same path, so the loop removes what the previous case left there before
  // making the next one.
  const std::string path = keys_.Path("2.wav").string();
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"text",
       [&] {
         // Ten bytes of text, too short to be a wave header.
         keys_.Write("2.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'});
       }},
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"folder", [&] { std::filesystem::create_directory(path); }},
  };
  MakeClips({"1", "finish"});
  gstrKeysSeq = "12";
  for (const auto& [name, make] : cases) {
    std::filesystem::remove(path);
    make();
    messages_.shown.clear();
    opened_.clear();
    main_.calls.clear();
    PronounceKeyStrokesCommand(0, "");
    ASSERT_TRUE(WaitForEnd()) << name;
    ASSERT_EQ(messages_.shown.size(), 2u) << name;
    EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Error) << name;
    EXPECT_EQ(messages_.shown[0].title, "File Error") << name;
    EXPECT_EQ(messages_.shown[0].text, FileUnplayableText(path)) << name;
    EXPECT_EQ(messages_.shown[1].text, kReadingInterruptedText) << name;
    EXPECT_EQ(opened_, (std::vector<std::string>{"1"})) << name;
  }
}

// "7." reads as "7l"; a missing finish clip brings only the not-found message and no interruption
// notice, and the end is still reported.
TEST_F(KeyStrokeReaderTest, AMissingFinishClipIsReportedAndTheReadingEndsAsUsual) {
  MakeClips({"7l"});
  gstrKeysSeq = "7.";
  PronounceKeyStrokesCommand(0, "");
  ASSERT_TRUE(WaitForEnd());
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, "File Not Found");
  EXPECT_NE(messages_.shown[0].text.find("/finish.wav) ."), std::string::npos);
  EXPECT_EQ(opened_, (std::vector<std::string>{"7l"}));
  EXPECT_EQ(main_.Count("keys finished"), 1);
}

}  // namespace
