// tonvale-cli check [TEXT]: the melody in normal form, or what is wrong with it.
#include <iostream>

#include "cli/CliCommand.h"
#include "cli/MelodyInput.h"

namespace {

constexpr const char* kUsage = "check [TEXT]";

int RunCheck(const cli::Args& args) {
  std::string strText;
  const int intRead = cli::ReadMelodyArgument(args, kUsage, strText);
  if (intRead < 0) return cli::kExitOk;
  if (intRead != cli::kExitOk) return intRead;
  ConsoleTextBox box(strText);
  const bool blnValid = cli::CheckMelodyOnConsole(box, true);
  std::cout << box.Text() << '\n';
  return blnValid ? cli::kExitOk : cli::kExitInvalid;
}

}  // namespace

TONVALE_CLI_COMMAND("check", kUsage, RunCheck);
