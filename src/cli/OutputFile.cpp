#include "cli/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace cli {

namespace {

namespace fs = std::filesystem;

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string Cause(const std::string& strWhat) {
  return strWhat + ": " + std::strerror(errno);
}

// Streams a file into an open descriptor.
bool CopyInto(const std::string& strFrom, int out, const std::string& strTo,
              std::string& strError) {
  const int in = ::open(strFrom.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    strError = Cause("could not read the built file");
    return false;
  }
  std::vector<char> buffer(1 << 20);
  bool blnOk = true;
  for (;;) {
    const ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      blnOk = n == 0;
      if (!blnOk) strError = Cause("could not read the built file");
      break;
    }
    for (ssize_t done = 0; blnOk && done < n;) {
      const ssize_t w = ::write(out, buffer.data() + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      blnOk = w > 0;
      if (!blnOk) strError = Cause("could not write " + strTo);
      done += w;
    }
    if (!blnOk) break;
  }
  ::close(in);
  return blnOk;
}

}  // namespace

OutputFile::~OutputFile() {
  if (strFolder_.empty()) return;
  std::error_code error;
  fs::remove_all(strFolder_, error);
}

std::string OutputFile::Refusal(const std::string& strOut,
                                const std::vector<std::string>& strDataFiles) {
  if (strOut == "-") return {};
  struct stat out {};
  if (::stat(strOut.c_str(), &out) != 0) return {};
  if (S_ISDIR(out.st_mode)) return strOut + " is a folder";
  for (const std::string& strData : strDataFiles) {
    struct stat data {};
    if (::stat(strData.c_str(), &data) == 0 && SameFile(out, data))
      return strOut + " is the data file " + strData + "; the WAV may not replace it";
  }
  return {};
}

bool OutputFile::Prepare(const std::string& strOut, std::string& strError) {
  strOut_ = strOut;
  struct stat out {};
  const bool blnExists = strOut != "-" && ::stat(strOut.c_str(), &out) == 0;
  std::string strFolder;
  if (strOut == "-" || (blnExists && !S_ISREG(out.st_mode))) {
    // Streamed: built wherever temporary files go.
    const char* tmp = std::getenv("TMPDIR");
    strFolder = tmp && *tmp == '/' ? tmp : "/tmp";
  } else {
    char* real = blnExists ? ::realpath(strOut.c_str(), nullptr) : nullptr;
    strTarget_ = real ? real : strOut;
    std::free(real);
    strFolder = fs::path(strTarget_).parent_path().string();
    if (strFolder.empty()) strFolder = ".";
  }
  std::string strTemplate = strFolder + "/.tonvale-out-XXXXXX";
  if (!::mkdtemp(strTemplate.data())) {
    strError = Cause("could not write in " + strFolder);
    return false;
  }
  strFolder_ = strTemplate;
  strBuildPath_ = strFolder_ + "/built";
  return true;
}

bool OutputFile::Build(const std::string& bytes, std::string& strError) {
  const int fd =
      ::open(strBuildPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  bool blnOk = fd >= 0;
  for (std::size_t done = 0; blnOk && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    blnOk = n > 0;
    if (blnOk) done += static_cast<std::size_t>(n);
  }
  if (!blnOk) strError = std::strerror(errno);
  if (fd >= 0) ::close(fd);
  return blnOk;
}

bool OutputFile::Deliver(std::string& strError) {
  if (strTarget_.empty()) {
    if (strOut_ == "-") return CopyInto(strBuildPath_, STDOUT_FILENO, "standard output", strError);
    const int out = ::open(strOut_.c_str(), O_WRONLY | O_CLOEXEC);
    if (out < 0) {
      strError = Cause("could not open " + strOut_);
      return false;
    }
    const bool blnOk = CopyInto(strBuildPath_, out, strOut_, strError);
    ::close(out);
    return blnOk;
  }
  // Synced before the rename, so that OUT holds the whole file even after a crash.
  const int built = ::open(strBuildPath_.c_str(), O_RDONLY | O_CLOEXEC);
  const bool blnSynced = built >= 0 && ::fdatasync(built) == 0;
  if (built >= 0) ::close(built);
  if (!blnSynced) {
    strError = Cause("could not write " + strOut_);
    return false;
  }
  struct stat old {};
  if (::stat(strTarget_.c_str(), &old) == 0) ::chmod(strBuildPath_.c_str(), old.st_mode & 07777);
  if (::rename(strBuildPath_.c_str(), strTarget_.c_str()) != 0) {
    strError = Cause("could not replace " + strOut_);
    return false;
  }
  return true;
}

}  // namespace cli
