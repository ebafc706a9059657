/*
 * Runs the command-line program on RTTTL text in both directions and checks its standard output,
 * standard error and exit code. Import turns RTTTL into a melody line and a tempo line, and
 * reports any tempo rounding on standard error. Export turns a melody into one RTTTL line. The
 * last test lists every example collection, exports it to RTTTL, imports each line back, and
 * expects the listed melody and tempo.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "CliRunner.h"

namespace {

TEST(RtttlCommands, ImportPrintsMelodyAndTempoAndReportsChanges) {
  // With no argument, the RTTTL comes from standard input. The header's d=4 gives the rest p the
  // length 4, and RTTTL octave 5 comes out as melody octave 1.
  const CliResult result = RunCli({"rtttl-import"}, "Tune:d=4,o=5,b=130:8g#,8e,p\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "8#g1 8e1 4-\n125\n");
  EXPECT_EQ(result.err, "Tempo 130 became 125, the nearest tempo available.\n");

  const CliResult bad = RunCli({"rtttl-import", "Tune:d=4:8x"});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.out, "");
  // Counted from 1, the x is the eleventh character of the argument.
  EXPECT_NE(bad.err.find("position 11"), std::string::npos) << bad.err;
}

TEST(RtttlCommands, ExportChecksTheMelodyAndTakesNameAndTempo) {
  const CliResult result =
      RunCli({"rtttl-export", "--name", "Hi", "--tempo", "140", "8#C2 4.d1/16_"});
  EXPECT_EQ(result.exitCode, 0);
  // Melody octave 2 becomes RTTTL octave 6. The d. note leaves out duration 4 and octave 5 because
  // they match the header's defaults.
  EXPECT_EQ(result.out, "Hi:d=4,o=5,b=140:8c#6,d.,16p\n");

  EXPECT_EQ(RunCli({"rtttl-export", "4c1"}).out, "Tonvale:d=4,o=5,b=100:c\n");

  const CliResult invalid = RunCli({"rtttl-export", "8#c2 x"});
  EXPECT_EQ(invalid.exitCode, 1);
  // The x starts at index 5 of the melody and is one character long.
  EXPECT_EQ(invalid.err, "Correct The Highlighted Tone\nselection 5 1\n");

  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"rtttl-export", "--tempo", "0", "4c1"},
                                             {"rtttl-export", "--tempo", "256", "4c1"},
                                             {"rtttl-export", "4c1", "--name"},
                                             {"rtttl-export", "4c1", "4d1"}}) {
    // Tempos out of range, an option without its value and a melody split over two arguments are
    // all usage errors with code 2.
    EXPECT_EQ(RunCli(args).exitCode, 2) << args[1] << ' ' << args.back();
  }
}

}  // namespace

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Every melody of the example collections survives export to RTTTL and import back.
TEST(RtttlCommands, ExampleCollectionsRoundTrip) {
  const std::filesystem::path folder = std::filesystem::path(TONVALE_BIN_DIR) / "melodies";
  int melodies = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".mcf") continue;
    const CliResult listed = RunCli({"collection", "list", file.path().string()});
    const CliResult exported = RunCli({"collection", "export-rtttl", file.path().string()});
    ASSERT_EQ(listed.exitCode, 0) << file.path() << listed.err;
    ASSERT_EQ(exported.exitCode, 0) << file.path() << exported.err;
    const std::vector<std::string> rows = Lines(listed.out);
    const std::vector<std::string> tunes = Lines(exported.out);
    ASSERT_EQ(rows.size(), tunes.size()) << file.path();
    for (size_t i = 0; i < rows.size(); ++i) {
      // A row is N, NAME, TEMPO and MELODY separated by tabs.
      const size_t tempoAt = rows[i].find('\t', rows[i].find('\t') + 1) + 1;
      const size_t melodyAt = rows[i].find('\t', tempoAt) + 1;
      // For the row 1\tX\t100\t4c1, tempoAt is 4 and melodyAt is 8, so tempo is the three
      // characters 100 and the melody starts at 4c1.
      const std::string tempo = rows[i].substr(tempoAt, melodyAt - 1 - tempoAt);
      const CliResult back = RunCli({"rtttl-import", tunes[i]});
      EXPECT_EQ(back.exitCode, 0) << tunes[i] << back.err;
      EXPECT_EQ(back.out, rows[i].substr(melodyAt) + "\n" + tempo + "\n") << tunes[i];
      ++melodies;
    }
  }
  EXPECT_GT(melodies, 0) << "no example melodies in " << folder;
}

}  // namespace
