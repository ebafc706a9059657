#include "collections/CollectionLock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "shared/Translation.h"

namespace {

bool TryLock(int fd, short type, bool& blnUnsupported) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = 0;
  range.l_len = 0;  // the whole file, however long it grows
  if (::fcntl(fd, F_OFD_SETLK, &range) == 0) return true;
  blnUnsupported = errno != EAGAIN && errno != EACCES && errno != EINTR;
  return false;
}

// Tries until it succeeds or kLockPatience has passed, with pauses growing from 0.2 to 20 ms.
bool KeepTrying(const std::function<bool()>& attempt) {
  const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
  auto pause = std::chrono::microseconds(200);
  for (;;) {
    if (attempt()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(pause);
    pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(20));
  }
}

std::string UserName(uid_t uid) {
  const passwd* user = ::getpwuid(uid);
  return user ? user->pw_name : std::to_string(uid);
}

}  // namespace

bool WaitForLock(int fd, LockKind kind) {
  const short type = kind == LockKind::Read ? F_RDLCK : F_WRLCK;
  return KeepTrying([&] {
    bool blnUnsupported = false;
    return TryLock(fd, type, blnUnsupported) || blnUnsupported;
  });
}

void ReleaseLock(int fd) {
  struct flock range {};
  range.l_type = F_UNLCK;
  range.l_whence = SEEK_SET;
  ::fcntl(fd, F_OFD_SETLK, &range);
}

bool WaitForEditorLock(int fd) {
  return KeepTrying([&] {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    return errno != EWOULDBLOCK && errno != EINTR;  // no flock here: nobody can hold it
  });
}

// The kernel lists every lock in /proc/locks, one a line, with the holder's process and the
// file as "MAJOR:MINOR:INODE" (the device numbers in hexadecimal):
//   "3: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"
// Waiters are listed too, marked "->"; they hold nothing.
std::string EditorLockHolder(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return {};
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, pid, place;
    fields >> number >> kind;
    if (kind != "FLOCK") continue;
    fields >> mode >> access >> pid >> place;
    // The device fields are printed at least two digits wide: compare them as numbers.
    unsigned long major = 0, minor = 0, inode = 0;
    if (std::sscanf(place.c_str(), "%lx:%lx:%lu", &major, &minor, &inode) != 3) continue;
    if (major != ::major(info.st_dev) || minor != ::minor(info.st_dev) || inode != info.st_ino)
      continue;
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos ||
        pid == std::to_string(::getpid()))
      continue;
    std::ifstream comm("/proc/" + pid + "/comm");
    std::string program;
    std::getline(comm, program);
    struct stat process {};
    if (program.empty() || ::stat(("/proc/" + pid).c_str(), &process) != 0) continue;
    return FillIn(Translate("CollectionLock", "%1 (process %2 of user %3)"),
                  {program, pid, UserName(process.st_uid)});
  }
  return {};
}
