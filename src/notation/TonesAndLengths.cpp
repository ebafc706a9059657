/*
 * Splits each entry into a tone suffix and a length prefix, sized one character for a rest, three
 * with a sharp, otherwise two; "8.#f3" gives "#f3" and "8.".
 */
#include "notation/TonesAndLengths.h"

#include <algorithm>

MelodyStrings gstrTones;
MelodyStrings gstrLengths;

void SplitEntry(const std::string& strEntry, std::string& strTone, std::string& strLength) {
  size_t toneSize = 2;  // letter and octave
  if (strEntry.find('-') != std::string::npos) {
    toneSize = 1;
  } else if (strEntry.find('#') != std::string::npos) {
    toneSize = 3;
  }
  // Clamping keeps substr in range for entries shorter than the tone size, which then become all
  // tone.
  toneSize = std::min(toneSize, strEntry.size());
  strTone = strEntry.substr(strEntry.size() - toneSize);
  strLength = strEntry.substr(0, strEntry.size() - toneSize);
}

void PrepareTonesAndLengths() {
  for (int i = 1; i <= gbytEntriesCount; ++i)
    SplitEntry(gstrEntries[i], gstrTones[i], gstrLengths[i]);
}
