/*
 * Converts melody entries between their text ("8#c2", "4.d1", "16-"), the MelodyEntry fields and
 * the two bytes a record stores for each. ParseEntries and FormatEntries handle text, EncodeEntry
 * and DecodeEntry handle bytes, and the span-based AppendRecordMelody and RecordProblem work
 * straight on a record's 150 bytes. The tone byte holds the note in its low four bits, the sharp
 * bit and the octave in its top three bits. The length byte holds the duration in its low six bits
 * and the dotted bit.
 */
#include "collections/MelodyEntryCodec.h"

#include <algorithm>

#include "notation/MelodyEntryShape.h"
#include "shared/Translation.h"

namespace {

// A rest is stored as this note value in place of a letter's 1-based position ('a' is 1).
constexpr std::uint8_t kRestNote = 8;
constexpr std::uint8_t kSharpBit = 16;
// The octave is multiplied by this, so it fills the top three bits of the tone byte.
constexpr std::uint8_t kOctaveUnit = 32;
constexpr std::uint8_t kDottedBit = 64;

// The value of the leading decimal digits, as the duration prefix "16.#" gives 16.
std::uint8_t LeadingNumber(const std::string& strText) {
  // Any digits past a value of 255 are dropped by returning 255 at once, so the result always fits
  // a byte.
  unsigned value = 0;
  for (const char c : strText) {
    if (c < '0' || c > '9') break;
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > 255) return 255;
  }
  return static_cast<std::uint8_t>(value);
}

bool Contains(const std::string& strText, char c) {
  return strText.find(c) != std::string::npos;
}

MelodyEntry ParseEntry(const std::string& strEntry) {
  MelodyEntry entry;
  const std::size_t length = strEntry.size();
  // Texts shorter than two characters yield a default entry, since the note and octave are read
  // from the last two characters.
  if (length < 2) return entry;
  const bool blnRest = Contains(strEntry, '-');
  entry.chrNote = blnRest ? '-' : strEntry[length - 2];
  // Only the text before the note letter (or before the '-') is read, so "16-" gives 16 and "8#c2"
  // reads "8#" and gives 8. The sharp and dot marks stop the digit scan.
  entry.bytDuration = LeadingNumber(strEntry.substr(0, length - (blnRest ? 1 : 2)));
  entry.blnSharp = Contains(strEntry, '#');
  entry.blnDotted = Contains(strEntry, '.');
  const char last = strEntry[length - 1];
  // A rest ends in '-', so it gets octave 0.
  entry.bytOctave = (last >= '0' && last <= '9') ? static_cast<std::uint8_t>(last - '0') : 0;
  return entry;
}

}  // namespace

std::vector<MelodyEntry> ParseEntries(std::span<const std::string> strEntries) {
  std::vector<MelodyEntry> entries;
  entries.reserve(strEntries.size());
  for (const std::string& strEntry : strEntries) entries.push_back(ParseEntry(strEntry));
  return entries;
}

void EncodeEntries(std::span<const MelodyEntry> entries, MelodyRecord& record) {
  // At most kMaxMelodyEntries slots are written; the record's later slots keep their bytes.
  const std::size_t count = std::min(entries.size(), kMaxMelodyEntries);
  for (std::size_t i = 0; i < count; ++i) record.bytEntries[i] = EncodeEntry(entries[i]);
}

std::vector<MelodyEntry> DecodeEntries(const MelodyRecord& record, std::uint8_t bytCount) {
  const std::size_t count = std::min<std::size_t>(bytCount, kMaxMelodyEntries);
  std::vector<MelodyEntry> entries;
  entries.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    entries.push_back(DecodeEntry(record.bytEntries[i][0], record.bytEntries[i][1]));
  return entries;
}

namespace {

// A number below 1000 in decimal (entry fields are at most 63).
void AppendNumber(unsigned value, std::string& strText) {
  // Octaves reach at most 7 and durations 63, so numbers here have one or two digits and need no
  // leading zeros.
  if (value >= 100) strText += static_cast<char>('0' + value / 100);
  if (value >= 10) strText += static_cast<char>('0' + value / 10 % 10);
  strText += static_cast<char>('0' + value % 10);
}

// Duration, dot, sharp, letter, octave: "8.#f2", "16-".
void AppendEntryText(const MelodyEntry& entry, std::string& strText) {
  AppendNumber(entry.bytDuration, strText);
  if (entry.blnDotted) strText += '.';
  if (entry.blnSharp) strText += '#';
  strText += entry.chrNote;
  // A rest is written without an octave, so "16-" formats back to the same text.
  if (entry.chrNote != '-') AppendNumber(entry.bytOctave, strText);
}

}  // namespace

std::vector<std::string> FormatEntries(std::span<const MelodyEntry> entries) {
  std::vector<std::string> texts;
  texts.reserve(entries.size());
  for (const MelodyEntry& entry : entries) {
    std::string text;
    AppendEntryText(entry, text);
    texts.push_back(std::move(text));
  }
  return texts;
}

void AppendRecordMelody(std::span<const std::uint8_t> record, std::string& strText) {
  // The count byte is capped at kMaxMelodyEntries, so a damaged count cannot read past the entry
  // bytes.
  const std::size_t count = std::min<std::size_t>(record[kEntriesCountOffset], kMaxMelodyEntries);
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) strText += ' ';
    AppendEntryText(DecodeEntry(record[kToneBytesOffset + i], record[kLengthBytesOffset + i]),
                    strText);
  }
}

std::string RecordProblem(std::span<const std::uint8_t> record) {
  if (record.size() != static_cast<std::size_t>(kRecordSize))
    return Translate("MelodyEntryCodec", "the record is incomplete");
  // A count above the limit is reported before any entry is decoded, so the loop never leaves the
  // entry area.
  const std::size_t count = record[kEntriesCountOffset];
  if (count > kMaxMelodyEntries) {
    return FillIn(Translate("MelodyEntryCodec", "it counts %1 entries; a melody holds at most %2"),
                  {std::to_string(count), std::to_string(kMaxMelodyEntries)});
  }
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t tone = record[kToneBytesOffset + i];
    const std::uint8_t length = record[kLengthBytesOffset + i];
    const MelodyEntry entry = DecodeEntry(tone, length);
    text.clear();
    AppendEntryText(entry, text);
    // Bytes the program would never write (an octave on a rest, the unused length bit) are as
    // much a sign of damage as an entry the checker refuses (octave 0, duration 3, "#e").
    if (EncodeEntry(entry) != std::array<std::uint8_t, 2>{tone, length} ||
        (entry.chrNote == '-' && entry.bytOctave != 0) || !IsValidEntry(text))
      return FillIn(Translate("MelodyEntryCodec", "entry %1 is not a valid note or rest"),
                    {std::to_string(i + 1)});
  }
  return {};
}

std::string JoinEntries(std::span<const std::string> strEntries) {
  std::string melody;
  for (const std::string& strEntry : strEntries) {
    melody += strEntry;
    melody += ' ';
  }
  return melody;
}

std::array<std::uint8_t, 2> EncodeEntry(const MelodyEntry& entry) {
  const unsigned note =
      entry.chrNote == '-' ? kRestNote : static_cast<unsigned>(entry.chrNote - 96);
  const unsigned tone = note + (entry.blnSharp ? kSharpBit : 0u) + kOctaveUnit * entry.bytOctave;
  const unsigned length = entry.bytDuration + (entry.blnDotted ? kDottedBit : 0u);
  return {static_cast<std::uint8_t>(tone), static_cast<std::uint8_t>(length)};
}

MelodyEntry DecodeEntry(std::uint8_t bytTone, std::uint8_t bytLength) {
  MelodyEntry entry;
  // Bits 16 and 128 of the length byte and bit 16 of the tone byte each belong to one field only,
  // so masks separate them.
  const unsigned note = bytTone & 15u;
  entry.chrNote = note == kRestNote ? '-' : static_cast<char>(96 + note);
  entry.blnSharp = (bytTone & kSharpBit) != 0;
  entry.bytOctave = static_cast<std::uint8_t>((bytTone & 224u) / kOctaveUnit);
  entry.bytDuration = static_cast<std::uint8_t>(bytLength & 63u);
  entry.blnDotted = (bytLength & kDottedBit) != 0;
  return entry;
}
