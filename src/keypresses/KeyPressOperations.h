// The small steps that turn one note or rest into handset composer keys. The composer's keys:
// "1" to "7" enter the notes c to b, "0" a rest, "." dots the note key before it, "#" toggles
// the sharp, "*" raises the octave (3 wraps to 1), "8" shortens and "9" lengthens the last entry
// by one step of the cycle 1, 2, 4, 8, 16, 32.
#pragma once

#include <cstdint>
#include <string>

// 16 or 32 when the text starts with it, else the first digit (for "4.", "8", "1").
int GetLengthValue(const std::string& strLength);
bool IsDotted(const std::string& strLength);
bool IsSharp(const std::string& strTone);
// The note letter of a tone such as "c2" or "#f3".
char GetNoteLetter(const std::string& strTone, bool blnSharp);
// The octave digit at the end of a tone, as a number.
uint8_t GetOctave(const std::string& strTone);
// "1" for c up to "7" for b.
std::string GetNoteKey(char chrLetter);
std::string GetDotKey(bool blnDotted);
std::string GetSharpKey(bool blnSharp);
// The "*" presses that take bytCurrentOctave to bytWanted; bytCurrentOctave becomes bytWanted.
std::string GetOctaveKeys(uint8_t bytWanted, uint8_t& bytCurrentOctave);
// The "8"/"9" presses that take bytCurrentDuration to bytWanted, the short way round and never
// wrapping for three steps. bytCurrentDuration becomes bytWanted unless the entry is a rest.
std::string GetDurationKeys(uint8_t bytWanted, uint8_t& bytCurrentDuration, bool blnRest);
// Position of a duration in the cycle: 1 gives 1, 2 gives 2, ... 32 gives 6.
int GetDurationStep(int intDuration);
std::string RepeatKey(const std::string& strKey, int intCount);
// Keys separated by single spaces, a "." joined to the key before it.
std::string FormatKeysSeq(const std::string& strKeys);
