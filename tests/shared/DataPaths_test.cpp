#include "shared/DataPaths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "shared/PrivateFolder.h"

namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnvironment {
 public:
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  void Set(const std::string& name, const std::optional<std::string>& value) {
    const char* old = std::getenv(name.c_str());
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

const UserPlaces kPlaces{"/home/u/.cache/tonvale", "/home/u/.local/share/tonvale/melodies"};

namespace fs = std::filesystem;

// A fresh folder of the test's own under the temporary folder, removed afterwards.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name)
      : path_(fs::temp_directory_path() / ("tonvale-" + name + "-" + std::to_string(getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~ScratchFolder() { fs::remove_all(path_); }
  const fs::path& operator*() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

}  // namespace

// A translation has its own voice clips; its help page is used where the program folder holds
// one, else the English page is.
TEST(DataPaths, ALanguageTakesItsClipsAndItsHelpPageWhereThereIsOne) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tonvale-paths-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "help-de.htm") << "<html></html>";
  BuildDataPaths(folder.string(), ProgramCopy::Working, kPlaces, "de");
  EXPECT_EQ(gstrUiLanguage, "de");
  EXPECT_EQ(gstrKeysFolder, folder.string() + "/keys/de/");
  EXPECT_EQ(gstrHelpFile, folder.string() + "/help-de.htm");
  EXPECT_EQ(gstrTonesFile, folder.string() + "/tones.dat");
  BuildDataPaths(folder.string(), ProgramCopy::Working, kPlaces, "pt_BR");
  EXPECT_EQ(gstrKeysFolder, folder.string() + "/keys/pt_BR/");
  EXPECT_EQ(gstrHelpFile, folder.string() + "/help.htm");
  BuildDataPaths(folder.string(), ProgramCopy::Working, kPlaces);
  EXPECT_EQ(gstrUiLanguage, "");
  EXPECT_EQ(gstrKeysFolder, folder.string() + "/keys/");
  EXPECT_EQ(gstrHelpFile, folder.string() + "/help.htm");
  std::filesystem::remove_all(folder);
}

TEST(DataPaths, BesideTheProgramWhenItsFolderIsWritable) {
  BuildDataPaths("/opt/ton vale", ProgramCopy::Working, kPlaces);
  EXPECT_EQ(gstrKeysFolder, "/opt/ton vale/keys/");
  EXPECT_EQ(gstrTonesFile, "/opt/ton vale/tones.dat");
  EXPECT_EQ(gstrMelodyWav, "/opt/ton vale/melody.wav");
  EXPECT_EQ(gstrMelodyDat, "/opt/ton vale/melody.dat");
  EXPECT_EQ(gstrHelpFile, "/opt/ton vale/help.htm");
  EXPECT_EQ(gstrTempMCF, "/opt/ton vale/gstrTempMCF.tmp");
  EXPECT_EQ(gstrMelodiesFolder, "/opt/ton vale/melodies");
  EXPECT_EQ(gstrInstalledFolder, "");
}

TEST(DataPaths, AnInstalledCopyWritesOnlyIntoTheUsersFolders) {
  BuildDataPaths("/usr/lib/tonvale", ProgramCopy::Installed, kPlaces);
  EXPECT_EQ(gstrMelodyWav, "/home/u/.cache/tonvale/melody.wav");
  EXPECT_EQ(gstrTempMCF, "/home/u/.cache/tonvale/gstrTempMCF.tmp");
  EXPECT_EQ(gstrMelodiesFolder, "/home/u/.local/share/tonvale/melodies");
  EXPECT_EQ(gstrInstalledFolder, "/usr/lib/tonvale");
  // What the program only reads stays beside it.
  EXPECT_EQ(gstrKeysFolder, "/usr/lib/tonvale/keys/");
  EXPECT_EQ(gstrTonesFile, "/usr/lib/tonvale/tones.dat");
  EXPECT_EQ(gstrMelodyDat, "/usr/lib/tonvale/melody.dat");
  EXPECT_EQ(gstrHelpFile, "/usr/lib/tonvale/help.htm");
}

TEST(DataPaths, RootFolderIsJoinedAsItIs) {
  BuildDataPaths("/", ProgramCopy::Working, kPlaces);
  EXPECT_EQ(gstrKeysFolder, "//keys/");
  EXPECT_EQ(gstrTonesFile, "//tones.dat");
}

TEST(DataPaths, WritableFolderIsTriedNotGuessed) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tonvale-writable-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(IsFolderWritable(folder.string()));
  EXPECT_TRUE(std::filesystem::is_empty(folder)) << "the probe file must not stay behind";
  std::filesystem::remove_all(folder);
  EXPECT_FALSE(IsFolderWritable(folder.string()));  // gone
  EXPECT_FALSE(IsFolderWritable("/proc"));          // not writable even for root
  EXPECT_FALSE(IsFolderWritable(""));
}

TEST(DataPaths, UserPlacesFollowTheEnvironment) {
  const ScratchFolder home("home");
  ScopedEnvironment env;
  env.Set("HOME", (*home).string());
  env.Set("XDG_CACHE_HOME", std::nullopt);
  env.Set("XDG_DATA_HOME", std::nullopt);
  UserPlaces places = UserPlacesFromEnvironment();
  EXPECT_EQ(places.strCacheFolder, (*home).string() + "/.cache/tonvale");
  EXPECT_EQ(places.strMelodiesFolder, (*home).string() + "/.local/share/tonvale/melodies");

  env.Set("XDG_CACHE_HOME", "/var/cache/u");
  env.Set("XDG_DATA_HOME", "/data/u");
  places = UserPlacesFromEnvironment();
  EXPECT_EQ(places.strCacheFolder, "/var/cache/u/tonvale");
  EXPECT_EQ(places.strMelodiesFolder, "/data/u/tonvale/melodies");

  env.Set("XDG_CACHE_HOME", "relative/cache");  // not absolute: ignored, as the XDG rules say
  env.Set("XDG_DATA_HOME", "");
  places = UserPlacesFromEnvironment();
  EXPECT_EQ(places.strCacheFolder, (*home).string() + "/.cache/tonvale");
  EXPECT_EQ(places.strMelodiesFolder, (*home).string() + "/.local/share/tonvale/melodies");
}

// A working copy writes beside itself and makes nothing in the user's home. An installed one
// (marked, even where its folder is writable, as /usr/lib/tonvale is for root; or one it
// cannot write) makes the cache and the melodies folder with every missing folder above them
// closed to others, copies the examples there, and writes nothing into its own folder.
TEST(DataPaths, InitializeMakesTheUsersFoldersOnlyForAnInstalledCopy) {
  const ScratchFolder home("home2");
  fs::create_directories(home / "program" / "melodies");
  std::ofstream(home / "program" / "melodies" / "Examples.mcf") << "shipped";
  ScopedEnvironment env;
  env.Set("HOME", (*home).string());
  env.Set("XDG_CACHE_HOME", std::nullopt);
  env.Set("XDG_DATA_HOME", std::nullopt);
  const std::string program = (home / "program").string();
  InitializeDataPaths(program);
  EXPECT_EQ(gstrMelodyWav, program + "/melody.wav");
  EXPECT_EQ(gstrMelodiesFolder, program + "/melodies");
  EXPECT_FALSE(fs::exists(home / ".cache"));
  EXPECT_FALSE(fs::exists(home / ".local"));

  std::ofstream(home / "program" / kInstalledMarker) << "installed";
  InitializeDataPaths(program);
  EXPECT_EQ(gstrMelodyWav, (*home).string() + "/.cache/tonvale/melody.wav");
  EXPECT_EQ(gstrMelodiesFolder, (*home).string() + "/.local/share/tonvale/melodies");
  EXPECT_EQ(gstrInstalledFolder, program);
  EXPECT_EQ(gstrTonesFile, program + "/tones.dat");
  for (const char* folder : {".cache", ".cache/tonvale", ".local", ".local/share",
                             ".local/share/tonvale", ".local/share/tonvale/melodies"})
    EXPECT_EQ(ModeOf(home / folder), 0700u) << folder;
  std::ifstream copy(home / ".local/share/tonvale/melodies/Examples.mcf");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), "shipped");
  EXPECT_EQ(std::distance(fs::directory_iterator(home / "program"), fs::directory_iterator()), 2)
      << "only the melodies and the mark";

  // A home whose folders exist keeps their modes.
  const ScratchFolder other("home3");
  fs::create_directories(other / ".local" / "share");
  fs::permissions(other / ".local", fs::perms::owner_all | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec);
  env.Set("HOME", (*other).string());
  InitializeDataPaths("/proc");  // a folder nobody can write: installed too
  EXPECT_EQ(gstrMelodyWav, (*other).string() + "/.cache/tonvale/melody.wav");
  EXPECT_EQ(gstrInstalledFolder, "/proc");
  EXPECT_EQ(ModeOf(other / ".local"), 0755u);
  EXPECT_EQ(ModeOf(other / ".local/share/tonvale"), 0700u);
  BuildDataPaths("", ProgramCopy::Working, {});
}

// Which paths lie in the installed copy's folder, links followed; a working copy has none.
TEST(DataPaths, InstalledFolderHoldsWhatLiesInItByItsRealPlace) {
  const ScratchFolder root("installed");
  fs::create_directories(root / "lib/tonvale/melodies");
  fs::create_directories(root / "lib/tonvale2");
  fs::create_directories(root / "home");
  fs::create_directory_symlink(root / "lib/tonvale/melodies", root / "home/link");
  std::ofstream(root / "lib/tonvale/melodies/Examples.mcf") << "x";
  BuildDataPaths((root / "lib/tonvale").string(), ProgramCopy::Installed, {});
  const struct {
    std::string path;
    bool inside;
  } cases[] = {
      {(root / "lib/tonvale/melodies/Examples.mcf").string(), true},
      {(root / "lib/tonvale/melodies/New.mcf").string(), true},  // not made yet
      {(root / "lib/tonvale/New.mcf").string(), true},
      {(root / "lib/tonvale/../tonvale/x.mcf").string(), true},
      {(root / "home/link/Examples.mcf").string(), true},
      {(root / "home/link/New.mcf").string(), true},
      {(root / "lib/tonvale2/x.mcf").string(), false},
      {(root / "home/x.mcf").string(), false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsInInstalledFolder(c.path), c.inside) << c.path;
  BuildDataPaths((root / "lib/tonvale").string(), ProgramCopy::Working, {});
  EXPECT_FALSE(IsInInstalledFolder((root / "lib/tonvale/melodies/Examples.mcf").string()));
}

namespace {

// Runs the steps in a child process as another user; true when they all held.
bool RunAs(uid_t user, const std::function<bool()>& steps) {
  const pid_t child = ::fork();
  if (child == 0) {
    const bool dropped = ::setgid(user) == 0 && ::setuid(user) == 0;
    ::_exit(dropped && steps() ? 0 : 1);
  }
  int status = 0;
  return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// The private folder is the same on every start (a fresh one each time would pile up in the
// temporary folder), and a folder of the user's that others may write in is closed, not left.
TEST(PrivateFolder, IsTheSameOnEveryStartAndClosesTheUsersOwnOpenFolder) {
  namespace fs = std::filesystem;
  const fs::path temp = fs::temp_directory_path() / ("tonvale-private-" + std::to_string(getpid()));
  fs::create_directories(temp);
  ScopedEnvironment env;
  env.Set("TMPDIR", temp.string());

  const std::string first = PrivateFolder("");
  EXPECT_EQ(PrivateFolder("relative/cache"), first);
  EXPECT_TRUE(IsPrivateFolder(first));
  EXPECT_EQ(std::distance(fs::directory_iterator(temp), fs::directory_iterator()), 1);

  const fs::path open = temp / "open";
  fs::create_directories(open);
  fs::permissions(open, fs::perms::all);
  EXPECT_EQ(PrivateFolder(open.string()), open.string());
  EXPECT_EQ(fs::status(open).permissions(), fs::perms::owner_all);
  fs::remove_all(temp);
}

// When another user squats the user's folder in the shared temporary folder, every start falls
// back to the same one private folder instead of making a new one each time; folders that
// earlier versions left on every start are cleared, and the other user's folders kept.
TEST(PrivateFolder, AnotherUsersFolderGivesOneFallbackFoundOnEveryStart) {
  if (::getuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  namespace fs = std::filesystem;
  const fs::path temp = fs::temp_directory_path() / ("tonvale-squat-" + std::to_string(getpid()));
  fs::remove_all(temp);
  fs::create_directories(temp);
  fs::permissions(temp, fs::perms::all | fs::perms::sticky_bit);
  ScopedEnvironment env;
  env.Set("TMPDIR", temp.string());
  const std::string uid = std::to_string(::geteuid());
  const std::set<std::string> squatted = {"tonvale-cache-" + uid, "tonvale-" + uid + "-AAAAAA"};
  ASSERT_TRUE(RunAs(65534, [&] {
    for (const std::string& name : squatted) {
      if (::mkdir((temp / name).c_str(), 0777) != 0) return false;
    }
    return true;
  }));
  fs::create_directory(temp / "tonvale-Ab12Cd");  // an empty one an earlier start left
  ::chmod((temp / "tonvale-Ab12Cd").c_str(), 0700);

  const std::string first = PrivateFolder("");
  EXPECT_TRUE(IsPrivateFolder(first)) << first;
  for (int start = 0; start < 3; ++start) EXPECT_EQ(PrivateFolder(""), first);
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(temp)) names.insert(entry.path().filename());
  std::set<std::string> expected = squatted;
  expected.insert(fs::path(first).filename());
  EXPECT_EQ(names, expected);
  fs::remove_all(temp);
}

// With no HOME, an installed copy must not take a cache folder another user made first in the
// shared temporary folder, where links planted beside melody.wav would turn the preview's writes
// against the user's own files. Two users: "nobody" plants, "daemon" runs the program.
TEST(DataPaths, ACacheFolderAnotherUserMadeIsNeverUsed) {
  if (::getuid() != 0) GTEST_SKIP() << "needs root to act as two users";
  namespace fs = std::filesystem;
  const uid_t kAttacker = 65534;
  const uid_t kUser = 1;
  const fs::path shared =
      fs::temp_directory_path() / ("tonvale-shared-" + std::to_string(getpid()));
  fs::remove_all(shared);
  fs::create_directories(shared / "program");
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  fs::create_directories(shared / "private");
  std::ofstream(shared / "private" / "letter.txt") << "the user's own words";
  ASSERT_EQ(::chown((shared / "private").c_str(), kUser, kUser), 0);
  ASSERT_EQ(::chown((shared / "private" / "letter.txt").c_str(), kUser, kUser), 0);
  ::chmod((shared / "private").c_str(), 0700);

  ASSERT_TRUE(RunAs(kAttacker, [&] {
    std::error_code error;
    fs::create_directories(shared / ".cache" / "tonvale", error);
    fs::permissions(shared / ".cache", fs::perms::all, error);
    fs::permissions(shared / ".cache" / "tonvale", fs::perms::all, error);
    for (const char* name : {"melody.wav", "gstrTempMCF.tmp"})
      fs::create_symlink(shared / "private" / "letter.txt", shared / ".cache" / "tonvale" / name,
                         error);
    return !error;
  }));

  ScopedEnvironment env;
  env.Set("HOME", std::nullopt);
  env.Set("XDG_CACHE_HOME", std::nullopt);
  env.Set("TMPDIR", shared.string());
  EXPECT_TRUE(RunAs(kUser, [&] {
    InitializeDataPaths((shared / "program").string());  // a folder the user cannot write
    const fs::path cache = fs::path(gstrMelodyWav).parent_path();
    const bool blnPrivate =
        IsPrivateFolder(cache.string()) && cache != shared / ".cache" / "tonvale";
    std::ofstream(gstrMelodyWav) << "a preview";
    std::ofstream(gstrTempMCF) << "a collection";
    return blnPrivate;
  })) << "the program took a folder another user controls";
  EXPECT_EQ(Contents(shared / "private" / "letter.txt"), "the user's own words");
  fs::remove_all(shared);
}
