// The collection commands against records damaged outside the program, an import killed half
// way, and a file another program holds for a moment.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "CliRunner.h"
#include "support/EditorLockHolder.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class CollectionRecords : public ::testing::Test {
 protected:
  void SetUp() override { file_ = (folder_ / "songs.mcf").string(); }

  CliResult Run(std::vector<std::string> args, const std::string& strInput = "") {
    args.insert(args.begin(), "collection");
    return RunCli(args, strInput);
  }

  // Writes the bytes over the file from the offset.
  void Patch(std::int64_t offset, const std::string& bytes) {
    std::fstream file(file_, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  static std::int64_t MelodyAt(int n) { return 150 * (n + 1); }

  TempFolder temp_{"tonvale-collection-records"};
  fs::path folder_ = temp_.Path();
  std::string file_;
};

// Records damaged outside the program: an entry in octave 0 (which once made export-rtttl abort
// with bad_alloc), a duration of 3, an entry count over 50, a name holding a tab, a line break
// and a NUL. Each reader reports each damaged melody with its number, prints the others as they
// are, never prints a control character of a name, and ends with the invalid exit code.
TEST_F(CollectionRecords, DamagedRecordsAreReportedByNumberAndNeverCrashAReader) {
  ASSERT_EQ(Run({"new", file_}).exitCode, 0);
  for (const char* name : {"Good", "Octave zero", "Three", "Too many", "Name"})
    ASSERT_EQ(Run({"add", file_, name, "100", "4c1 8d2"}).exitCode, 0);
  Patch(MelodyAt(2) + 50, std::string("\x03", 1));   // c in octave 0
  Patch(MelodyAt(3) + 100, std::string("\x03", 1));  // a duration of 3
  Patch(MelodyAt(4) + 49, std::string("\x64", 1));   // 100 entries
  Patch(MelodyAt(5), std::string("Tab\there\nnul\0x", 14));

  const CliResult exported = Run({"export-rtttl", file_});
  EXPECT_EQ(exported.exitCode, 1) << exported.err;
  EXPECT_EQ(exported.out,
            "Good:d=4,o=5,b=100:c,8d6\n"
            "Tab?here?nul?x:d=4,o=5,b=100:c,8d6\n");
  for (const char* number : {"melody 2 ", "melody 3 ", "melody 4 ", "melody 5 "})
    EXPECT_NE(exported.err.find(number), std::string::npos) << number << exported.err;
  EXPECT_EQ(exported.err.find("melody 1 "), std::string::npos) << exported.err;

  const CliResult listed = Run({"list", file_});
  EXPECT_EQ(listed.exitCode, 1);
  EXPECT_EQ(listed.out,
            "1\tGood\t100\t4c1 8d2\n"
            "5\tTab?here?nul?x\t100\t4c1 8d2\n");
  for (const char* number : {"melody 2 ", "melody 3 ", "melody 4 ", "melody 5 "})
    EXPECT_NE(listed.err.find(number), std::string::npos) << number << listed.err;

  const fs::path out = folder_ / "out";
  for (const char* format : {"rtttl", "mid", "ott"}) {
    const CliResult files = Run({"export", file_, out.string(), "--format", format});
    EXPECT_EQ(files.exitCode, 1) << format << files.err;
    for (const char* number : {"melody 2 ", "melody 3 ", "melody 4 "})
      EXPECT_NE(files.err.find(number), std::string::npos) << format << number << files.err;
    EXPECT_NE(files.err.find("3 melodies were not written"), std::string::npos) << files.err;
  }
}

// An import is one edit: killed at any instant it leaves the collection with none of its tunes
// or all of them, never a part.
TEST_F(CollectionRecords, AnImportKilledHalfWayLeavesNoneOrAllOfItsTunes) {
  ASSERT_EQ(Run({"new", file_}).exitCode, 0);
  ASSERT_EQ(Run({"add", file_, "Before", "100", "4c1"}).exitCode, 0);
  const fs::path tunes = folder_ / "tunes.txt";
  constexpr int kTunes = 3000;
  {
    std::ofstream text(tunes);
    for (int i = 1; i <= kTunes; ++i) text << "T" << i << ":d=4,o=5,b=120:c,8d,e,f#,g,2a,p,b,c6\n";
  }
  // Killed at moments after the collection has begun to change.
  const std::vector<int> delays{0, 2, 10, 40, 150};  // milliseconds
  int killed = 0;
  for (const int delay : delays) {
    fs::copy_file(file_, folder_ / "start.mcf", fs::copy_options::overwrite_existing);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
      const std::string cli = std::string(TONVALE_BIN_DIR) + "/tonvale-cli";
      ::execl(cli.c_str(), cli.c_str(), "collection", "import-rtttl", file_.c_str(), tunes.c_str(),
              nullptr);
      ::_exit(127);
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int status = 0;
    pid_t ended = 0;
    while (fs::file_size(file_) <= 450 && (ended = ::waitpid(child, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    if (ended == 0) {
      ::kill(child, SIGKILL);
      ASSERT_EQ(::waitpid(child, &status, 0), child);
    }
    if (WIFSIGNALED(status)) ++killed;

    const CliResult listed = Run({"list", file_});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const auto lines = std::count(listed.out.begin(), listed.out.end(), '\n');
    EXPECT_TRUE(lines == 1 || lines == 1 + kTunes)
        << lines << " melodies, killed " << delay << " ms after the file began to change";
    fs::copy_file(folder_ / "start.mcf", file_, fs::copy_options::overwrite_existing);
  }
  EXPECT_GT(killed, 0);
  // Run to its end, it adds every tune.
  const CliResult whole = Run({"import-rtttl", file_, tunes.string()});
  EXPECT_EQ(whole.exitCode, 0) << whole.err;
  const std::string listed = Run({"list", file_}).out;
  EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 1 + kTunes);
}

// A command that meets a file another program holds for a moment waits for it.
TEST_F(CollectionRecords, AnEditWaitsForAFileHeldForAMoment) {
  ASSERT_EQ(Run({"new", file_}).exitCode, 0);
  EditorLockHolder holder(file_, std::chrono::milliseconds(400));
  ASSERT_GT(holder.Pid(), 0);
  const CliResult added = Run({"add", file_, "Waited", "100", "4c1"});
  EXPECT_EQ(added.exitCode, 0) << added.err;
  holder.Wait();
  EXPECT_EQ(Run({"list", file_}).out, "1\tWaited\t100\t4c1\n");
}

}  // namespace
