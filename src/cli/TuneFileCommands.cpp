/*
 * Holds the reading, writing and printing steps that the tune file commands share; each returns an
 * exit code. ReadTuneInput fills bytes from a file or from standard input. PrintImportedTune shows
 * an import's result. RunTuneExport parses an export command, reads and checks the melody,
 * converts the entries the check leaves, and hands the bytes to WriteTuneOutput. WriteTuneOutput
 * refuses a forbidden OUT before it runs OutputFile's Prepare, Build and Deliver, in that order.
 */
#include "cli/TuneFileCommands.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "cli/CliMessages.h"
#include "cli/CommandValues.h"
#include "cli/MelodyInput.h"
#include "cli/OutputFile.h"
#include "notation/MelodyEntries.h"
#include "shared/Translation.h"

namespace cli {

namespace {

int Usage(const char* usage, const std::string& problem) {
  std::cerr << "tonvale-cli: " << problem << '\n' << UsageLine(usage) << '\n';
  return kExitUsage;
}

}  // namespace

int ReadTuneInput(const std::string& strPath, std::string& bytes) {
  if (strPath == "-") {
    bytes = ReadAllStdin();  // refuses more than 4 MB
    return kExitOk;
  }
  TuneFileRead file = ReadTuneFile(strPath);
  // A folder gets its own message; both a folder and any other non-regular file end with the exit
  // code for InputNotRegular.
  if (file.notAFile) {
    std::error_code error;
    std::cerr << "tonvale-cli: "
              << Message(std::filesystem::is_directory(strPath, error) ? Cause::InputIsFolder
                                                                       : Cause::InputNotRegular,
                         {strPath})
              << '\n';
    return ExitCodeOf(Cause::InputNotRegular);
  }
  if (!file.ok) {
    std::cerr << "tonvale-cli: " << file.error << '\n';
    return file.tooLarge || file.notAFile ? kExitUsage : kExitFileSystem;
  }
  bytes = std::move(file.bytes);
  return kExitOk;
}

int WriteTuneOutput(const std::string& strPath, const std::string& bytes,
                    const std::vector<std::string>& strReadFiles) {
  // The refusal comes before anything is created, so a refused OUT leaves no file behind.
  if (const std::string strRefusal = OutputFile::Refusal(strPath, strReadFiles);
      !strRefusal.empty()) {
    std::cerr << "tonvale-cli: " << strRefusal << '\n';
    return kExitUsage;
  }
  // Built beside OUT and renamed over it: a full disk or a kill leaves the old file whole.
  OutputFile output;
  std::string strError;
  // The && chain stops at the first failure: Build runs only after a successful Prepare, Deliver
  // only after a successful Build. strError then holds the reason from the step that failed.
  if (output.Prepare(strPath, strError) && output.Build(bytes, strError) &&
      output.Deliver(strError)) {
    return kExitOk;
  }
  std::cerr << "tonvale-cli: " << strError << '\n';
  return kExitFileSystem;
}

int PrintImportedTune(const TuneImport& tune) {
  if (!tune.ok) {
    std::cerr << tune.error << '\n';
    return kExitInvalid;
  }
  for (const std::string& line : tune.report) std::cerr << line << '\n';
  // The tempo goes through int, so it always prints as a number.
  std::cout << tune.melody << '\n' << static_cast<int>(tune.tempo) << '\n';
  return kExitOk;
}

int RunTuneExport(const Args& args, const char* usage, TuneFormat format) {
  std::string strName;
  std::string strOutput;
  int intTempo = 100;
  Args melody;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--name" || arg == "--tempo" || arg == "-o") {
      if (i + 1 >= args.size()) return Usage(usage, arg + " needs a value");
      // The value is taken whatever it looks like, so "--name -o" sets the name to "-o". A
      // repeated option keeps its last value.
      const std::string& value = args[++i];
      if (arg == "--name") {
        strName = value;
      } else if (arg == "-o") {
        strOutput = value;
      } else if ((intTempo = ParseTempo(value)) < 0) {
        return Usage(
            usage, Translate("TuneFileCommands", "the tempo must be a whole number from 1 to 255"));
      }
    } else {
      melody.push_back(arg);
    }
  }
  std::string strText;
  const int intRead = ReadMelodyArgument(melody, usage, strText);
  // A negative result ends the command with kExitOk, before the -o check below, so no OUT is
  // needed in that case.
  if (intRead < 0) return kExitOk;
  if (intRead != kExitOk) return intRead;
  if (strOutput.empty())
    return Usage(usage, Translate("TuneFileCommands",
                                  "no output file (-o OUT, or -o - for standard output)"));
  ConsoleTextBox box(strText);
  if (!CheckMelodyOnConsole(box)) return kExitInvalid;
  // CheckedEntries takes no input and gives the entries of the check just run, so it must come
  // after CheckMelodyOnConsole.
  const std::vector<std::string> entries = CheckedEntries();
  const TuneExport tune = ExportTune(format, strName, intTempo, entries);
  // The format's changes are printed before the write, so they appear even when writing OUT fails.
  for (const std::string& line : tune.report) std::cerr << line << '\n';
  return WriteTuneOutput(strOutput, tune.bytes);
}

}  // namespace cli
