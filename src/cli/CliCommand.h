// tonvale-cli commands. Each command lives in its own file and registers itself with
// TONVALE_CLI_COMMAND, so adding a command touches no other file.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "notation/TuneFormats.h"

namespace cli {

// Exit codes shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitInvalid = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitFileSystem = 3;

using Args = std::vector<std::string>;
using Handler = int (*)(const Args& args);

struct Command {
  const char* name;   // first argument that selects the command, e.g. "check"
  const char* usage;  // one line for --help, e.g. "check [TEXT]"
  Handler run;        // receives the arguments after the name
};

std::vector<Command>& Registry();

struct Registrar {
  explicit Registrar(Command command) { Registry().push_back(command); }
};

// The most a melody text or an RTTTL file may hold: far more than any real one, and a bound on
// what a stream that never ends (/dev/zero) can make the command read.
inline constexpr std::size_t kMaxInputBytes = kLargestTuneFile;

// A melody text or RTTTL file refused before it is read through (too large, or a folder).
struct RefusedInput : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads all of a stream as is (CR and LF kept); throws RefusedInput when it holds more than
// kMaxInputBytes.
std::string ReadAllCapped(std::istream& in, const std::string& strWhat);
// The same for standard input.
std::string ReadAllStdin();

}  // namespace cli

#define TONVALE_CLI_CONCAT2(a, b) a##b
#define TONVALE_CLI_CONCAT(a, b) TONVALE_CLI_CONCAT2(a, b)
#define TONVALE_CLI_COMMAND(name, usage, handler) \
  static const ::cli::Registrar TONVALE_CLI_CONCAT(cliRegistrar, __LINE__)({name, usage, handler})
