#include "cli/CollectionRtttl.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/MelodyInput.h"
#include "cli/MelodyNames.h"
#include "collections/CollectionFileError.h"
#include "collections/Melodies_Collection_File.h"
#include "collections/Melody_Entry_Codec.h"
#include "notation/Rtttl.h"

namespace cli {

namespace {

std::string ReadRtttlText(const std::string& strPath) {
  if (strPath.empty()) return ReadAllStdin();
  std::error_code error;
  if (std::filesystem::is_directory(strPath, error))
    throw RefusedInput(strPath + " is a folder, not an RTTTL file");
  std::ifstream file(strPath, std::ios::binary);
  if (!file) throw CollectionFileError(strPath, std::strerror(errno));
  return ReadAllCapped(file, strPath);
}

}  // namespace

int ImportRtttlLines(const std::string& strRtttlPath) {
  std::istringstream lines(ReadRtttlText(strRtttlPath));
  std::string line;
  int failed = 0;
  int added = 0;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const RtttlImport tune = ImportRtttl(line);
    const std::string where = "line " + std::to_string(number) + ": ";
    if (!tune.ok) {
      std::cerr << where << tune.error << '\n';
      ++failed;
      continue;
    }
    ConsoleTextBox box(tune.melody);
    if (!CheckMelodyOnConsole(box)) {  // cannot happen for a converted tune; guard the file
      ++failed;
      continue;
    }
    for (const std::string& change : tune.report) std::cerr << where << change << '\n';
    try {
      // A tune without a name is stored as "Untitled", like a melody added in the program.
      AddMelody(gstrEntries, gbytEntriesCount, ImportedName(tune.name, "Untitled", where),
                tune.tempo);
    } catch (const CollectionFileError&) {
      std::cerr << where << "not added; " << added << (added == 1 ? " tune was" : " tunes were")
                << " added before it\n";
      throw;
    }
    ++added;
  }
  return failed;
}

void ExportRtttlLines() {
  ForEachMelody([](std::int32_t, std::span<const std::uint8_t> bytes) {
    const MelodyRecord record = RecordFromBytes(bytes.first<kRecordSize>());
    const std::string strMelody =
        JoinEntries(FormatEntries(DecodeEntries(record, record.bytEntriesCount)));
    std::cout << ExportRtttl(TrimmedRecordName(record), record.bytTempo, SplitMelodyText(strMelody))
              << '\n';
  });
}

}  // namespace cli
