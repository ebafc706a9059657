#include "notation/Midi.h"

#include <gtest/gtest.h>

#include "TuneSamples.h"
#include "notation/Rtttl.h"
#include "notation/TuneFormats.h"

namespace {

// Builders for small Standard MIDI Files: events are written with their delta times.
std::string Vlq(uint32_t value) {
  std::string bytes(1, static_cast<char>(value & 0x7F));
  while ((value >>= 7) != 0) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
  return bytes;
}
std::string Big(uint32_t value, int count) {
  std::string bytes;
  for (int shift = 8 * (count - 1); shift >= 0; shift -= 8) {
    bytes += static_cast<char>((value >> shift) & 0xFF);
  }
  return bytes;
}
std::string On(uint32_t delta, int key, int channel = 0) {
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
  return Meta(delta, 0x51, Big(microseconds, 3));
}
const std::string kEnd = Meta(0, 0x2F, "");
std::string Chunk(const std::string& type, const std::string& data) {
  return type + Big(static_cast<uint32_t>(data.size()), 4) + data;
}
// A file of the given tracks (each ends with its end-of-track event appended).
std::string Smf(const std::vector<std::string>& tracks, int format = -1, uint32_t division = 96) {
  if (format < 0) format = tracks.size() > 1 ? 1 : 0;
  std::string bytes =
      Chunk("MThd", Big(static_cast<uint32_t>(format), 2) +
                        Big(static_cast<uint32_t>(tracks.size()), 2) + Big(division, 2));
  for (const std::string& track : tracks) bytes += Chunk("MTrk", track + kEnd);
  return bytes;
}
// A note of ticks length right after the previous event.
std::string Note(int key, uint32_t ticks, uint32_t delay = 0) {
  return On(delay, key) + Off(ticks, key);
}
const std::string kTempo100 = Tempo(0, 600000);

bool Reports(const MidiImport& tune, const std::string& words) {
  for (const std::string& line : tune.report) {
    if (line.find(words) != std::string::npos) return true;
  }
  return false;
}

TEST(MidiImport, ReadsEachFeatureWithItsReport) {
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
       {"3 lengths were rounded"}},
      {"a long rest becomes whole rests",
       Smf({kTempo100 + Note(72, 96) + Note(74, 96, 1152)}),
       0,
       "4c1 1- 1- 1- 4d1",
       100,
       {"1 long rest was written as several rests"}},
      {"leading and trailing silence are rests",
       Smf({kTempo100 + Note(72, 96, 192) + Meta(96, 0x01, "x")}),
       0,
       "2- 4c1 4-",
       100,
       {}},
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
      {"the first track with notes is read",
       Smf({kTempo100 + Meta(0, 0x03, "Song"), Meta(0, 0x03, "Lead") + Note(72, 96), Note(79, 48)}),
       0,
       "4c1",
       100,
       {"Track 2 was read; 2 tracks hold notes."}},
      {"another track on request",
       Smf({kTempo100 + Meta(0, 0x03, "Song"), Meta(0, 0x03, "Lead") + Note(72, 96), Note(79, 48)}),
       3,
       "8g1",
       100,
       {"Track 3 was read; 2 tracks hold notes."}},
      {"chunks of unknown kinds are skipped",
       Chunk("MThd", Big(0, 2) + Big(1, 2) + Big(96, 2)) + Chunk("XFIH", "abc") +
           Chunk("MTrk", kTempo100 + Note(72, 96) + kEnd),
       0,
       "4c1",
       100,
       {}},
  };
  for (const auto& c : cases) {
    const MidiImport tune = ImportMidi(c.file, c.track);
    ASSERT_TRUE(tune.ok) << c.feature << ": " << tune.error;
    EXPECT_EQ(tune.melody, c.melody) << c.feature;
    EXPECT_EQ(tune.tempo, c.tempo) << c.feature;
    ASSERT_EQ(tune.report.size(), c.report.size()) << c.feature << ": " << AllOf(tune.report);
    for (size_t i = 0; i < c.report.size(); ++i) {
      EXPECT_NE(tune.report[i].find(c.report[i]), std::string::npos)
          << c.feature << ": " << tune.report[i];
    }
  }
}

TEST(MidiImport, TakesTheTrackNameOrTheFirstTracksName) {
  const std::string song = kTempo100 + Meta(0, 0x03, "Song");
  EXPECT_EQ(ImportMidi(Smf({song, Meta(0, 0x03, "Lead") + Note(72, 96)})).name, "Lead");
  EXPECT_EQ(ImportMidi(Smf({song, Note(72, 96)})).name, "Song");
}

TEST(MidiImport, KeepsTheFirstFiftyEntries) {
  std::string notes = kTempo100;
  for (int i = 0; i < 60; ++i) notes += Note(72 + i % 12, 24);
  const MidiImport tune = ImportMidi(Smf({notes}));
  ASSERT_TRUE(tune.ok) << tune.error;
  EXPECT_EQ(SplitMelodyText(tune.melody).size(), 50u);
  EXPECT_TRUE(Reports(tune, "first 50 of 60")) << AllOf(tune.report);

  // A rest of a thousand whole notes is counted, not written out.
  const MidiImport rest = ImportMidi(Smf({kTempo100 + Note(72, 96) + Note(74, 96, 384000)}));
  ASSERT_TRUE(rest.ok) << rest.error;
  EXPECT_EQ(SplitMelodyText(rest.melody).size(), 50u);
  EXPECT_TRUE(Reports(rest, "first 50 of 1002")) << AllOf(rest.report);
}

TEST(MidiImport, RejectsMalformedFilesNamingTheReason) {
  const std::string header = Chunk("MThd", Big(0, 2) + Big(1, 2) + Big(96, 2));
  const std::string notes = kTempo100 + Note(72, 96);
  std::string longDeltas;
  for (int i = 0; i < 17; ++i) longDeltas += Meta(0x0FFFFFFF, 0x01, "");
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
      {"no end of track", header + Chunk("MTrk", notes), 0, "track 1 has no end-of-track event"},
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
      {"only drums", Smf({On(0, 38, 9) + Off(96, 38, 9)}), 0, "The file holds no notes."},
      {"no such track", Smf({notes}), 2, "The file has no track 2 (it holds 1 track)."},
      {"a track without notes", Smf({kTempo100, notes}), 1, "Track 1 holds no notes."},
      {"only silent notes", Smf({On(0, 72) + Off(0, 72)}), 0, "no note long enough to hear"},
      {"a note after 60 whole rests", Smf({Note(72, 96, 96 * 4 * 60)}), 0, "would all be rests"},
  };
  for (const auto& c : cases) {
    const MidiImport tune = ImportMidi(c.file, c.track);
    EXPECT_FALSE(tune.ok) << c.what;
    EXPECT_NE(tune.error.find(c.words), std::string::npos) << c.what << ": " << tune.error;
  }
}

TEST(MidiExport, WritesOneTrackWithNameTempoNotesAndGaps) {
  const std::string file = ExportMidi("Hi", 125, {"8#c2", "4.-", "32.d1"});
  // 125 a minute is 480000 microseconds a quarter; 96 ticks a quarter.
  const std::string expected = Chunk("MThd", Big(0, 2) + Big(1, 2) + Big(96, 2)) +
                               Chunk("MTrk", Meta(0, 0x03, "Hi") + Tempo(0, 480000) + On(0, 85) +
                                                 Off(48, 85) + On(144, 74) + Off(18, 74) + kEnd);
  EXPECT_EQ(file, expected);
}

TEST(MidiExport, RestsThatFollowEachOtherKeepTheirLengths) {
  const std::vector<std::string> entries = {"8-", "4-", "4c1", "4-", "4-", "2-"};
  const MidiImport back = ImportMidi(ExportMidi("x", 100, entries));
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(SplitMelodyText(back.melody), entries);
  EXPECT_TRUE(back.report.empty()) << AllOf(back.report);
}

// The tempo field holds at most 16,777,215 microseconds a beat: tempos 1 to 3 would wrap round
// to a fast tune; they are written as 4 and the change reported.
TEST(MidiExport, TemposTooSlowForTheFileAreWrittenAsTheSlowestItHolds) {
  for (const int tempo : {1, 3}) {
    const TuneExport file = ExportTune(TuneFormat::Midi, "x", tempo, {"4c1"});
    EXPECT_NE(file.bytes.find(Tempo(0, 15'000'000)), std::string::npos) << tempo;
    EXPECT_EQ(file.report.size(), 1u) << tempo;
  }
  const TuneExport four = ExportTune(TuneFormat::Midi, "x", 4, {"4c1"});
  EXPECT_NE(four.bytes.find(Tempo(0, 15'000'000)), std::string::npos);
  EXPECT_TRUE(four.report.empty());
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

}  // namespace
