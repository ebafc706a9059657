#include "preview/PendingFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the user's umask, as any new file
constexpr int kNameAttempts = 100;

std::string FolderOf(const std::string& strPath) {
  const std::string folder = std::filesystem::path(strPath).parent_path().string();
  return folder.empty() ? "." : folder;
}

std::string HiddenName(const std::string& strPath, unsigned long long value) {
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".%012llx", value & 0xFFFFFFFFFFFFull);
  return FolderOf(strPath) + "/." + std::filesystem::path(strPath).filename().string() + suffix;
}

}  // namespace

PendingFile::~PendingFile() {
  Discard();
}

bool PendingFile::Create(const std::string& strPath, Naming naming) {
  Discard();
  strPath_ = strPath;
  if (naming == Naming::UnnamedWherePossible) {
    fd_ = ::open(FolderOf(strPath).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, kNewFileMode);
    if (fd_ >= 0) return true;
  }
  // A file system without unnamed files: a fresh name that no one else holds.
  std::mt19937_64 random(
      std::random_device{}() ^
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = HiddenName(strPath, random());
    fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (fd_ >= 0) {
      strTempName_ = name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool PendingFile::Publish() {
  if (fd_ < 0) return false;
  bool placed = false;
  if (strTempName_.empty()) {
    // linkat never follows a link at the new path: a planted one makes it fail.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    placed = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, strPath_.c_str(), AT_SYMLINK_FOLLOW) == 0;
  } else {
    // rename replaces a link at the new path itself, never what it points to.
    placed = ::rename(strTempName_.c_str(), strPath_.c_str()) == 0;
    if (placed) strTempName_.clear();
  }
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (placed && !closed) ::unlink(strPath_.c_str());
  Discard();
  return placed && closed;
}

void PendingFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!strTempName_.empty()) ::unlink(strTempName_.c_str());
  strTempName_.clear();
}
