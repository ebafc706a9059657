/*
 * Tests MciInterpreter, which parses command text and keeps one device per alias, made by a
 * factory. Here ManualClockFactory makes ClockWaveDevices that all share a clock the test moves by
 * hand, so play time is set exactly. A reply is an empty string on success, a number or mode word
 * for status, or an mci_reply error text. The tests cover the transport commands, separate
 * aliases, errors that leave everything as it was, and the default factory.
 */
#include "preview/MciInterpreter.h"

#include <gtest/gtest.h>

#include "preview/ClockWaveDevice.h"
#include "preview/MciCommandParser.h"
#include "support/WaveFixture.h"

namespace {

using namespace std::chrono_literals;

// Makes silent devices on a clock the test moves by hand.
class ManualClockFactory : public IWaveDeviceFactory {
 public:
  // Each device lasts as long as the opened sound and reads the shared now, so one clock move
  // advances every device.
  std::unique_ptr<IWaveDevice> Create(WaveSound sound) override {
    ++created;
    return std::make_unique<ClockWaveDevice>(sound.DurationUs(), [this] { return now; });
  }
  ClockWaveDevice::Clock::time_point now{};
  int created = 0;
};

class MciInterpreterTest : public testing::Test {
 protected:
  std::string Open(const std::string& path, const std::string& alias) {
    return mci.Execute("open " + QuoteMciWord(path) + " type waveaudio alias " + alias);
  }

  wave_fixture::TempFolder folder;
  ManualClockFactory factory;
  MciInterpreter mci{&factory};
  // Members are initialized in declaration order, so the folder exists before these files are
  // written into it.
  std::string second = folder.Write("1 s.wav", wave_fixture::SilentWave(1000));
  std::string half = folder.Write("half (0.5 s).wav", wave_fixture::SilentWave(500));
};

TEST_F(MciInterpreterTest, CarriesOutTheTransportCommandsOfAnOpenDevice) {
  ASSERT_EQ(Open(second, "A"), "");
  EXPECT_EQ(mci.Execute("status A mode"), "stopped");
  // Length and position are given in milliseconds: 1000 for a one-second file, 300 after 300 ms of
  // play.
  EXPECT_EQ(mci.Execute("status A length"), "1000");
  EXPECT_EQ(mci.Execute("play A"), "");
  factory.now += 300ms;
  EXPECT_EQ(mci.Execute("status A mode"), "playing");
  EXPECT_EQ(mci.Execute("pause A"), "");
  EXPECT_EQ(mci.Execute("status A mode"), "paused");
  EXPECT_EQ(mci.Execute("status A position"), "300");
  EXPECT_EQ(mci.Execute("resume A"), "");
  EXPECT_EQ(mci.Execute("status A mode"), "playing");
  EXPECT_EQ(mci.Execute("stop A"), "");
  EXPECT_EQ(mci.Execute("seek A to start"), "");
  EXPECT_EQ(mci.Execute("status A position"), "0");
  EXPECT_EQ(mci.Execute("PLAY a"), "") << "keywords and aliases ignore case";
  factory.now += 1000ms;
  // From position 0, 1000 ms of play reaches the end of the one-second file.
  EXPECT_EQ(mci.Execute("status A mode"), "stopped") << "stopped once the last sample played";
  EXPECT_EQ(mci.Execute("seek A to end"), "");
  EXPECT_EQ(mci.Execute("close A"), "");
  EXPECT_EQ(mci.Execute("status A mode"), mci_reply::kNotOpen);
}

TEST_F(MciInterpreterTest, KeepsOneDevicePerAliasAndTheyPlayIndependently) {
  ASSERT_EQ(Open(second, "1AMovie"), "");
  ASSERT_EQ(Open(half, "2AMovie"), "");
  EXPECT_EQ(mci.OpenCount(), 2u);
  mci.Execute("play 1AMovie");
  mci.Execute("play 2AMovie");
  // After 600 ms the one-second file still plays, while the half-second one has ended.
  factory.now += 600ms;
  EXPECT_EQ(mci.Execute("status 1AMovie mode"), "playing");
  EXPECT_EQ(mci.Execute("status 2AMovie mode"), "stopped");
  // Aliases ignore case, so "1amovie" is the alias already in use.
  EXPECT_EQ(Open(half, "1amovie"), mci_reply::kAliasInUse);
  EXPECT_EQ(mci.Execute("status 1AMovie mode"), "playing") << "a refused open changes nothing";
  mci.Execute("close 2AMovie");
  EXPECT_EQ(mci.Execute("status 1AMovie mode"), "playing");
  EXPECT_EQ(mci.Execute("close all"), "");
  EXPECT_EQ(mci.OpenCount(), 0u);
}

TEST_F(MciInterpreterTest, FailingCommandsAnswerWithAnErrorAndChangeNothing) {
  ASSERT_EQ(Open(second, "A"), "");
  mci.Execute("play A");
  const std::string notWave = folder.Write("notes.txt", {'h', 'i', '\n'});
  struct Case {
    std::string command;
    std::string reply;
  };
  // Each case fails with the reply shown and must not touch device A, which is playing.
  const std::vector<Case> cases = {
      {"", mci_reply::kUnknownCommand},
      {"record A", mci_reply::kUnknownCommand},
      {"play", mci_reply::kBadArguments},
      {"play B", mci_reply::kNotOpen},
      {"close B", mci_reply::kNotOpen},
      {"status B mode", mci_reply::kNotOpen},
      {"status A volume", mci_reply::kBadArguments},
      {"seek A to middle", mci_reply::kBadArguments},
      {"seek A start", mci_reply::kBadArguments},
      {"play A now", mci_reply::kBadArguments},
      // The open command of a path that does not exist names no file at all.
      {"open  type waveaudio alias B", mci_reply::kMissingFile},
      {"open", mci_reply::kMissingFile},
      {"open " + QuoteMciWord(second) + " type cdaudio alias B", mci_reply::kBadType},
      {"open " + QuoteMciWord(second) + " alias", mci_reply::kBadArguments},
      {"open " + QuoteMciWord(second) + " shareable x alias B", mci_reply::kBadArguments},
      {"open " + QuoteMciWord(folder.Path("gone.wav").string()) + " alias B",
       "The file cannot be opened."},
      {"open " + QuoteMciWord(notWave) + " alias B", "The file is not a wave file."},
      {"open \"unclosed alias B", "A quoted name is not closed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(mci.Execute(c.command), c.reply);
  }
  // Refused opens, even those naming a real file, never reach the factory: it has made only A's
  // device.
  EXPECT_EQ(mci.OpenCount(), 1u);
  EXPECT_EQ(factory.created, 1);
  EXPECT_EQ(mci.Execute("status A mode"), "playing");
}

TEST_F(MciInterpreterTest, WithoutAnAliasTheFileNameIsTheAlias) {
  // With no alias, the quoted file name serves as the alias in later commands.
  ASSERT_EQ(mci.Execute("open " + QuoteMciWord(second)), "");
  EXPECT_EQ(mci.Execute("status " + QuoteMciWord(second) + " mode"), "stopped");
}

TEST(MciInterpreterDefaultTest, WithoutAFactoryDevicesAreSilentAndPacedByTheClock) {
  wave_fixture::TempFolder folder;
  const std::string path = folder.Write("short.wav", wave_fixture::SilentWave(100));
  // With no factory, the interpreter makes its own silent devices paced by the real clock.
  MciInterpreter mci;
  ASSERT_EQ(mci.Execute("open " + QuoteMciWord(path) + " alias A"), "");
  mci.Execute("play A");
  EXPECT_EQ(mci.Execute("status A mode"), "playing");
  EXPECT_EQ(mci.Execute("status A length"), "100");
}

}  // namespace
