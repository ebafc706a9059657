// Preloaded into a program by tests (LD_PRELOAD) to kill it with SIGKILL, nothing caught, just
// as it is about to make a system call. TONVALE_KILL_AT names the call: "write" (any write to a
// regular file other than standard input, output and error: the file the program is making),
// "link", "rename" or "unlink"; "rename:2" kills at the second one. The calls themselves are made
// straight to the kernel.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

void Before(const char* call, int fd = -1) {
  static const char* const wanted = std::getenv("TONVALE_KILL_AT");
  if (!wanted) return;
  const std::size_t length = std::strlen(call);
  if (std::strncmp(wanted, call, length) != 0 || (wanted[length] != '\0' && wanted[length] != ':'))
    return;
  if (fd != -1) {
    struct stat info {};
    if (fd <= STDERR_FILENO || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return;
  }
  static int seen = 0;
  const int which = wanted[length] == ':' ? std::atoi(wanted + length + 1) : 1;
  if (++seen == which) ::raise(SIGKILL);
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t count) {
  Before("write", fd);
  return ::syscall(SYS_write, fd, data, count);
}

ssize_t pwrite(int fd, const void* data, size_t count, off_t offset) {
  Before("write", fd);
  return ::syscall(SYS_pwrite64, fd, data, count, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t count, off64_t offset) {
  Before("write", fd);
  return ::syscall(SYS_pwrite64, fd, data, count, offset);
}

ssize_t writev(int fd, const iovec* pieces, int count) {
  Before("write", fd);
  return ::syscall(SYS_writev, fd, pieces, count);
}

ssize_t pwritev(int fd, const iovec* pieces, int count, off_t offset) {
  Before("write", fd);
  return ::syscall(SYS_pwritev, fd, pieces, count, offset, 0);
}

ssize_t pwritev64(int fd, const iovec* pieces, int count, off64_t offset) {
  Before("write", fd);
  return ::syscall(SYS_pwritev, fd, pieces, count, offset, 0);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
              unsigned int flags) noexcept {
  Before("rename");
  return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
  return renameat2(fromFolder, from, toFolder, to, 0);
}

int rename(const char* from, const char* to) noexcept {
  return renameat2(AT_FDCWD, from, AT_FDCWD, to, 0);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept {
  Before("link");
  return static_cast<int>(::syscall(SYS_linkat, fromFolder, from, toFolder, to, flags));
}

int link(const char* from, const char* to) noexcept {
  return linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

int unlinkat(int folder, const char* path, int flags) noexcept {
  Before("unlink");
  return static_cast<int>(::syscall(SYS_unlinkat, folder, path, flags));
}

int unlink(const char* path) noexcept {
  return unlinkat(AT_FDCWD, path, 0);
}

}  // extern "C"
