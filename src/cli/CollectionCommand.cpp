// tonvale-cli collection ...: creates, lists and edits collection files (*.mcf) through the same
// operations the program's collection panel uses.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/CliMessages.h"
#include "cli/CollectionRtttl.h"
#include "cli/CollectionTuneFiles.h"
#include "cli/MelodyInput.h"
#include "cli/MelodyNames.h"
#include "cli/OutputFile.h"
#include "cli/RecordCheck.h"
#include "cli/TuneFileCommands.h"
#include "collections/CollectionFileError.h"
#include "collections/Melodies_Collection_File.h"
#include "collections/MelodyEntryCodec.h"
#include "notation/MelodyEntries.h"
#include "shared/FileErrors.h"
#include "shared/Translation.h"
#include "shared/User_Messages.h"

namespace {

constexpr const char* kUsage =
    "collection new|list|add|update|rename|remove|swap|import|export|import-rtttl|export-rtttl "
    "FILE ...";
constexpr const char* kDetails = TR_NOOP(
    "CollectionCommand",
    "Usage:\n"
    "  tonvale-cli collection new FILE\n"
    "  tonvale-cli collection list FILE         (N, NAME, TEMPO, MELODY separated by tabs)\n"
    "  tonvale-cli collection add FILE NAME TEMPO MELODY\n"
    "  tonvale-cli collection update FILE N TEMPO MELODY\n"
    "  tonvale-cli collection rename FILE N NAME\n"
    "  tonvale-cli collection remove FILE N\n"
    "  tonvale-cli collection swap FILE A B\n"
    "  tonvale-cli collection import-rtttl FILE [RTTTL-FILE]   (one tune per line; stdin if none)\n"
    "  tonvale-cli collection export-rtttl FILE                (one RTTTL line per melody)\n"
    "  tonvale-cli collection import FILE TUNEFILE...   (RTTTL, MIDI and .ott files, by content)\n"
    "  tonvale-cli collection export FILE FOLDER --format rtttl|mid|ott|wav\n"
    "                                                   (one file per melody, named after it)\n"
    "Melodies are numbered from 1; TEMPO is 1 to 255 beats per minute.\n");

// Thrown for a wrong argument; ends the command with the usage exit code.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Thrown after a file could not be written, its message already shown (exit code 3).
struct FileSystemError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Thrown after a message has been shown, with the exit code that goes with it.
struct ShownError {
  int exitCode;
};
// Thrown for an argument that is well formed but not acceptable (exit code 1).
struct InvalidError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::optional<long> Number(const std::string& strText) {
  long value = 0;
  const char* end = strText.data() + strText.size();
  const auto [ptr, ec] = std::from_chars(strText.data(), end, value);
  if (ec != std::errc() || ptr != end || strText.empty()) return std::nullopt;
  return value;
}

std::int32_t MelodyNumber(const std::string& strText) {
  const std::optional<long> n = Number(strText);
  if (!n)
    throw UsageError(
        FillIn(Translate("CollectionCommand", "\"%1\" is not a melody number"), {strText}));
  if (*n < 1 || *n > glngMelodiesCount)
    throw InvalidError(FillIn(
        Translate("CollectionCommand", "there is no melody %1 in %2 (it holds %n melodies)",
                  "there is no melody %1 in %2 (it holds %n melodies)", int(glngMelodiesCount)),
        {strText, gstrCollectionFile}));
  return static_cast<std::int32_t>(*n);
}

std::uint8_t Tempo(const std::string& strText) {
  const std::optional<long> tempo = Number(strText);
  if (!tempo || *tempo < 1 || *tempo > 255)
    throw UsageError(FillIn(
        Translate("CollectionCommand", "the tempo must be a number from 1 to 255, not \"%1\""),
        {strText}));
  return static_cast<std::uint8_t>(*tempo);
}

// A name is one line of text, as the program's name box takes it: a tab or a line break would
// also break the lines of "collection list".
std::string Name(const std::string& strText) {
  if (strText.find_first_not_of(' ') == std::string::npos)
    throw UsageError(Translate("CollectionCommand", "a melody needs a name"));
  if (cli::HoldsControlCharacter(strText))
    throw UsageError(
        Translate("CollectionCommand",
                  "a melody name may not hold a tab, a line break or another control character"));
  if (const std::string unstorable = UnstorableCharacters(strText); !unstorable.empty())
    throw InvalidError(UnstorableNameMessage(unstorable));
  return strText;
}

// Checks the melody as the editor would; on success gstrEntries holds it.
void CheckedMelody(const std::string& strText) {
  ConsoleTextBox box(strText);
  if (!cli::CheckMelodyOnConsole(box)) throw InvalidError("");
}

// Opens the collection or ends the command: a folder, a FIFO or a device is refused as wrong use
// (never opened to wait on), a file that is not a collection gets the program's "File Error"
// message and the invalid exit code.
void Open(const std::string& strPath, bool blnReadOnly) {
  struct stat info {};
  if (::stat(strPath.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    const cli::Cause cause =
        S_ISDIR(info.st_mode) ? cli::Cause::InputIsFolder : cli::Cause::CollectionNotRegular;
    std::cerr << "tonvale-cli: " << cli::Message(cause, {strPath}) << '\n';
    throw ShownError{cli::ExitCodeOf(cause)};
  }
  if (!OpenCollection(strPath, blnReadOnly)) {
    MsgCollectionFormatError(strPath);
    throw InvalidError("");
  }
}

// A collection cut short has been read as far as it goes; say what is missing.
void ReportMissingMelodies() {
  if (glngMissingMelodies == 0) return;
  throw InvalidError(FillIn(
      Translate(
          "CollectionCommand", "%1: the file is cut short; %n melodies at its end are missing",
          "%1: the file is cut short; %n melody at its end is missing", int(glngMissingMelodies)),
      {gstrCollectionFile}));
}

// A new collection replaces the file at the path, never a file a link there points to, nor
// anything but a regular file. An own file that is read-only is replaced (its read-only
// attribute is lifted); another user's that this user may not write is not.
void New(const cli::Args& args) {
  const std::string& strPath = args[0];
  if (const std::string strRefusal = cli::OutputFile::Refusal(strPath, {}); !strRefusal.empty())
    throw UsageError(strRefusal);
  struct stat info {};
  if (const int refusal = cli::OutputFile::WriteRefusal(strPath);
      refusal != 0 && !(::lstat(strPath.c_str(), &info) == 0 && info.st_uid == ::geteuid()))
    throw FileSystemError(strPath + ": " + FileErrorText(refusal));
  CreateCollectionFile(strPath);
}

void List(const cli::Args& args) {
  Open(args[0], true);
  std::string out;
  cli::RecordCheck check;
  ForEachMelody([&](std::int32_t n, std::span<const std::uint8_t> record) {
    if (!check.Sound(n, record)) return;
    out += std::to_string(n);
    out += '\t';
    out += check.Name(n, record);
    out += '\t';
    out += std::to_string(int{record[kTempoOffset]});
    out += '\t';
    AppendRecordMelody(record, out);
    out += '\n';
    if (out.size() >= 1 << 20) {
      std::cout << out;
      out.clear();
    }
  });
  std::cout << out << std::flush;
  ReportMissingMelodies();
  if (check.Damaged() > 0) throw InvalidError(check.Summary());
}

void Add(const cli::Args& args) {
  const std::string strName = Name(args[1]);
  const std::uint8_t bytTempo = Tempo(args[2]);
  Open(args[0], false);
  CheckedMelody(args[3]);
  AddMelody(gstrEntries, gbytEntriesCount, strName, bytTempo);
}

void Update(const cli::Args& args) {
  const std::uint8_t bytTempo = Tempo(args[2]);
  Open(args[0], false);
  const std::int32_t n = MelodyNumber(args[1]);
  CheckedMelody(args[3]);
  UpdateMelody(n, gstrEntries, gbytEntriesCount, bytTempo);
}

void Rename(const cli::Args& args) {
  const std::string strName = Name(args[2]);
  Open(args[0], false);
  RenameMelody(MelodyNumber(args[1]), strName);
}

void Remove(const cli::Args& args) {
  Open(args[0], false);
  RemoveMelody(MelodyNumber(args[1]));
}

void Swap(const cli::Args& args) {
  Open(args[0], false);
  SwapMelodies(MelodyNumber(args[1]), MelodyNumber(args[2]));
}

// The whole of an input file ("-": standard input). It is read before the collection is
// opened, so that an input that is slow or never ends never holds the collection.
std::string InputText(const std::string& strPath) {
  if (strPath == "-") return cli::ReadAllStdin();
  std::string bytes;
  if (const int read = cli::ReadTuneInput(strPath, bytes); read != cli::kExitOk)
    throw ShownError{read};
  return bytes;
}

void ImportRtttl(const cli::Args& args) {
  const std::string strSource = args.size() > 1 ? args[1] : "-";
  const std::string strText = InputText(strSource);
  if (!cli::HoldsAnyLine(strText))
    throw InvalidError(cli::Message(
        cli::Cause::NoRtttlTune,
        {strSource == "-" ? Translate("CollectionCommand", "standard input") : strSource}));
  Open(args[0], false);
  const int failed = cli::ImportRtttlLines(strText);
  if (failed > 0) {
    throw InvalidError(cli::MessageWithCount(cli::Cause::LinesNotAdded, failed));
  }
}

void ExportRtttl(const cli::Args& args) {
  Open(args[0], true);
  const std::string strDamaged = cli::ExportRtttlLines();
  ReportMissingMelodies();
  if (!strDamaged.empty()) throw InvalidError(strDamaged);
}

void ImportTunes(const cli::Args& args) {
  const cli::Args paths(args.begin() + 1, args.end());
  const bool blnStandardInput = std::find(paths.begin(), paths.end(), "-") != paths.end();
  const std::string strStandardInput = blnStandardInput ? InputText("-") : std::string();
  Open(args[0], false);
  const int failed = cli::ImportTuneFiles(paths, strStandardInput);
  if (failed > 0) {
    throw InvalidError(cli::MessageWithCount(cli::Cause::TunesNotAdded, failed));
  }
}

void ExportTunes(const cli::Args& args) {
  static const std::map<std::string, cli::ExportFormat> formats{{"rtttl", cli::ExportFormat::Rtttl},
                                                                {"mid", cli::ExportFormat::Midi},
                                                                {"ott", cli::ExportFormat::Ott},
                                                                {"wav", cli::ExportFormat::Wav}};
  // FILE, then FOLDER and --format F in either order.
  const std::size_t option = args[1] == "--format" ? 1 : 2;
  if (args[option] != "--format")
    throw UsageError(Translate("CollectionCommand", "export needs --format rtttl|mid|ott|wav"));
  const auto format = formats.find(args[option + 1]);
  if (format == formats.end()) {
    throw UsageError(FillIn(
        Translate("CollectionCommand", "the format must be rtttl, mid, ott or wav, not \"%1\""),
        {args[option + 1]}));
  }
  Open(args[0], true);
  const cli::ExportCounts left = cli::ExportTuneFiles(args[option == 1 ? 3 : 1], format->second);
  if (left.blnNoFolder) throw FileSystemError("");
  const auto notWritten = [](int count) {
    return cli::MessageWithCount(cli::Cause::MelodiesNotWritten, count);
  };
  if (left.unwritten > 0) throw FileSystemError(notWritten(left.unwritten + left.invalid));
  if (left.invalid > 0) throw InvalidError(notWritten(left.invalid));
  ReportMissingMelodies();
}

constexpr std::size_t kAnyCount = 100000;  // "any number of further arguments"

struct Action {
  std::size_t argumentCount;  // after the action's name, FILE included
  void (*run)(const cli::Args&);
  std::size_t optionalCount = 0;  // further arguments it may take
};

const std::map<std::string, Action>& Actions() {
  static const std::map<std::string, Action> actions{
      {"new", {1, New}},
      {"list", {1, List}},
      {"add", {4, Add}},
      {"update", {4, Update}},
      {"rename", {3, Rename}},
      {"remove", {2, Remove}},
      {"swap", {3, Swap}},
      {"import-rtttl", {1, ImportRtttl, 1}},
      {"export-rtttl", {1, ExportRtttl}},
      {"import", {2, ImportTunes, kAnyCount}},
      {"export", {4, ExportTunes}},
  };
  return actions;
}

int RunCollection(const cli::Args& args) {
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << Translate("CollectionCommand", kDetails);
    return cli::kExitOk;
  }
  const auto action = args.empty() ? Actions().end() : Actions().find(args[0]);
  if (action == Actions().end() || args.size() - 1 < action->second.argumentCount ||
      args.size() - 1 > action->second.argumentCount + action->second.optionalCount) {
    std::cerr << "tonvale-cli: "
              << Translate("CollectionCommand", "wrong arguments for \"collection\"") << '\n'
              << Translate("CollectionCommand", kDetails);
    return cli::kExitUsage;
  }
  int exitCode = cli::kExitOk;
  try {
    action->second.run(cli::Args(args.begin() + 1, args.end()));
  } catch (const UsageError& error) {
    std::cerr << "tonvale-cli: " << error.what() << '\n'
              << Translate("CollectionCommand", kDetails);
    exitCode = cli::kExitUsage;
  } catch (const InvalidError& error) {
    if (*error.what()) std::cerr << "tonvale-cli: " << error.what() << '\n';
    exitCode = cli::kExitInvalid;
  } catch (const FileSystemError& error) {
    if (*error.what()) std::cerr << "tonvale-cli: " << error.what() << '\n';
    exitCode = cli::kExitFileSystem;
  } catch (const CollectionFileError& error) {
    std::cerr << "tonvale-cli: " << error.what() << '\n';
    exitCode = cli::kExitFileSystem;
  } catch (const ShownError& error) {
    exitCode = error.exitCode;
  }
  CloseCollection();
  return exitCode;
}

}  // namespace

TONVALE_CLI_COMMAND("collection", kUsage, RunCollection);
