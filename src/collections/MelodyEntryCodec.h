// The two-byte form of a melody entry in a collection record, and the conversions between the
// entry texts of a checked melody ("8#c2", "4.d1", "16-") and that form.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "collections/CollectionFormat.h"

// Entry texts must be entries the melody checker accepted.
std::vector<MelodyEntry> ParseEntries(std::span<const std::string> strEntries);

// Sets the bytes of entries 1 to strEntries.size(); later slots keep what they held.
void EncodeEntries(std::span<const MelodyEntry> entries, MelodyRecord& record);

// Decodes entries 1 to bytCount (at most 50 are read, whatever the count says).
std::vector<MelodyEntry> DecodeEntries(const MelodyRecord& record, std::uint8_t bytCount);

std::vector<std::string> FormatEntries(std::span<const MelodyEntry> entries);

// Appends the melody text of a record given as its 150 bytes: its entries (as many as its entry
// count says, at most 50) separated by single spaces, without a trailing space. The same text
// as JoinEntries(FormatEntries(DecodeEntries(...))) less that space, made without a copy per
// entry, for listing large collections.
void AppendRecordMelody(std::span<const std::uint8_t> record, std::string& strText);

// What is wrong with a record given as its 150 bytes, in a few words ("entry 3 is not a valid
// note"); empty when every entry it counts is one the melody checker accepts, stored as the
// program stores it. A record failing this was damaged outside the program and is never decoded
// for use: readers report it with its melody's number instead.
std::string RecordProblem(std::span<const std::uint8_t> record);

// Each entry followed by one space, the shape the melody checker leaves in the editor.
std::string JoinEntries(std::span<const std::string> strEntries);

std::array<std::uint8_t, 2> EncodeEntry(const MelodyEntry& entry);
MelodyEntry DecodeEntry(std::uint8_t bytTone, std::uint8_t bytLength);
