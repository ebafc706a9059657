#include "preview/PendingFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Naming = PendingFile::Naming;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

void Write(PendingFile& file, const std::string& text) {
  ASSERT_EQ(::write(file.Descriptor(), text.data(), text.size()),
            static_cast<ssize_t>(text.size()));
}

// Both ways of making the file: unnamed (the normal way on Linux file systems) and under a
// hidden name (file systems without unnamed files).
class PendingFileTest : public testing::TestWithParam<Naming> {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("tonvale-pending-" + std::to_string(::getpid()) + "-" +
                                          std::to_string(static_cast<int>(GetParam())));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

TEST_P(PendingFileTest, TheFileAppearsWholeAtItsPathOnlyWhenPublished) {
  const fs::path path = folder / "melody.wav";
  PendingFile file;
  ASSERT_TRUE(file.Create(path, GetParam()));
  Write(file, "RIFF and the rest");
  EXPECT_FALSE(fs::exists(path)) << "nobody sees the file before it is complete";
  if (GetParam() == Naming::Named) {
    ASSERT_EQ(Names(folder).size(), 1u);
    EXPECT_EQ(Names(folder)[0].rfind(".melody.wav.", 0), 0u) << "a hidden name beside the path";
  } else {
    EXPECT_TRUE(Names(folder).empty());
  }
  ASSERT_TRUE(file.Publish());
  EXPECT_EQ(Read(path), "RIFF and the rest");
  EXPECT_EQ(Names(folder), std::vector<std::string>{"melody.wav"});
  EXPECT_EQ(file.Descriptor(), -1);
}

TEST_P(PendingFileTest, ADiscardedOrAbandonedFileLeavesNothingBehind) {
  {
    PendingFile file;
    ASSERT_TRUE(file.Create(folder / "a.wav", GetParam()));
    Write(file, "partial");
    file.Discard();
    EXPECT_EQ(file.Descriptor(), -1);
    EXPECT_FALSE(file.Publish()) << "nothing is left to publish";
    ASSERT_TRUE(file.Create(folder / "b.wav", GetParam()));
    Write(file, "partial");
  }
  EXPECT_TRUE(Names(folder).empty());
}

// A link planted at the path never carries the file to where it points: the unnamed way refuses
// to place the file, the named way replaces the link itself.
TEST_P(PendingFileTest, ALinkPlantedAtThePathIsNeverFollowed) {
  const fs::path victim = folder / "victim";
  { std::ofstream(victim) << "keep me"; }
  const fs::path path = folder / "melody.wav";
  fs::create_symlink(victim, path);
  PendingFile file;
  ASSERT_TRUE(file.Create(path, GetParam()));
  Write(file, "new");
  const bool published = file.Publish();
  EXPECT_EQ(Read(victim), "keep me");
  if (GetParam() == Naming::Named) {
    EXPECT_TRUE(published);
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(Read(path), "new");
  } else {
    EXPECT_FALSE(published);
    EXPECT_TRUE(fs::is_symlink(path));
  }
  EXPECT_EQ(Names(folder).size(), 2u) << "no leftover beside the path and the victim";
}

TEST_P(PendingFileTest, AFolderThatIsNotThereIsReported) {
  PendingFile file;
  errno = 0;
  EXPECT_FALSE(file.Create(folder / "missing" / "melody.wav", GetParam()));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(file.Descriptor(), -1);
}

// Replace takes the place of the file at the path, or of a link there (never of what the link
// points to), and leaves nothing else behind.
TEST_P(PendingFileTest, ReplaceTakesThePlaceOfAFileOrOfALinkItself) {
  const fs::path path = folder / "out.mid";
  { std::ofstream(path) << "old"; }
  PendingFile file;
  ASSERT_TRUE(file.Create(path, GetParam()));
  Write(file, "new");
  ASSERT_TRUE(file.Replace());
  EXPECT_EQ(Read(path), "new");
  EXPECT_EQ(Names(folder), std::vector<std::string>{"out.mid"});

  const fs::path victim = folder / "victim";
  { std::ofstream(victim) << "keep me"; }
  fs::remove(path);
  fs::create_symlink(victim, path);
  ASSERT_TRUE(file.Create(path, GetParam()));
  Write(file, "newer");
  ASSERT_TRUE(file.Replace());
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(Read(path), "newer");
  EXPECT_EQ(Read(victim), "keep me");
  EXPECT_EQ(Names(folder).size(), 2u);
}

// Only hidden files under the names Create gives, of this user, that nobody holds, are cleared:
// one still being written by a running program stays, and so do other names.
TEST_P(PendingFileTest, ClearStaleRemovesOnlyAbandonedPendingFiles) {
  const fs::path path = folder / "out.mid";
  const std::vector<std::string> kept = {".out.mid.tonvale", ".out.mid.0123456789AB",
                                         ".other.0123456789ab", "out.mid.0123456789ab"};
  for (const std::string& name : kept) std::ofstream(folder / name) << "not ours";
  std::ofstream(folder / ".out.mid.0123456789ab") << "left by a killed program";
  PendingFile running;
  ASSERT_TRUE(running.Create(path, Naming::Named));
  PendingFile::ClearStale(path.string());
  std::vector<std::string> names = Names(folder);
  EXPECT_EQ(names.size(), kept.size() + 1) << "the abandoned one went, the others stayed";
  EXPECT_EQ(std::count(names.begin(), names.end(), ".out.mid.0123456789ab"), 0);
  running.Discard();
}

INSTANTIATE_TEST_SUITE_P(BothWays, PendingFileTest,
                         testing::Values(Naming::UnnamedWherePossible, Naming::Named),
                         [](const testing::TestParamInfo<Naming>& param) {
                           return param.param == Naming::Named ? std::string("Named")
                                                               : std::string("Unnamed");
                         });

}  // namespace
