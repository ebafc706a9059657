/*
 * Takes and releases whole-file open-file-description locks on a collection. WaitForLock retries
 * TryLock with growing pauses until the lock is granted, the file system cannot lock, or
 * kLockPatience runs out.
 */
#include "collections/Collection_Lock.h"

#include <fcntl.h>

#include <cerrno>
#include <thread>

namespace {

bool TryLock(int fd, short type, bool& blnUnsupported) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = 0;
  range.l_len = 0;  // the whole file, however long it grows
  if (::fcntl(fd, F_OFD_SETLK, &range) == 0) return true;
  // Any error other than a held lock or an interruption counts as locks being unsupported, which
  // WaitForLock treats as granted.
  blnUnsupported = errno != EAGAIN && errno != EACCES && errno != EINTR;
  return false;
}

}  // namespace

bool WaitForLock(int fd, LockKind kind) {
  const short type = kind == LockKind::Read ? F_RDLCK : F_WRLCK;
  const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
  auto pause = std::chrono::microseconds(200);
  for (;;) {
    bool blnUnsupported = false;
    if (TryLock(fd, type, blnUnsupported) || blnUnsupported) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(pause);
    // Pauses double from 200 µs (200, 400, 800 …) until capped at 20 ms.
    pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(20));
  }
}

void ReleaseLock(int fd) {
  struct flock range {};
  range.l_type = F_UNLCK;
  range.l_whence = SEEK_SET;
  ::fcntl(fd, F_OFD_SETLK, &range);
}
