// Splits the checked entries into what sounds (the tone) and how long (the length).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "notation/MelodyEntries.h"

// The twelve note names of an octave as the composer writes them, a semitone apart from c up.
inline constexpr std::array<std::string_view, 12> kNoteNames = {"c",  "#c", "d",  "#d", "e",  "f",
                                                                "#f", "g",  "#g", "a",  "#a", "b"};

// Tone part of entry i: "-" for a rest, otherwise an optional "#", the note letter and the
// octave ("c2", "#f3"). Indexed 1 to kMaxEntries like gstrEntries.
extern MelodyStrings gstrTones;
// Length part of entry i: the duration and, for a dotted note, the trailing "." ("16", "4.").
extern MelodyStrings gstrLengths;

// Splits a valid entry; it does no checking of its own.
void SplitEntry(const std::string& strEntry, std::string& strTone, std::string& strLength);

// Fills gstrTones and gstrLengths for entries 1 to gbytEntriesCount; higher slots are untouched.
void PrepareTonesAndLengths();
