/*
 * Drives the tonvale-cli collection commands through RunCli, each test starting from an empty
 * collection that SetUp creates in its own temporary folder. The tests cover importing tune files
 * whose reader is chosen by content, not by file name; reporting and counting the inputs that
 * could not be added while the rest are still stored; keeping imported names to one line; and
 * exporting every melody to one file per format, then reading some of those files back. The exit
 * codes checked are 0 for success, 1 when some input was not added, 2 for wrong arguments and 3
 * when the file system failed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "CliRunner.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class CollectionTuneFiles : public ::testing::Test {
 protected:
  // file_ is set before "new" runs, because every test uses that path; a fatal failure here stops
  // the test before its body runs.
  void SetUp() override {
    file_ = Path("songs.mcf");
    ASSERT_EQ(RunCli({"collection", "new", file_}).exitCode, 0);
  }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  // Only standard output is returned: one line per melody, holding its number, name, tempo and
  // melody separated by tabs.
  std::string List() const { return RunCli({"collection", "list", file_}).out; }

  TempFolder temp_{"tonvale-collection-tunes"};
  fs::path folder_ = temp_.Path();
  std::string file_;
};

TEST_F(CollectionTuneFiles, ImportsRtttlMidiAndOttFilesByContent) {
  // A MIDI file is written under a name ending in ".ott.txt", so the import has to recognise it as
  // MIDI from its bytes.
  ASSERT_EQ(RunCli({"midi-export", "--name", "From MIDI", "--tempo", "140", "-o", Path("a.ott.txt"),
                    "8c1 8d1"})
                .exitCode,
            0);  // the name says nothing: the content decides
  // No --name is given, so the name listed for this tune, "nameless", comes from the file's stem.
  ASSERT_EQ(
      RunCli({"ott-export", "--tempo", "80", "-o", Path("nameless.bin"), "4.e2 16-"}).exitCode, 0);
  // Two tunes separated by an empty line. The second has an empty name, so it takes the file stem
  // "two". With o=5 a plain "c" lists as octave 1 ("4c1"), and with d=8,o=6 a "d" lists as "8d2".
  std::ofstream(Path("two.rtttl")) << "One:d=4,o=5,b=100:c\n\n:d=8,o=6,b=125:d\n";

  const CliResult imported = RunCli(
      {"collection", "import", file_, Path("a.ott.txt"), Path("nameless.bin"), Path("two.rtttl")});
  EXPECT_EQ(imported.exitCode, 0) << imported.err;
  // Standard error must be empty, because none of the three files needed any change.
  EXPECT_EQ(imported.err, "");
  EXPECT_EQ(List(),
            "1\tFrom MIDI\t140\t8c1 8d1\n"
            "2\tnameless\t80\t4.e2 16-\n"
            "3\tOne\t100\t4c1\n"
            "4\ttwo\t125\t8d2\n");
}

TEST_F(CollectionTuneFiles, ImportSkipsWhatIsNotATuneAndReportsChanges) {
  // The text starts with the MIDI header tag but is cut short, so it must be refused as MIDI
  // rather than read as another format.
  std::ofstream(Path("bad.mid")) << "MThd broken";
  std::ofstream(Path("tune.rtttl")) << "T:d=4,o=5,b=130:c\nnot a tune\n";
  const CliResult imported =
      RunCli({"collection", "import", file_, Path("bad.mid"), Path("tune.rtttl"), Path("gone")});
  EXPECT_EQ(imported.exitCode, 1);
  EXPECT_NE(imported.err.find(Path("bad.mid") + ": Not a valid MIDI file"), std::string::npos)
      << imported.err;
  EXPECT_NE(imported.err.find(Path("tune.rtttl") + " line 1: Tempo 130 became 125"),
            std::string::npos)
      << imported.err;
  EXPECT_NE(imported.err.find(Path("tune.rtttl") + " line 2: Not a valid RTTTL text"),
            std::string::npos)
      << imported.err;
  EXPECT_NE(imported.err.find("no such file or folder"), std::string::npos) << imported.err;
  EXPECT_NE(imported.err.find("3 tunes were not added"), std::string::npos) << imported.err;
  EXPECT_EQ(List(), "1\tT\t125\t4c1\n");
}

// A tune's name is kept to one line, as the name box keeps names: its tabs, line breaks and
// other control characters become spaces (and it is said), so every melody stays one line of
// the list; a name of nothing else gives the usual fallback.
TEST_F(CollectionTuneFiles, ImportedNamesAreOneLine) {
  // The third name holds only control characters, so it falls back to the file stem ("names") when
  // imported from a file and to "Untitled" when read from standard input.
  const std::string tunes =
      "Tab\there:d=4,o=5,b=100:c\n"
      "Carriage\rreturn:d=4,o=5,b=100:d\n"
      "\x01\x7f:d=4,o=5,b=100:e\n";
  std::ofstream(Path("names.rtttl")) << tunes;
  const CliResult fromFile = RunCli({"collection", "import", file_, Path("names.rtttl")});
  EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err;
  const CliResult fromInput = RunCli({"collection", "import-rtttl", file_}, tunes);
  EXPECT_EQ(fromInput.exitCode, 0) << fromInput.err;
  const std::string said =
      "the name's tabs, line breaks and other control characters became spaces";
  // Messages about the file carry its path before the line number; messages about standard input
  // carry only the line number.
  for (const char* line : {"line 1: ", "line 2: "}) {
    EXPECT_NE(fromFile.err.find(Path("names.rtttl") + " " + line + said), std::string::npos)
        << fromFile.err;
    EXPECT_NE(fromInput.err.find(std::string(line) + said), std::string::npos) << fromInput.err;
  }
  EXPECT_EQ(List(),
            "1\tTab here\t100\t4c1\n"
            "2\tCarriage return\t100\t4d1\n"
            "3\tnames\t100\t4e1\n"
            "4\tTab here\t100\t4c1\n"
            "5\tCarriage return\t100\t4d1\n"
            "6\tUntitled\t100\t4e1\n");
}

TEST_F(CollectionTuneFiles, ExportsOneFilePerMelodyInEachFormat) {
  // Each entry is a name, tempo and melody separated by '|'. The duplicate "Ring", the '/' and the
  // leading dot test how file names are made.
  for (const char* args :
       {"Ring|100|8c1 8d1 4-", "Ring|140|4e1", "a/b|63|16#f3", ".hidden|40|1c2"}) {
    std::string text = args;
    const size_t bar = text.find('|');
    const size_t bar2 = text.find('|', bar + 1);
    ASSERT_EQ(RunCli({"collection", "add", file_, text.substr(0, bar),
                      text.substr(bar + 1, bar2 - bar - 1), text.substr(bar2 + 1)})
                  .exitCode,
              0);
  }
  // The second "Ring" becomes "Ring (2)", "/" becomes "_", and a leading dot gets a "_" in front,
  // so no file is overwritten or hidden.
  const std::set<std::string> stems = {"Ring", "Ring (2)", "a_b", "_.hidden"};
  for (const std::string format : {"rtttl", "mid", "ott", "wav"}) {
    const std::string out = Path("out-" + format);
    const CliResult exported = RunCli({"collection", "export", file_, out, "--format", format});
    ASSERT_EQ(exported.exitCode, 0) << format << exported.err;
    std::set<std::string> written;
    for (const auto& entry : fs::directory_iterator(out)) {
      EXPECT_EQ(entry.path().extension(), "." + format);
      EXPECT_GT(fs::file_size(entry.path()), 0u);
      written.insert(entry.path().stem().string());
    }
    EXPECT_EQ(written, stems) << format;
    // Standard output names each file written, including the renamed one.
    EXPECT_NE(exported.out.find(out + "/Ring (2)." + format), std::string::npos) << exported.out;
  }
  // The files read back into the same melodies.
  RunCli({"collection", "new", Path("back.mcf")});
  // The names read back are the melodies' own names, not the file stems: "Ring (2).ott" lists as
  // "Ring" and "a_b.rtttl" as "a/b".
  const CliResult imported =
      RunCli({"collection", "import", Path("back.mcf"), Path("out-mid/Ring.mid"),
              Path("out-ott/Ring (2).ott"), Path("out-rtttl/a_b.rtttl")});
  EXPECT_EQ(imported.exitCode, 0) << imported.err;
  EXPECT_EQ(RunCli({"collection", "list", Path("back.mcf")}).out,
            "1\tRing\t100\t8c1 8d1 4-\n2\tRing\t140\t4e1\n3\ta/b\t63\t16#f3\n");
}

TEST_F(CollectionTuneFiles, ExportArgumentErrors) {
  // An unknown format (290) and a misspelled option (291) are both wrong use (2); the option may
  // come before the output folder (292).
  EXPECT_EQ(RunCli({"collection", "export", file_, Path("o"), "--format", "mp3"}).exitCode, 2);
  EXPECT_EQ(RunCli({"collection", "export", file_, Path("o"), "--form", "mid"}).exitCode, 2);
  EXPECT_EQ(RunCli({"collection", "export", file_, "--format", "mid", Path("o")}).exitCode, 0);
  std::ofstream(Path("file")) << "x";
  // The output folder would have to be made under a regular file, which fails with the file system
  // exit code 3.
  const CliResult blocked =
      RunCli({"collection", "export", file_, Path("file/sub"), "--format", "mid"});
  EXPECT_EQ(blocked.exitCode, 3);
  EXPECT_NE(blocked.err.find("cannot make the folder"), std::string::npos) << blocked.err;
  EXPECT_EQ(RunCli({"collection", "import", file_}).exitCode, 2);
}

// A melody that cannot be written does not stop the export: the others are written, the one
// left out is named, and the exit code says the file system failed.
TEST_F(CollectionTuneFiles, ExportGoesOnPastAFileItCannotWrite) {
  for (const char* name : {"First", "Blocked", "Last"})
    ASSERT_EQ(RunCli({"collection", "add", file_, name, "100", "4c1"}).exitCode, 0);
  const std::string out = Path("out");
  // A folder where Blocked.mid would go makes only that melody fail to be written.
  fs::create_directories(fs::path(out) / "Blocked.mid");  // a folder where the file would go
  const CliResult exported = RunCli({"collection", "export", file_, out, "--format", "mid"});
  EXPECT_EQ(exported.exitCode, 3) << exported.err;
  EXPECT_NE(exported.err.find("1 melody was not written"), std::string::npos) << exported.err;
  EXPECT_TRUE(fs::is_regular_file(fs::path(out) / "First.mid"));
  EXPECT_TRUE(fs::is_regular_file(fs::path(out) / "Last.mid"));
  // Last comes after the failed melody and is still written and reported.
  EXPECT_NE(exported.out.find("Last.mid"), std::string::npos) << exported.out;
}

}  // namespace
