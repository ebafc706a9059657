/*
 * Drives the collection subcommand of tonvale-cli on files in a temporary folder, checking the
 * listing, the file's size and the exit code. The exit codes are 0 on success, 1 for invalid
 * content, 2 for usage errors with a usage text, and 3 for file-system failures. Each Run is a
 * separate process, so every step reads the file back from disk.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "CliRunner.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class CollectionCommand : public ::testing::Test {
 protected:
  // file_ is only a path; each test creates the file with the new action.
  void SetUp() override { file_ = (folder_ / "songs.mcf").string(); }

  // args is taken by value so the subcommand name can be put in front.
  CliResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), "collection");
    return RunCli(args);
  }
  std::string List() { return Run({"list", file_}).out; }

  TempFolder temp_{"tonvale-collection-cli"};
  fs::path folder_ = temp_.Path();
  std::string file_;
};

TEST_F(CollectionCommand, EditsAndListsACollection) {
  EXPECT_EQ(Run({"new", file_}).exitCode, 0);
  // An empty collection is 300 bytes. The later sizes, 750 for three melodies and 600 for two,
  // show that each melody takes 150.
  EXPECT_EQ(fs::file_size(file_), 300u);
  EXPECT_EQ(List(), "");

  EXPECT_EQ(Run({"add", file_, "Morning bell", "100", "8#C2 4.d1/16_"}).exitCode, 0);
  EXPECT_EQ(Run({"add", file_, "  Caf\xC3\xA9 ", "225", "32.#f3 1a1"}).exitCode, 0);
  EXPECT_EQ(Run({"add", file_, "Third", "40", "4c1"}).exitCode, 0);
  // The listing gives index, name, number and melody, separated by tabs. Names come back trimmed,
  // note names lower-cased and 16_ written as 16-.
  EXPECT_EQ(List(),
            "1\tMorning bell\t100\t8#c2 4.d1 16-\n"
            "2\tCaf\xC3\xA9\t225\t32.#f3 1a1\n"
            "3\tThird\t40\t4c1\n");
  EXPECT_EQ(fs::file_size(file_), 750u);

  EXPECT_EQ(Run({"swap", file_, "1", "3"}).exitCode, 0);
  EXPECT_EQ(Run({"rename", file_, "2", "Second"}).exitCode, 0);
  EXPECT_EQ(Run({"update", file_, "1", "63", "16- 2g2"}).exitCode, 0);
  EXPECT_EQ(List(),
            "1\tThird\t63\t16- 2g2\n"
            "2\tSecond\t225\t32.#f3 1a1\n"
            "3\tMorning bell\t100\t8#c2 4.d1 16-\n");

  EXPECT_EQ(Run({"remove", file_, "2"}).exitCode, 0);
  EXPECT_EQ(List(),
            "1\tThird\t63\t16- 2g2\n"
            "2\tMorning bell\t100\t8#c2 4.d1 16-\n");
  EXPECT_EQ(fs::file_size(file_), 600u);
}

TEST_F(CollectionCommand, InvalidInputExitsWithOne) {
  ASSERT_EQ(Run({"new", file_}).exitCode, 0);
  ASSERT_EQ(Run({"add", file_, "One", "100", "4c1"}).exitCode, 0);
  const auto before = fs::file_size(file_);

  const CliResult badMelody = Run({"add", file_, "Bad", "100", "8c2 x 4d2"});
  EXPECT_EQ(badMelody.exitCode, 1);
  // The x sits at offset 4 of the melody with length 1, matching the reported selection 4 1.
  EXPECT_EQ(badMelody.err, "Correct The Highlighted Tone\nselection 4 1\n");
  EXPECT_EQ(Run({"update", file_, "1", "100", ""}).exitCode, 1);

  // With one melody, only 1 is a valid index; 0, 2 and -1 fail with exit 1, not as usage errors.
  for (const char* n : {"0", "2", "-1"}) {
    const CliResult outOfRange = Run({"remove", file_, n});
    EXPECT_EQ(outOfRange.exitCode, 1) << n;
    EXPECT_NE(outOfRange.err.find("it holds 1 melodies"), std::string::npos) << outOfRange.err;
  }
  EXPECT_EQ(Run({"swap", file_, "1", "2"}).exitCode, 1);
  // None of the refused edits changed the file.
  EXPECT_EQ(fs::file_size(file_), before);

  const std::string other = (folder_ / "notes.txt").string();
  std::ofstream(other) << std::string(400, 'x');
  // A plain text file is refused with exit 1 and a format message, not as a file-system failure.
  const CliResult notCollection = Run({"list", other});
  EXPECT_EQ(notCollection.exitCode, 1);
  EXPECT_NE(notCollection.err.find("File Error"), std::string::npos);
  EXPECT_NE(notCollection.err.find("Can not open (" + other + ")."), std::string::npos);
  EXPECT_NE(notCollection.err.find("It's format is not understood."), std::string::npos);
}

TEST_F(CollectionCommand, UsageErrorsExitWithTwo) {
  ASSERT_EQ(Run({"new", file_}).exitCode, 0);
  ASSERT_EQ(Run({"add", file_, "One", "100", "4c1"}).exitCode, 0);
  // Each case is malformed on the command line. The cases cover missing or extra arguments and an
  // action the command does not take. They also cover a number of 0, 256 or a word, and a name
  // that is blank or holds a tab, newline or carriage return.
  const std::vector<std::vector<std::string>> cases{
      {},
      {"open", file_},
      {"list"},
      {"add", file_, "One", "100"},
      {"add", file_, "One", "0", "4c1"},
      {"add", file_, "One", "256", "4c1"},
      {"add", file_, "One", "fast", "4c1"},
      {"add", file_, "  ", "100", "4c1"},
      {"add", file_, "Tab\there", "100", "4c1"},
      {"add", file_, "Two\nlines", "100", "4c1"},
      {"rename", file_, "1", "Carriage\rreturn"},
      {"rename", file_, "first", "x"},
      {"remove", file_, "1", "2"},
  };
  for (const auto& args : cases) {
    const CliResult result = Run(args);
    EXPECT_EQ(result.exitCode, 2) << ::testing::PrintToString(args);
    EXPECT_NE(result.err.find("Usage"), std::string::npos);
  }
  // Usage errors leave the collection as it was.
  EXPECT_EQ(Run({"list", file_}).out, "1\tOne\t100\t4c1\n");
}

TEST_F(CollectionCommand, FileSystemFailuresExitWithThreeNamingFileAndCause) {
  const std::string missing = (folder_ / "missing.mcf").string();
  const CliResult result = Run({"list", missing});
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_EQ(result.err,
            "tonvale-cli: " + missing + ": could not open the file: no such file or folder\n");
  // Listing a missing file must not create it.
  EXPECT_FALSE(fs::exists(missing));

  const CliResult noFolder = Run({"new", (folder_ / "no" / "such.mcf").string()});
  EXPECT_EQ(noFolder.exitCode, 3);
  EXPECT_NE(noFolder.err.find("could not create the file: no such file or folder"),
            std::string::npos);

  // Another program editing the file holds its lock: reading works, editing is refused.
  ASSERT_EQ(Run({"new", file_}).exitCode, 0);
  ASSERT_EQ(Run({"add", file_, "One", "100", "4c1"}).exitCode, 0);
  // This test process holds the exclusive lock itself, so the error has to name this process's id.
  const int other = ::open(file_.c_str(), O_RDWR);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  // It is waited for a little, then the holder is named.
  const CliResult locked = Run({"rename", file_, "1", "Two"});
  EXPECT_EQ(locked.exitCode, 3);
  EXPECT_EQ(locked.err.rfind(
                "tonvale-cli: " + file_ + ": the file is open for editing in another program: ", 0),
            0u)
      << locked.err;
  EXPECT_NE(locked.err.find("(process " + std::to_string(::getpid()) + " of user "),
            std::string::npos)
      << locked.err;
  EXPECT_EQ(Run({"list", file_}).out, "1\tOne\t100\t4c1\n");
  // Making a new collection over the locked file is refused as well.
  EXPECT_EQ(Run({"new", file_}).exitCode, 3);
  ::close(other);
  // Once the lock is dropped, the same edit succeeds.
  EXPECT_EQ(Run({"rename", file_, "1", "Two"}).exitCode, 0);
}

// A copy cut short lists its complete melodies, then says how many are missing, and fails.
TEST_F(CollectionCommand, ACollectionCutShortListsWhatIsThereAndSaysWhatIsMissing) {
  ASSERT_EQ(Run({"new", file_}).exitCode, 0);
  for (const char* name : {"One", "Two", "Three"})
    ASSERT_EQ(Run({"add", file_, name, "100", "4c1"}).exitCode, 0);
  // Keeps the empty collection's 300 bytes, the first 150-byte melody and 100 bytes of the second.
  // One melody is then complete and two are reported missing.
  fs::resize_file(file_, 300 + 150 + 100);
  for (const char* action : {"list", "export-rtttl"}) {
    const CliResult cut = Run({action, file_});
    EXPECT_EQ(cut.exitCode, 1) << action;
    EXPECT_NE(cut.out.find("One"), std::string::npos) << action;
    EXPECT_EQ(cut.out.find("Two"), std::string::npos) << action;
    EXPECT_EQ(cut.err, "tonvale-cli: " + file_ +
                           ": the file is cut short; 2 melodies at its end are missing\n")
        << action;
  }
  const CliResult edit = Run({"add", file_, "Four", "100", "4c1"});
  EXPECT_EQ(edit.exitCode, 3);
  EXPECT_NE(edit.err.find("cut short"), std::string::npos) << edit.err;
  // The refused edit leaves the file at its 550 bytes.
  EXPECT_EQ(fs::file_size(file_), 550u);
}

}  // namespace
