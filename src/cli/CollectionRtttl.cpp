/*
 * Converts between RTTTL text and the open collection. Import reads the text line by line, skips
 * blank lines and passes each parsed line to a TuneStore, which reports failures under a "line N:
 * " prefix. All accepted melodies are stored at the end. Export walks every melody record, skips
 * those RecordCheck rejects, rebuilds each melody's text from its entries, and prints one RTTTL
 * line per melody with its name and tempo.
 */
#include "cli/CollectionRtttl.h"

#include <iostream>
#include <sstream>

#include "cli/MelodyInput.h"
#include "cli/RecordCheck.h"
#include "cli/TuneStore.h"
#include "collections/CollectionFileError.h"
#include "collections/Melodies_Collection_File.h"
#include "collections/MelodyEntryCodec.h"
#include "notation/Rtttl.h"

namespace cli {

bool HoldsAnyLine(const std::string& strText) {
  return strText.find_first_not_of(" \t\r\n") != std::string::npos;
}

int ImportRtttlLines(const std::string& strText) {
  std::istringstream lines(strText);
  std::string line;
  int failed = 0;
  TuneStore store;
  for (int number = 1; std::getline(lines, line); ++number) {
    // '\r' counts as blank, so the empty lines of CRLF text are skipped, while number still
    // advances and later lines keep their true numbers.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // A tune without a name is stored as "Untitled", like a melody added in the program.
    if (!store.Add(ImportRtttl(line), "line " + std::to_string(number) + ": ", "Untitled"))
      ++failed;
  }
  // Called once after the loop, even when every line failed.
  store.Store();
  return failed;
}

std::string ExportRtttlLines() {
  RecordCheck check;
  ForEachMelody([&](std::int32_t n, std::span<const std::uint8_t> bytes) {
    if (!check.Sound(n, bytes)) return;
    const MelodyRecord record = RecordFromBytes(bytes.first<kRecordSize>());
    // Only the record's bytEntriesCount entries are decoded, then formatted and joined into text
    // that SplitMelodyText splits again for ExportRtttl.
    const std::string strMelody =
        JoinEntries(FormatEntries(DecodeEntries(record, record.bytEntriesCount)));
    std::cout << ExportRtttl(check.Name(n, bytes), record.bytTempo, SplitMelodyText(strMelody))
              << '\n';
  });
  // Each line ends with '\n' rather than std::endl, so output is flushed once here.
  std::cout << std::flush;
  return check.Summary();
}

}  // namespace cli
