/*
 * Tests the helpers that build media command strings and send them through gMciCommandTarget.
 * MciRecorder points that target at an MciInterpreter and logs each command with its reply. The
 * globals strMciCommand and strMciReturn keep the last command sent and its padded reply. The
 * tests cover each command's text, reply padding and cutting, path quoting, and a file name that
 * looks like command words.
 */
#include "preview/MciCommands.h"

#include <gtest/gtest.h>

#include "preview/MciRecorder.h"
#include "preview/ShortPath.h"
#include "support/WaveFixture.h"

namespace {

// Answers every command with a fixed reply.
class FixedReply : public IMciCommandTarget {
 public:
  explicit FixedReply(std::string reply) : reply_(std::move(reply)) {}
  std::string Execute(const std::string&) override { return reply_; }

 private:
  std::string reply_;
};

TEST(MciCommandsTest, EachOperationSendsItsCommandString) {
  wave_fixture::TempFolder folder;
  const std::string path = folder.Write("my tune (2).wav", wave_fixture::SilentWave(100));
  MciInterpreter device;
  MciRecorder recorder(device);
  MciOpen(path, "7AMovie");
  MciPlay("7AMovie");
  MciPause("7AMovie");
  MciStatusMode("7AMovie");
  // MciStop sends "stop" and then "seek ... to start". That is why two seek commands appear below:
  // one from MciStop and one from MciSeekToStart.
  MciStop("7AMovie");
  MciSeekToStart("7AMovie");
  MciClose("7AMovie");
  EXPECT_EQ(recorder.Commands(), (std::vector<std::string>{
                                     "open \"" + path + "\" type waveaudio alias 7AMovie",
                                     "play 7AMovie",
                                     "pause 7AMovie",
                                     "status 7AMovie mode",
                                     "stop 7AMovie",
                                     "seek 7AMovie to start",
                                     "seek 7AMovie to start",
                                     "close 7AMovie",
                                 }));
  // Only status commands get a text reply; every other command here answers with an empty string.
  for (const auto& [command, reply] : recorder.log) {
    if (!command.starts_with("status")) {
      EXPECT_EQ(reply, "") << command;
    }
  }
  EXPECT_EQ(strMciCommand, "close 7AMovie");
}

TEST(MciCommandsTest, RepliesArePaddedWithNulsTo255Characters) {
  wave_fixture::TempFolder folder;
  const std::string path = folder.Write("a.wav", wave_fixture::SilentWave(100));
  MciInterpreter device;
  MciRecorder recorder(device);
  MciOpen(path, "A");
  const std::string reply = MciStatusMode("A");
  // The reply is "stopped" followed by NULs up to 255 characters.
  ASSERT_EQ(reply.size(), 255u);
  EXPECT_EQ(reply.substr(0, 7), "stopped");
  EXPECT_EQ(reply.find_first_not_of('\0', 7), std::string::npos);
  EXPECT_EQ(strMciReturn, reply);
  MciClose("A");
  // After close, the alias answers with the interpreter's error text, which begins "The dev".
  EXPECT_EQ(MciStatusMode("A").substr(0, 7), "The dev") << "a closed alias answers an error";
}

TEST(MciCommandsTest, ALongReplyIsCutToTheBuffer) {
  // 400 characters are cut to 254, and the 255th is a NUL.
  FixedReply longReply(std::string(400, 'x'));
  // The global target is saved and put back, so later tests send to whatever was there before.
  IMciCommandTarget* previous = gMciCommandTarget;
  gMciCommandTarget = &longReply;
  strMciCommand = "status A mode";
  const std::string reply = SendMciCommand();
  gMciCommandTarget = previous;
  EXPECT_EQ(reply, std::string(254, 'x') + '\0');
}

TEST(MciCommandsTest, GetShortPathQuotesExistingPathsAndGivesNothingForMissingOnes) {
  wave_fixture::TempFolder folder;
  const std::string plain = folder.Write("plain.wav", {});
  const std::string odd = folder.Write("say \"hi\" \\ (1).wav", {});
  // A path that exists comes back inside quotes; in the odd name, quotes and backslashes are
  // escaped.
  EXPECT_EQ(GetShortPath(plain), "\"" + plain + "\"");
  const std::string oddQuoted = GetShortPath(odd);
  EXPECT_EQ(oddQuoted.front(), '"');
  EXPECT_EQ(oddQuoted.back(), '"');
  EXPECT_NE(oddQuoted.find(R"(say \"hi\" \\ (1).wav)"), std::string::npos) << oddQuoted;
  // A missing path and an empty path both give an empty string.
  EXPECT_EQ(GetShortPath(folder.Path("missing.wav").string()), "");
  EXPECT_EQ(GetShortPath(""), "");
}

// A file whose name looks like more command words still opens under the caller's alias.
TEST(MciCommandsTest, AFileNameCannotChangeTheOpenCommand) {
  wave_fixture::TempFolder folder;
  const std::string path =
      folder.Write("x\" alias Other type waveaudio \"y.wav", wave_fixture::SilentWave(100));
  MciInterpreter device;
  MciRecorder recorder(device);
  MciOpen(path, "Mine");
  EXPECT_EQ(recorder.log.at(0).second, "");
  EXPECT_EQ(MciStatusMode("Mine").substr(0, 7), "stopped");
  // Exactly one device is open, under the caller's alias "Mine".
  EXPECT_EQ(device.OpenCount(), 1u);
}

TEST(MciCommandsTest, OpeningAMissingFileFailsQuietly) {
  wave_fixture::TempFolder folder;
  MciInterpreter device;
  MciRecorder recorder(device);
  MciOpen(folder.Path("missing file.wav").string(), "A");
  // GetShortPath gives nothing for a missing file, so the command has two spaces and no name. The
  // interpreter answers with an error, and later commands on the alias fail.
  EXPECT_EQ(recorder.log.at(0).first, "open  type waveaudio alias A");
  EXPECT_FALSE(recorder.log.at(0).second.empty());
  MciPlay("A");
  MciStop("A");
  EXPECT_FALSE(MciStatusMode("A").starts_with("stopped"));
  EXPECT_EQ(device.OpenCount(), 0u);
}

}  // namespace
