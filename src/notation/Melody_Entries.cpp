/*
 * Storage for the shared entry slots; the count starts at 0.
 */
#include "notation/Melody_Entries.h"

MelodyStrings gstrEntries;
uint8_t gbytEntriesCount = 0;
