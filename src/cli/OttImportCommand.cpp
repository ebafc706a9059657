// tonvale-cli ott-import FILE: a Smart Messaging ringing tone in the composer's notation.
#include <iostream>

#include "cli/CliMessages.h"
#include "cli/TuneFileCommands.h"
#include "notation/Ott.h"
#include "shared/Translation.h"

namespace {

constexpr const char* kUsage = "ott-import FILE";

int RunOttImport(const cli::Args& args) {
  // Help is given only when it is the sole argument. "--help" next to a FILE makes two arguments,
  // so the count check below refuses it.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << cli::UsageLine(kUsage) << '\n'
              << Translate("OttImportCommand",
                           "Prints the melody of the ringing tone and its tempo; FILE \"-\" is "
                           "standard\ninput. Changes are reported on standard error.")
              << '\n';
    return cli::kExitOk;
  }
  if (args.size() != 1) {
    std::cerr << "tonvale-cli: " << Translate("OttImportCommand", "ott-import takes one FILE")
              << '\n'
              << cli::UsageLine(kUsage) << '\n';
    return cli::kExitUsage;
  }
  std::string bytes;
  // A failed read has printed its own message, and its exit code is passed on as the command's.
  if (const int intRead = cli::ReadTuneInput(args[0], bytes); intRead != cli::kExitOk) {
    return intRead;
  }
  return cli::PrintImportedTune(ImportOtt(bytes));
}

}  // namespace

TONVALE_CLI_COMMAND("ott-import", kUsage, RunOttImport);
