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

std::string PrivateFolder(const std::string& strFolder) {
  if (!strFolder.empty() && strFolder.front() == '/') {
    std::error_code error;
    fs::create_directories(fs::path(strFolder).parent_path(), error);
    ::mkdir(strFolder.c_str(), 0700);
    if (IsPrivateFolder(strFolder)) return strFolder;
  }
  std::error_code error;
  const fs::path temp = fs::temp_directory_path(error);
  std::string strFresh = (error ? std::string("/tmp") : temp.string()) + "/tonvale-XXXXXX";
  return ::mkdtemp(strFresh.data()) ? strFresh : strFolder;
}
