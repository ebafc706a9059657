/*
 * Parses a tempo argument and finds the folder of the running executable.
 */
#include "cli/CommandValues.h"

#include <filesystem>
#include <system_error>

namespace cli {

int ParseTempo(const std::string& text) {
  // The length limit keeps value at most 999, so it cannot overflow, but it also rejects "0255"
  // despite its value of 255.
  if (text.empty() || text.size() > 3) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  // "0" and "300" both parse as digits but fall outside 1 to 255 and give -1.
  return value >= 1 && value <= 255 ? value : -1;
}

std::string ExecutableFolder() {
  std::error_code error;
  // Reading "/proc/self/exe" works on Linux only; on any error the current folder "." is used.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : exe.parent_path().string();
}

}  // namespace cli
