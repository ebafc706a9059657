/*
 * Builds the raw key sequence for the parsed melody entry by entry, carrying the composer's
 * current octave and duration from one entry to the next.
 */
#include "keypresses/Prepare_Keys_Seq.h"

#include <cstdint>

#include "keypresses/KeyPressOperations.h"
#include "notation/TonesAndLengths.h"

std::string gstrKeysSeq;

std::string PrepareKeysSeq() {
  gstrKeysSeq.clear();
  uint8_t bytCurrentDuration = 4;
  uint8_t bytCurrentOctave = 1;
  for (int i = 1; i <= gbytEntriesCount; ++i) {
    const std::string& strTone = gstrTones[i];
    const std::string& strLength = gstrLengths[i];
    if (strTone == "-") {
      // A rest: its duration presses leave the running duration where the last note put it.
      const auto bytDuration = static_cast<uint8_t>(GetLengthValue(strLength));
      gstrKeysSeq += '0';
      gstrKeysSeq += GetDurationKeys(bytDuration, bytCurrentDuration, true);
      continue;
    }
    const auto bytDuration = static_cast<uint8_t>(GetLengthValue(strLength));
    const bool blnDotted = IsDotted(strLength);
    const bool blnSharp = IsSharp(strTone);
    const char chrLetter = GetNoteLetter(strTone, blnSharp);
    const uint8_t bytOctave = GetOctave(strTone);
    // For "#f2" with length "8.", starting from octave 1 and duration 4, the keys are "4", ".",
    // "#", "*" and "8", giving "4.#*8". The dot follows the note key directly, which is how
    // NextKeyStroke finds a long press.
    gstrKeysSeq += GetNoteKey(chrLetter);
    gstrKeysSeq += GetDotKey(blnDotted);
    gstrKeysSeq += GetSharpKey(blnSharp);
    gstrKeysSeq += GetOctaveKeys(bytOctave, bytCurrentOctave);
    gstrKeysSeq += GetDurationKeys(bytDuration, bytCurrentDuration, false);
  }
  return FormatKeysSeq(gstrKeysSeq);
}
