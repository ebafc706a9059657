/*
 * These tests run tonvale-cli through RunCli with arguments and, where given, standard input, then
 * check its exit code, standard output and standard error. check prints each entry in normal form
 * followed by a space and ends with a newline. It exits 0 when the melody is valid and 1 when it
 * is not. A bad entry is reported as "selection" followed by its start offset and its length.
 * Usage errors and refused inputs exit 2.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "CliRunner.h"
#include "support/TempFolder.h"

namespace {

TEST(CheckCommand, PrintsTheNormalFormOfAValidMelody) {
  const CliResult result = RunCli({"check", "8C2 4.D1/16_ ,32#f3"});
  EXPECT_EQ(result.exitCode, 0);
  // Upper case becomes lower case, "/" and "," separate entries like spaces, and "_" is printed as
  // "-".
  EXPECT_EQ(result.out, "8c2 4.d1 16- 32#f3 \n");
  EXPECT_EQ(result.err, "");
}

TEST(CheckCommand, ReadsAllOfStandardInputAsIs) {
  // "\r\n" ends an entry just as "\n" does.
  const CliResult result = RunCli({"check"}, "8c2\r\n4d2\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "8c2 4d2 \n");

  // A CR alone joins its neighbours, so "4c\r1" is one entry.
  EXPECT_EQ(RunCli({"check"}, "4c\r1").out, "4c1 \n");
}

TEST(CheckCommand, ReportsABadEntryWithItsSelection) {
  const CliResult result = RunCli({"check", "4c1 16.c2 8"});
  EXPECT_EQ(result.exitCode, 1);
  // An invalid melody is still echoed on standard output.
  EXPECT_EQ(result.out, "4c1 16.c2 8 \n");
  // In "4c1 16.c2 8" the lone "8" starts at offset 10 and is 1 character long.
  EXPECT_EQ(result.err, "Correct The Highlighted Tone\nselection 10 1\n");
}

TEST(CheckCommand, ReportsTheLengthLimitWithoutSelection) {
  std::string strMelody;
  for (int i = 0; i < 51; ++i) strMelody += "4c1\n";
  const CliResult result = RunCli({"check"}, strMelody);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "Melody Length Exceeds\n50 Tones Limit\n");
  EXPECT_EQ(result.out.size(), 51u * 4);  // 51 entries with single spaces, then the newline
}

TEST(CheckCommand, AnEmptyMelodyIsInvalidAndSilent) {
  for (const char* text : {"", " / \r\n"}) {
    const CliResult result = RunCli({"check", text});
    EXPECT_EQ(result.exitCode, 1);
    // An empty melody exits 1 with only a newline and no message.
    EXPECT_EQ(result.out, "\n");
    EXPECT_EQ(result.err, "");
  }
}

TEST(KeysCommand, PrintsTheKeyPressesOfAValidMelody) {
  const CliResult result = RunCli({"keys"}, "4c1 4d1 8e1 2.f2 16- 8#g1 4a3 32b1");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "1 2 3 8 4. * 9 9 0 8 8 8 5 # * * 8 8 6 * * 9 7 * 8 8 8\n");
  EXPECT_EQ(result.err, "");

  const CliResult bad = RunCli({"keys", "8c2 x 4d2"});
  EXPECT_EQ(bad.exitCode, 1);
  // keys prints nothing on a bad melody. Offset 4 and length 1 locate the "x".
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, "Correct The Highlighted Tone\nselection 4 1\n");
}

TEST(MelodyCommands, RefuseMoreThanOneText) {
  for (const char* command : {"check", "keys"}) {
    const CliResult result = RunCli({command, "4c1", "4d1"});
    EXPECT_EQ(result.exitCode, 2) << command;
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(std::string("Usage: tonvale-cli ") + command + " [TEXT]"),
              std::string::npos);
  }
}

}  // namespace

// What a command reads is capped: a stream that never ends, or a folder, is refused with a
// message instead of being read for ever or until memory runs out.
TEST(CappedInput, OversizedMelodiesAndRtttlFilesAndFoldersAreRefused) {
  // 4 << 20 is 4,194,304 bytes, the 4 MB cap, so one more byte is refused.
  const CliResult check = RunCli({"check"}, std::string((4 << 20) + 1, '4'));
  EXPECT_EQ(check.exitCode, 2);
  EXPECT_EQ(check.err, "tonvale-cli: standard input holds more than 4 MB; nothing was read\n");

  const TempFolder temp("tonvale-capped");
  const std::string folder = temp.Path().string();
  const std::string file = folder + "/c.mcf";
  ASSERT_EQ(RunCli({"collection", "new", file}).exitCode, 0);
  // /dev/zero never ends and is refused because it is a device.
  const CliResult endless = RunCli({"collection", "import-rtttl", file, "/dev/zero"});
  EXPECT_EQ(endless.exitCode, 2);
  EXPECT_EQ(endless.err,
            "tonvale-cli: Cannot read /dev/zero: it is not a regular file (a FIFO, a device or a "
            "socket); pass it on standard input with -.\n");
  const CliResult fromFolder = RunCli({"collection", "import-rtttl", file, folder});
  EXPECT_EQ(fromFolder.exitCode, 2);
  EXPECT_EQ(fromFolder.err, "tonvale-cli: Cannot read " + folder + ": it is a folder.\n");
  // An empty list shows that neither refused import added a tune.
  EXPECT_EQ(RunCli({"collection", "list", file}).out, "");
}
