#include "cli/CollectionRtttl.h"

#include <iostream>
#include <sstream>

#include "cli/MelodyInput.h"
#include "cli/MelodyNames.h"
#include "collections/CollectionFileError.h"
#include "collections/Melodies_Collection_File.h"
#include "collections/Melody_Entry_Codec.h"
#include "notation/Rtttl.h"

namespace cli {

bool HoldsAnyLine(const std::string& strText) {
  return strText.find_first_not_of(" \t\r\n") != std::string::npos;
}

int ImportRtttlLines(const std::string& strText) {
  std::istringstream lines(strText);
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
