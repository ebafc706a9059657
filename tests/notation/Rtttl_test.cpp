/*
 * Checks the RTTTL reader and writer from notation/Rtttl.h against tables of cases. Each case
 * passes an RTTTL string through ImportRtttl and compares the fields of the RtttlImport it
 * returns: ok, melody, tempo, name, report and error. Report and error texts are matched by
 * substring, so only the quoted words must stay in the messages. The export tests read the written
 * text back with ImportRtttl, so writer and reader have to agree on defaults, dots and octaves.
 */
#include "notation/Rtttl.h"

#include <gtest/gtest.h>

#include "TuneSamples.h"

namespace {

TEST(RtttlImport, ConvertsNotesDefaultsAndPlacements) {
  const struct {
    const char* rtttl;
    const char* melody;
    // The tempo the reader must settle on, not the bpm written. Traced from the second case: no b
    // setting gives the default 63, which the expected value shows is kept as it stands. In the
    // same case octave 6 becomes 2 and 7 becomes 3, and in the first case o=5 gives 1.
    int tempo;
  } cases[] = {
      // defaults and explicit values
      {"x:d=4,o=5,b=125:8g#,8e,8g#,8c#6,a,p", "8#g1 8e1 8#g1 8#c2 4a1 4-", 125},
      {"x::c,d6,e7", "4c2 4d2 4e3", 63},  // standard defaults d=4, o=6, b=63
      // h is b; upper case; blanks anywhere
      {" Tune : D = 8 , O = 6 , B = 100 : H , 16 C# 7 , P ", "8b2 16#c3 8-", 100},
      // the dot after the duration, after the note and after the octave
      {"x:d=4,o=5,b=100:4.c,4c.,4c5.,8c#.6", "4.c1 4.c1 4.c1 8.#c2", 100},
      // e# is f, b# is the c above
      {"x:d=4,o=5,b=100:e#,b#,e#6", "4f1 4c2 4f2", 100},
      // a 64th becomes a 32nd; a dotted rest becomes two rests
      {"x:d=4,o=5,b=100:64c,64p,4.p,32.p", "32c1 32- 4- 8- 32-", 100},
      {"x:d=1,o=5,b=40:c,1.d,2.p", "1c1 1.d1 2- 4-", 40},
  };
  for (const auto& c : cases) {
    const RtttlImport result = ImportRtttl(c.rtttl);
    // ASSERT rather than EXPECT stops the test at the first case that does not read, because the
    // field checks below would then only add noise. The reader's own error text is printed with
    // it.
    ASSERT_TRUE(result.ok) << c.rtttl << ": " << result.error;
    EXPECT_EQ(result.melody, c.melody) << c.rtttl;
    EXPECT_EQ(result.tempo, c.tempo) << c.rtttl;
  }
}

TEST(RtttlImport, MovesAndFoldsOctavesAndReportsIt) {
  // Octaves 4 to 6 span three octaves: moved up by one, nothing folded.
  RtttlImport moved = ImportRtttl("x:d=4,o=4,b=100:c,c5,c6");
  ASSERT_TRUE(moved.ok);
  EXPECT_EQ(moved.melody, "4c1 4c2 4c3");
  ASSERT_EQ(moved.report.size(), 1u);
  // Exactly one report line is expected, so the shift is reported once for the whole tune and not
  // once per note.
  EXPECT_NE(moved.report[0].find("moved 1 octave up"), std::string::npos) << moved.report[0];

  // Octaves 7 and 8: moved down by one.
  RtttlImport down = ImportRtttl("x:d=4,o=8,b=100:c,d7");
  ASSERT_TRUE(down.ok);
  EXPECT_EQ(down.melody, "4c3 4d2");

  // Octaves 4 to 8 span five: the best fit keeps 5 to 7, and the two outside are folded.
  RtttlImport folded = ImportRtttl("x:d=4,o=6,b=100:c4,c5,c6,c7,c8");
  ASSERT_TRUE(folded.ok);
  // Traced: c4 falls below the kept span and c8 above it, so each takes the nearest kept octave.
  // c4 joins c5 as c1, and c8 joins c7 as c3.
  EXPECT_EQ(folded.melody, "4c1 4c1 4c2 4c3 4c3");
  ASSERT_EQ(folded.report.size(), 1u);
  // This report counts the folded notes, here the two outside the span, and it is still a single
  // line.
  EXPECT_NE(folded.report[0].find("2 notes"), std::string::npos) << folded.report[0];

  // Rests never count for the range.
  RtttlImport rests = ImportRtttl("x:d=4,o=5,b=100:p,c,p");
  ASSERT_TRUE(rests.ok);
  // With only octave 5 in use, nothing moves, so no report line appears.
  EXPECT_TRUE(rests.report.empty());
}

TEST(RtttlImport, MapsTheTempoToTheNearestTableValue) {
  const struct {
    int bpm;
    int tempo;
  } cases[] = {{1, 40},   {40, 40},   {42, 40},   {43, 45},   {95, 90},
               {96, 100}, {224, 225}, {900, 225}, {125, 125}, {63, 63}};
  for (const auto& c : cases) {
    // Only b is set, so d and o keep their defaults and the single c always reads.
    const RtttlImport result = ImportRtttl("x:b=" + std::to_string(c.bpm) + ":c");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.tempo, c.tempo) << c.bpm;
    // A report line is expected exactly when the bpm is not itself a table value, such as 125 or
    // 63.
    EXPECT_EQ(result.report.empty(), c.bpm == c.tempo) << c.bpm;
  }
}

TEST(RtttlImport, KeepsTheFirstFiftyNotes) {
  std::string rtttl = "x:d=4,o=5,b=100:";
  // The first note is d and the other fifty are c, so the kept part shows which end was cut.
  for (int i = 0; i < 51; ++i) rtttl += (i ? ",c" : "d");
  const RtttlImport result = ImportRtttl(rtttl);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(SplitMelodyText(result.melody).size(), 50u);
  // The leading "4d1" proves the first fifty notes were kept and the last one dropped.
  EXPECT_EQ(result.melody.substr(0, 8), "4d1 4c1 ");
  ASSERT_EQ(result.report.size(), 1u);
  EXPECT_NE(result.report[0].find("first 50 of 51"), std::string::npos);
}

TEST(RtttlImport, RejectsMalformedTextNamingThePosition) {
  const struct {
    const char* rtttl;
    const char* words;
  } cases[] = {
      {"no colon here", "position 14, a colon is missing"},
      {"name:d=4,o=5,b=100", "colon is missing"},
      {"x:d4:c", "needs \"=\""},
      {"x:4,5:c", "position 3, \"4\" is not the name of a setting"},
      {"x:d=:c", "needs a number"},
      {"x:d=3:c", "d must be"},
      {"x:d=4:", "the notes part is empty"},
      {"x:d=4: , ,", "the notes part is empty"},
      {"x:d=4:c,x", "position 9, \"x\" is not a note"},
      {"x:d=4:c,3c", "a duration must be"},
      {"x:d=4:99999999999c", "too large"},
      {"x:d=4:p#", "position 8, a rest cannot be sharp"},
      {"x:d=4:#p", "position 7, a rest cannot be sharp"},
      {"x:d=4:pb", "position 8, a rest cannot be flat"},
      {"x:d=4:c#b", "position 9, unexpected \"b\""},
      {"x:d=4:c..", "at most one dot"},
      {"x:d=4:c55", "an octave is one digit"},
      {"x:d=4:c5d", "unexpected \"d\""},
      {"x:d=4:c,\x01", "code 1"},
  };
  for (const auto& c : cases) {
    const RtttlImport result = ImportRtttl(c.rtttl);
    EXPECT_FALSE(result.ok) << c.rtttl;
    // Every case must fail, and the error must contain the listed words, so the message has to
    // carry both the position and the cause.
    EXPECT_NE(result.error.find(c.words), std::string::npos) << c.rtttl << " -> " << result.error;
  }
}

// Ways of writing RTTTL met in ring-tone archives, player libraries and handset tools: each is
// read, and reported once, never refused.
TEST(RtttlImport, ReadsTheWaysTunesAreWrittenAndReportsEachOnce) {
  const struct {
    const char* rtttl;
    const char* melody;
    int tempo;
    // Each listed string must appear in the report line of the same index, and there must be
    // exactly as many lines as strings. Extra or reordered lines fail the case.
    std::vector<std::string> report;
  } cases[] = {
      {"x:d=8,o=5,b=125:8f_5,c_6,g_,a",
       "8#f1 8#c2 8#g1 8a1",
       125,
       {"3 sharps written as \"_\" were read as \"#\"."}},
      {"x:d=4,o=5,b=100,s=2,l=15:c,d",
       "4c1 4d1",
       100,
       {"The settings s=2, l=15 were ignored: only d, o and b are read."}},
      {"x:d=4,style=3,o=5,b=100,q=abc:c",
       "4c1",
       100,
       {"The settings style=3, q=abc were ignored: only d, o and b are read."}},
      {"x:d=4,o=5,b=0:c", "4c1", 40, {"Tempo 0 became 40, the nearest tempo available."}},
      {"x:b=99999999999999999999,o=5,d=8:c", "8c1", 225, {"became 225"}},
      {"x:d=4,o=5,b=100:db,8eb6,bb,cb6,fb",
       "4#c1 8#d2 4#a1 4b1 4e1",
       100,
       {"5 flats (\"db\") were read as the note a semitone lower."}},
      {"x:d=4,o=5,b=100:#f,8#c6,#g",
       "4#f1 8#c2 4#g1",
       100,
       {"3 sharps written before their letters (\"#f\") were read as sharps."}},
      {"x:d=4,o=5,b=100:c,  d,\r\n  e,\n\n f", "4c1 4d1 4e1 4f1", 100, {}},
      {"x:d=4,o=5,b=100:e_,64c,h_",
       "4f1 32c1 4c2",
       100,
       {"2 sharps written as \"_\"", "2 e# or b# were written as f or c.",
        "1 64th note lengthened to a 32nd."}},
  };
  // ExpectTune compares report lines by index and count. A case with an empty report demands that
  // the reader reports nothing.
  for (const auto& c : cases)
    ExpectTune(ImportRtttl(c.rtttl), c.melody, c.tempo, c.report, c.rtttl);
}

// The form a phone manager writes ringtones in: the settings d, o, b and a style s=N, in any
// order. (Built to that form here; the tool itself is not run.)
TEST(RtttlImport, ReadsBackTunesWithAStyleSetting) {
  const std::vector<std::string> entries = {"8#c2", "4.d1", "16-", "8e2", "32.#f3", "1c1"};
  for (const std::string settings :
       {"d=8,o=6,b=112,s=1", "s=2,d=8,o=6,b=112", "d=8,o=6,s=1,b=112", "D=8, O=6, B=112, S=1"}) {
    const std::string rtttl = "Tune:" + settings + ":c#,4d.5,16p,e,32f#.7,1c5";
    const RtttlImport back = ImportRtttl(rtttl);
    ASSERT_TRUE(back.ok) << rtttl << ": " << back.error;
    EXPECT_EQ(SplitMelodyText(back.melody), entries) << rtttl;
    EXPECT_EQ(back.tempo, 112) << rtttl;
    // The s setting is the only thing the reader adjusts here, so it accounts for the single
    // expected line.
    ASSERT_EQ(back.report.size(), 1u) << rtttl;
    EXPECT_NE(back.report[0].find("ignored"), std::string::npos) << back.report[0];
  }
}

// Real tunes as published (the repository or page each comes from is named beside it), with the
// melody and the report each gives.
TEST(RtttlImport, ReadsRealTunesAsPublished) {
  const struct {
    const char* source;
    const char* rtttl;
    const char* melody;
    int tempo;
    std::vector<std::string> report;
  } cases[] = {
      {"djifpv/djifpv.github.io melody.md: the sharp after the octave",
       "manta:d=8,o=6,b=112:a5#,16d,a5#,16d,c,b5,a5#,p,a5#,a5#,16d,a5#,16d,c,b5,a5#,p",
       "8#a1 16d2 8#a1 16d2 8c2 8b1 8#a1 8- 8#a1 8#a1 16d2 8#a1 16d2 8c2 8b1 8#a1 8-",
       112,
       {"7 sharps written after the octave (\"a5#\") were read as sharps."}},
      {"djifpv/djifpv.github.io melody.md: the settings in another order",
       "wind:b=125,o=6,d=8:b5,c,d,4e,g5,g,e,4d,p,b5,c,d,e,32d,32p,g5,g,e,d,e,c,d,b5,c,g5,p",
       "8b1 8c2 8d2 4e2 8g1 8g2 8e2 4d2 8- 8b1 8c2 8d2 8e2 32d2 32- 8g1 8g2 8e2 8d2 8e2 8c2 8d2 "
       "8b1 8c2 8g1 8-",
       125,
       {}},
      {"djifpv/djifpv.github.io melody.md: 64th rest, dotted rests, leading whole rests",
       "flowerdance:d=16,o=5,b=100:1p,1p,2p,8e,p,a4,c,e,8d,32p,8g,32p,8d,b,8a,g#,a.,p.,e6.,p,8a,"
       "32p,8e6,32p,32d6.,32e6.,32d6.,64p,b.,g.,a.,p",
       "1- 1- 2- 8e2 16- 16a1 16c2 16e2 8d2 32- 8g2 32- 8d2 16b2 8a2 16#g2 16.a2 16- 32- 16.e3 "
       "16- 8a2 32- 8e3 32- 32.d3 32.e3 32.d3 32- 16.b2 16.g2 16.a2 16-",
       100,
       {"1 64th note lengthened to a 32nd.", "moved 1 octave up",
        "1 dotted rest written as two rests."}},
      {"mharlan/embedded-labs ringtones.h: upper case",
       "StarWars:d=4,o=5,b=240:8F,8F,8F,2A#.,2F.6,8D#6,8D6,8C6,2A#.6,4F.6,8D#6,8D6,8C6,2A#.6,"
       "4F.6,8D#6,8D6,8D#6,2C6,4P",
       "8f1 8f1 8f1 2.#a1 2.f2 8#d2 8d2 8c2 2.#a2 4.f2 8#d2 8d2 8c2 2.#a2 4.f2 8#d2 8d2 8#d2 2c2 "
       "4-",
       225,
       {"Tempo 240 became 225"}},
      {"a ring-tone advice page: blanks after the commas",
       "U2 - Pride:d=4,o=5,b=112:8b, b, b, 8c#, 8b, 8e, 8d#, b., 2p, 8b, b, b, c#, 2c#., p",
       "8b1 4b1 4b1 8#c1 8b1 8e1 8#d1 4.b1 2- 8b1 4b1 4b1 4#c1 2.#c1 4-",
       112,
       {}},
      {"an Arduino example's build script: a tempo far above the table",
       "Indiana:d=4,o=5,b=4000:e,8p,8f,8g,8p,1c6",
       "4e1 8- 8f1 8g1 8- 1c2",
       225,
       {"Tempo 4000 became 225"}},
      {"dhylands/upy-rtttl songs.py: octave 4 and a tempo below the table",
       "TopGun:d=4,o=4,b=31:32p,16c#,16g#,16g#,32f#,32f,32f#,32f,16d#,16d#,32c#,32d#,16f,32d#,"
       "32f,16f#,32f,32c#,16f,d#",
       "32- 16#c1 16#g1 16#g1 32#f1 32f1 32#f1 32f1 16#d1 16#d1 32#c1 32#d1 16f1 32#d1 32f1 "
       "16#f1 32f1 32#c1 16f1 4#d1",
       40,
       {"moved 1 octave up", "Tempo 31 became 40"}},
      {"1j01/rtttl.js README: longer than the composer holds",
       "Never Go:d=4,o=6,b=125:g#5, a#5, c#5, a#5, 8f.5, 8f.5, d#.5, g#5, a#5, c#5, a#5, 8d#.5, "
       "8d#.5, 8c#.5, c5, 8a#5, g#5, a#5, c#5, a#5, c#5, 8d#5, 8c.5, a#5, g#5, 8g#5, 8d#5, 8c#5, "
       "2c#5, g#5, a#5, c#5, a#5, f5, 8f5, d#.5, g#5, a#5, c#5, a#5, g#5, 8c#5, 8c#.5, c5, 8a#5, "
       "g#5, a#5, c#5, a#5, c#5, 8d#5, 8c.5, a#5, g#5, 8g#5, d#5, c#5",
       "4#g1 4#a1 4#c1 4#a1 8.f1 8.f1 4.#d1 4#g1 4#a1 4#c1 4#a1 8.#d1 8.#d1 8.#c1 4c1 8#a1 4#g1 "
       "4#a1 4#c1 4#a1 4#c1 8#d1 8.c1 4#a1 4#g1 8#g1 8#d1 8#c1 2#c1 4#g1 4#a1 4#c1 4#a1 4f1 8f1 "
       "4.#d1 4#g1 4#a1 4#c1 4#a1 4#g1 8#c1 8.#c1 4c1 8#a1 4#g1 4#a1 4#c1 4#a1 4#c1",
       125,
       {"Only the first 50 of 57 notes were kept"}},
  };
  // The source label doubles as the failure context, so a failing line names the published tune.
  for (const auto& c : cases)
    ExpectTune(ImportRtttl(c.rtttl), c.melody, c.tempo, c.report, c.source);
}

TEST(RtttlExport, ChoosesShortDefaultsAndRoundTrips) {
  const std::vector<std::string> entries = {"8#c2", "4.d1", "16-", "8e2", "8f2", "32.#f3", "1c1"};
  const std::string rtttl = ExportRtttl("My tune", 112, entries);
  // The expected defaults are the most frequent length among the entries, 8, and the most frequent
  // octave, 2 written as 6. Entries matching them drop their numbers, as with c# and e, while the
  // others carry theirs, as with 4d.5 and 1c5.
  EXPECT_EQ(rtttl, "My tune:d=8,o=6,b=112:c#,4d.5,16p,e,f,32f#.7,1c5");
  const RtttlImport back = ImportRtttl(rtttl);
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(SplitMelodyText(back.melody), entries);
  EXPECT_EQ(back.tempo, 112);
  EXPECT_EQ(back.name, "My tune");
  // Reading back must need no adjustment, so every rewriting rule the reader reports on must be
  // avoided by the writer.
  EXPECT_TRUE(back.report.empty());
}

TEST(RtttlExport, CleansTheName) {
  // An empty name falls back to the default name, and so does one that holds only blanks and a
  // colon.
  EXPECT_EQ(ExportRtttl("", 100, {"4c1"}).substr(0, 8), "Tonvale:");
  EXPECT_EQ(ExportRtttl(" : ", 100, {"4c1"}).substr(0, 8), "Tonvale:");
  // Colons and commas are removed from the name, since either one would break the RTTTL sections.
  EXPECT_EQ(ExportRtttl("a:b,c", 100, {"4c1"}).substr(0, 4), "abc:");
}

}  // namespace
