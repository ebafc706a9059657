/*
 * Exercises PrepareUserMelodies, which fills a user's melody folder from a folder of shipped
 * examples and returns how many files it copied. Each test builds a throwaway tree under the
 * system temp folder holding two .mcf collections, a text file and a folder whose name ends in
 * .mcf, so only the two regular .mcf files count as collections. The user's folder is only named,
 * never made, so the function must create it. The fixture deletes the whole tree after each test.
 */
#include "shared/UserMelodies.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Reads a file as raw bytes so the contents compare exactly with what Write stored.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class UserMelodies : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps simultaneous test runs apart; remove_all first clears a
    // tree left behind by an earlier run that stopped midway.
    root_ = fs::temp_directory_path() / ("tonvale-user-melodies-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(shipped_ = root_ / "program" / "melodies");
    Write(shipped_ / "Classics.mcf", std::string(450, 'c'));
    Write(shipped_ / "Signals.mcf", "signals");
    Write(shipped_ / "notes.txt", "not a collection");
    fs::create_directories(shipped_ / "folder.mcf");
    mine_ = root_ / "home" / ".local" / "share" / "tonvale" / "melodies";
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_, shipped_, mine_;
};

}  // namespace

TEST_F(UserMelodies, FirstUseCopiesTheExampleCollectionsIntoAFreshPrivateFolder) {
  EXPECT_EQ(PrepareUserMelodies(shipped_.string(), mine_.string()), 2);
  EXPECT_EQ(Contents(mine_ / "Classics.mcf"), std::string(450, 'c'));
  EXPECT_EQ(Contents(mine_ / "Signals.mcf"), "signals");
  EXPECT_EQ(std::distance(fs::directory_iterator(mine_), fs::directory_iterator()), 2)
      << "only the collections";
  // The checked folders created by the call, from home down to melodies, must carry mode 0700,
  // readable and writable by their owner alone.
  for (const fs::path& folder : {root_ / "home", mine_.parent_path(), mine_}) {
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u) << folder;
  }
  // The copies are the user's to edit; the shipped ones are untouched.
  EXPECT_EQ(::access((mine_ / "Signals.mcf").c_str(), W_OK), 0);
  EXPECT_EQ(Contents(shipped_ / "Signals.mcf"), "signals");
}

// The copies are made once: a later start neither brings back an example the user removed nor
// writes over one the user changed; and a folder the user made first is left as it is.
TEST_F(UserMelodies, LaterStartsAndTheUsersOwnFilesAreLeftAlone) {
  ASSERT_EQ(PrepareUserMelodies(shipped_.string(), mine_.string()), 2);
  fs::remove(mine_ / "Classics.mcf");
  Write(mine_ / "Signals.mcf", "my signals");
  // Zero on the second call shows the copy happens once: the removed example stays gone and the
  // edited one keeps its edit.
  EXPECT_EQ(PrepareUserMelodies(shipped_.string(), mine_.string()), 0);
  EXPECT_FALSE(fs::exists(mine_ / "Classics.mcf"));
  EXPECT_EQ(Contents(mine_ / "Signals.mcf"), "my signals");

  const fs::path own = root_ / "own";
  fs::create_directories(own);
  Write(own / "Classics.mcf", "the user's classics");
  // A folder that already exists gets no copies at all, not even of the Signals.mcf it lacks.
  EXPECT_EQ(PrepareUserMelodies(shipped_.string(), own.string()), 0);
  EXPECT_EQ(Contents(own / "Classics.mcf"), "the user's classics");
  EXPECT_FALSE(fs::exists(own / "Signals.mcf"));
}

TEST_F(UserMelodies, NoExamplesOrNoPlaceGivesNoCopies) {
  EXPECT_EQ(PrepareUserMelodies((root_ / "missing").string(), mine_.string()), 0);
  EXPECT_TRUE(fs::is_directory(mine_)) << "the folder is made all the same";
  Write(root_ / "file", "in the way");
  // A regular file in the way of the target path gives no copies; a relative target gives none
  // either and creates nothing under the working directory.
  EXPECT_EQ(PrepareUserMelodies(shipped_.string(), (root_ / "file" / "melodies").string()), 0);
  EXPECT_EQ(PrepareUserMelodies(shipped_.string(), "relative/melodies"), 0);
  EXPECT_FALSE(fs::exists("relative"));
}
