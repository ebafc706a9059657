// tonvale-cli wav: builds the preview WAV file of a melody, as the Generate button does.
#include <iostream>
#include <string>

#include "cli/CliCommand.h"
#include "cli/CliMessages.h"
#include "cli/CommandValues.h"
#include "cli/MelodyInput.h"
#include "cli/OutputFile.h"
#include "notation/ConsoleTextBox.h"
#include "notation/TonesAndLengths.h"
#include "preview/PreviewFile.h"
#include "shared/DataPaths.h"
#include "shared/Translation.h"

namespace {

constexpr const char* kUsage = "wav [--tempo T] [--data DIR] -o OUT|- [TEXT]";
// Used when --tempo is not given; it matches the 100 in the help text.
constexpr int kDefaultTempo = 100;

int Usage(const std::string& strProblem) {
  std::cerr << "tonvale-cli wav: " << strProblem << '\n' << cli::UsageLine(kUsage) << '\n';
  return cli::kExitUsage;
}

int RunWav(const cli::Args& args) {
  int intTempo = kDefaultTempo;
  std::string strDataFolder;
  std::string strOutput;
  cli::Args melody;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An option whose value is missing is refused at once; the next argument is never read as the
    // value.
    const bool blnHasValue = i + 1 < args.size();
    // Help is answered where it is met; an error found in an earlier argument returns before it is
    // reached.
    if (arg == "--help" || arg == "-h") {
      std::cout << cli::UsageLine(kUsage) << '\n'
                << Translate("WavCommand",
                             "Builds the preview of the melody TEXT (or of standard input) as a "
                             "WAV file;\nOUT - writes it to standard output. OUT is replaced only "
                             "by a complete file.\nT is the tempo in beats per minute, 1 to 255 "
                             "(default 100); DIR holds\ntones.dat and melody.dat (default: the "
                             "folder of tonvale-cli).")
                << '\n';
      return cli::kExitOk;
    } else if (arg == "--tempo" || arg == "-t") {
      if (!blnHasValue) return Usage(Translate("WavCommand", "--tempo needs a value"));
      // ParseTempo returns a negative number for anything outside 1 to 255, "0" and "300"
      // included.
      intTempo = cli::ParseTempo(args[++i]);
      if (intTempo < 0)
        return Usage(Translate("WavCommand", "the tempo must be a whole number from 1 to 255"));
    } else if (arg == "--data") {
      if (!blnHasValue) return Usage(Translate("WavCommand", "--data needs a folder"));
      strDataFolder = args[++i];
    } else if (arg == "-o" || arg == "--output") {
      if (!blnHasValue) return Usage(Translate("WavCommand", "-o needs a file name"));
      strOutput = args[++i];
    } else if (arg.size() > 1 && arg.front() == '-') {  // an entry never starts with "-"
      return Usage(FillIn(Translate("WavCommand", "unknown option %1"), {arg}));
    } else {
      melody.push_back(arg);
    }
  }
  // Unlike RunTuneExport, a missing OUT is refused before the melody is read.
  if (strOutput.empty()) return Usage(Translate("WavCommand", "no output file (-o OUT)"));
  std::string strText;
  const int intRead = cli::ReadMelodyArgument(melody, kUsage, strText);
  // Every result other than kExitOk, a negative one included, is returned as the exit code.
  if (intRead != cli::kExitOk) return intRead;

  ConsoleTextBox box(strText);
  if (!cli::CheckMelodyOnConsole(box)) return cli::kExitInvalid;
  // Runs only after the melody has passed the check.
  PrepareTonesAndLengths();

  BuildDataPaths(strDataFolder.empty() ? cli::ExecutableFolder() : strDataFolder,
                 ProgramCopy::Working, UserPlaces{});
  // OUT is compared with the tones and melody data files of the chosen folder, so the WAV can
  // never replace either of them. This is why BuildDataPaths runs first.
  const std::string strRefusal =
      cli::OutputFile::Refusal(strOutput, {gstrTonesFile, gstrMelodyDat});
  // A refusal is a usage error: it is printed with the usage line and ends with kExitUsage.
  if (!strRefusal.empty()) return Usage(strRefusal);
  cli::OutputFile output;
  std::string strError;
  if (!output.Prepare(strOutput, strError)) {
    std::cerr << "tonvale-cli wav: " << strError << '\n';
    return cli::kExitFileSystem;
  }
  // The builder has shown (on standard error) why it could not build the file.
  if (!WritePreview(output.Descriptor(), strOutput, static_cast<int16_t>(intTempo),
                    SplitMelodyEntries()))
    return cli::kExitFileSystem;
  if (!output.Deliver(strError)) {
    std::cerr << "tonvale-cli wav: " << strError << '\n';
    return cli::kExitFileSystem;
  }
  return cli::kExitOk;
}

}  // namespace

TONVALE_CLI_COMMAND("wav", kUsage, RunWav);
