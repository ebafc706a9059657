// Another program that holds a collection's editor lock: a child process that opens the file
// itself, takes the lock, and holds it for the given time (or until it is ended).
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

class EditorLockHolder {
 public:
  // Returns once the lock is taken; Pid() is -1 when that failed.
  EditorLockHolder(const std::string& strPath, std::chrono::milliseconds hold) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      const int fd = ::open(strPath.c_str(), O_RDWR);
      if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(ready[1], "r", 1) != 1) ::_exit(1);
      std::this_thread::sleep_for(hold);
      ::_exit(0);
    }
    ::close(ready[1]);
    char c = 0;
    if (pid_ < 0 || ::read(ready[0], &c, 1) != 1) End();
    ::close(ready[0]);
  }
  ~EditorLockHolder() { End(); }
  EditorLockHolder(const EditorLockHolder&) = delete;
  EditorLockHolder& operator=(const EditorLockHolder&) = delete;

  pid_t Pid() const { return pid_; }
  // Waits until the holder has let go by itself.
  void Wait() {
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  // Ends the holder at once.
  void End() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};
