// tonvale-cli rtttl-export [--name N] [--tempo T] [-o OUT] MELODY: a checked melody as RTTTL,
// on standard output or in the file OUT.
#include <iostream>

#include "cli/CliCommand.h"
#include "cli/CliMessages.h"
#include "cli/CommandValues.h"
#include "cli/MelodyInput.h"
#include "cli/TuneFileCommands.h"
#include "notation/MelodyEntries.h"
#include "notation/Rtttl.h"
#include "shared/Translation.h"

namespace {

constexpr const char* kUsage = "rtttl-export [--name N] [--tempo T] [-o OUT] MELODY";

int Usage(const std::string& problem) {
  std::cerr << "tonvale-cli: " << problem << '\n' << cli::UsageLine(kUsage) << '\n';
  return cli::kExitUsage;
}

int RunRtttlExport(const cli::Args& args) {
  std::string strName;
  // Unlike the file exports, OUT defaults to "-", so without -o the text goes to standard output.
  std::string strOutput = "-";
  int intTempo = 100;
  cli::Args melody;
  for (size_t i = 0; i < args.size(); ++i) {
    // Each of these options takes the next argument as its value, whatever it looks like: "--name
    // -o" names the tune "-o". A repeated option keeps its last value. Every other argument,
    // unknown options included, is passed on as the melody.
    if (args[i] == "--name" || args[i] == "--tempo" || args[i] == "-o") {
      if (i + 1 >= args.size())
        return Usage(FillIn(Translate("RtttlExportCommand", "%1 needs a value"), {args[i]}));
      if (args[i] == "--name") {
        strName = args[++i];
      } else if (args[i] == "-o") {
        strOutput = args[++i];
      } else if ((intTempo = cli::ParseTempo(args[++i])) < 0) {
        return Usage(
            Translate("RtttlExportCommand", "the tempo must be a whole number from 1 to 255"));
      }
    } else {
      melody.push_back(args[i]);
    }
  }
  std::string strText;
  const int intRead = cli::ReadMelodyArgument(melody, kUsage, strText);
  // A negative result from ReadMelodyArgument ends the command with kExitOk and writes nothing.
  if (intRead < 0) return cli::kExitOk;
  if (intRead != cli::kExitOk) return intRead;
  ConsoleTextBox box(strText);
  if (!cli::CheckMelodyOnConsole(box)) return cli::kExitInvalid;
  // CheckedEntries takes no input. It gives the entries of the check just run, so it must come
  // after CheckMelodyOnConsole.
  const std::vector<std::string> entries = CheckedEntries();
  // RTTTL is text, so a newline ends it. Unlike RunTuneExport, this command prints no list of
  // changes.
  return cli::WriteTuneOutput(strOutput, ExportRtttl(strName, intTempo, entries) + '\n');
}

}  // namespace

TONVALE_CLI_COMMAND("rtttl-export", kUsage, RunRtttlExport);
