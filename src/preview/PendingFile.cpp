#include "preview/PendingFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the user's umask, as any new file
constexpr int kNameAttempts = 100;
constexpr std::size_t kHiddenDigits = 12;

std::string FolderOf(const std::string& strPath) {
  const std::string folder = std::filesystem::path(strPath).parent_path().string();
  return folder.empty() ? "." : folder;
}

std::string HiddenName(const std::string& strPath, unsigned long long value) {
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".%012llx", value & 0xFFFFFFFFFFFFull);
  return FolderOf(strPath) + "/." + std::filesystem::path(strPath).filename().string() + suffix;
}

std::mt19937_64 NameSource() {
  return std::mt19937_64(
      std::random_device{}() ^
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

// True for a name HiddenName gives for the file strFile: "." + strFile + "." + 12 hex digits.
bool IsHiddenNameOf(const std::string& strName, const std::string& strFile) {
  const std::string prefix = "." + strFile + ".";
  if (strName.size() != prefix.size() + kHiddenDigits || strName.compare(0, prefix.size(), prefix))
    return false;
  return strName.find_first_not_of("0123456789abcdef", prefix.size()) == std::string::npos;
}

// Removes strPath when it is a regular file of this user that nobody holds locked (its writer
// is gone), and still the very file that was looked at.
void RemoveIfAbandoned(const std::string& strPath) {
  const int fd = ::open(strPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {};
  struct stat named {};
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(strPath.c_str(), &named) == 0 &&
      named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
    ::unlink(strPath.c_str());
  ::close(fd);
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
    if (fd_ >= 0) {
      ::flock(fd_, LOCK_EX | LOCK_NB);
      return true;
    }
  }
  // A file system without unnamed files: a fresh name that no one else holds.
  std::mt19937_64 random = NameSource();
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = HiddenName(strPath, random());
    fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (fd_ >= 0) {
      ::flock(fd_, LOCK_EX | LOCK_NB);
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

bool PendingFile::Replace() {
  if (fd_ < 0) return false;
  if (strTempName_.empty()) {
    // An unnamed file cannot be renamed: it gets a hidden name of its own first.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    std::mt19937_64 random = NameSource();
    for (int attempt = 0; attempt < kNameAttempts && strTempName_.empty(); ++attempt) {
      const std::string name = HiddenName(strPath_, random());
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        strTempName_ = name;
      } else if (errno != EEXIST) {
        break;
      }
    }
    if (strTempName_.empty()) {
      Discard();
      return false;
    }
  }
  // rename replaces a link at the new path itself, never what it points to. The file stays
  // locked until it has its place, so that nobody takes it for one a killed program left.
  const bool placed = ::rename(strTempName_.c_str(), strPath_.c_str()) == 0;
  const int error = errno;
  if (placed) strTempName_.clear();
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  Discard();
  if (!placed) errno = error;
  return placed && closed;
}

void PendingFile::ClearStale(const std::string& strPath) {
  const std::string folder = FolderOf(strPath);
  const std::string file = std::filesystem::path(strPath).filename().string();
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::string> abandoned;
  while (const dirent* entry = ::readdir(dir)) {
    if (IsHiddenNameOf(entry->d_name, file)) abandoned.push_back(folder + "/" + entry->d_name);
  }
  ::closedir(dir);
  for (const std::string& path : abandoned) RemoveIfAbandoned(path);
}

void PendingFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!strTempName_.empty()) ::unlink(strTempName_.c_str());
  strTempName_.clear();
}
