// tonvale-cli ott-export [--name N] [--tempo T] -o OUT MELODY: a checked melody as a Smart
// Messaging ringing tone.
#include "cli/TuneFileCommands.h"

namespace {

constexpr const char* kUsage = "ott-export [--name N] [--tempo T] -o OUT MELODY";

int RunOttExport(const cli::Args& args) {
  return cli::RunTuneExport(args, kUsage, TuneFormat::Ott);
}

}  // namespace

TONVALE_CLI_COMMAND("ott-export", kUsage, RunOttExport);
