/*
 * Drives the program's MIDI and OTT commands as a user would, with every file kept in a temporary
 * folder for each test. Export writes to a named file, or to standard output with -o -. Import
 * reads a file, or standard input for -, and prints the melody and the tempo on two lines. The
 * tests cover the round trip, tempo rounding reported on standard error, choosing a MIDI track,
 * and the exit code and message for each bad file, path or argument.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "CliRunner.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class TuneFileCommands : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  // Reads the whole file in binary, so the exported bytes can be compared exactly with what
  // standard output carried.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  // temp_ must stay declared before folder_, because members are built in declaration order and
  // folder_ is taken from temp_.
  TempFolder temp_{"tonvale-tune-cli"};
  fs::path folder_ = temp_.Path();
};

TEST_F(TuneFileCommands, ExportAndImportBackBothFormats) {
  for (const std::string format : {"midi", "ott"}) {
    // The extension is the format's own word, so the files are tune.midi and tune.ott.
    const std::string file = Path("tune." + format);
    const CliResult exported = RunCli(
        {format + "-export", "--name", "Hi", "--tempo", "140", "-o", file, "8#C2 4.d1/16_ 4-"});
    ASSERT_EQ(exported.exitCode, 0) << format << exported.err;
    EXPECT_EQ(exported.out, "") << format;
    EXPECT_EQ(exported.err, "") << format;

    const CliResult imported = RunCli({format + "-import", file});
    EXPECT_EQ(imported.exitCode, 0) << format << imported.err;
    // The melody comes back in lowercase with _ written as -, and tempo 140 survives both formats
    // unchanged.
    EXPECT_EQ(imported.out, "8#c2 4.d1 16- 4-\n140\n") << format;
    EXPECT_EQ(imported.err, "") << format;

    // "-o -" writes the same bytes to standard output; "-" reads standard input.
    const CliResult piped = RunCli(
        {format + "-export", "--name", "Hi", "--tempo", "140", "-o", "-", "8#c2 4.d1 16- 4-"});
    EXPECT_EQ(piped.out, Read(file)) << format;
    EXPECT_EQ(RunCli({format + "-import", "-"}, piped.out).out, imported.out) << format;
  }
}

TEST_F(TuneFileCommands, ReportChangesOnStandardError) {
  // OTT export rounds 130 to 125 itself and says so. The MIDI export below is not checked, and its
  // rounding is reported only when the file is read back.
  const CliResult ott = RunCli({"ott-export", "--tempo", "130", "-o", Path("t.ott"), "4c1"});
  EXPECT_EQ(ott.exitCode, 0);
  EXPECT_EQ(ott.err, "Tempo 130 became 125, the nearest tempo of the format.\n");

  RunCli({"midi-export", "--tempo", "130", "-o", Path("t.mid"), "4c1"});
  const CliResult midi = RunCli({"midi-import", Path("t.mid")});
  EXPECT_EQ(midi.exitCode, 0);
  EXPECT_EQ(midi.out, "4c1\n125\n");
  EXPECT_EQ(midi.err, "Tempo 130 became 125, the nearest tempo available.\n");
}

TEST_F(TuneFileCommands, ReadsTheTrackAskedFor) {
  // Format 1: a tempo track, then two tracks of one note each (c1, then g1 an eighth long).
  const std::string file = Path("two.mid");
  const std::string bytes =
      std::string("MThd\0\0\0\6\0\1\0\3\0\x60", 14) +
      std::string("MTrk\0\0\0\x0B\0\xFF\x51\3\x09\x27\xC0\0\xFF\x2F\0", 19) +
      std::string("MTrk\0\0\0\x0C\0\x90\x48\x64\x60\x80\x48\0\0\xFF\x2F\0", 20) +
      std::string("MTrk\0\0\0\x0C\0\x90\x4F\x64\x30\x80\x4F\0\0\xFF\x2F\0", 20);
  std::ofstream(file, std::ios::binary) << bytes;
  // Without --track, the track lying highest.
  const CliResult first = RunCli({"midi-import", file});
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, "8g1\n100\n");
  EXPECT_EQ(first.err, "Track 3 was read, the one most like a tune; track 2 also holds notes.\n");
  // Tracks are counted from 1, so track 1 is the tempo track, which holds no notes and gives exit
  // code 1 below.
  const CliResult second = RunCli({"midi-import", "--track", "2", file});
  EXPECT_EQ(second.out, "4c1\n100\n");
  EXPECT_EQ(second.err, "Track 2 was read; track 3 also holds notes.\n");
  const CliResult empty = RunCli({"midi-import", "--track", "1", file});
  EXPECT_EQ(empty.exitCode, 1);
  EXPECT_EQ(empty.err, "Track 1 holds no notes.\n");
}

// Exit code 1 marks content that is not a valid file or melody. Code 2 marks a bad argument, or an
// input that is not a regular file within the size limit. Code 3 marks a file that cannot be found
// or written.
TEST_F(TuneFileCommands, ExitCodesForBadFilesMelodiesAndArguments) {
  std::ofstream(Path("text.mid")) << "not a MIDI file";
  std::ofstream(Path("text.ott")) << "\x02\x4A\x3A";
  // One byte over 4 MB, which both importers refuse before parsing it as MIDI or OTT.
  std::ofstream(Path("big.mid")) << std::string(4 * 1024 * 1024 + 1, 'x');
  // A FIFO with no writer would block a plain open for reading, so its case checks that the path
  // is refused without waiting.
  ASSERT_EQ(::mkfifo(Path("nobody-writes.ott").c_str(), 0600), 0);
  const struct {
    std::vector<std::string> args;
    int exitCode;
    const char* words;
  } cases[] = {
      {{"midi-import", Path("text.mid")}, 1, "Not a valid MIDI file: at byte 0"},
      {{"ott-import", Path("text.ott")}, 1, "Not a valid Smart Messaging ringing tone"},
      {{"midi-import", Path("missing.mid")}, 3, "no such file or folder"},
      {{"ott-import", folder_.string()}, 2, "it is a folder"},
      {{"midi-import", Path("big.mid")}, 2, "larger than 4 MB"},
      {{"ott-import", Path("big.mid")}, 2, "larger than 4 MB"},
      {{"midi-import", "/dev/zero"}, 2, "not a regular file"},  // a file that never ends
      {{"ott-import", Path("nobody-writes.ott")}, 2, "not a regular file"},  // never waited on
      {{"midi-import"}, 2, "no FILE"},
      {{"midi-import", "--track", "0", Path("text.mid")}, 2, "the track must be"},
      {{"midi-import", "--track", "x", Path("text.mid")}, 2, "the track must be"},
      {{"ott-import", "a", "b"}, 2, "one FILE"},
      {{"midi-export", "4c1"}, 2, "no output file"},
      {{"ott-export", "--tempo", "0", "-o", "-", "4c1"}, 2, "from 1 to 255"},
      {{"ott-export", "-o", "-", "4c1 x"}, 1, "Correct The Highlighted Tone\nselection 4 1"},
      {{"midi-export", "-o", Path("no/such/folder.mid"), "4c1"}, 3, "could not write in"},
  };
  // The expected words need only appear somewhere in standard error; they need not be the whole
  // message.
  for (const auto& c : cases) {
    const CliResult result = RunCli(c.args);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.args[0] << ' ' << c.args.back();
    EXPECT_NE(result.err.find(c.words), std::string::npos)
        << c.args[0] << ' ' << c.args.back() << ": " << result.err;
  }
}

}  // namespace
