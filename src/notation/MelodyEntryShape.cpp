/*
 * Decides whether a single entry fits the notation. HasShape chooses by the entry's length, then
 * combines a duration-prefix test at position 1 with note-letter and octave tests at fixed
 * positions counted from 1. IsValidEntry adds the ban on a sharp together with "e" or "b".
 */
#include "notation/MelodyEntryShape.h"

#include <string_view>

namespace {

// The durations of each kind, as decimal text: 2 to the powers 0 to 3, and 4 to 5.
constexpr std::string_view kShortDurations[] = {"1", "2", "4", "8"};
constexpr std::string_view kLongDurations[] = {"16", "32"};

template <size_t N>
bool StartsWithAny(const std::string& strEntry, const std::string_view (&durations)[N]) {
  for (std::string_view duration : durations) {
    // MatchesAt takes a std::string, so each view is copied into one.
    if (MatchesAt(strEntry, std::string(duration), 1)) return true;
  }
  return false;
}

bool HasShape(const std::string& strEntry) {
  const bool blnShort = IsDurationAt(strEntry, 1);
  const bool blnLong = IsDurationAt(strEntry, 2);
  // The two prefix tests overlap: "16-" starts with "1", so both are true, and only the length and
  // positions decide. Here the short branch fails on '6' at position 2, and the long branch
  // matches '-' at position 3.
  switch (strEntry.size()) {
    case 2:  // 4-
      return blnShort && MatchesAt(strEntry, "-", 2);
    case 3:  // 4c1, 16-
      return (blnShort && IsNoteLetterAt(strEntry, 2) && IsOctaveAtEnd(strEntry)) ||
             (blnLong && MatchesAt(strEntry, "-", 3));
    case 4: {  // 16c1, 8#c1, 8.c1
      const bool blnNote = IsNoteLetterAt(strEntry, 3) && IsOctaveAtEnd(strEntry);
      return blnNote && (blnLong || (blnShort && MatchesAt(strEntry, "#", 2)) ||
                         (blnShort && MatchesAt(strEntry, ".", 2)));
    }
    case 5: {  // 16#c1, 8.#c1, 16.c1
      const bool blnNote = IsNoteLetterAt(strEntry, 4) && IsOctaveAtEnd(strEntry);
      return blnNote && ((blnLong && MatchesAt(strEntry, "#", 3)) ||
                         (blnShort && MatchesAt(strEntry, ".#", 2)) ||
                         (blnLong && MatchesAt(strEntry, ".", 3)));
    }
    case 6:  // 32.#f3
      return blnLong && MatchesAt(strEntry, ".#", 3) && IsNoteLetterAt(strEntry, 5) &&
             IsOctaveAtEnd(strEntry);
    default:
      return false;
  }
}

bool HasSharpOnEOrB(const std::string& strEntry) {
  // The whole entry is searched. A shape that passes holds a single note letter, so any "e" or "b"
  // found is that letter.
  return strEntry.find('#') != std::string::npos &&
         strEntry.find_first_of("eb") != std::string::npos;
}

}  // namespace

bool MatchesAt(const std::string& strEntry, const std::string& strFind, int intPosition) {
  if (intPosition < 1) return false;
  const size_t start = static_cast<size_t>(intPosition - 1);
  // Starting exactly at the end is allowed and compares an empty tail; a start beyond the end
  // would make compare throw, so it returns false first.
  if (start > strEntry.size()) return false;
  return strEntry.compare(start, strFind.size(), strFind) == 0;
}

bool IsDurationAt(const std::string& strEntry, int intKind) {
  if (intKind == 1) return StartsWithAny(strEntry, kShortDurations);
  if (intKind == 2) return StartsWithAny(strEntry, kLongDurations);
  return false;
}

bool IsNoteLetterAt(const std::string& strEntry, int intPosition) {
  if (intPosition < 1 || static_cast<size_t>(intPosition) > strEntry.size()) return false;
  const char chr = strEntry[static_cast<size_t>(intPosition - 1)];
  return chr >= 'a' && chr <= 'g';
}

bool IsOctaveAtEnd(const std::string& strEntry) {
  // Guards back(), which an empty string does not allow.
  if (strEntry.empty()) return false;
  const char chr = strEntry.back();
  return chr >= '1' && chr <= '3';
}

bool IsValidEntry(const std::string& strEntry) {
  return HasShape(strEntry) && !HasSharpOnEOrB(strEntry);
}
