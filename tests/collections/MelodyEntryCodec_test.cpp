/*
 * Checks the melody entry codec both ways: entry text is parsed into MelodyEntry values, encoded
 * to a tone byte and a length byte in a MelodyRecord, then decoded and formatted back, against
 * fixed examples and against every well-formed shape. Other tests cover joining, the clamping of
 * entry counts, the Windows-1252 name field, the header's count bytes, the direct path from record
 * bytes to text, and the damage check.
 */
#include "collections/MelodyEntryCodec.h"

#include <gtest/gtest.h>

#include "collections/CollectionFormat.h"

namespace {

// Parses one entry, encodes it into a fresh record, decodes a count of one and formats it, so the
// text comes back equal only if no step drops a field; at(0) throws on an empty result.
std::string RoundTrip(const std::string& strEntry) {
  const std::vector<std::string> texts{strEntry};
  MelodyRecord record;
  EncodeEntries(ParseEntries(texts), record);
  return FormatEntries(DecodeEntries(record, 1)).at(0);
}

TEST(EntryCodec, EncodesTheDocumentedExamples) {
  const struct {
    const char* entry;
    std::uint8_t tone;
    std::uint8_t length;
  } cases[] = {
      {"8#c2", 0x53, 0x08},   {"4.d1", 0x24, 0x44}, {"16-", 0x08, 0x10},
      {"32.#f3", 0x76, 0x60}, {"1a1", 0x21, 0x01},  {"16.#g3", 0x77, 0x50},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> texts{c.entry};
    const std::array<std::uint8_t, 2> bytes = EncodeEntry(ParseEntries(texts).at(0));
    EXPECT_EQ(bytes[0], c.tone) << c.entry;
    EXPECT_EQ(bytes[1], c.length) << c.entry;
    // Decoding the same two bytes must format to the exact example text, so one table pins both
    // directions.
    EXPECT_EQ(FormatEntries(std::vector{DecodeEntry(c.tone, c.length)}).at(0), c.entry);
  }
}

// Each duration gives one rest plus, for each dot choice, 12 letters (7 plain, 5 sharp) in 3
// octaves, so 6 × (1 + 2 × 12 × 3) = 438 entries must come back unchanged.
TEST(EntryCodec, EveryEntryShapeSurvivesTheRoundTrip) {
  for (const char* duration : {"1", "2", "4", "8", "16", "32"}) {
    EXPECT_EQ(RoundTrip(std::string(duration) + "-"), std::string(duration) + "-");
    for (const char* dot : {"", "."}) {
      for (const char letter : std::string("abcdefg")) {
        for (const char* sharp : {"", "#"}) {
          if (*sharp && (letter == 'e' || letter == 'b')) continue;
          for (const char octave : std::string("123")) {
            const std::string entry = std::string(duration) + dot + sharp + letter + octave;
            EXPECT_EQ(RoundTrip(entry), entry);
          }
        }
      }
    }
  }
}

TEST(EntryCodec, DottedSharpKeepsTheDotFirst) {
  EXPECT_EQ(RoundTrip("8.#f2"), "8.#f2");
  const std::vector<std::string> texts{"8.#f2"};
  const MelodyEntry entry = ParseEntries(texts).at(0);
  // The braces give the letter, sharp flag, octave, duration and dot flag; the dot is parsed
  // before the sharp and is formatted there again.
  EXPECT_EQ(entry, (MelodyEntry{'f', true, 2, 8, true}));
}

TEST(EntryCodec, JoinEndsEveryEntryWithOneSpace) {
  EXPECT_EQ(JoinEntries(std::vector<std::string>{"8#c2", "4.d1", "16-"}), "8#c2 4.d1 16- ");
  EXPECT_EQ(JoinEntries(std::vector<std::string>{}), "");
}

TEST(EntryCodec, EncodeLeavesLaterSlotsAndDecodeReadsAtMostFifty) {
  MelodyRecord record;
  record.bytEntries[3] = {0x55, 0x66};
  EncodeEntries(ParseEntries(std::vector<std::string>{"4c1", "4d1", "4e1"}), record);
  // Encoding three entries writes slots 0 to 2 only, so the bytes put in slot 3 beforehand
  // survive.
  EXPECT_EQ(record.bytEntries[3], (std::array<std::uint8_t, 2>{0x55, 0x66}));
  // A damaged record may claim more entries than a record can hold.
  EXPECT_EQ(DecodeEntries(record, 255).size(), kMaxMelodyEntries);
}

// Decoding turns bits into fields without checks, so codes out of range give odd characters and
// numbers instead of an error; RecordProblem is where such bytes are refused.
TEST(EntryCodec, DamagedBytesDecodeWithoutValidation) {
  // Note code 0 and 9..15 have no letter of their own; they decode to neighbouring characters.
  EXPECT_EQ(DecodeEntry(0x20, 0x04).chrNote, '`');
  EXPECT_EQ(DecodeEntry(0x2F, 0x04).chrNote, 'o');
  EXPECT_EQ(DecodeEntry(0xE8, 0xFF), (MelodyEntry{'-', false, 7, 63, true}));
}

TEST(NameField, StoresWindows1252CutToFortyEightAndSpaceFilled) {
  const struct {
    std::string name;
    std::string stored;      // first bytes of the field; the rest are spaces
    std::string unstorable;  // what the name holds that the field cannot
  } cases[] = {
      {"Untitled", "Untitled", ""},
      {"Caf\xC3\xA9 \xC3\xBC", "Caf\xE9 \xFC", ""},  // é and ü
      // the euro sign, curly quotes and a dash live in 0x80 to 0x9F
      {"\xE2\x82\xAC 5 \xE2\x80\x9CHi\xE2\x80\x9D \xE2\x80\x93", "\x80 5 \x93Hi\x94 \x96", ""},
      {"\xCE\xA9 \xF0\x9F\x8E\xB5 \xCE\xA9", "? ? ?",
       "\xCE\xA9\xF0\x9F\x8E\xB5"},                  // Ω and an emoji
      {"bad \xC3 \xFF", "bad ? ?", "\xEF\xBF\xBD"},  // malformed UTF-8
      {std::string(60, 'x'), std::string(48, 'x'), ""},
  };
  for (const auto& c : cases) {
    MelodyRecord record;
    SetRecordName(record, c.name);
    // Every name fills exactly kNameSize bytes: 60 characters keep their first 48, and "Untitled"
    // gets 40 trailing spaces.
    EXPECT_EQ(record.strName.size(), kNameSize);
    EXPECT_EQ(record.strName, c.stored + std::string(kNameSize - c.stored.size(), ' ')) << c.name;
    // Each character the field cannot hold is listed once, in order of first appearance, so the
    // second Ω adds nothing; two malformed bytes report one replacement character yet store as two
    // '?'.
    EXPECT_EQ(UnstorableCharacters(c.name), c.unstorable) << c.name;
  }
  EXPECT_NE(UnstorableNameMessage("\xCE\xA9").find("Windows-1252), which has no \"\xCE\xA9\""),
            std::string::npos);
  MelodyRecord record;
  SetRecordName(record, "  Caf\xC3\xA9  ");
  EXPECT_EQ(record.strName.substr(0, 8), "  Caf\xE9  ");
  // Spaces are stored as typed; TrimmedRecordName strips them and turns the stored 0xE9 back into
  // UTF-8.
  EXPECT_EQ(TrimmedRecordName(record), "Caf\xC3\xA9");
}

TEST(HeaderBytes, CountIsSignedLittleEndian) {
  CollectionHeader header;
  header.lngMelodiesCount = -2;
  // Offsets 296 to 299 hold the count as signed little-endian: -2 gives FE FF FF FF, and
  // 0x01020304 puts 04 first and 01 last.
  const HeaderBytes bytes = HeaderToBytes(header);
  EXPECT_EQ(bytes[296], 0xFE);
  EXPECT_EQ(bytes[299], 0xFF);
  EXPECT_EQ(HeaderFromBytes(bytes).lngMelodiesCount, -2);
  header.lngMelodiesCount = 0x01020304;
  EXPECT_EQ(HeaderToBytes(header)[296], 0x04);
  EXPECT_EQ(HeaderToBytes(header)[299], 0x01);
}

// The list's text made straight from the record's bytes is the text the entry routines give.
TEST(MelodyEntryCodec, RecordMelodyTextFromBytesMatchesTheEntryRoutines) {
  // Counts 0 to 50 are read as given; 51 and 255 exceed the slots, so both paths must clamp alike.
  for (const int intCount : {0, 1, 3, 50, 51, 255}) {
    const auto count = static_cast<std::uint8_t>(intCount);
    MelodyRecord record;
    for (std::size_t i = 0; i < kMaxMelodyEntries; ++i)
      record.bytEntries[i] = {static_cast<std::uint8_t>(37 * i + count),
                              static_cast<std::uint8_t>(11 * i + 3 * count)};
    record.bytEntriesCount = count;
    std::string expected = JoinEntries(FormatEntries(DecodeEntries(record, count)));
    // JoinEntries leaves a trailing space that AppendRecordMelody does not write, so that space is
    // dropped; with count 0 there is none to drop.
    if (!expected.empty()) expected.pop_back();
    std::string text = "before ";
    AppendRecordMelody(RecordToBytes(record), text);
    EXPECT_EQ(text, "before " + expected) << int{count};
  }
  // And the documented example, written out.
  MelodyRecord example;
  example.bytEntries[0] = {0x53, 0x08};
  example.bytEntries[1] = {0x24, 0x44};
  example.bytEntries[2] = {0x08, 0x10};
  example.bytEntriesCount = 3;
  std::string text;
  AppendRecordMelody(RecordToBytes(example), text);
  EXPECT_EQ(text, "8#c2 4.d1 16-");
}

}  // namespace

namespace {

// A record is sound when every entry it counts is one the checker accepts, stored as the program
// stores it; anything else is damage, reported with the entry's number.
TEST(RecordProblem, EveryEntryTheCheckerRefusesIsDamage) {
  // Builds raw record bytes with a valid entry 1 and the pair under test as entry 2; the count
  // decides whether entry 2 is read at all.
  const auto record = [](std::uint8_t count, std::uint8_t tone, std::uint8_t length) {
    MelodyRecord melody;
    melody.bytEntriesCount = count;
    melody.bytEntries[0] = {0x53, 0x08};  // 8#c2
    melody.bytEntries[1] = {tone, length};
    return RecordToBytes(melody);
  };
  const struct {
    const char* what;
    std::uint8_t count, tone, length;
    const char* problem;  // empty: sound
  } cases[] = {
      {"4.d1", 2, 0x24, 0x44, ""},
      {"16-", 2, 0x08, 0x10, ""},
      {"32.#f3", 2, 0x76, 0x60, ""},
      {"slots after the count are not read", 1, 0x00, 0x00, ""},
      {"octave 0", 2, 0x03, 0x04, "entry 2 is not a valid note or rest"},
      {"octave 4", 2, 0x83, 0x04, "entry 2 is not a valid note or rest"},
      {"duration 3", 2, 0x23, 0x03, "entry 2 is not a valid note or rest"},
      {"duration 64", 2, 0x23, 0x00, "entry 2 is not a valid note or rest"},
      {"note code 0", 2, 0x20, 0x04, "entry 2 is not a valid note or rest"},
      {"note code 9", 2, 0x29, 0x04, "entry 2 is not a valid note or rest"},
      {"sharp e", 2, 0x35, 0x04, "entry 2 is not a valid note or rest"},
      {"sharp rest", 2, 0x18, 0x04, "entry 2 is not a valid note or rest"},
      {"dotted rest", 2, 0x08, 0x44, "entry 2 is not a valid note or rest"},
      {"rest with an octave", 2, 0x28, 0x04, "entry 2 is not a valid note or rest"},
      {"length bit 7", 2, 0x23, 0x84, "entry 2 is not a valid note or rest"},
      {"51 entries", 51, 0x23, 0x04, "it counts 51 entries; a melody holds at most 50"},
  };
  // An empty string means sound; otherwise there is one message, with entries numbered from 1.
  for (const auto& c : cases)
    EXPECT_EQ(RecordProblem(record(c.count, c.tone, c.length)), c.problem) << c.what;
}

}  // namespace
