// Starting programs and waiting for their end, for benchmarks that time whole programs.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

// Starts program (looked up on PATH when it names no folder) with arguments and the given extra
// environment ("NAME=value"), its output
// discarded; returns its process id, or -1 when it could not be started.
inline pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::vector<std::string>& extraEnvironment = {}) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& entry : extraEnvironment)
    envp.push_back(const_cast<char*>(entry.c_str()));
  for (char** entry = environ; *entry; ++entry) envp.push_back(*entry);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started =
      posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return started == 0 ? pid : -1;
}

// Waits for the program's end; returns its exit status (-1 when it did not exit normally).
inline int WaitProgram(pid_t pid) {
  int status = 0;
  if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Ends a program started here and waits for it.
inline void EndProgram(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  WaitProgram(pid);
}

// Runs program to its end; returns its exit status (-1 when it could not be started or did not
// exit normally).
inline int RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& extraEnvironment = {}) {
  return WaitProgram(StartProgram(program, arguments, extraEnvironment));
}
