// tonvale-cli keys [TEXT]: the handset key presses that enter a melody.
#include <iostream>

#include "cli/CliCommand.h"
#include "cli/MelodyInput.h"
#include "keypresses/Prepare_Keys_Seq.h"
#include "notation/TonesAndLengths.h"

namespace {

constexpr const char* kUsage = "keys [TEXT]";

int RunKeys(const cli::Args& args) {
  std::string strText;
  const int intRead = cli::ReadMelodyArgument(args, kUsage, strText);
  // A negative result means "--help" has already printed the usage, which counts as success.
  if (intRead < 0) return cli::kExitOk;
  if (intRead != cli::kExitOk) return intRead;
  ConsoleTextBox box(strText);
  // The check must pass first, because PrepareTonesAndLengths works from the entries the check
  // leaves behind.
  if (!cli::CheckMelodyOnConsole(box)) return cli::kExitInvalid;
  PrepareTonesAndLengths();
  // PrepareKeysSeq reads the tones and lengths prepared on the line above, so these two calls must
  // stay in this order.
  std::cout << PrepareKeysSeq() << '\n';
  return cli::kExitOk;
}

}  // namespace

// Registers RunKeys under the name "keys" with its usage line.
TONVALE_CLI_COMMAND("keys", kUsage, RunKeys);
