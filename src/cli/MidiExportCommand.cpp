// tonvale-cli midi-export [--name N] [--tempo T] -o OUT MELODY: a checked melody as a MIDI file.
#include "cli/TuneFileCommands.h"

namespace {

constexpr const char* kUsage = "midi-export [--name N] [--tempo T] -o OUT MELODY";

int RunMidiExport(const cli::Args& args) {
  return cli::RunTuneExport(args, kUsage, TuneFormat::Midi);
}

}  // namespace

TONVALE_CLI_COMMAND("midi-export", kUsage, RunMidiExport);
