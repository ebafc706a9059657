// tonvale-cli commands. Each command lives in its own file and registers itself with
// TONVALE_CLI_COMMAND, so adding a command touches no other file.
#pragma once

#include <string>
#include <vector>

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

// Reads all of standard input as is (CR and LF kept).
std::string ReadAllStdin();

}  // namespace cli

#define TONVALE_CLI_CONCAT2(a, b) a##b
#define TONVALE_CLI_CONCAT(a, b) TONVALE_CLI_CONCAT2(a, b)
#define TONVALE_CLI_COMMAND(name, usage, handler) \
  static const ::cli::Registrar TONVALE_CLI_CONCAT(cliRegistrar, __LINE__)({name, usage, handler})
