/*
 * Helpers that turn one melody entry's tone and length texts into composer key characters;
 * Prepare_Keys_Seq calls them entry by entry. GetOctaveKeys and GetDurationKeys carry the
 * composer's running octave and duration through a reference. That way, each entry's presses are
 * counted from where the previous entry left the composer.
 */
#include "keypresses/KeyPressOperations.h"

namespace {

constexpr int kOctaveCount = 3;
constexpr int kDurationCount = 6;

int DigitValue(char chr) {
  return chr >= '0' && chr <= '9' ? chr - '0' : 0;
}

}  // namespace

int GetLengthValue(const std::string& strLength) {
  if (strLength.empty()) return 0;
  int intFirst = DigitValue(strLength[0]);
  if (strLength.size() >= 2 && strLength[1] >= '0' && strLength[1] <= '9') {
    const int intTwo = intFirst * 10 + DigitValue(strLength[1]);
    // Two digits count only when they make more than 8: "16" gives 16, while "4." or "1" give the
    // first digit.
    if (intTwo > 8) return intTwo;
  }
  return intFirst;
}

bool IsDotted(const std::string& strLength) {
  return strLength.find('.') != std::string::npos;
}

bool IsSharp(const std::string& strTone) {
  return strTone.find('#') != std::string::npos;
}

char GetNoteLetter(const std::string& strTone, bool blnSharp) {
  const size_t index = blnSharp ? 1 : 0;
  return index < strTone.size() ? strTone[index] : '\0';
}

uint8_t GetOctave(const std::string& strTone) {
  return strTone.empty() ? 0 : static_cast<uint8_t>(DigitValue(strTone.back()));
}

std::string GetNoteKey(char chrLetter) {
  // This works for lower-case letters: 'c' (99) gives 98 % 7 + 1 = 1, 'b' (98) gives 7, and 'a'
  // gives 6.
  return std::to_string((static_cast<unsigned char>(chrLetter) - 1) % 7 + 1);
}

std::string GetDotKey(bool blnDotted) {
  return blnDotted ? "." : "";
}

std::string GetSharpKey(bool blnSharp) {
  return blnSharp ? "#" : "";
}

std::string GetOctaveKeys(uint8_t bytWanted, uint8_t& bytCurrentOctave) {
  // "*" only moves up, wrapping from 3 to 1.
  int intPresses = bytWanted - bytCurrentOctave;
  // From octave 3 to octave 1 takes -2 + 3 = 1 press; from octave 1 to octave 3 takes 2 presses.
  if (intPresses < 0) intPresses += kOctaveCount;
  bytCurrentOctave = bytWanted;
  return RepeatKey("*", intPresses);
}

std::string GetDurationKeys(uint8_t bytWanted, uint8_t& bytCurrentDuration, bool blnRest) {
  const int intDistance = GetDurationStep(bytWanted) - GetDurationStep(bytCurrentDuration);
  if (!blnRest) bytCurrentDuration = bytWanted;
  // Distances of four or five wrap round the six-step cycle. From 1 to 16 (distance 4) gives "9"
  // twice, passing through 32; from 32 to 1 (distance -5) gives one "8". Exactly three steps in
  // either direction goes straight, without wrapping.
  if (intDistance > 3) return RepeatKey("9", kDurationCount - intDistance);
  if (intDistance > 0) return RepeatKey("8", intDistance);
  if (intDistance < -3) return RepeatKey("8", intDistance + kDurationCount);
  return RepeatKey("9", -intDistance);
}

int GetDurationStep(int intDuration) {
  int intStep = 1;
  // This halves down to 1, so 16 takes four halvings and gives step 5. An odd value that is not a
  // power of two stops early: 12 gives 3, and 0 gives 1.
  while (intDuration > 1 && intDuration % 2 == 0) {
    intDuration /= 2;
    ++intStep;
  }
  return intStep;
}

std::string RepeatKey(const std::string& strKey, int intCount) {
  std::string strKeys;
  for (int i = 0; i < intCount; ++i) strKeys += strKey;
  return strKeys;
}

std::string FormatKeysSeq(const std::string& strKeys) {
  std::string strDisplay;
  strDisplay.reserve(strKeys.size() * 2);
  for (size_t i = 0; i < strKeys.size(); ++i) {
    strDisplay += strKeys[i];
    // No blank goes before a ".", so "1.*8" shows as "1. * 8".
    if (i + 1 < strKeys.size() && strKeys[i + 1] != '.') strDisplay += ' ';
  }
  return strDisplay;
}
