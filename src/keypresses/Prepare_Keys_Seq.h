// The handset key presses that enter the checked melody into the composer, starting from its
// freshly opened state (quarter notes, octave 1).
#pragma once

#include <string>

// The raw key characters of the melody last turned into key presses, with no separators:
// "0" to "9", "*", "#" and "." (a "." always follows a note key).
extern std::string gstrKeysSeq;

// Rebuilds gstrKeysSeq from gstrTones and gstrLengths, entries 1 to gbytEntriesCount (run
// CheckMelody and PrepareTonesAndLengths first) and returns its display form: keys separated
// by single spaces, a "." joined to its key.
std::string PrepareKeysSeq();
