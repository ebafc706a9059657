// tonvale-cli midi-import [--track N] FILE: the melody of a MIDI file in the composer's notation.
#include <iostream>

#include "cli/CliMessages.h"
#include "cli/TuneFileCommands.h"
#include "notation/Midi.h"
#include "shared/Translation.h"

namespace {

constexpr const char* kUsage = "midi-import [--track N] FILE";

int Usage(const std::string& problem) {
  std::cerr << "tonvale-cli: " << problem << '\n' << cli::UsageLine(kUsage) << '\n';
  return cli::kExitUsage;
}

int RunMidiImport(const cli::Args& args) {
  // 0 means no --track was given and is passed to ImportMidi as it is; a track that is given is
  // always at least 1.
  int intTrack = 0;
  std::string strPath;
  for (size_t i = 0; i < args.size(); ++i) {
    // Help is answered wherever it appears, even after other arguments, unless it is taken as the
    // value of --track.
    if (args[i] == "--help" || args[i] == "-h") {
      std::cout << cli::UsageLine(kUsage) << '\n'
                << Translate("MidiImportCommand",
                             "Prints the melody of track N (default: the track most like a tune) "
                             "and its\ntempo; FILE \"-\" is standard input. Changes are reported "
                             "on standard error.")
                << '\n';
      return cli::kExitOk;
    }
    if (args[i] == "--track") {
      if (i + 1 >= args.size())
        return Usage(Translate("MidiImportCommand", "--track needs a number"));
      const std::string& value = args[++i];
      // At most four digits are read, so a track runs from 1 to 9999. The leading "0" makes an
      // empty value parse as 0. "12" gives 12; "12345", "-3" and "" all give 0 and are refused.
      intTrack = value.size() <= 4 && value.find_first_not_of("0123456789") == std::string::npos
                     ? std::stoi("0" + value)
                     : 0;
      if (intTrack < 1)
        return Usage(Translate("MidiImportCommand", "the track must be a number from 1"));
    } else if (strPath.empty()) {
      strPath = args[i];
    } else {
      return Usage(Translate("MidiImportCommand", "only one FILE"));
    }
  }
  if (strPath.empty())
    return Usage(Translate("MidiImportCommand", "no FILE (\"-\" for standard input)"));
  std::string bytes;
  // A failed read has already printed its message and returns its own exit code; only bytes that
  // were read reach ImportMidi.
  if (const int intRead = cli::ReadTuneInput(strPath, bytes); intRead != cli::kExitOk) {
    return intRead;
  }
  return cli::PrintImportedTune(ImportMidi(bytes, intTrack));
}

}  // namespace

TONVALE_CLI_COMMAND("midi-import", kUsage, RunMidiImport);
