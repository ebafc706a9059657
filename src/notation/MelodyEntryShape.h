// The melody notation: what a single entry may look like. An entry is a duration (1, 2, 4, 8,
// 16, 32), an optional dot, then a rest "-" or an optional "#", a note letter a to g and an
// octave 1 to 3. Entries are compared in lower case. Positions are 1-based.
#pragma once

#include <string>

// The characters of strEntry from intPosition on, as many as strFind has, equal strFind.
bool MatchesAt(const std::string& strEntry, const std::string& strFind, int intPosition);

// Kind 1: the entry starts with one of "1", "2", "4", "8". Kind 2: it starts with "16" or "32".
// Any other kind gives false.
bool IsDurationAt(const std::string& strEntry, int intKind);

// The character at intPosition is a note letter, "a" to "g".
bool IsNoteLetterAt(const std::string& strEntry, int intPosition);

// The last character is an octave, "1", "2" or "3".
bool IsOctaveAtEnd(const std::string& strEntry);

// The entry has one of the accepted shapes and no sharp on "e" or "b".
bool IsValidEntry(const std::string& strEntry);
