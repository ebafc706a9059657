#include "cli/TuneStore.h"

#include <iostream>

#include "cli/CliMessages.h"
#include "cli/MelodyInput.h"
#include "cli/MelodyNames.h"
#include "collections/CollectionFileError.h"
#include "collections/Melodies_Collection_File.h"
#include "notation/ConsoleTextBox.h"
#include "notation/MelodyEntries.h"

namespace cli {

bool TuneStore::Add(const TuneImport& tune, const std::string& strWhere,
                    const std::string& strFallback) {
  if (!tune.ok) {
    std::cerr << strWhere << tune.error << '\n';
    return false;
  }
  // The check is run for what it leaves: gstrEntries, which the new record takes. A converted
  // tune always passes it; should one ever fail, it is not stored.
  ConsoleTextBox box(tune.melody);
  if (!CheckMelodyOnConsole(box)) return false;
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
