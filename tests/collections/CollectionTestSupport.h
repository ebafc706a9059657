// Shared helpers of the collection tests: a private folder per test, file bytes, melodies.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "collections/Melodies_Collection_File.h"
#include "collections/RecordFile.h"

using Bytes = std::vector<std::uint8_t>;

inline Bytes FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Entries 1 to k of a melody given as valid entries separated by single spaces.
struct Entries {
  MelodyStrings strEntries;
  std::uint8_t bytCount = 0;
};

inline Entries Split(const std::string& strMelody) {
  std::istringstream in(strMelody);
  Entries entries;
  for (std::string entry; in >> entry;) entries.strEntries.at(++entries.bytCount) = entry;
  return entries;
}

inline void Add(const std::string& strMelody, const std::string& strName, std::uint8_t bytTempo) {
  const Entries entries = Split(strMelody);
  AddMelody(entries.strEntries, entries.bytCount, strName, bytTempo);
}

inline void Update(std::int32_t n, const std::string& strMelody, std::uint8_t bytTempo) {
  const Entries entries = Split(strMelody);
  UpdateMelody(n, entries.strEntries, entries.bytCount, bytTempo);
}

// Runs the checks in a child process as another user (and group of the same number); the test
// runs as the superuser. Skips the test when it does not.
inline void RunAsUser(unsigned user, const std::function<void()>& checks) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can act as other users";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0;
    if (dropped) checks();
    ::_exit(dropped && !::testing::Test::HasFailure() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "checks failed as user " << user;
}

// Runs the checks as a user without write permission on files the test made read-only. The
// superuser may write anything, so under it the checks run in a child that drops to "nobody".
inline void RunWithoutWritePermission(const std::function<void()>& checks) {
  if (::getuid() != 0) {
    checks();
    return;
  }
  RunAsUser(65534, checks);
}

// A fresh folder per test; the open collection and any test hook are dropped afterwards.
class CollectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    folder_ = std::filesystem::temp_directory_path() /
              ("tonvale-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    SetFileChangeHook(nullptr);
    CloseCollection();
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    std::filesystem::remove_all(folder_);
  }
  std::string PathOf(const std::string& strName) const { return (folder_ / strName).string(); }

  std::filesystem::path folder_;
};
