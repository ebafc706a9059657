#include "shared/PrivateFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

bool IsPrivateFolder(const std::string& strFolder) {
  struct stat info {};
  return ::lstat(strFolder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool MakeFolderWithParents(const std::string& strFolder) {
  fs::path folder = fs::path(strFolder).lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();
  if (!folder.is_absolute() || folder == folder.root_path()) {
    errno = folder.is_absolute() ? EEXIST : EINVAL;
    return false;
  }
  // Down from the top, so that each missing folder gets its mode from here.
  fs::path above = folder.root_path();
  for (const fs::path& part : folder.parent_path().relative_path()) {
    above /= part;
    if (::mkdir(above.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return ::mkdir(folder.c_str(), 0700) == 0;
}

namespace {

// Makes strFolder (with its parents) when missing; true when it is then the user's own private
// folder. A folder of the user's that others may write in (made under a loose umask) is closed
// to them first.
bool MakeOwnFolder(const std::string& strFolder) {
  MakeFolderWithParents(strFolder);
  struct stat info {};
  if (::lstat(strFolder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
      info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    ::chmod(strFolder.c_str(), info.st_mode & 0700);
  }
  return IsPrivateFolder(strFolder);
}

// The user's fallback folder in strTemp: one "tonvale-UID-XXXXXX" of the user's own, found again
// on every start. When there is none yet one is made; two starts that make one at once both
// keep the first by name and the other goes again. Folders of that name that others made are
// passed over. Empty folders "tonvale-XXXXXX" that earlier versions made on every start go.
std::string FallbackFolder(const std::string& strTemp) {
  const std::string prefix = "tonvale-" + std::to_string(::geteuid()) + "-";
  const auto ownFolders = [&] {
    std::set<std::string> own;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(strTemp, error)) {
      const std::string name = entry.path().filename().string();
      const std::string path = entry.path().string();
      if (name.rfind(prefix, 0) == 0 && name.size() == prefix.size() + 6 && IsPrivateFolder(path))
        own.insert(path);
      // A start of an earlier version left it; rmdir takes only an empty one.
      if (name.rfind("tonvale-", 0) == 0 && name.size() == 14 && IsPrivateFolder(path))
        ::rmdir(path.c_str());
    }
    return own;
  };
  std::set<std::string> own = ownFolders();
  if (!own.empty()) return *own.begin();
  std::string strFresh = strTemp + "/" + prefix + "XXXXXX";
  if (!::mkdtemp(strFresh.data())) return {};
  own = ownFolders();
  const std::string strKept = own.empty() ? strFresh : *own.begin();
  if (strKept != strFresh) ::rmdir(strFresh.c_str());
  return strKept;
}

}  // namespace

std::string PrivateFolder(const std::string& strFolder) {
  if (!strFolder.empty() && strFolder.front() == '/' && MakeOwnFolder(strFolder)) return strFolder;
  // The user's own folder in the temporary folder, the same on every start; when another user
  // holds that name, the user's own fallback folder there, the same on every start too.
  std::error_code error;
  const fs::path temp = fs::temp_directory_path(error);
  const std::string strTemp = error ? std::string("/tmp") : temp.string();
  const std::string strOwn = strTemp + "/tonvale-cache-" + std::to_string(::geteuid());
  if (MakeOwnFolder(strOwn)) return strOwn;
  const std::string strFallback = FallbackFolder(strTemp);
  return strFallback.empty() ? strFolder : strFallback;
}
