#include "shared/Private_Folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool IsPrivateFolder(const std::string& strFolder) {
  struct stat info {};
  return ::lstat(strFolder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

namespace {

// Makes strFolder (with its parents) when missing; true when it is then the user's own private
// folder. A folder of the user's that others may write in (made under a loose umask) is closed
// to them first.
bool MakeOwnFolder(const std::string& strFolder) {
  std::error_code error;
  fs::create_directories(fs::path(strFolder).parent_path(), error);
  ::mkdir(strFolder.c_str(), 0700);
  struct stat info {};
  if (::lstat(strFolder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
      info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    ::chmod(strFolder.c_str(), info.st_mode & 0700);
  }
  return IsPrivateFolder(strFolder);
}

}  // namespace

std::string PrivateFolder(const std::string& strFolder) {
  if (!strFolder.empty() && strFolder.front() == '/' && MakeOwnFolder(strFolder)) return strFolder;
  // The user's own folder in the temporary folder, the same on every start; a fresh one only when
  // another user holds that name.
  std::error_code error;
  const fs::path temp = fs::temp_directory_path(error);
  const std::string strTemp = error ? std::string("/tmp") : temp.string();
  const std::string strOwn = strTemp + "/tonvale-cache-" + std::to_string(::geteuid());
  if (MakeOwnFolder(strOwn)) return strOwn;
  std::string strFresh = strTemp + "/tonvale-XXXXXX";
  return ::mkdtemp(strFresh.data()) ? strFresh : strFolder;
}
