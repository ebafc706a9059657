// tonvale-cli rtttl-import [TEXT]: an RTTTL tune as a melody in the composer's notation.
#include <iostream>

#include "cli/CliCommand.h"
#include "cli/MelodyInput.h"
#include "notation/Rtttl.h"

namespace {

constexpr const char* kUsage = "rtttl-import [TEXT]";

int RunRtttlImport(const cli::Args& args) {
  std::string strText;
  // A negative result ends the command with kExitOk. Any other failure has already printed its
  // message.
  const int intRead = cli::ReadMelodyArgument(args, kUsage, strText);
  if (intRead < 0) return cli::kExitOk;
  if (intRead != cli::kExitOk) return intRead;
  const RtttlImport tune = ImportRtttl(strText);
  if (!tune.ok) {
    std::cerr << tune.error << '\n';
    return cli::kExitInvalid;
  }
  // Changes go to standard error, so standard output holds only the melody line and the tempo
  // line.
  for (const std::string& line : tune.report) std::cerr << line << '\n';
  std::cout << tune.melody << '\n' << static_cast<int>(tune.tempo) << '\n';
  return cli::kExitOk;
}

}  // namespace

TONVALE_CLI_COMMAND("rtttl-import", kUsage, RunRtttlImport);
