#include "cli/TuneStore.h"

#include <iostream>

#include "cli/CliMessages.h"
#include "cli/MelodyInput.h"
#include "cli/MelodyNames.h"
#include "collections/CollectionFileError.h"
#include "collections/Melodies_Collection_File.h"
#include "notation/ConsoleTextBox.h"
#include "notation/Melody_Entries.h"

namespace cli {

bool TuneStore::Add(const TuneImport& tune, const std::string& strWhere,
                    const std::string& strFallback) {
  if (!tune.ok) {
    std::cerr << strWhere << tune.error << '\n';
    return false;
  }
  ConsoleTextBox box(tune.melody);
  if (!CheckMelodyOnConsole(box)) return false;  // cannot happen for a converted tune
  for (const std::string& change : tune.report) std::cerr << strWhere << change << '\n';
  records_.push_back(NewMelodyRecord(gstrEntries, gbytEntriesCount,
                                     ImportedName(tune.name, strFallback, strWhere), tune.tempo));
  return true;
}

void TuneStore::Store() {
  try {
    AddMelodyRecords(records_);
  } catch (const CollectionFileError&) {
    std::cerr << "tonvale-cli: " << Message(Cause::NothingAdded) << '\n';
    throw;
  }
}

}  // namespace cli
