/*
 * Carries out OutputFile's checks and its build-and-replace of OUT with POSIX calls. Refusal and
 * WriteRefusal are asked first and change nothing. Prepare then clears what killed earlier runs
 * left behind and starts the unnamed file through PendingFile. Build, or another writer using
 * Descriptor(), fills the file. Deliver either streams it from its start to standard output, or
 * syncs it, gives it the old file's mode and lets PendingFile rename it over OUT. strOut_, set by
 * Prepare, is the name Build and Deliver report and the value they test for "-".
 */
#include "cli/OutputFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "cli/CliMessages.h"
#include "shared/FileErrors.h"
#include "shared/Translation.h"

namespace cli {

namespace {

namespace fs = std::filesystem;

// A leftover folder's name is this prefix plus mkdtemp's six characters, 13 + 6 = 19 bytes in all,
// and ClearOldBuildFolders matches exactly that length.
constexpr const char* kOldBuildFolder = ".tonvale-out-";
constexpr std::size_t kOldBuildFolderSuffix = 6;  // mkdtemp's XXXXXX

// Device and inode together identify a file, so a second name or a hard link to the same file
// counts as the same file.
bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string Failure(Cause cause, const std::string& strWhat, int errorNumber) {
  return Message(cause, {strWhat, FileErrorText(errorNumber)});
}

// parent_path of a bare name such as "song.mid" is empty, so it becomes "." and opendir and open
// get the current folder; "/a/b.mid" gives "/a".
std::string FolderOf(const std::string& strPath) {
  const std::string folder = fs::path(strPath).parent_path().string();
  return folder.empty() ? "." : folder;
}

// Earlier versions built the file in a folder ".tonvale-out-XXXXXX" beside OUT, which a kill
// left behind. Such a folder of this user's that holds nothing but what they put there goes.
void ClearOldBuildFolders(const std::string& strFolder) {
  DIR* dir = ::opendir(strFolder.c_str());
  if (!dir) return;
  // Names are gathered and the folder closed before anything is removed, so readdir never walks
  // entries that are being deleted.
  std::vector<std::string> found;
  const std::string prefix = kOldBuildFolder;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() == prefix.size() + kOldBuildFolderSuffix && name.rfind(prefix, 0) == 0)
      found.push_back(strFolder + "/" + name);
  }
  ::closedir(dir);
  for (const std::string& folder : found) {
    struct stat info {};
    // lstat, not stat: a link named like a leftover is never followed into another folder. Folders
    // owned by other users are skipped as well.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
      continue;
    std::error_code error;
    bool blnOurs = true;
    // An empty folder keeps blnOurs true and is removed. A single entry that is not a plain file
    // named built or .built.* keeps the whole folder. is_regular_file follows links, hence the
    // separate is_symlink test.
    for (const fs::directory_entry& inside : fs::directory_iterator(folder, error)) {
      const std::string name = inside.path().filename().string();
      blnOurs = blnOurs && inside.is_regular_file(error) && !inside.is_symlink(error) &&
                (name == "built" || name.rfind(".built.", 0) == 0);
    }
    // Any error while listing the folder leaves it in place.
    if (!error && blnOurs) fs::remove_all(folder, error);
  }
}

// Streams the built file into standard output.
bool CopyToStandardOutput(int in, std::string& strError) {
  std::vector<char> buffer(1 << 20);
  for (off_t at = 0;;) {
    // pread with its own offset reads the file from its start, whatever position Build's writes
    // left the descriptor at.
    const ssize_t n = ::pread(in, buffer.data(), buffer.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      strError = Failure(Cause::CannotWrite, Translate("OutputFile", "standard output"), errno);
      return false;
    }
    if (n == 0) return true;
    at += n;
    for (ssize_t done = 0; done < n;) {
      const ssize_t w =
          ::write(STDOUT_FILENO, buffer.data() + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      // A write that moves no bytes is reported as EIO instead of being retried forever.
      if (w <= 0) {
        strError = Failure(Cause::CannotWrite, Translate("OutputFile", "standard output"),
                           w < 0 ? errno : EIO);
        return false;
      }
      done += w;
    }
  }
}

}  // namespace

std::string OutputFile::Refusal(const std::string& strOut,
                                const std::vector<std::string>& strReadFiles) {
  // Standard output, and an OUT that does not exist yet, are never refused. lstat looks at a link
  // itself, so a link is refused rather than followed.
  if (strOut == "-") return {};
  struct stat out {};
  if (::lstat(strOut.c_str(), &out) != 0) return {};
  if (S_ISLNK(out.st_mode)) return Message(Cause::OutputIsLink, {strOut});
  if (S_ISDIR(out.st_mode)) return Message(Cause::OutputIsFolder, {strOut});
  if (!S_ISREG(out.st_mode)) return Message(Cause::OutputNotRegular, {strOut});
  for (const std::string& strRead : strReadFiles) {
    struct stat read {};
    // The read files go through stat, which follows links, so a read file named by a link still
    // matches OUT's device and inode.
    if (::stat(strRead.c_str(), &read) == 0 && SameFile(out, read))
      return Message(Cause::OutputIsRead, {strOut, strRead});
  }
  return {};
}

int OutputFile::WriteRefusal(const std::string& strOut) {
  struct stat info {};
  // A missing or non-regular OUT is left to Refusal. AT_EACCESS asks as the effective user, the
  // one the write will run as.
  if (::lstat(strOut.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  if (::faccessat(AT_FDCWD, strOut.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  // Root, whom the system lets write anything, is refused a file that nobody may write too.
  return ::geteuid() == 0 && (info.st_mode & 0222) == 0 ? EACCES : 0;
}

bool OutputFile::Prepare(const std::string& strOut, std::string& strError) {
  strOut_ = strOut;
  if (strOut == "-") {
    // Built wherever temporary files go, unnamed, and streamed out when complete.
    const char* tmp = std::getenv("TMPDIR");
    // A relative or empty TMPDIR is ignored: with TMPDIR=tmp the file goes under /tmp.
    const std::string folder = tmp && *tmp == '/' ? tmp : "/tmp";
    PendingFile::ClearStale(folder + "/tonvale-cli-output");
    if (file_.Create(folder + "/tonvale-cli-output")) return true;
    strError = Failure(Cause::CannotWriteIn, folder, errno);
    return false;
  }
  // Checked before anything is cleared or created, so a refused OUT leaves its folder exactly as
  // it was.
  if (const int refusal = WriteRefusal(strOut); refusal != 0) {
    strError = Failure(Cause::CannotWrite, strOut, refusal);
    return false;
  }
  // Leftovers of earlier killed writes of this OUT, and old build folders beside it, are cleared
  // before the new file starts.
  PendingFile::ClearStale(strOut);
  ClearOldBuildFolders(FolderOf(strOut));
  if (file_.Create(strOut)) return true;
  strError = Failure(Cause::CannotWriteIn, FolderOf(strOut), errno);
  return false;
}

bool OutputFile::Build(const std::string& bytes, std::string& strError) {
  // A partial write resumes from done. Empty bytes write nothing and succeed. A write that moves
  // zero bytes is reported as EIO.
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(Descriptor(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      strError = Failure(Cause::CannotWrite, strOut_, n < 0 ? errno : EIO);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool OutputFile::Deliver(std::string& strError) {
  if (strOut_ == "-") return CopyToStandardOutput(Descriptor(), strError);
  // Synced before it takes OUT's place, so that OUT holds the whole file even after a crash.
  if (::fdatasync(Descriptor()) != 0) {
    strError = Failure(Cause::CannotWrite, strOut_, errno);
    return false;
  }
  struct stat old {};
  // Only a regular old OUT lends its mode, all of 07777 including the setuid, setgid and sticky
  // bits. A new OUT keeps the mode it was created with, and a failed fchmod does not stop the
  // delivery.
  if (::lstat(strOut_.c_str(), &old) == 0 && S_ISREG(old.st_mode))
    ::fchmod(Descriptor(), old.st_mode & 07777);
  if (!file_.Replace()) {
    strError = Failure(Cause::CannotReplace, strOut_, errno);
    return false;
  }
  // The rename itself is made lasting too.
  const int folder = ::open(FolderOf(strOut_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened only skips this sync; the delivery still succeeds, because the
  // file is already in place.
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

}  // namespace cli
