#include "preview/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool IsRegular(const struct stat& info) {
  return S_ISREG(info.st_mode);
}

}  // namespace

int OpenRegularFileToRead(const std::string& strPath) {
  // Looked at first, so that a device is never opened at all (opening some has effects).
  struct stat info {};
  if (::stat(strPath.c_str(), &info) != 0) return -1;
  if (!IsRegular(info)) {
    errno = EINVAL;
    return -1;
  }
  // Without blocking, for the file may have been swapped for a FIFO since it was looked at.
  const int fd = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return -1;
  if (::fstat(fd, &info) != 0 || !IsRegular(info)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}
