/*
 * Builds a WAV in a private mkdtemp folder and then puts it where OUT names. Prepare picks the
 * folder: beside the real file OUT resolves to when OUT is regular or new, so that rename can
 * replace it; or under TMPDIR or /tmp when OUT is "-" or an existing non-regular file. Prepare
 * also names melody.wav in that folder as the build path. Deliver renames that file over the
 * target, or copies it into standard output or into the existing OUT. The destructor removes the
 * folder with whatever is left in it.
 */
#include "cli/WavOutput.h"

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

// Reads errno when it is called, so it has to come straight after the call that failed.
std::string Cause(const std::string& strWhat) {
  return strWhat + ": " + std::strerror(errno);
}

// Streams a file into an open descriptor.
bool CopyInto(const std::string& strFrom, int out, std::string& strError) {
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
      // A write that moves no bytes ends the copy as a failure rather than looping forever.
      blnOk = w > 0;
      if (!blnOk) strError = Cause("could not write the WAV");
      done += w;
    }
    if (!blnOk) break;
  }
  ::close(in);
  return blnOk;
}

}  // namespace

WavOutput::~WavOutput() {
  if (strFolder_.empty()) return;
  std::error_code error;
  fs::remove_all(strFolder_, error);
}

std::string WavOutput::Refusal(const std::string& strOut,
                               const std::vector<std::string>& strDataFiles) {
  if (strOut == "-") return {};
  struct stat out {};
  // stat follows links, so a link is judged by the file it points to.
  if (::stat(strOut.c_str(), &out) != 0) return {};
  if (S_ISDIR(out.st_mode)) return strOut + " is a folder";
  for (const std::string& strData : strDataFiles) {
    struct stat data {};
    if (::stat(strData.c_str(), &data) == 0 && SameFile(out, data))
      return strOut + " is the data file " + strData + "; the WAV may not replace it";
  }
  return {};
}

bool WavOutput::Prepare(const std::string& strOut, std::string& strError) {
  strOut_ = strOut;
  struct stat out {};
  const bool blnExists = strOut != "-" && ::stat(strOut.c_str(), &out) == 0;
  std::string strFolder;
  // An existing FIFO or device is built in the temporary folder and copied into at Deliver,
  // because a rename would replace it.
  if (strOut == "-" || (blnExists && !S_ISREG(out.st_mode))) {
    // Streamed: built wherever temporary files go.
    const char* tmp = std::getenv("TMPDIR");
    strFolder = tmp && *tmp == '/' ? tmp : "/tmp";
  } else {
    // realpath resolves links, so a link OUT keeps its link and the file it names is replaced; a
    // new OUT is used as given.
    char* real = blnExists ? ::realpath(strOut.c_str(), nullptr) : nullptr;
    strTarget_ = real ? real : strOut;
    std::free(real);
    strFolder = fs::path(strTarget_).parent_path().string();
    if (strFolder.empty()) strFolder = ".";
  }
  std::string strTemplate = strFolder + "/.tonvale-wav-XXXXXX";
  // mkdtemp fills in the six X characters in place, which is why the string's own buffer is passed
  // to it.
  if (!::mkdtemp(strTemplate.data())) {
    strError = Cause("could not write in " + strFolder);
    return false;
  }
  strFolder_ = strTemplate;
  strBuildPath_ = strFolder_ + "/melody.wav";
  return true;
}

bool WavOutput::Deliver(std::string& strError) {
  // An empty strTarget_ means a streamed build: standard output, or the existing non-regular OUT
  // opened without truncation.
  if (strTarget_.empty()) {
    if (strOut_ == "-") return CopyInto(strBuildPath_, STDOUT_FILENO, strError);
    const int out = ::open(strOut_.c_str(), O_WRONLY | O_CLOEXEC);
    if (out < 0) {
      strError = Cause("could not open " + strOut_);
      return false;
    }
    const bool blnOk = CopyInto(strBuildPath_, out, strError);
    ::close(out);
    return blnOk;
  }
  struct stat old {};
  // The built file takes the old target's permission bits. The rename works because the build
  // folder sits in the target's own folder.
  if (::stat(strTarget_.c_str(), &old) == 0) ::chmod(strBuildPath_.c_str(), old.st_mode & 07777);
  if (::rename(strBuildPath_.c_str(), strTarget_.c_str()) != 0) {
    strError = Cause("could not replace " + strOut_);
    return false;
  }
  return true;
}

}  // namespace cli
