/*
 * Tests the ringing-tone reader and writer against bit streams built by Bits, which packs each
 * field most significant bit first. The import table checks melody, tempo and report phrases for
 * each feature. The rejection table checks that broken streams fail with an error naming the
 * cause. The export tests compare the writer's bytes with a hand-built stream, and the round trip
 * writes sample tunes and reads them back.
 */
#include "notation/Ott.h"

#include <gtest/gtest.h>

#include "TuneSamples.h"
#include "notation/Rtttl.h"

namespace {

// Builds ringing tones bit by bit, most significant bit first.
class Bits {
 public:
  // Appends the low count bits of value, highest first, starting a new zero byte whenever the last
  // one is full. Put(2, 8) on an empty stream gives 0x02, and a following Put(1, 3) starts a new
  // byte 0x20.
  Bits& Put(unsigned value, int count) {
    for (int bit = count - 1; bit >= 0; --bit) {
      if (used_ == 0) bytes_ += '\0';
      if ((value >> bit) & 1u) bytes_.back() = static_cast<char>(bytes_.back() | (0x80 >> used_));
      used_ = (used_ + 1) % 8;
    }
    return *this;
  }
  // Leaves the unused low bits of the current byte zero, so the next Put starts a fresh byte. On a
  // byte that is already full it changes nothing.
  Bits& Fill() {
    used_ = 0;
    return *this;
  }
  // The usual start: two commands (ringing tone programming, sound), basic song with a title.
  Bits& Start(const std::string& title) {
    // Padding after the first 7-bit command puts the sound command on a byte boundary. The 3-bit
    // song type 001 follows, and the reject cases vary exactly these fields.
    Put(2, 8).Put(0b0100101, 7).Fill().Put(0b0011101, 7).Put(0b001, 3);
    // The title length has four bits, so a title holds at most 15 characters, each written as one
    // byte.
    Put(static_cast<unsigned>(title.size()), 4);
    for (char c : title) Put(static_cast<unsigned char>(c), 8);
    return *this;
  }
  Bits& Pattern(unsigned id, unsigned loop, unsigned instructions) {
    // Pattern header 000, a 2-bit id, a 4-bit loop count and an 8-bit count of the instructions
    // that follow. That count must match what the test then adds, as the instructions-missing case
    // shows.
    return Put(0, 3).Put(id, 2).Put(loop, 4).Put(instructions, 8);
  }
  // tone 0 is a rest, 1 c .. 12 b; duration 0 whole .. 5 32nd; specifier 1 dotted.
  Bits& Note(unsigned tone, unsigned duration, unsigned specifier = 0) {
    // Instruction 001, then a 4-bit tone, a 3-bit duration and a 2-bit specifier: 12 bits in all.
    return Put(0b001, 3).Put(tone, 4).Put(duration, 3).Put(specifier, 2);
  }
  Bits& Scale(unsigned scale) { return Put(0b010, 3).Put(scale, 2); }
  Bits& Style(unsigned style) { return Put(0b011, 3).Put(style, 2); }
  // Tempo carries a 5-bit code. The tests use 12 for 100 beats, 14 for 125 and 20 for 250.
  Bits& Tempo(unsigned code) { return Put(0b100, 3).Put(code, 5); }
  Bits& Volume(unsigned level) { return Put(0b101, 3).Put(level, 4); }
  std::string End() {
    // Pads the last byte, then adds one whole zero byte before returning the stream.
    Fill().Put(0, 8);
    return bytes_;
  }
  // Returns the stream as built so far, without padding or the final zero byte, for streams that
  // must end too early.
  std::string Cut() const { return bytes_; }

 private:
  std::string bytes_;
  // Bits already used in the last byte, 0 to 7; 0 means the next bit needs a new byte.
  int used_ = 0;
};

constexpr unsigned kTempo100 = 12;  // code of 100 beats per minute

TEST(OttImport, ReadsEachFeatureWithItsReport) {
  // In each case the instruction count in a pattern header equals the instructions after it. In
  // the first case that is 10: tempo, volume, two scales and six notes.
  const struct {
    const char* feature;
    std::string file;
    const char* melody;
    int tempo;
    std::vector<std::string> report;
  } cases[] = {
      {"notes, rests, dots and scales",
       Bits()
           .Start("Tune")
           .Put(1, 8)
           .Pattern(0, 0, 10)
           .Tempo(kTempo100)
           .Volume(7)
           .Note(1, 2)
           .Note(2, 3, 1)
           .Note(0, 4)
           .Scale(2)
           .Note(12, 5)
           .Scale(3)
           .Note(10, 0)
           .Note(0, 1)
           .End(),
       "4c1 8.#c1 16- 32b2 1a3 2-",
       100,
       {}},
      {"without instructions the scale has a at 880 Hz and the tempo is 63",
       Bits().Start("").Put(1, 8).Pattern(0, 0, 1).Note(10, 2).End(),
       "4a1",
       63,
       {}},
      {"a temporary song has no title",
       Bits()
           .Put(2, 8)
           .Put(0b0100101, 7)
           .Fill()
           .Put(0b0011101, 7)
           .Put(0b010, 3)
           .Put(1, 8)
           .Pattern(0, 0, 2)
           .Tempo(kTempo100)
           .Note(1, 2)
           .End(),
       "4c1",
       100,
       {}},
      {"a pattern can be replayed by its id",
       Bits()
           .Start("x")
           .Put(3, 8)
           .Pattern(1, 0, 2)
           .Tempo(kTempo100)
           .Note(1, 3)
           .Pattern(2, 0, 1)
           .Note(3, 3)
           .Pattern(1, 0, 0)
           .End(),
       "8c1 8d1 8c1",
       100,
       {}},
      {"looped patterns are read once",
       Bits()
           .Start("x")
           .Put(2, 8)
           .Pattern(0, 5, 2)
           .Tempo(kTempo100)
           .Note(1, 3)
           .Pattern(1, 15, 1)
           .Note(3, 3)
           .End(),
       "8c1 8d1",
       100,
       {"2 looped patterns were read once"}},
      {"scale 1 lies below the composer's range",
       Bits()
           .Start("x")
           .Put(1, 8)
           .Pattern(0, 0, 4)
           .Tempo(kTempo100)
           .Scale(0)
           .Note(1, 2)
           .Note(12, 2)
           .End(),
       "4c1 4b1",
       100,
       {"moved 1 octave up"}},
      {"double-dotted and triplet lengths are rounded",
       Bits()
           .Start("x")
           .Put(1, 8)
           .Pattern(0, 0, 3)
           .Tempo(kTempo100)
           .Note(1, 2, 2)
           .Note(1, 2, 3)
           .End(),
       "4.c1 8.c1",
       100,
       {"2 double-dotted or triplet lengths were rounded"}},
      {"a dotted rest becomes two rests",
       Bits().Start("x").Put(1, 8).Pattern(0, 0, 3).Tempo(kTempo100).Note(0, 2, 1).Note(1, 2).End(),
       "4- 8- 4c1",
       100,
       {"1 dotted rest written as two rests"}},
      {"style and later tempos are reported, the tempo goes to the table",
       Bits()
           .Start("x")
           .Put(1, 8)
           .Pattern(0, 0, 5)
           .Style(2)
           .Tempo(20)
           .Note(1, 2)
           .Tempo(4)
           .Note(1, 2)
           .End(),
       "4c1 4c1",
       225,
       {"1 later tempo change was not followed", "staccato style was left out",
        "Tempo 250 became 225"}},
  };
  for (const auto& c : cases) {
    // In the first case, Scale(2) then tone 12 at duration 5 reads as 32b2, and Scale(3) with tone
    // 10 at duration 0 reads as 1a3. Tones before any scale fall in octave 1.
    const OttImport tune = ImportOtt(c.file);
    ASSERT_TRUE(tune.ok) << c.feature << ": " << tune.error;
    // Double-dotted and triplet lengths round to the nearest plain or dotted length. A
    // double-dotted quarter, 1.75 quarters, becomes 4.; a triplet quarter, about 0.67, becomes 8.
    // at 0.75.
    EXPECT_EQ(tune.melody, c.melody) << c.feature;
    // Only the first tempo instruction counts. Code 20 gives 250, which the report says became
    // 225, and a song without any tempo instruction reads as 63.
    EXPECT_EQ(tune.tempo, c.tempo) << c.feature;
    ASSERT_EQ(tune.report.size(), c.report.size()) << c.feature << ": " << AllOf(tune.report);
    for (size_t i = 0; i < c.report.size(); ++i) {
      EXPECT_NE(tune.report[i].find(c.report[i]), std::string::npos)
          << c.feature << ": " << tune.report[i];
    }
  }
}

TEST(OttImport, ReadsTheTitleAsLatin1AndKeepsFiftyEntries) {
  Bits bits;
  // One tempo plus 60 notes make the pattern's 61 instructions. The single title byte 0xE9 must
  // come back as the two bytes 0xC3 0xA9.
  bits.Start("Caf\xE9").Put(1, 8).Pattern(0, 0, 61).Tempo(kTempo100);
  // Tones 1 to 12 in turn at duration 4, all in the default octave, so only the 50-entry limit is
  // reported.
  for (int i = 0; i < 60; ++i) bits.Note(1 + static_cast<unsigned>(i % 12), 4);
  const OttImport tune = ImportOtt(bits.End());
  ASSERT_TRUE(tune.ok) << tune.error;
  EXPECT_EQ(tune.name, "Caf\xC3\xA9");
  EXPECT_EQ(SplitMelodyText(tune.melody).size(), 50u);
  ASSERT_EQ(tune.report.size(), 1u) << AllOf(tune.report);
  EXPECT_NE(tune.report[0].find("first 50 of 60"), std::string::npos) << tune.report[0];
}

TEST(OttImport, RejectsMalformedTonesNamingTheReason) {
  // A minimal valid song: one pattern holding one quarter note. The truncated-song case keeps only
  // its first 6 bytes.
  const std::string song = Bits().Start("x").Put(1, 8).Pattern(0, 0, 1).Note(1, 2).End();
  // Errors name the byte where reading stopped: byte 1 after the command count, and byte 2 after
  // the padded first command.
  const struct {
    const char* what;
    std::string file;
    const char* words;
  } cases[] = {
      {"empty", "", "at byte 0, the ringing tone ends too early"},
      {"not a ringing tone command", Bits().Put(1, 8).Put(0b0001010, 7).End(),
       "at byte 1, the command part does not announce a ringing tone"},
      {"sound without programming", Bits().Put(1, 8).Put(0b0011101, 7).End(),
       "does not announce a ringing tone"},
      {"no sound command", Bits().Put(1, 8).Put(0b0100101, 7).End(),
       "the command part holds no sound command"},
      {"a picture instead of a sound",
       Bits().Put(2, 8).Put(0b0100101, 7).Fill().Put(0b1000101, 7).End(),
       "at byte 2, the command part holds no sound command"},
      {"song type", Bits().Put(2, 8).Put(0b0100101, 7).Fill().Put(0b0011101, 7).Put(0b011, 3).End(),
       "song type 3 is not a plain ringing tone"},
      {"truncated title",
       Bits()
           .Put(2, 8)
           .Put(0b0100101, 7)
           .Fill()
           .Put(0b0011101, 7)
           .Put(0b001, 3)
           .Put(9, 4)
           .Put('a', 8)
           .Cut(),
       "ends too early"},
      {"truncated song", song.substr(0, 6), "ends too early"},
      {"no pattern", Bits().Start("x").Put(0, 8).End(), "the song has no pattern"},
      {"wrong pattern header", Bits().Start("x").Put(1, 8).Put(0b111, 3).Put(0, 14).End(),
       "a pattern header is expected here"},
      {"a replayed pattern never defined", Bits().Start("x").Put(1, 8).Pattern(2, 0, 0).End(),
       "the pattern repeated here was never defined"},
      {"unknown instruction", Bits().Start("x").Put(1, 8).Pattern(0, 0, 1).Put(0b111, 3).End(),
       "instruction 7 is not known"},
      {"note value 13", Bits().Start("x").Put(1, 8).Pattern(0, 0, 1).Note(13, 2).End(),
       "note value 13 is not known"},
      {"note duration 6", Bits().Start("x").Put(1, 8).Pattern(0, 0, 1).Note(1, 6).End(),
       "note duration 6 is not known"},
      {"instructions missing",
       Bits().Start("x").Put(1, 8).Pattern(0, 0, 40).Scale(1).Note(1, 2).Cut(), "ends too early"},
      {"only a tempo", Bits().Start("x").Put(1, 8).Pattern(0, 0, 1).Tempo(3).End(),
       "The ringing tone holds no notes."},
  };
  for (const auto& c : cases) {
    const OttImport tune = ImportOtt(c.file);
    EXPECT_FALSE(tune.ok) << c.what;
    // Only failure and the phrase are checked, not the whole message.
    EXPECT_NE(tune.error.find(c.words), std::string::npos) << c.what << ": " << tune.error;
  }
}

TEST(OttExport, WritesOnePatternWithStyleTempoScalesAndNotes) {
  const OttExport tune = ExportOtt("Hi", 125, {"8#c2", "4.-", "32.d1", "2d1"});
  const std::string expected = Bits()
                                   .Start("Hi")
                                   .Put(1, 8)
                                   .Pattern(0, 0, 8)
                                   .Style(0)
                                   .Tempo(14)
                                   .Scale(2)
                                   .Note(2, 3)
                                   .Note(0, 2, 1)
                                   .Scale(1)
                                   .Note(3, 5, 1)
                                   .Note(3, 1)
                                   .End();
  // Scales are written only when the octave changes. Scale(2) comes before #c2, none before the
  // rest, Scale(1) before the first d1 and none before the second. The dotted-quarter rest stays
  // one dotted instruction, so there are 8 instructions in all with style and tempo.
  EXPECT_EQ(tune.bytes, expected);
  // A tempo of 125 has its own code, 14, so nothing is reported.
  EXPECT_TRUE(tune.report.empty()) << AllOf(tune.report);
}

TEST(OttExport, ReportsTheTempoAndNameItHadToChange) {
  // The name has 22 characters, more than the four-bit length allows, and 130 is not one of the
  // format's tempos.
  const OttExport tune = ExportOtt("A name of twenty chars", 130, {"4c1"});
  ASSERT_EQ(tune.report.size(), 2u) << AllOf(tune.report);
  EXPECT_EQ(tune.report[0], "The name was cut to its first 15 characters.");
  EXPECT_EQ(tune.report[1], "Tempo 130 became 125, the nearest tempo of the format.");
  const OttImport back = ImportOtt(tune.bytes);
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.name, "A name of twent");
  EXPECT_EQ(back.tempo, 125);

  // Titles travel as Latin-1; a character outside it becomes "?", and the report says so.
  const OttExport euro = ExportOtt("Caf\xC3\xA9 \xE2\x82\xAC", 100, {"4c1"});
  // The two-byte é survives because it lies in Latin-1, while the euro sign does not and becomes a
  // question mark.
  EXPECT_EQ(ImportOtt(euro.bytes).name, "Caf\xC3\xA9 ?");
  ASSERT_EQ(euro.report.size(), 1u);
  EXPECT_NE(euro.report[0].find("no \"\xE2\x82\xAC\""), std::string::npos) << euro.report[0];
}

TEST(OttRoundTrip, ExampleAndRandomMelodiesSurviveUnchanged) {
  std::vector<SampleTune> tunes = RoundTripTunes(300);
  ASSERT_GT(tunes.size(), 310u);  // the examples are there
  // A tune made only of rests, with plain lengths, since the reader splits a dotted rest into two.
  tunes.push_back({"Rests", 40, "4- 8- 16-"});
  for (const SampleTune& tune : tunes) {
    const OttExport file = ExportOtt(tune.name, tune.tempo, SplitMelodyText(tune.melody));
    // Names are compared by their first 15 characters, the most the title field carries.
    ExpectSameTune(tune, ImportOtt(file.bytes), tune.name.substr(0, 15));
  }
}

}  // namespace
