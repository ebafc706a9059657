// AMovie against its state table, on silent clock-paced devices so that every run is the same
// whether or not a sound server is there.
#include "preview/qt/AMovie.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "preview/ClockWaveDevice.h"
#include "preview/MciRecorder.h"
#include "preview/qt/SoundServices.h"
#include "support/WaveFixture.h"

namespace {

using wave_fixture::TempFolder;
using Change = std::pair<int32_t, int32_t>;

// Each test gets a fresh AMovie whose StateChange pairs are appended to changes in emission order
// and whose OpenComplete signals are counted in opened.
class AMovieTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallSoundServices();
    // The factory is set before the AMovie is built, so every device opened through the default
    // interpreter during the test is a clock-paced silent one.
    DefaultMciInterpreter().SetFactory(&clockDevices);
    movie = std::make_unique<AMovie>();
    QObject::connect(movie.get(), &AMovie::StateChange,
                     [this](int32_t o, int32_t n) { changes.emplace_back(o, n); });
    QObject::connect(movie.get(), &AMovie::OpenComplete, [this] { ++opened; });
  }
  void TearDown() override {
    // The movie is destroyed first so that its own close runs before CloseAll clears whatever the
    // interpreter still holds.
    movie.reset();
    DefaultMciInterpreter().CloseAll();
  }

  std::string Wave(const std::string& name, int ms) {
    return folder.Write(name, wave_fixture::SilentWave(ms));
  }
  // Found by object name; findChild returns null if no child is named "tmrTimer", which every test
  // that calls it assumes is not the case.
  QTimer* PollTimer() const { return movie->findChild<QTimer*>("tmrTimer"); }
  // Waits until a change to 0 arrives, at most timeoutMs.
  bool WaitForStop(int timeoutMs) {
    // qWaitFor keeps the event loop running, so timer polls and the StateChange they emit happen
    // during the wait; it returns false on timeout.
    return QTest::qWaitFor([this] { return !changes.empty() && changes.back().second == 0; },
                           timeoutMs);
  }
  std::string Mode() { return MciStatusMode(movie->Alias()).c_str(); }

  ClockWaveDeviceFactory clockDevices;
  TempFolder folder;
  std::unique_ptr<AMovie> movie;
  std::vector<Change> changes;
  int opened = 0;
};

// Aliases are pasted into blank-separated command strings such as "seek <alias> to start", so one
// with a space would split into two words.
TEST_F(AMovieTest, AliasesAreDistinctAndWithoutBlanks) {
  AMovie other;
  EXPECT_NE(movie->Alias(), other.Alias());
  for (const AMovie* m : {movie.get(), &other}) {
    EXPECT_EQ(m->Alias().find(' '), std::string::npos);
    EXPECT_TRUE(m->Alias().ends_with("AMovie"));
  }
  // A fresh control has a 100 ms poll interval and does not poll until Run.
  EXPECT_EQ(PollTimer()->interval(), 100);
  EXPECT_FALSE(PollTimer()->isActive());
}

TEST_F(AMovieTest, SettingFileNameClosesOpensThenRaisesOpenComplete) {
  const std::string path = Wave("a b (1).wav", 200);
  MciRecorder recorder(DefaultMciInterpreter());
  std::vector<std::string> commandsAtEvent;
  // The command log is copied at the moment OpenComplete fires, which proves that both the close
  // and the open came before the event.
  QObject::connect(movie.get(), &AMovie::OpenComplete,
                   [&] { commandsAtEvent = recorder.Commands(); });
  movie->SetFileName(path);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(movie->FileName(), path);
  const std::string& alias = movie->Alias();
  // The path is quoted in the open command, so the blanks and parentheses in "a b (1).wav" stay
  // one argument.
  ASSERT_EQ(commandsAtEvent.size(), 2u);
  EXPECT_EQ(commandsAtEvent[0], "close " + alias);
  EXPECT_EQ(commandsAtEvent[1], "open \"" + path + "\" type waveaudio alias " + alias);
  // Log entries are (command, reply) pairs, and an empty reply means success.
  EXPECT_EQ(recorder.log[1].second, "") << "the open succeeded";
  EXPECT_EQ(Mode(), "stopped");

  recorder.log.clear();
  // An empty name issues only a close: there is no open, no OpenComplete and no state change.
  movie->SetFileName("");
  EXPECT_EQ(recorder.Commands(), std::vector<std::string>{"close " + alias});
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(movie->State(), 0) << "the file name leaves the state alone";
}

TEST_F(AMovieTest, PlayingToTheEndRaisesOneToZeroAtTheFirstPollAfterTheEndAndRewinds) {
  movie->SetFileName(Wave("short.wav", 250));
  MciRecorder recorder(DefaultMciInterpreter());
  movie->Run();
  // The (0, 1) change is emitted inside Run itself, not at a later poll.
  EXPECT_EQ(changes, (std::vector<Change>{{0, 1}}));
  EXPECT_EQ(movie->State(), 1);
  EXPECT_TRUE(PollTimer()->isActive());
  EXPECT_EQ(Mode(), "playing");

  ASSERT_TRUE(WaitForStop(3000));
  EXPECT_EQ(changes, (std::vector<Change>{{0, 1}, {1, 0}}));
  EXPECT_EQ(movie->State(), 0);
  EXPECT_EQ(movie->OldState(), 1);
  EXPECT_FALSE(PollTimer()->isActive());
  // The first status reply of "stopped" ended it: every earlier poll saw the device playing,
  // and the rewind came right after.
  std::vector<std::pair<std::string, std::string>> polls;
  // Only the status queries sent by the poll timer are kept from the log.
  for (const auto& entry : recorder.log) {
    if (entry.first.starts_with("status ")) polls.push_back(entry);
  }
  // There are at least two polls: one or more that saw playing, and the last one, which saw
  // stopped.
  ASSERT_GE(polls.size(), 2u);
  for (size_t i = 0; i + 1 < polls.size(); ++i) EXPECT_TRUE(polls[i].second.starts_with("playing"));
  EXPECT_TRUE(polls.back().second.starts_with("stopped"));
  const std::string last = recorder.Commands().back();
  EXPECT_EQ(last, "seek " + movie->Alias() + " to start");

  // Rewound: playing again plays the whole file once more.
  changes.clear();
  movie->Run();
  // After the end, OldState stays 1, so this Run reports (1, 1) rather than (0, 1).
  EXPECT_EQ(changes, (std::vector<Change>{{1, 1}})) << "the old state is the recorded one";
  ASSERT_TRUE(WaitForStop(3000));
}

// Pause moves State to 2 and OldState to 1 without emitting; the next Run then emits (OldState,
// 1), here (1, 1).
TEST_F(AMovieTest, PauseRaisesNothingAndRunAfterItRaisesOneToOne) {
  movie->SetFileName(Wave("long.wav", 3000));
  movie->Run();
  changes.clear();
  movie->Pause();
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(movie->State(), 2);
  EXPECT_EQ(movie->OldState(), 1);
  EXPECT_TRUE(PollTimer()->isActive()) << "the pause keeps the timer as it was";
  EXPECT_EQ(Mode(), "paused");
  // 250 ms covers about two polls at the 100 ms interval.
  QTest::qWait(250);
  EXPECT_TRUE(changes.empty()) << "polls of a paused device change nothing";
  movie->Run();
  EXPECT_EQ(changes, (std::vector<Change>{{1, 1}}));
  EXPECT_EQ(Mode(), "playing");
}

TEST_F(AMovieTest, StopPlaybackStopsRewindsAndASecondStopDoesNothing) {
  movie->SetFileName(Wave("long.wav", 3000));
  movie->Run();
  // After 150 ms the 3000 ms file is partway through, so the stop interrupts real playback.
  QTest::qWait(150);
  MciRecorder recorder(DefaultMciInterpreter());
  changes.clear();
  movie->StopPlayback();
  // StopPlayback emits (1, 0) itself instead of waiting for the next poll.
  EXPECT_EQ(changes, (std::vector<Change>{{1, 0}}));
  EXPECT_FALSE(PollTimer()->isActive());
  const std::string& alias = movie->Alias();
  EXPECT_EQ(recorder.Commands(),
            (std::vector<std::string>{"stop " + alias, "seek " + alias + " to start"}));
  // Only the first seven characters are compared, so any text after the mode word is allowed.
  EXPECT_EQ(MciStatusMode(alias).substr(0, 7), "stopped");

  recorder.log.clear();
  changes.clear();
  // When the state is already 0, a second stop sends no command and emits nothing.
  movie->StopPlayback();
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(recorder.log.empty());
}

TEST_F(AMovieTest, StopFromPausedReportsTwoToZero) {
  movie->SetFileName(Wave("long.wav", 3000));
  movie->Run();
  movie->Pause();
  changes.clear();
  movie->StopPlayback();
  EXPECT_EQ(changes, (std::vector<Change>{{2, 0}}));
}

// A pause from stopped records OldState 0, so the following Run reports (0, 1).
TEST_F(AMovieTest, PauseFromStoppedThenRunReportsZeroToOne) {
  movie->SetFileName(Wave("long.wav", 3000));
  movie->Pause();
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(movie->OldState(), 0);
  movie->Run();
  EXPECT_EQ(changes, (std::vector<Change>{{0, 1}}));
}

// SetFileName resets OldState to 0 but leaves State at 2 and the timer running, so the next Run
// reports (0, 1) even though the control was paused.
TEST_F(AMovieTest, OpeningANewFileResetsTheOldStateButKeepsStateAndTimer) {
  movie->SetFileName(Wave("long.wav", 3000));
  movie->Run();
  movie->Pause();  // old state 1, state 2
  movie->SetFileName(Wave("other.wav", 3000));
  EXPECT_EQ(movie->OldState(), 0);
  EXPECT_EQ(movie->State(), 2);
  EXPECT_TRUE(PollTimer()->isActive());
  changes.clear();
  movie->Run();
  EXPECT_EQ(changes, (std::vector<Change>{{0, 1}}));
}

// A file that cannot be opened: the open fails quietly, later commands fail quietly, and Run
// leaves the control playing and polling, until StopPlayback brings it back to 0.
TEST_F(AMovieTest, AFileThatCannotBeOpenedLeavesTheControlPollingUntilStopped) {
  // create is false only for the file that is never written, so its path points at nothing.
  struct Case {
    std::string name;
    std::vector<uint8_t> bytes;
    bool create;
  };
  std::vector<uint8_t> truncated = wave_fixture::SilentWave(500);
  // This keeps the first half of a valid wave's bytes.
  truncated.resize(truncated.size() / 2);
  const std::vector<Case> cases = {
      {"missing.wav", {}, false},
      {"truncated.wav", truncated, true},
      {"text.wav", std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o', '\n'}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path =
        c.create ? folder.Write(c.name, c.bytes) : folder.Path(c.name).string();
    MciRecorder recorder(DefaultMciInterpreter());
    // The same movie is reused across the cases, so the counters are reset for each one.
    changes.clear();
    opened = 0;
    movie->SetFileName(path);
    EXPECT_EQ(opened, 1) << "the event comes after the open, even a failed one";
    // Only two commands are logged, close and then open, and the open's reply is a non-empty error
    // text.
    ASSERT_EQ(recorder.log.size(), 2u);
    EXPECT_FALSE(recorder.log[1].second.empty()) << "the failed open answers with an error text";
    movie->Run();
    EXPECT_EQ(changes, (std::vector<Change>{{0, 1}}));
    // 350 ms lets about three polls pass, and none of them adds a change.
    QTest::qWait(350);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(movie->State(), 1);
    EXPECT_TRUE(PollTimer()->isActive());
    movie->Pause();
    // Pausing first makes the final change (2, 0) and leaves the control at 0 for the next case.
    movie->StopPlayback();
    EXPECT_EQ(changes.back(), (Change{2, 0}));
    EXPECT_FALSE(PollTimer()->isActive());
  }
}

// Both controls share the default interpreter under different aliases.
TEST_F(AMovieTest, TwoControlsPlayAtTheSameTimeAndEndIndependently) {
  AMovie other;
  std::vector<Change> otherChanges;
  QObject::connect(&other, &AMovie::StateChange,
                   [&](int32_t o, int32_t n) { otherChanges.emplace_back(o, n); });
  movie->SetFileName(Wave("short.wav", 200));
  other.SetFileName(Wave("long.wav", 3000));
  movie->Run();
  other.Run();
  EXPECT_EQ(MciStatusMode(other.Alias()).substr(0, 7), "playing");
  EXPECT_EQ(Mode(), "playing");
  ASSERT_TRUE(WaitForStop(3000));
  // When the short file ends, the long one has recorded only its own start.
  EXPECT_EQ(otherChanges, (std::vector<Change>{{0, 1}}));
  EXPECT_EQ(MciStatusMode(other.Alias()).substr(0, 7), "playing");
  other.StopPlayback();
  EXPECT_EQ(otherChanges.back(), (Change{1, 0}));
}

// A host may open and play the next file from inside the handler of the end of the last one,
// as the key-stroke reader does.
TEST_F(AMovieTest, AHandlerCanPlayTheNextFileFromInsideTheEndEvent) {
  const std::vector<std::string> files = {Wave("one.wav", 120), Wave("two.wav", 120),
                                          Wave("three.wav", 120)};
  size_t next = 1;
  // This handler is connected after the fixture's, and Qt calls slots in connection order, so
  // changes already holds the (1, 0) pair before the next file is opened and run from inside the
  // signal.
  QObject::connect(movie.get(), &AMovie::StateChange, [&](int32_t, int32_t n) {
    if (n != 0 || next >= files.size()) return;
    movie->SetFileName(files[next++]);
    movie->Run();
  });
  movie->SetFileName(files[0]);
  movie->Run();
  // Six changes are expected: a start and an end for each of the three files.
  ASSERT_TRUE(QTest::qWaitFor([&] { return changes.size() == 6; }, 5000));
  EXPECT_EQ(changes, (std::vector<Change>{{0, 1}, {1, 0}, {0, 1}, {1, 0}, {0, 1}, {1, 0}}));
  // After the third end there is no file left, so the handler does nothing and the timer stays
  // stopped.
  EXPECT_FALSE(PollTimer()->isActive());
}

TEST_F(AMovieTest, DestroyingTheControlClosesItsDevice) {
  movie->SetFileName(Wave("long.wav", 3000));
  movie->Run();
  const std::string alias = movie->Alias();
  const size_t open = DefaultMciInterpreter().OpenCount();
  movie.reset();
  // Destroying the control closes exactly one device.
  EXPECT_EQ(DefaultMciInterpreter().OpenCount(), open - 1);
  // The closed alias no longer answers a status query with stopped.
  EXPECT_FALSE(MciStatusMode(alias).starts_with("stopped"));
}

}  // namespace
