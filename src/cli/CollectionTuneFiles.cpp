#include "cli/CollectionTuneFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <set>
#include <span>
#include <sstream>
#include <system_error>

#include "cli/CliMessages.h"
#include "cli/CollectionRtttl.h"
#include "cli/CommandValues.h"
#include "cli/MelodyInput.h"
#include "cli/MelodyNames.h"
#include "cli/OutputFile.h"
#include "cli/RecordCheck.h"
#include "cli/TuneFileCommands.h"
#include "cli/TuneStore.h"
#include "collections/CollectionFileError.h"
#include "collections/CollectionFormat.h"
#include "collections/Melodies_Collection_File.h"
#include "collections/MelodyEntryCodec.h"
#include "notation/Rtttl.h"
#include "notation/TonesAndLengths.h"
#include "preview/PreviewFile.h"
#include "shared/DataPaths.h"
#include "shared/FileErrors.h"

namespace cli {

namespace {

namespace fs = std::filesystem;

// A file name from a melody name: no folder separators, no leading dot, never empty.
std::string FileStem(const std::string& strName) {
  std::string stem;
  for (char c : strName) stem += (c == '/' || c == '\0') ? '_' : c;
  if (stem.empty() || stem.front() == '.') stem.insert(stem.begin(), '_');
  return stem;
}

const char* ExtensionOf(ExportFormat format) {
  switch (format) {
    case ExportFormat::Midi:
      return TuneExtension(TuneFormat::Midi);
    case ExportFormat::Ott:
      return TuneExtension(TuneFormat::Ott);
    case ExportFormat::Wav:
      return ".wav";
    case ExportFormat::Rtttl:
      break;
  }
  return TuneExtension(TuneFormat::Rtttl);
}

// A melody as the collection holds it.
struct ExportedMelody {
  std::string strName;
  std::string strMelody;
  std::uint8_t bytTempo = 0;
};

// The files an export reads, which none of its files may replace: the collection, and for
// the WAV format the tone bank and the template.
std::vector<std::string> ReadFiles(ExportFormat format) {
  std::vector<std::string> files{gstrCollectionFile};
  if (format == ExportFormat::Wav) {
    files.push_back(gstrTonesFile);
    files.push_back(gstrMelodyDat);
  }
  return files;
}

// Writes one melody as a file, which replaces an old one only when complete; false when it
// could not be written (the reason already shown).
bool WriteMelody(const std::string& strPath, const ExportedMelody& melody, ExportFormat format) {
  if (format != ExportFormat::Wav) {
    const TuneFormat tuneFormat = format == ExportFormat::Midi  ? TuneFormat::Midi
                                  : format == ExportFormat::Ott ? TuneFormat::Ott
                                                                : TuneFormat::Rtttl;
    const TuneExport tune =
        ExportTune(tuneFormat, melody.strName, melody.bytTempo, SplitMelodyText(melody.strMelody));
    for (const std::string& change : tune.report) std::cerr << strPath << ": " << change << '\n';
    return WriteTuneOutput(strPath, tune.bytes, ReadFiles(format)) == kExitOk;
  }
  if (const std::string strRefusal = OutputFile::Refusal(strPath, ReadFiles(format));
      !strRefusal.empty()) {
    std::cerr << "tonvale-cli: " << strRefusal << '\n';
    return false;
  }
  OutputFile output;
  std::string strError;
  PrepareTonesAndLengths();  // from the entries the check just left
  if (output.Prepare(strPath, strError)) {
    // The builder shows its own errors.
    if (!WritePreview(output.Descriptor(), strPath, static_cast<int16_t>(melody.bytTempo),
                      SplitMelodyEntries()))
      return false;
    if (output.Deliver(strError)) return true;
  }
  std::cerr << "tonvale-cli: " << strError << '\n';
  return false;
}

// A link at the export folder that another user made could send the files anywhere: refused.
// (A link of the user's own is the user's choice.)
bool IsForeignLink(const std::string& strFolder) {
  struct stat info {};
  return ::lstat(strFolder.c_str(), &info) == 0 && S_ISLNK(info.st_mode) &&
         info.st_uid != ::geteuid();
}

}  // namespace

int ImportTuneFiles(const std::vector<std::string>& paths, const std::string& strStandardInput) {
  TuneStore store;
  int failed = 0;
  for (const std::string& strPath : paths) {
    // A file is read only when it is a regular one: nothing here waits while the collection is
    // held.
    std::string bytes = strStandardInput;
    if (strPath != "-" && ReadTuneInput(strPath, bytes) != kExitOk) {
      ++failed;
      continue;
    }
    const std::string strStem = fs::path(strPath).stem().string();
    if (DetectTuneFormat(bytes) != TuneFormat::Rtttl) {
      if (!store.Add(ImportTune(bytes), strPath + ": ", strStem)) ++failed;
      continue;
    }
    if (!HoldsAnyLine(bytes)) {
      std::cerr << Message(Cause::NoTune, {strPath}) << '\n';
      ++failed;
      continue;
    }
    std::istringstream lines(bytes);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      const std::string where = strPath + " line " + std::to_string(number) + ": ";
      if (!store.Add(ImportRtttl(line), where, strStem)) ++failed;
    }
  }
  store.Store();
  return failed;
}

ExportCounts ExportTuneFiles(const std::string& strFolder, ExportFormat format) {
  ExportCounts counts;
  std::error_code error;
  if (IsForeignLink(strFolder)) {
    std::cerr << "tonvale-cli: " << Message(Cause::FolderLinkOfAnotherUser, {strFolder}) << '\n';
    counts.blnNoFolder = true;
    return counts;
  }
  fs::create_directories(strFolder, error);
  if (error) {
    std::cerr << "tonvale-cli: "
              << Message(Cause::CannotMakeFolder, {strFolder, FileErrorText(error.value())})
              << '\n';
    counts.blnNoFolder = true;
    return counts;
  }
  if (format == ExportFormat::Wav) {
    BuildDataPaths(ExecutableFolder(), ProgramCopy::Working, UserPlaces{});
  }
  // Every melody in one pass over the file, under one lock: names and melodies of one state.
  std::vector<ExportedMelody> melodies;
  RecordCheck check;
  ForEachMelody([&](std::int32_t n, std::span<const std::uint8_t> record) {
    if (!check.Sound(n, record)) return;
    ExportedMelody melody{check.Name(n, record), "", record[kTempoOffset]};
    AppendRecordMelody(record, melody.strMelody);
    melodies.push_back(std::move(melody));
  });
  counts.invalid += check.LeftOut();
  std::set<std::string> used;
  for (const ExportedMelody& melody : melodies) {
    const std::string stem = FileStem(melody.strName);
    std::string fileName = stem + ExtensionOf(format);
    for (int copy = 2; !used.insert(fileName).second; ++copy) {
      fileName = stem + " (" + std::to_string(copy) + ")" + ExtensionOf(format);
    }
    const std::string strPath = (fs::path(strFolder) / fileName).string();
    ConsoleTextBox box(melody.strMelody);
    if (!CheckMelodyOnConsole(box)) {  // a damaged record: say which and go on with the rest
      std::cerr << Message(Cause::DamagedMelodyNotWritten, {strPath, melody.strName}) << '\n';
      ++counts.invalid;
    } else if (!WriteMelody(strPath, melody, format)) {
      ++counts.unwritten;
    } else {
      std::cout << strPath << '\n';
    }
  }
  return counts;
}

}  // namespace cli
