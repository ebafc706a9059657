// The tune file cases of tests/notation/tunes: each folder holds an input file and what reading
// it must give (see the README there). One test over every folder, and each tune that reads
// written back in its format and read again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "notation/Rtttl.h"
#include "notation/TuneFormats.h"

namespace {

namespace fs = std::filesystem;

// One case's expectations, filled from expected.txt. A set error marks a case that must fail to
// read.
struct ExpectedTune {
  std::string name;
  std::string melody;
  int tempo = 0;
  std::vector<std::string> report;
  std::string error;  // words of the error; empty for a tune that reads
};

std::string ReadAll(const fs::path& path) {
  // Binary mode passes MIDI bytes and line endings through unchanged, so format detection sees the
  // file exactly as stored.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

ExpectedTune ReadExpected(const fs::path& path) {
  ExpectedTune expected;
  std::istringstream lines(ReadAll(path));
  std::string line;
  while (std::getline(lines, line)) {
    // Only the first ": " splits a line, so a value may itself contain ": ". Lines without it are
    // skipped.
    const auto colon = line.find(": ");
    if (colon == std::string::npos) continue;
    const std::string key = line.substr(0, colon);
    const std::string value = line.substr(colon + 2);
    if (key == "name") expected.name = value;
    if (key == "melody") expected.melody = value;
    // std::stoi throws on a tempo that is not a number, which fails the test instead of silently
    // reading 0.
    if (key == "tempo") expected.tempo = std::stoi(value);
    // report may repeat, and its lines are kept in file order because the test compares the whole
    // vector.
    if (key == "report") expected.report.push_back(value);
    if (key == "error") expected.error = value;
  }
  return expected;
}

// The case's input file and the format its extension names.
bool FindInput(const fs::path& folder, fs::path& input, TuneFormat& format) {
  const struct {
    const char* name;
    TuneFormat format;
  } inputs[] = {{"input.rtttl", TuneFormat::Rtttl},
                {"input.mid", TuneFormat::Midi},
                {"input.ott", TuneFormat::Ott}};
  // The candidates are tried in the listed order, so if a folder held several inputs the RTTTL one
  // would be used.
  for (const auto& candidate : inputs) {
    if (fs::exists(folder / candidate.name)) {
      input = folder / candidate.name;
      format = candidate.format;
      return true;
    }
  }
  return false;
}

std::vector<fs::path> CaseFolders() {
  std::vector<fs::path> folders;
  // A missing tunes folder makes directory_iterator throw. Plain files at the top level are
  // skipped.
  for (const auto& entry : fs::directory_iterator(TONVALE_SOURCE_DIR "/tests/notation/tunes")) {
    if (entry.is_directory()) folders.push_back(entry.path());
  }
  // directory_iterator gives no set order, so sorting keeps case order and failure output the same
  // on every run.
  std::sort(folders.begin(), folders.end());
  return folders;
}

}  // namespace

TEST(TuneFiles, EveryCaseReadsAsExpectedAndComesBackFromItsFormat) {
  const std::vector<fs::path> folders = CaseFolders();
  ASSERT_FALSE(folders.empty());
  for (const fs::path& folder : folders) {
    SCOPED_TRACE(folder.filename().string());
    fs::path input;
    // The initial value only gives the variable a defined state; FindInput sets it whenever it
    // returns true.
    TuneFormat format = TuneFormat::Rtttl;
    ASSERT_TRUE(FindInput(folder, input, format)) << "no input file";
    const ExpectedTune expected = ReadExpected(folder / "expected.txt");
    const std::string bytes = ReadAll(input);
    // The format is detected from the bytes alone, and it must match the one the file's name
    // implies.
    EXPECT_EQ(DetectTuneFormat(bytes), format) << "told apart by content";

    const TuneImport tune = ImportTune(bytes);
    if (!expected.error.empty()) {
      EXPECT_FALSE(tune.ok);
      EXPECT_NE(tune.error.find(expected.error), std::string::npos) << tune.error;
      // Cases meant to fail are not written back, since there is no tune to write.
      continue;
    }
    ASSERT_TRUE(tune.ok) << tune.error;
    EXPECT_EQ(tune.name, expected.name);
    EXPECT_EQ(tune.melody, expected.melody);
    EXPECT_EQ(tune.tempo, expected.tempo);
    EXPECT_EQ(tune.report, expected.report);

    const TuneExport written =
        ExportTune(format, tune.name, tune.tempo, SplitMelodyText(tune.melody));
    const TuneImport back = ImportTune(written.bytes);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.melody, tune.melody) << "written back";
    EXPECT_EQ(back.tempo, tune.tempo) << "written back";
    // The name is not compared after writing back; only melody, tempo and a silent report must
    // survive.
    EXPECT_TRUE(back.report.empty()) << "written back";
  }
}
