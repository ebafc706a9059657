#include "cli/CollectionTuneFiles.h"

#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <system_error>

#include "cli/MelodyInput.h"
#include "cli/TuneFileCommands.h"
#include "collections/Melodies_Collection_File.h"
#include "notation/Rtttl.h"
#include "notation/Tones_And_Lengths.h"
#include "preview/Preview_File.h"
#include "shared/Data_Paths.h"

namespace cli {

namespace {

namespace fs = std::filesystem;

// Stores a converted tune; false when it is not a tune (its error already shown).
bool AddTune(const TuneImport& tune, const std::string& strWhere, const std::string& strFallback) {
  if (!tune.ok) {
    std::cerr << strWhere << tune.error << '\n';
    return false;
  }
  ConsoleTextBox box(tune.melody);
  if (!CheckMelodyOnConsole(box)) return false;  // cannot happen for a converted tune
  for (const std::string& change : tune.report) std::cerr << strWhere << change << '\n';
  AddMelody(gstrEntries, gbytEntriesCount, tune.name.empty() ? strFallback : tune.name, tune.tempo);
  return true;
}

// The folder that holds this executable, where the data files lie beside it.
std::string ExecutableFolder() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : exe.parent_path().string();
}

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

bool WriteMelody(const std::string& strPath, const std::string& strName, const StoredMelody& melody,
                 ExportFormat format) {
  ConsoleTextBox box(melody.strMelody);
  if (!CheckMelodyOnConsole(box)) return false;
  if (format == ExportFormat::Wav) {
    PrepareTonesAndLengths();
    gstrMelodyWav = strPath;
    return BuildPreviewFile(static_cast<int16_t>(melody.bytTempo));  // shows its own errors
  }
  const TuneFormat tuneFormat = format == ExportFormat::Midi  ? TuneFormat::Midi
                                : format == ExportFormat::Ott ? TuneFormat::Ott
                                                              : TuneFormat::Rtttl;
  const TuneExport tune =
      ExportTune(tuneFormat, strName, melody.bytTempo, SplitMelodyText(melody.strMelody));
  for (const std::string& change : tune.report) std::cerr << strPath << ": " << change << '\n';
  return WriteTuneOutput(strPath, tune.bytes) == kExitOk;
}

}  // namespace

int ImportTuneFiles(const std::vector<std::string>& paths) {
  int failed = 0;
  for (const std::string& strPath : paths) {
    std::string bytes;
    if (ReadTuneInput(strPath, bytes) != kExitOk) {
      ++failed;
      continue;
    }
    const std::string strStem = fs::path(strPath).stem().string();
    if (DetectTuneFormat(bytes) != TuneFormat::Rtttl) {
      if (!AddTune(ImportTune(bytes), strPath + ": ", strStem)) ++failed;
      continue;
    }
    std::istringstream lines(bytes);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      const std::string where = strPath + " line " + std::to_string(number) + ": ";
      if (!AddTune(ImportRtttl(line), where, strStem)) ++failed;
    }
  }
  return failed;
}

bool ExportTuneFiles(const std::string& strFolder, ExportFormat format) {
  std::error_code error;
  fs::create_directories(strFolder, error);
  if (error) {
    std::cerr << "tonvale-cli: cannot make the folder " << strFolder << ": " << error.message()
              << '\n';
    return false;
  }
  if (format == ExportFormat::Wav) {
    BuildDataPaths(ExecutableFolder(), true, UserPlaces{});
  }
  struct NameList : ICollectionList {
    void AddItem(const std::string& strItem) override { names.push_back(strItem); }
    void PositionToListTop() override {}
    std::vector<std::string> names;
  } list;
  FillCollectionList(list);
  std::set<std::string> used;
  for (std::size_t i = 0; i < list.names.size(); ++i) {
    const std::string stem = FileStem(list.names[i]);
    std::string fileName = stem + ExtensionOf(format);
    for (int copy = 2; !used.insert(fileName).second; ++copy) {
      fileName = stem + " (" + std::to_string(copy) + ")" + ExtensionOf(format);
    }
    const std::string strPath = (fs::path(strFolder) / fileName).string();
    const StoredMelody melody = ReadMelody(static_cast<std::int32_t>(i + 1));
    if (!WriteMelody(strPath, list.names[i], melody, format)) return false;
    std::cout << strPath << '\n';
  }
  return true;
}

}  // namespace cli
