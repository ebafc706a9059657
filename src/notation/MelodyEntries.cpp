/*
 * Storage for the shared entries; CheckedEntries copies slots 1 to gbytEntriesCount.
 */
#include "notation/MelodyEntries.h"

MelodyStrings gstrEntries;
uint8_t gbytEntriesCount = 0;

std::vector<std::string> CheckedEntries() {
  return {gstrEntries.begin() + 1, gstrEntries.begin() + 1 + gbytEntriesCount};
}
