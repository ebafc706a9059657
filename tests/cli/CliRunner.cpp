/*
 * Runs a program in a child process with standard input, output and error redirected to files in a
 * temporary folder. It waits for the program to end, then returns its exit code and what it wrote.
 */
#include "CliRunner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TempFolder.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& args, const std::string& strInput) {
  return RunProgram(std::string(TONVALE_BIN_DIR) + "/tonvale-cli", args, strInput);
}

CliResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& strInput) {
  namespace fs = std::filesystem;
  const TempFolder io("tonvale-cli-test");
  const fs::path& dir = io.Path();
  const fs::path in = dir / "in", out = dir / "out", err = dir / "err";
  std::ofstream(in, std::ios::binary) << strInput;

  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  CliResult result;
  const pid_t pid = fork();
  // In the child, the three files replace descriptors 0, 1 and 2 before execv, so the program
  // reads the given input and writes into the files.
  if (pid == 0) {
    const int fdIn = open(in.c_str(), O_RDONLY);
    const int fdOut = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int fdErr = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fdIn, 0);
    dup2(fdOut, 1);
    dup2(fdErr, 2);
    execv(argv[0], argv.data());
    // Reached only when execv fails, giving exit code 127.
    _exit(127);
  }
  int status = 0;
  // exitCode stays -1 when fork or waitpid fails or the child ends by a signal.
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    result.exitCode = WEXITSTATUS(status);
  }
  result.out = ReadFile(out);
  result.err = ReadFile(err);
  return result;
}
