// What tonvale-cli writes and reads can never be turned against its user: an output replaces a
// file only by a complete one, whatever instant the command is killed at (a kill is injected
// just before a chosen system call), and leaves nothing behind; it never writes through a link
// planted at its path, into a FIFO or a device, over a file the user may not write or over a
// file the command reads; an input that is not a regular file is refused at once, and no input
// is waited on while the collection is held; a file size limit or a full disk gets a message and
// the file error code.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const std::string kCli = std::string(TONVALE_BIN_DIR) + "/tonvale-cli";
constexpr uid_t kOtherUser = 65534;  // "nobody"
const char* const kMelody = "8c1 8e1 4g1 2c2";

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// A hidden file that a command killed between naming its output and renaming it leaves for the
// next run to clear: "." + the output's name + "." + 12 hex digits.
bool IsPendingNameOf(const std::string& name, const std::string& out) {
  return std::regex_match(
      name, std::regex("\\." + std::regex_replace(out, std::regex(R"([.()])"), R"(\$&)") +
                       "\\.[0-9a-f]{12}"));
}

// tonvale-cli, killed just before the system call named by killAt ("write", "link", "rename",
// "unlink", or "rename:2" for the second one). The exit code is -1 when the kill came.
CliResult RunKilledAt(const std::string& killAt, const std::vector<std::string>& args,
                      const std::string& input = "") {
  std::vector<std::string> all = {"LD_PRELOAD=" + std::string(TONVALE_KILL_AT_LIBRARY),
                                  "TONVALE_KILL_AT=" + killAt,
                                  "ASAN_OPTIONS=verify_asan_link_order=0", kCli};
  all.insert(all.end(), args.begin(), args.end());
  return RunProgram("/usr/bin/env", all, input);
}

// tonvale-cli ended by timeout after 20 seconds (exit code 124) if it waits on something.
CliResult RunBounded(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"20", kCli};
  all.insert(all.end(), args.begin(), args.end());
  return RunProgram("/usr/bin/timeout", all);
}

bool IsRoot() {
  return ::geteuid() == 0;
}

class OutputSafety : public ::testing::Test {
 protected:
  void SetUp() override { collection_ = Path("songs.mcf"); }
  // The folder itself goes with temp_, after this.
  void TearDown() override {
    if (!mounted_.empty()) ::umount2(mounted_.c_str(), MNT_DETACH);
  }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  void MakeCollection(const std::vector<std::string>& names) {
    ASSERT_EQ(RunCli({"collection", "new", collection_}).exitCode, 0);
    for (const std::string& name : names)
      ASSERT_EQ(RunCli({"collection", "add", collection_, name, "100", kMelody}).exitCode, 0);
  }

  // A small file system of its own (root only), so that it can be filled or made read-only.
  bool MountSmallFolder(const std::string& name, const char* size) {
    const std::string path = Path(name);
    fs::create_directories(path);
    const std::string options = std::string("size=") + size;
    if (::mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) != 0) return false;
    mounted_ = path;
    return true;
  }

  TempFolder temp_{"tonvale-output-safety"};
  fs::path folder_ = temp_.Path();
  std::string collection_;
  std::string mounted_;
};

// The commands that write OUT, each with the arguments that make it write there.
std::map<std::string, std::vector<std::string>> OutputCommands(const std::string& out) {
  return {
      {"wav", {"wav", "-o", out, kMelody}},
      {"midi-export", {"midi-export", "-o", out, kMelody}},
      {"ott-export", {"ott-export", "-o", out, kMelody}},
      {"rtttl-export", {"rtttl-export", "-o", out, kMelody}},
  };
}

// A kill at any instant leaves OUT as it was or complete, and nothing but OUT behind once the
// command has run again; a kill while the file is written leaves nothing at all.
TEST_F(OutputSafety, AKilledCommandLeavesTheOldOutputAndNothingBehind) {
  const std::string out = Path("out.file");
  for (const auto& [command, args] : OutputCommands(out)) {
    ASSERT_EQ(RunCli(args).exitCode, 0) << command;
    const std::string built = Contents(out);
    Write(out, "the old file");
    // "unlink" comes after "rename": it kills the run that clears what the kill at the rename
    // left.
    for (const char* killAt : {"write", "link", "rename", "unlink"}) {
      const CliResult killed = RunKilledAt(killAt, args);
      if (std::string(killAt) != "unlink") {
        EXPECT_EQ(killed.exitCode, -1)
            << command << " was not killed at " << killAt << ": " << killed.err;
      }
      EXPECT_EQ(Contents(out), "the old file") << command << " killed at " << killAt;
      for (const std::string& name : Names(folder_)) {
        EXPECT_TRUE(name == "out.file" ||
                    (std::string(killAt) != "write" && IsPendingNameOf(name, "out.file")))
            << command << " killed at " << killAt << " left " << name;
      }
    }
    const CliResult run = RunCli(args);
    EXPECT_EQ(run.exitCode, 0) << command << ": " << run.err;
    EXPECT_EQ(Contents(out), built) << command;
    EXPECT_EQ(Names(folder_), std::set<std::string>{"out.file"}) << command;
    fs::remove(out);
  }
}

// The build folders that earlier versions left beside OUT when killed are cleared by the next
// write there; a folder of that name holding anything else is left alone.
TEST_F(OutputSafety, BuildFoldersEarlierVersionsLeftAreCleared) {
  fs::create_directories(folder_ / ".tonvale-out-Ab12Cd");
  Write(folder_ / ".tonvale-out-Ab12Cd" / "built", "half a file");
  fs::create_directories(folder_ / ".tonvale-out-Zz99Yy");
  Write(folder_ / ".tonvale-out-Zz99Yy" / "notes.txt", "someone's notes");
  const CliResult run = RunCli({"midi-export", "-o", Path("out.mid"), kMelody});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Names(folder_), (std::set<std::string>{".tonvale-out-Zz99Yy", "out.mid"}));
}

// Each file of a collection export is replaced only by a complete one, in every format: a kill
// anywhere in the run leaves every file old or new, and the next run leaves nothing else.
TEST_F(OutputSafety, AKilledCollectionExportLeavesEveryFileOldOrNew) {
  MakeCollection({"Alpha", "Beta", "Gamma"});
  const fs::path out = folder_ / "out";
  for (const std::string format : {"wav", "mid", "ott", "rtttl"}) {
    const std::vector<std::string> args = {"collection", "export",   collection_,
                                           out.string(), "--format", format};
    ASSERT_EQ(RunCli(args).exitCode, 0) << format;
    std::map<std::string, std::string> fresh;
    for (const std::string& name : Names(out)) fresh[name] = Contents(out / name);
    ASSERT_EQ(fresh.size(), 3u) << format;
    for (const char* killAt : {"write", "write:3", "link:2", "rename", "rename:3", "unlink"}) {
      for (const auto& [name, bytes] : fresh) Write(out / name, "old " + name);
      const CliResult killed = RunKilledAt(killAt, args);
      if (std::string(killAt) != "unlink") {
        EXPECT_EQ(killed.exitCode, -1) << format << " was not killed at " << killAt;
      }
      for (const auto& [name, bytes] : fresh) {
        const std::string now = Contents(out / name);
        EXPECT_TRUE(now == "old " + name || now == bytes)
            << format << " killed at " << killAt << ": " << name << " is neither old nor new";
      }
    }
    const CliResult run = RunCli(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::set<std::string> names;
    for (const auto& [name, bytes] : fresh) {
      EXPECT_EQ(Contents(out / name), bytes) << format << " " << name;
      names.insert(name);
    }
    EXPECT_EQ(Names(out), names) << format << ": something was left behind";
    fs::remove_all(out);
  }
}

// A full disk leaves every exported file as it was, and says so.
TEST_F(OutputSafety, AFullDiskLeavesTheOldFilesAndSaysSo) {
  if (!IsRoot() || !MountSmallFolder("small", "64k")) GTEST_SKIP() << "needs root to mount";
  MakeCollection({"Alpha", "Beta"});
  const fs::path out = Path("small");
  Write(out / "Alpha.wav", "old Alpha");
  Write(out / "Beta.wav", "old Beta");
  // Each preview of the melody is about 130 kB: none fits.
  const CliResult run =
      RunCli({"collection", "export", collection_, out.string(), "--format", "wav"});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.err.find("the disk is full"), std::string::npos) << run.err;
  EXPECT_EQ(Contents(out / "Alpha.wav"), "old Alpha");
  EXPECT_EQ(Contents(out / "Beta.wav"), "old Beta");
  EXPECT_EQ(Names(out), (std::set<std::string>{"Alpha.wav", "Beta.wav"}));

  const CliResult wav = RunCli({"wav", "-o", (out / "Alpha.wav").string(), kMelody});
  EXPECT_EQ(wav.exitCode, 3);
  EXPECT_NE(wav.err.find("the disk is full"), std::string::npos) << wav.err;
  EXPECT_EQ(Contents(out / "Alpha.wav"), "old Alpha");
}

// A link at an output path is never written through, whoever planted it: the command refuses
// it, naming the link, and the file it points to stays as it was.
TEST_F(OutputSafety, ALinkAtTheOutputIsRefusedNamingIt) {
  const fs::path precious = folder_ / "precious";
  Write(precious, "keep me");
  const std::string link = Path("x.out");
  fs::create_symlink(precious, link);
  if (IsRoot()) {
    ASSERT_EQ(::lchown(link.c_str(), kOtherUser, kOtherUser), 0);
  }
  auto commands = OutputCommands(link);
  commands["collection new"] = {"collection", "new", link};
  for (const auto& [command, args] : commands) {
    const CliResult run = RunCli(args);
    EXPECT_EQ(run.exitCode, 2) << command;
    EXPECT_NE(run.err.find(link + " is a symbolic link"), std::string::npos)
        << command << ": " << run.err;
    EXPECT_EQ(Contents(precious), "keep me") << command;
    EXPECT_TRUE(fs::is_symlink(link)) << command;
  }

  // A link planted at one melody's file name in an export folder: that melody is refused, the
  // others are written.
  MakeCollection({"Alpha", "Beta"});
  const fs::path out = folder_ / "out";
  fs::create_directories(out);
  fs::create_symlink(precious, out / "Alpha.mid");
  const CliResult exported =
      RunCli({"collection", "export", collection_, out.string(), "--format", "mid"});
  EXPECT_EQ(exported.exitCode, 3);
  EXPECT_NE(exported.err.find((out / "Alpha.mid").string() + " is a symbolic link"),
            std::string::npos)
      << exported.err;
  EXPECT_EQ(Contents(precious), "keep me");
  EXPECT_TRUE(fs::is_regular_file(out / "Beta.mid"));

  // An export folder that is another user's link is refused whole.
  if (IsRoot()) {
    const fs::path victim = folder_ / "victim";
    fs::create_directories(victim);
    Write(victim / "Alpha.mid", "keep me");
    fs::create_symlink(victim, folder_ / "planted");
    ASSERT_EQ(::lchown(Path("planted").c_str(), kOtherUser, kOtherUser), 0);
    const CliResult planted =
        RunCli({"collection", "export", collection_, Path("planted"), "--format", "mid"});
    EXPECT_EQ(planted.exitCode, 3);
    EXPECT_NE(planted.err.find(Path("planted") + " is a symbolic link"), std::string::npos)
        << planted.err;
    EXPECT_EQ(Names(victim), std::set<std::string>{"Alpha.mid"});
    EXPECT_EQ(Contents(victim / "Alpha.mid"), "keep me");
  }
}

// OUT is never a FIFO (not even one with a reader) or a device, and never a file the user may
// not write: such an OUT is refused at once and left as it is.
TEST_F(OutputSafety, AFifoADeviceOrAFileTheUserMayNotWriteIsRefused) {
  const std::string fifo = Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string readOnly = Path("read-only");
  Write(readOnly, "another user's file");
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  // A device of the test's own (the null device's numbers): a program that wrongly replaced it
  // must not replace the system's.
  std::vector<std::string> outs = {fifo, readOnly};
  if (IsRoot()) {
    ASSERT_EQ(::chown(readOnly.c_str(), kOtherUser, kOtherUser), 0);
    ASSERT_EQ(::mknod(Path("device").c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    outs.push_back(Path("device"));
  }
  for (const std::string& out : outs) {
    auto commands = OutputCommands(out);
    commands["collection new"] = {"collection", "new", out};
    for (const auto& [command, args] : commands) {
      std::vector<std::string> bounded = args;
      const CliResult run = RunBounded(bounded);
      if (out == readOnly) {
        EXPECT_EQ(run.exitCode, 3) << command << ": " << run.err;
        EXPECT_NE(run.err.find(out + ": no permission"), std::string::npos) << run.err;
      } else {
        EXPECT_EQ(run.exitCode, 2) << command << " " << out << ": " << run.err;
        EXPECT_NE(run.err.find(out + " is not a regular file"), std::string::npos) << run.err;
      }
    }
  }
  EXPECT_EQ(Contents(readOnly), "another user's file");
  struct stat info {};
  ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  if (IsRoot()) {
    ASSERT_EQ(::lstat(Path("device").c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
  }
}

// A collection export never writes over the collection it reads, whatever its name or links.
TEST_F(OutputSafety, AnExportNeverReplacesItsOwnCollection) {
  const fs::path out = folder_ / "out";
  fs::create_directories(out);
  collection_ = (out / "Alpha.rtttl").string();
  MakeCollection({"Alpha", "Beta"});
  fs::create_hard_link(collection_, out / "Beta.mid");
  const std::string before = Contents(collection_);
  for (const std::string format : {"rtttl", "mid"}) {
    const CliResult run =
        RunCli({"collection", "export", collection_, out.string(), "--format", format});
    EXPECT_EQ(run.exitCode, 3) << format;
    EXPECT_NE(run.err.find("which this command reads"), std::string::npos) << run.err;
    EXPECT_EQ(Contents(collection_), before) << format;
  }
  EXPECT_EQ(RunCli({"collection", "list", collection_}).out,
            std::string("1\tAlpha\t100\t") + kMelody + "\n2\tBeta\t100\t" + kMelody + "\n");
}

// Inputs that are not regular files are refused without waiting on them; files with no tune
// say so.
TEST_F(OutputSafety, InputsThatAreNoRegularFilesAreRefusedAtOnce) {
  MakeCollection({"Alpha"});
  const std::string fifo = Path("tunes.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A writer that never finishes: reading the FIFO would wait for ever.
  const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  Write(Path("empty.txt"), "");
  const std::string planted = Path("out");
  fs::create_directories(planted);
  ASSERT_EQ(::mkfifo((fs::path(planted) / "Alpha.rtttl").c_str(), 0600), 0);
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string words;
  } cases[] = {
      {{"collection", "import-rtttl", collection_, fifo}, 2, fifo + ": it is not a regular file"},
      {{"collection", "import", collection_, fifo}, 1, fifo + ": it is not a regular file"},
      {{"collection", "import", collection_, "/dev/null"}, 1, "/dev/null: it is not a regular"},
      {{"collection", "import-rtttl", collection_, "/dev/zero"}, 2, "not a regular file"},
      {{"midi-import", fifo}, 2, "not a regular file"},
      {{"collection", "import", collection_, Path("empty.txt")}, 1, "empty.txt: holds no tune"},
      {{"collection", "import-rtttl", collection_, Path("empty.txt")}, 1, "holds no RTTTL tune"},
      {{"collection", "export", collection_, planted, "--format", "rtttl"},
       3,
       "Alpha.rtttl is not a regular file"},
  };
  for (const auto& c : cases) {
    const CliResult run = RunBounded(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args[1] << " " << c.args.back() << ": " << run.err;
    EXPECT_NE(run.err.find(c.words), std::string::npos) << run.err;
  }
  ::close(writer);
  EXPECT_EQ(RunCli({"collection", "list", collection_}).out,
            std::string("1\tAlpha\t100\t") + kMelody + "\n");
}

// An import that reads standard input reads it whole before it opens the collection: a slow
// writer holds nothing, and another edit goes in meanwhile.
TEST_F(OutputSafety, AnImportWaitingOnItsInputDoesNotHoldTheCollection) {
  MakeCollection({"Alpha"});
  int input[2];
  ASSERT_EQ(::pipe(input), 0);
  const pid_t importer = ::fork();
  if (importer == 0) {
    ::dup2(input[0], STDIN_FILENO);
    ::close(input[1]);
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDERR_FILENO);
    ::execl(kCli.c_str(), kCli.c_str(), "collection", "import-rtttl", collection_.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(input[0]);
  ::usleep(300000);  // the importer is waiting on its input by now
  const CliResult add = RunCli({"collection", "add", collection_, "Beta", "100", "4c1"});
  EXPECT_EQ(add.exitCode, 0) << add.err;
  const std::string tune = "Gamma:d=4,o=5,b=100:c\n";
  EXPECT_EQ(::write(input[1], tune.data(), tune.size()), static_cast<ssize_t>(tune.size()));
  ::close(input[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(importer, &status, 0), importer);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(RunCli({"collection", "list", collection_}).out,
            std::string("1\tAlpha\t100\t") + kMelody + "\n2\tBeta\t100\t4c1\n3\tGamma\t100\t4c1\n");
}

// Past a file size limit the command says "file too large" and exits with the file error code;
// the file it wrote stays as it was.
TEST_F(OutputSafety, AFileSizeLimitIsReportedAsFileTooLarge) {
  MakeCollection({"Alpha", "Beta", "Gamma", "Delta"});
  const std::string before = Contents(collection_);
  Write(Path("out.wav"), "old");
  // bash's ulimit -f counts blocks of 1024 bytes; the collection has 900 bytes, a fifth melody
  // and its journal would pass the limit.
  const struct {
    std::string command;
    std::string file;
    std::string old;
  } cases[] = {
      {kCli + " wav -o " + Path("out.wav") + " '" + kMelody + "'", Path("out.wav"), "old"},
      {kCli + " collection add " + collection_ + " Epsilon 100 '" + kMelody + "'", collection_,
       before},
  };
  for (const auto& c : cases) {
    const CliResult run = RunProgram("/bin/bash", {"-c", "ulimit -f 1 && exec " + c.command});
    EXPECT_EQ(run.exitCode, 3) << c.command << ": " << run.err;
    EXPECT_NE(run.err.find("file too large"), std::string::npos) << run.err;
    EXPECT_EQ(Contents(c.file), c.old) << c.command;
  }
}

// Every failure says what went wrong: an empty melody, a read-only file system (not "no
// permission"), a temporary file that someone else put in the way; rtttl-export takes -o as the
// other exports do.
TEST_F(OutputSafety, MessagesNameTheCause) {
  MakeCollection({"Alpha"});
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"midi-export", "-o", Path("e.mid"), "  "},
           {"ott-export", "-o", Path("e.ott"), ""},
           {"rtttl-export", "  "},
           {"collection", "add", collection_, "Empty", "100", " "}}) {
    const CliResult run = RunCli(args);
    EXPECT_EQ(run.exitCode, 1) << args[0];
    EXPECT_EQ(run.err, "tonvale-cli: the melody is empty\n") << args[0];
  }

  const CliResult rtttl = RunCli({"rtttl-export", "--name", "Up", "-o", Path("up.txt"), "8c1 4g1"});
  EXPECT_EQ(rtttl.exitCode, 0) << rtttl.err;
  EXPECT_EQ(Contents(Path("up.txt")), "Up:d=4,o=5,b=100:8c,g\n");

  // Another user's link at the name of the temporary file a new collection is built in.
  const std::string temporary = Path(".songs.mcf.tonvale-new");
  fs::create_symlink(Path("elsewhere"), temporary);
  const CliResult planted = RunCli({"collection", "new", collection_});
  EXPECT_EQ(planted.exitCode, 3);
  EXPECT_NE(planted.err.find("the temporary file " + temporary + " is in the way"),
            std::string::npos)
      << planted.err;
  EXPECT_EQ(RunCli({"collection", "list", collection_}).out,
            std::string("1\tAlpha\t100\t") + kMelody + "\n");

  if (!IsRoot() || !MountSmallFolder("read-only", "1m")) GTEST_SKIP() << "needs root to mount";
  const std::string onReadOnly = Path("read-only/c.mcf");
  ASSERT_EQ(RunCli({"collection", "new", onReadOnly}).exitCode, 0);
  ASSERT_EQ(::mount("tmpfs", mounted_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);
  const CliResult add = RunCli({"collection", "add", onReadOnly, "Beta", "100", "4c1"});
  EXPECT_EQ(add.exitCode, 3);
  EXPECT_EQ(add.err, "tonvale-cli: " + onReadOnly + ": the file system is read-only\n");
  const CliResult wav = RunCli({"wav", "-o", Path("read-only/out.wav"), "4c1"});
  EXPECT_EQ(wav.exitCode, 3);
  EXPECT_EQ(wav.err, "tonvale-cli wav: could not write in " + Path("read-only") +
                         ": the file system is read-only\n");
}

}  // namespace
