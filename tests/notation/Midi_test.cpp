/*
 * Tests the MIDI reader and writer with Standard MIDI Files assembled byte by byte from small
 * builders. The feature table runs each file through ImportMidi and checks the melody text, the
 * tempo and, in order, a phrase of every report line. The rejection table checks that malformed
 * files fail with an error naming the cause. Further tests read installed game music, check the
 * 50-entry limit and compare the writer's bytes exactly. Others feed the writer's output back to
 * the reader and expect the same melody and tempo with an empty report.
 */
#include "notation/Midi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "TuneSamples.h"
#include "notation/Rtttl.h"
#include "notation/TuneFormats.h"

namespace {

// Builders for small Standard MIDI Files: events are written with their delta times.
std::string Vlq(uint32_t value) {
  // Builds a variable-length quantity: seven bits per byte, most significant group first, with the
  // high bit set on every byte but the last. For 200 the low byte is 0x48, then 200 >> 7 = 1 is
  // put in front as 0x81, giving 0x81 0x48. Zero gives the single byte 0x00.
  std::string bytes(1, static_cast<char>(value & 0x7F));
  while ((value >>= 7) != 0) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
  return bytes;
}
std::string Big(uint32_t value, int count) {
  std::string bytes;
  // Writes the low count bytes of value, most significant first; Big(96, 2) gives 0x00 0x60.
  for (int shift = 8 * (count - 1); shift >= 0; shift -= 8) {
    bytes += static_cast<char>((value >> shift) & 0xFF);
  }
  return bytes;
}
std::string On(uint32_t delta, int key, int channel = 0) {
  // Status byte 0x90 (note-on) or 0x80 (note-off) with the channel in the low nibble, then key and
  // velocity. Channel index 9 is MIDI channel 10, the drum channel.
  return Vlq(delta) + static_cast<char>(0x90 | channel) + static_cast<char>(key) + '\x64';
}
std::string Off(uint32_t delta, int key, int channel = 0) {
  return Vlq(delta) + static_cast<char>(0x80 | channel) + static_cast<char>(key) + '\x40';
}
std::string Meta(uint32_t delta, int type, const std::string& data) {
  return Vlq(delta) + '\xFF' + static_cast<char>(type) + Vlq(static_cast<uint32_t>(data.size())) +
         data;
}
std::string Tempo(uint32_t delta, uint32_t microseconds) {
  // Meta type 0x51 carries microseconds per quarter note in three bytes, so no value above
  // 16,777,215 can be written.
  return Meta(delta, 0x51, Big(microseconds, 3));
}
// End-of-track meta event (type 0x2F, no data). Smf appends it to every track it builds.
const std::string kEnd = Meta(0, 0x2F, "");
std::string Chunk(const std::string& type, const std::string& data) {
  // A chunk is a four-character type, a four-byte big-endian length and the data. Cases that need
  // a wrong length write the chunk header by hand instead.
  return type + Big(static_cast<uint32_t>(data.size()), 4) + data;
}
// A file of the given tracks (each ends with its end-of-track event appended).
std::string Smf(const std::vector<std::string>& tracks, int format = -1, uint32_t division = 96) {
  // Format 0 for a single track and 1 for several, unless the caller forces one. The division of
  // 96 makes a quarter 96 ticks, an eighth 48 and a 32nd 12.
  if (format < 0) format = tracks.size() > 1 ? 1 : 0;
  std::string bytes =
      Chunk("MThd", Big(static_cast<uint32_t>(format), 2) +
                        Big(static_cast<uint32_t>(tracks.size()), 2) + Big(division, 2));
  for (const std::string& track : tracks) bytes += Chunk("MTrk", track + kEnd);
  return bytes;
}
// A note of ticks length right after the previous event.
std::string Note(int key, uint32_t ticks, uint32_t delay = 0) {
  // The note-on comes delay ticks after the previous event and the note-off ticks later still, so
  // Note(76, 96, 48) is an eighth of silence followed by a quarter.
  return On(delay, key) + Off(ticks, key);
}
// 60,000,000 / 600,000 = 100 quarters a minute. Cases starting with this event expect tempo 100
// and no tempo report.
const std::string kTempo100 = Tempo(0, 600000);
std::string Repeated(int count, const std::string& events) {
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += events;
  return repeated;
}

bool Reports(const MidiImport& tune, const std::string& words) {
  // True when any report line contains the words as a substring, wherever they stand in it.
  for (const std::string& line : tune.report) {
    if (line.find(words) != std::string::npos) return true;
  }
  return false;
}

TEST(MidiImport, ReadsEachFeatureWithItsReport) {
  // Each case pairs a file with the track to read: 0 lets the reader choose, and otherwise tracks
  // count from 1, as the track-3 case shows. It also gives the expected melody and tempo, and the
  // words each report line must contain in order. At 96 ticks a quarter, key 72 is written c1, 48
  // ticks is an 8, and a 48-tick gap is an 8- rest.
  const struct {
    const char* feature;
    std::string file;
    int track;
    const char* melody;
    int tempo;
    std::vector<std::string> report;  // words of each line, in order
  } cases[] = {
      {"plain notes and a rest",
       Smf({kTempo100 + Note(72, 96) + Note(74, 48) + Note(76, 96, 48)}),
       0,
       "4c1 8d1 8- 4e1",
       100,
       {}},
      {"a chord keeps its highest note",
       Smf({kTempo100 + On(0, 72) + On(0, 76) + On(0, 79) + Off(96, 72) + Off(0, 76) + Off(0, 79) +
            Note(74, 96)}),
       0,
       "4g1 4d1",
       100,
       {"2 overlapping notes were"}},
      {"a lower note sounds on when the higher ends",
       Smf({kTempo100 + On(0, 79) + On(96, 72) + Off(48, 79) + Off(48, 72)}),
       0,
       "4.g1 8c1",
       100,
       {"1 overlapping note was"}},
      {"a legato overlap shorter than a 32nd is cut, the higher note first",
       Smf({kTempo100 + On(0, 76) + On(96, 72) + Off(4, 76) + Off(92, 72)}),
       0,
       "4e1 4c1",
       100,
       {"1 overlapping note was"}},
      {"a legato overlap shorter than a 32nd is cut, the lower note first",
       Smf({kTempo100 + On(0, 72) + On(96, 76) + Off(4, 72) + Off(92, 76)}),
       0,
       "4c1 4e1",
       100,
       {"1 overlapping note was"}},
      {"the first tempo counts, later ones are reported",
       Smf({kTempo100 + Note(72, 192) + Tempo(0, 300000) + Note(74, 96)}),
       0,
       "2c1 4d1",
       100,
       {"1 later tempo change was not followed"}},
      {"running status, with note-on velocity 0 as note-off",
       Smf({kTempo100 + std::string("\x00\x90\x48\x64\x60\x48\x00\x00\x4A\x64\x30\x4A\x00", 13)}),
       0,
       "4c1 8d1",
       100,
       {}},
      {"notes outside the range are moved a whole octave",
       Smf({kTempo100 + Note(48, 96) + Note(60, 96) + Note(71, 96)}),
       0,
       "4c1 4c2 4b2",
       100,
       {"moved 2 octaves up"}},
      {"notes still outside are folded",
       Smf({kTempo100 + Note(60, 96) + Note(72, 96) + Note(96, 96) + Note(108, 96)}),
       0,
       "4c1 4c1 4c3 4c3",
       100,
       {"2 notes outside the composer's three octaves"}},
      {"a 64th becomes a 32nd",
       Smf({kTempo100 + Note(72, 6) + Note(74, 96)}),
       0,
       "32c1 4d1",
       100,
       {"1 length was rounded"}},
      {"lengths round to the nearest, a dotted rest becomes two rests",
       Smf({kTempo100 + Note(72, 100) + Note(74, 70, 140)}),
       0,
       "4c1 4- 8- 8.d1",
       100,
       {"3 lengths were rounded", "1 silence was written as several rests"}},
      {"a long rest becomes whole rests",
       Smf({kTempo100 + Note(72, 96) + Note(74, 96, 1152)}),
       0,
       "4c1 1- 1- 1- 4d1",
       100,
       {"1 silence was written as several rests"}},
      {"leading silence is left out, trailing silence is a rest",
       Smf({kTempo100 + Note(72, 96, 192) + Meta(96, 0x01, "x")}),
       0,
       "4c1 4-",
       100,
       {"The silence of 2 beats before the first note was left out."}},
      {"a marker at the start keeps the leading silence",
       Smf({kTempo100 + Meta(0, 0x06, "rest") + Note(72, 96, 192)}),
       0,
       "2- 4c1",
       100,
       {}},
      {"a note after 60 whole rests",
       Smf({kTempo100 + Note(72, 96, 96 * 4 * 60)}),
       0,
       "4c1",
       100,
       {"The silence of 240 beats before the first note was left out."}},
      {"a track without its end-of-track event is read to its last event",
       Chunk("MThd", Big(0, 2) + Big(1, 2) + Big(96, 2)) +
           Chunk("MTrk", kTempo100 + Note(72, 96) + Note(74, 48)),
       0,
       "4c1 8d1",
       100,
       {"Track 1 has no end-of-track event: read to the last event."}},
      {"drums on channel 10 are left out",
       Smf({kTempo100 + On(0, 38, 9) + Note(72, 96) + Off(0, 38, 9)}),
       0,
       "4c1",
       100,
       {"1 drum note (channel 10) left out"}},
      {"no tempo event is 120 a minute",
       Smf({Note(72, 96)}),
       0,
       "4c1",
       125,
       {"Tempo 120 became 125"}},
      {"SMPTE timing: 25 frames of 40 ticks, a quarter at 100 a minute is 600 ticks",
       Smf({kTempo100 + Note(72, 600) + Note(74, 300)}, 0, 0xE728),
       0,
       "4c1 8d1",
       100,
       {}},
      {"a track named as the tune is read before a higher one",
       Smf({kTempo100 + Meta(0, 0x03, "Song"), Meta(0, 0x03, "Lead") + Note(72, 96), Note(79, 48)}),
       0,
       "4c1",
       100,
       {"Track 2 (\"Lead\") was read, the one most like a tune; track 3 also holds notes."}},
      {"another track on request",
       Smf({kTempo100 + Meta(0, 0x03, "Song"), Meta(0, 0x03, "Lead") + Note(72, 96), Note(79, 48)}),
       3,
       "8g1",
       100,
       {"Track 3 was read; track 2 also holds notes."}},
      {"onsets a tick apart are one chord, which sounds as its highest note",
       Smf({kTempo100 + On(0, 72) + On(1, 76) + On(1, 79) + Off(94, 72) + Off(0, 76) + Off(0, 79) +
            Note(74, 96)}),
       0,
       "4g1 4d1",
       100,
       {"2 overlapping notes were"}},
      {"a gap is written as the rests that add up to it",
       Smf({kTempo100 + Note(72, 96) + Note(74, 96, 192 + 12)}),
       0,
       "4c1 2- 32- 4d1",
       100,
       {"1 silence was written as several rests that add up to it."}},
      {"a rest fills up to the next note, so a rounded note makes no drift",
       Smf({kTempo100 + Note(72, 100) + Note(74, 96, 92) + Note(76, 100) + Note(77, 96, 92)}),
       0,
       "4c1 4- 4d1 4e1 4- 4f1",
       100,
       {"4 lengths were rounded"}},
      {"of the tracks with notes, the one lying highest is read",
       Smf({kTempo100,
            Note(48, 96) + Note(50, 96) + Note(52, 96) + Note(53, 96) + Note(55, 96) +
                Note(57, 96) + Note(59, 96) + Note(60, 96),
            Note(76, 96) + Note(77, 96) + Note(79, 96) + Note(81, 96) + Note(79, 96) +
                Note(77, 96) + Note(76, 96) + Note(74, 96),
            Note(96, 96)}),
       0,
       "4e1 4f1 4g1 4a1 4g1 4f1 4e1 4d1",
       100,
       {"Track 3 was read, the one most like a tune; tracks 2 and 4 also hold notes."}},
      {"a track named as drums is read last",
       Smf({kTempo100 + Meta(0, 0x03, "Drums") + Note(84, 96), Note(72, 96)}),
       0,
       "4c1",
       100,
       {"Track 2 was read, the one most like a tune; track 1 also holds notes."}},
      {"notes off the file's beat: the beat their spacing shows sets the tempo",
       Smf({Tempo(0, 500000) + Note(72, 256) + Note(74, 256) + Note(76, 256) + Note(77, 256) +
            Note(79, 256) + Note(77, 256) + Note(76, 256) + Note(74, 128) + Note(72, 128) +
            Note(72, 512)},
           0, 220),
       0,
       "4c1 4d1 4e1 4f1 4g1 4f1 4e1 8d1 8c1 2c1",
       100,
       {"The notes do not keep to the file's beat of 220 ticks: their spacing shows a beat of "
        "256 ticks, which sets the tempo.",
        "Tempo 103 became 100"}},
      {"notes on the composer's lengths keep the file's beat, however their spacing falls",
       Smf({kTempo100 + Note(72, 18) + Repeated(8, Note(74, 72))}),
       0,
       "32.c1 8.d1 8.d1 8.d1 8.d1 8.d1 8.d1 8.d1 8.d1",
       100,
       {}},
      {"the same at 220 ticks a quarter, each position rounded to a tick",
       Smf({kTempo100 + Note(72, 41) + Repeated(8, Note(74, 165))}, 0, 220),
       0,
       "32.c1 8.d1 8.d1 8.d1 8.d1 8.d1 8.d1 8.d1 8.d1",
       100,
       {"1 length was rounded"}},
      {"the octave is fitted to the 50 entries kept",
       Smf({kTempo100 + std::string([] {
              // Builds 110 notes of 24 ticks each, sixteenths at 96 ticks a quarter.
              std::string notes;
              // The 50 notes kept lie an octave below c1 (keys 60 to 71), so they alone decide the
              // shift of one octave up.
              for (int i = 0; i < 50; ++i) notes += Note(60 + i % 12, 24);
              // Keys 100 to 111 together with 60 to 71 span more than three octaves, yet they fall
              // past the limit and are only counted, giving 110 in the report.
              for (int i = 0; i < 60; ++i) notes += Note(100 + i % 12, 24);
              return notes;
            }())}),
       0,
       "16c1 16#c1 16d1 16#d1 16e1 16f1 16#f1 16g1 16#g1 16a1 16#a1 16b1 16c1 16#c1 16d1 16#d1 "
       "16e1 16f1 16#f1 16g1 16#g1 16a1 16#a1 16b1 16c1 16#c1 16d1 16#d1 16e1 16f1 16#f1 16g1 "
       "16#g1 16a1 16#a1 16b1 16c1 16#c1 16d1 16#d1 16e1 16f1 16#f1 16g1 16#g1 16a1 16#a1 16b1 "
       "16c1 16#c1",
       100,
       {"moved 1 octave up", "Only the first 50 of 110 notes were kept"}},
      {"chunks of unknown kinds are skipped",
       Chunk("MThd", Big(0, 2) + Big(1, 2) + Big(96, 2)) + Chunk("XFIH", "abc") +
           Chunk("MTrk", kTempo100 + Note(72, 96) + kEnd),
       0,
       "4c1",
       100,
       {}},
  };
  // In the SMPTE case the division 0xE728 has high byte 0xE7, which is -25 in two's complement,
  // and low byte 40. That makes 1000 ticks a second, so a quarter at 100 a minute is 600 ticks.
  for (const auto& c : cases) {
    // In the running-status case, the bytes 0x60 0x48 0x00 carry no status byte, so the previous
    // 0x90 applies and velocity 0 ends key 72 after 96 ticks, giving 4c1.
    const MidiImport tune = ImportMidi(c.file, c.track);
    // Stops at the first file the reader refuses, since the melody, tempo and report checks mean
    // nothing without a result.
    ASSERT_TRUE(tune.ok) << c.feature << ": " << tune.error;
    // Rounding works on positions, not lengths. In the no-drift case the onsets 0, 192, 292 and
    // 484 become 0, 192, 288 and 480, so each rest fills up to the next written note instead of
    // adding up the 4 extra ticks of every 100-tick note.
    EXPECT_EQ(tune.melody, c.melody) << c.feature;
    // In the off-beat case the notes fall every 256 ticks at 220 ticks and 500000 microseconds a
    // quarter. The tempo is therefore 60 × 220 / 128 = 103.125, reported as 103 and set to 100.
    EXPECT_EQ(tune.tempo, c.tempo) << c.feature;
    // Every report line must be expected: the counts must match before each phrase is looked for
    // in the line at the same position.
    ASSERT_EQ(tune.report.size(), c.report.size()) << c.feature << ": " << AllOf(tune.report);
    // In the gap case, a 204-tick silence is a half of 192 plus a 32nd of 12, written 2- 32- and
    // reported once.
    for (size_t i = 0; i < c.report.size(); ++i) {
      EXPECT_NE(tune.report[i].find(c.report[i]), std::string::npos)
          << c.feature << ": " << tune.report[i];
    }
  }
}

// Real files: the game music that the Debian package openttd-openmsx installs (GPL-2; listed in
// scripts/packages.txt, read where the package puts them rather than copied in). Each gives its
// melody, its tempo and its report.
TEST(MidiImport, ReadsRealGameMusic) {
  const std::string folder = "/usr/share/games/openttd/baseset/openmsx/";
  // Each expected report names the track the reader chose, the notes it dropped or moved, and the
  // tempo change, in the same form as the feature table.
  const struct {
    const char* file;
    const char* melody;
    int tempo;
    std::vector<std::string> report;
  } cases[] = {
      {"wood_whistles.mid",
       "8f1 8#f1 8g1 4.c2 4b1 8c2 8b1 8g1 4.c2 4b1 4.c2 4.#a1 4a1 8#a1 8a1 8f1 4.#a1 4a1 4.#a1 "
       "4.c2 4b1 8c2 8b1 8g1 8c2 8b1 8a1 4b1 4.c2 4.#a1 4a1 8#a1 8a1 8f1 8#a1 8a1 8g1 4a1 4.#a1 "
       "8c2 8b1 8a1 4b1 8c2 8b1 8g1 8c2 8b1 8a1 4b1",
       125,
       {"Track 4 (\"Sp\xC3\xA5r 3\") was read, the one most like a tune; tracks 2 and 3 also hold "
        "notes.",
        "44 overlapping notes", "The silence of 30.5 beats before the first note was left out.",
        "3 silences were written as several rests", "Only the first 50 of 227 notes",
        "Tempo 120 became 125"}},
      {"relax_song.mid",
       "2.g1 8e1 8f1 4d1 4f1 4a1 8d2 8a1 4g1 8g1 8f1 2c1 4e1 8a1 8e1 2d1 4d1 8g1 8d1 2c1 1- 1- 1- "
       "2.g1 8e1 8f1 4d1 4f1 4a1 8d2 8a1 4g1 8g1 8f1 2c1 4e1 8a1 8e1 2d1 4d1 8g1 8d1 2c1 4d1 4f1 "
       "4a1 8d2 8a1 4g1 8g1",
       125,
       {"Track 7 (\"Track 6\") was read, the one most like a tune; tracks 2, 3, 4, 6 and 8 also "
        "hold notes.",
        "6 overlapping notes", "The silence of 76 beats", "3 silences were written",
        "moved 1 octave up", "Only the first 50 of 230 notes", "Tempo 120 became 125"}},
      {"chuggachugga.mid",
       "8e1 8g1 8a1 8e1 8g1 8a1 8e1 8g1 8a1 8e1 8g1 8a1 8e1 8g1 8a1 8e1 8g1 8a1 8e1 8g1 8a1 8e1 "
       "8g1 8a1 8e1 8g1 8a1 8e1 8g1 8a1 8e1 8g1 8e1 8g1 8a1 8e1 8g1 8a1 8e1 8g1 8a1 8e1 8g1 8a1 "
       "8e1 8g1 8a1 8e1 8g1 8a1",
       180,
       {"Track 6 (\"Staff-4\") was read", "3 later tempo changes were not followed",
        "The silence of 32 beats", "1 length was rounded", "Only the first 50 of 417 notes"}},
      {"city_blues_redfarn.mid",
       "16g2 16- 32c2 32- 16#a1 8g1 16c2 16#a1 32g1 32- 16f1 8d1 8f1 8g1 8- 8g1 8g1 8#a1 8#a1 8c2 "
       "16#a1 16- 16c2 16- 2#a1 2- 8- 8#a1 16g1 16- 8#a1 16g1 8- 16- 16g1 16d1 16g1 16d1 16g1 "
       "16d1 16g1 16d1 16g1 16g1 16d1 2- 8- 16- 8g1 16g1",
       125,
       {"Track 3 (\"Acoustic Guitar\") was read", "166 overlapping notes",
        "The silence of 0.5 beats", "131 lengths were rounded", "18 silences were written",
        "moved 1 octave up", "Only the first 50 of 334 notes", "Tempo 120 became 125"}},
  };
  for (const auto& c : cases) {
    // The files are read where they are installed, so a missing file fails the assertion with the
    // hint about scripts/packages.txt.
    const TuneFileRead file = ReadTuneFile(folder + c.file);
    ASSERT_TRUE(file.ok) << file.error << " (scripts/packages.txt installs openttd-openmsx)";
    // Called without a track, so the reader chooses, and each expected report names that choice.
    ExpectTune(ImportMidi(file.bytes), c.melody, c.tempo, c.report, c.file);
  }
}

TEST(MidiImport, TakesTheTrackNameOrTheFirstTracksName) {
  const std::string song = kTempo100 + Meta(0, 0x03, "Song");
  // A read track with a name of its own gives the tune its name.
  EXPECT_EQ(ImportMidi(Smf({song, Meta(0, 0x03, "Lead") + Note(72, 96)})).name, "Lead");
  // Without its own name, the read track takes the first track's name.
  EXPECT_EQ(ImportMidi(Smf({song, Note(72, 96)})).name, "Song");
}

TEST(MidiImport, KeepsTheFirstFiftyEntries) {
  std::string notes = kTempo100;
  // Sixteenths cycling through keys 72 to 83 all lie within the three octaves, so only the count
  // limit acts.
  for (int i = 0; i < 60; ++i) notes += Note(72 + i % 12, 24);
  const MidiImport tune = ImportMidi(Smf({notes}));
  ASSERT_TRUE(tune.ok) << tune.error;
  EXPECT_EQ(SplitMelodyText(tune.melody).size(), 50u);
  EXPECT_TRUE(Reports(tune, "first 50 of 60")) << AllOf(tune.report);

  // A rest of a thousand whole notes is counted, not written out.
  const MidiImport rest = ImportMidi(Smf({kTempo100 + Note(72, 96) + Note(74, 96, 384000)}));
  ASSERT_TRUE(rest.ok) << rest.error;
  EXPECT_EQ(SplitMelodyText(rest.melody).size(), 50u);
  // 384000 ticks at 384 a whole note are 1000 whole rests. With the notes before and after, the
  // count is 1002, though only 50 entries are written.
  EXPECT_TRUE(Reports(rest, "first 50 of 1002")) << AllOf(rest.report);
}

TEST(MidiImport, RejectsMalformedFilesNamingTheReason) {
  // A format-0 header announcing one track at 96 ticks a quarter, 14 bytes long. The first track
  // chunk therefore starts at byte 14 and its events at byte 22.
  const std::string header = Chunk("MThd", Big(0, 2) + Big(1, 2) + Big(96, 2));
  // Seven bytes of tempo event and eight of note: the 15 bytes the truncated-chunk case counts.
  const std::string notes = kTempo100 + Note(72, 96);
  std::string longDeltas;
  // 0x0FFFFFFF, 268,435,455, is the largest four-byte delta. Sixteen of them total 4,294,967,280,
  // still within 32 bits, and the 17th passes 4,294,967,295.
  for (int i = 0; i < 17; ++i) longDeltas += Meta(0x0FFFFFFF, 0x01, "");
  // Each malformed file, the track asked for, and words the error must contain. Byte offsets in
  // the errors count from the start of the file, as 14 and 22 show.
  const struct {
    const char* what;
    std::string file;
    int track;
    const char* words;
  } cases[] = {
      {"empty", "", 0, "at byte 0, the file does not begin with a MIDI header"},
      {"not MIDI", "RIFF....WAVEfmt ", 0, "does not begin with a MIDI header"},
      {"short header", "MThd" + Big(3, 4) + std::string(6, '\0') + "MTrk", 0,
       "the header length 3 is wrong"},
      {"header longer than the file", "MThd" + Big(100, 4) + std::string(6, '\0'), 0,
       "header length 100"},
      {"format 2", Chunk("MThd", Big(2, 2) + Big(1, 2) + Big(96, 2)), 0, "format 2 is not read"},
      {"no tracks announced", Chunk("MThd", Big(0, 2) + Big(0, 2) + Big(96, 2)), 0,
       "announces no track"},
      {"division 0", Chunk("MThd", Big(0, 2) + Big(1, 2) + Big(0, 2)) + Chunk("MTrk", kEnd), 0,
       "the time division is 0"},
      {"bad SMPTE rate", Chunk("MThd", Big(0, 2) + Big(1, 2) + Big(0xE028, 2)), 0,
       "not a valid SMPTE"},
      {"track missing", header, 0, "announces 1 track but the file ends after 0"},
      {"truncated chunk", header + "MTrk" + Big(50, 4) + notes, 0,
       "at byte 14, the chunk claims 50 bytes but only 15 follow"},
      {"event cut off", header + Chunk("MTrk", kTempo100 + std::string("\x00\x90\x48", 3)), 0,
       "an event runs past the end of the track"},
      {"meta event too long",
       header + Chunk("MTrk", std::string("\x00\xFF\x03\x40"
                                          "abc",
                                          7)),
       0, "a meta event claims 64 bytes but only 3 are left"},
      {"tempo of the wrong size", header + Chunk("MTrk", Meta(0, 0x51, "ab") + kEnd), 0,
       "a tempo event must hold 3 bytes"},
      {"delta time over four bytes",
       header + Chunk("MTrk", std::string("\x8F\xFF\xFF\xFF\x7F", 5) + kEnd), 0,
       "at byte 22, a variable-length number is longer than four bytes"},
      {"delta times adding up to too much", header + Chunk("MTrk", longDeltas + kEnd), 0,
       "the delta times add up to more than 4294967295 ticks"},
      {"data byte without status", header + Chunk("MTrk", std::string("\x00\x48\x64", 3) + kEnd), 0,
       "a data byte stands where an event begins"},
      {"data byte too large", header + Chunk("MTrk", std::string("\x00\x90\x48\xC8", 4) + kEnd), 0,
       "a data byte is 128 or more"},
      {"system common status", header + Chunk("MTrk", std::string("\x00\xF2\x00\x00", 4) + kEnd), 0,
       "status byte 242 is not allowed"},
      {"sysex too long", header + Chunk("MTrk", std::string("\x00\xF0\x10\x01", 4)), 0,
       "a system exclusive event runs past the end"},
      {"no notes", Smf({kTempo100}), 0, "The file holds no notes."},
      {"only drums", Smf({On(0, 38, 9) + Off(96, 38, 9)}), 0,
       "The file holds only drum notes (channel 10)"},
      {"a track of drums on request", Smf({notes, On(0, 38, 9) + Off(96, 38, 9)}), 2,
       "Track 2 holds only drum notes"},
      {"no such track", Smf({notes}), 2, "The file has no track 2 (it holds 1 track)."},
      {"a track without notes", Smf({kTempo100, notes}), 1, "Track 1 holds no notes."},
      {"only silent notes", Smf({On(0, 72) + Off(0, 72)}), 0, "no note long enough to hear"},
  };
  for (const auto& c : cases) {
    const MidiImport tune = ImportMidi(c.file, c.track);
    EXPECT_FALSE(tune.ok) << c.what;
    // Only failure and the phrase are checked, so the rest of each message may change freely.
    EXPECT_NE(tune.error.find(c.words), std::string::npos) << c.what << ": " << tune.error;
  }
}

TEST(MidiExport, WritesOneTrackWithNameTempoNotesAndGaps) {
  const std::string file = ExportMidi("Hi", 125, {"8#c2", "4.-", "32.d1"});
  // 125 a minute is 480000 microseconds a quarter; 96 ticks a quarter.
  const std::string expected = Chunk("MThd", Big(0, 2) + Big(1, 2) + Big(96, 2)) +
                               Chunk("MTrk", Meta(0, 0x03, "Hi") + Tempo(0, 480000) + On(0, 85) +
                                                 Off(48, 85) + On(144, 74) + Off(18, 74) + kEnd);
  // Compares every byte. 8#c2 is key 85 for 48 ticks, and the dotted-quarter rest becomes the
  // 144-tick delta of the next note-on. 32.d1 is key 74 for 12 + 6 = 18 ticks, and the name comes
  // first as a track-name event.
  EXPECT_EQ(file, expected);
}

TEST(MidiExport, RestsThatFollowEachOtherKeepTheirLengths) {
  const std::vector<std::string> entries = {"8-", "4-", "4c1", "4-", "4-", "2-"};
  const MidiImport back = ImportMidi(ExportMidi("x", 100, entries));
  ASSERT_TRUE(back.ok) << back.error;
  // Adjacent rests of different lengths, including two leading ones, must come back as separate
  // entries at their own lengths, with nothing reported.
  EXPECT_EQ(SplitMelodyText(back.melody), entries);
  EXPECT_TRUE(back.report.empty()) << AllOf(back.report);
}

// The tempo field holds at most 16,777,215 microseconds a beat: tempos 1 to 3 would wrap round
// to a fast tune; they are written as 4 and the change reported.
TEST(MidiExport, TemposTooSlowForTheFileAreWrittenAsTheSlowestItHolds) {
  for (const int tempo : {1, 3}) {
    const TuneExport file = ExportTune(TuneFormat::Midi, "x", tempo, {"4c1"});
    // 60,000,000 / 4 = 15,000,000 microseconds, the slowest whole tempo that fits; tempo 3 would
    // need 20,000,000.
    EXPECT_NE(file.bytes.find(Tempo(0, 15'000'000)), std::string::npos) << tempo;
    // Exactly one report line tells that the tempo was changed.
    EXPECT_EQ(file.report.size(), 1u) << tempo;
  }
  const TuneExport four = ExportTune(TuneFormat::Midi, "x", 4, {"4c1"});
  EXPECT_NE(four.bytes.find(Tempo(0, 15'000'000)), std::string::npos);
  // Tempo 4 fits as it is, so nothing is reported.
  EXPECT_TRUE(four.report.empty());
}

// Runs of rests of any lengths, at the start, inside and at the end, come back as written.
TEST(MidiRoundTrip, RandomMelodiesWithRunsOfRestsSurviveUnchanged) {
  static const char* const kLengths[] = {"1", "2", "4", "8", "16", "32"};
  std::mt19937 random(26);
  // Draws from 0 to n - 1 by taking the generator's output modulo n.
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int i = 0; i < 300; ++i) {
    std::vector<std::string> entries;
    while (entries.size() < 50) {
      // A run of 0 to 4 rests, cut so the melody never passes 50 entries, followed by one c2 note
      // of a random length.
      const size_t rests = std::min<size_t>(static_cast<size_t>(below(5)), 50 - entries.size());
      for (size_t r = 0; r < rests; ++r) entries.push_back(std::string(kLengths[below(6)]) + "-");
      if (entries.size() < 50) entries.push_back(std::string(kLengths[below(6)]) + "c2");
      // One chance in six ends the melody early, so lengths range from a single run up to 50
      // entries.
      if (below(6) == 0) break;
    }
    if (std::none_of(entries.begin(), entries.end(),
                     [](const std::string& e) { return e.back() != '-'; })) {
      entries.back() = "4c2";
    }
    const MidiImport back = ImportMidi(ExportMidi("x", 100, entries));
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(SplitMelodyText(back.melody), entries);
    EXPECT_TRUE(back.report.empty()) << AllOf(back.report);
  }
  // The example of a half and a 32nd rest, which once came back as one half rest.
  const std::vector<std::string> example = {"4c1", "2-", "32-", "4d1", "2-", "32-"};
  EXPECT_EQ(SplitMelodyText(ImportMidi(ExportMidi("x", 100, example)).melody), example);
}

TEST(MidiRoundTrip, ExampleAndRandomMelodiesSurviveUnchanged) {
  const std::vector<SampleTune> tunes = RoundTripTunes(300);
  ASSERT_GT(tunes.size(), 310u);  // the examples are there
  for (const SampleTune& tune : tunes) {
    ExpectSameTune(tune,
                   ImportMidi(ExportMidi(tune.name, tune.tempo, SplitMelodyText(tune.melody))),
                   tune.name);
  }
}

// Files the reader accepts, written by the writer and read again: the same melody at the same
// tempo. Each was found by the MIDI fuzzer.
TEST(MidiRoundTrip, FilesTheReaderAcceptsComeBackUnchanged) {
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"dotted 32nds among dotted 8ths after 36 whole rests, once read back at another beat",
       std::string("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00"
                   "0MTrk\x00\x00\x00"
                   "F\x05\xff\x03\x04\xdb"
                   "eed\x00"
                   "\xffQ\x03\x10\x8a\x9d\x00\x90Ud6\x80U@\xb7\x00\x90              "
                   "\x00\x00\x00\x09       \x00"
                   "    Jd\x81\x80TdJ\x18h\x10\x90@\x00\x00"
                   "a\x00\x00\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"
                   "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x03\x10   "
                   "\xff\xff_@"
                   "\x00 \x9a  \x09",
                   137)},
  };
  for (const auto& c : cases) {
    const MidiImport first = ImportMidi(c.file);
    ASSERT_TRUE(first.ok) << c.what << ": " << first.error;
    // The second read is compared with the first, not with the raw file. The first import may
    // already have rounded lengths, dropped silence or chosen a track, and a further pass through
    // writer and reader must change nothing and report nothing.
    const MidiImport back =
        ImportMidi(ExportMidi(first.name, first.tempo, SplitMelodyText(first.melody)));
    ASSERT_TRUE(back.ok) << c.what << ": " << back.error;
    EXPECT_EQ(back.melody, first.melody) << c.what;
    EXPECT_EQ(back.tempo, first.tempo) << c.what;
    EXPECT_TRUE(back.report.empty()) << c.what << ": " << AllOf(back.report);
  }
}

}  // namespace

// A file whose only note lies past its track's end, after a marker of a leading rest, leaves no
// note to keep: it is refused, never read as a melody of rests that no writer could give back.
TEST(MidiImport, ATuneOfRestsAloneIsRefused) {
  const std::string bytes(
      "MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\x24\0\xff\x51\3\x16\xe3\x60\0\xff\6\4rest\x18\x90\x60"
      "d\0\xff\x2f\0@\0\x90Rd\x0c\x8aR@\0\xff\x2f\0",
      58);
  const TuneImport tune = ImportMidi(bytes);
  EXPECT_FALSE(tune.ok) << tune.melody;
  // The error text is compared in full, not as a phrase.
  EXPECT_EQ(tune.error, "The file holds no notes.");
}
