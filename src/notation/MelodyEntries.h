// The last checked melody, split into entries. Filled by CheckMelody, read by everything that
// turns a melody into something else (tones and lengths, key presses, the preview, collections).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A melody holds at most this many entries.
inline constexpr int kMaxEntries = 50;

// One string per entry, indexed 1 to kMaxEntries; slot 0 is never used. Slots above the current
// entry count keep whatever an earlier melody left there and are never read.
using MelodyStrings = std::array<std::string, kMaxEntries + 1>;

// Entry i is the i-th token of the normalised melody text.
extern MelodyStrings gstrEntries;
// Number of entries filled by the last split, 0 to kMaxEntries.
extern uint8_t gbytEntriesCount;

// The entries of the last checked melody, 1 to gbytEntriesCount, in order.
std::vector<std::string> CheckedEntries();
