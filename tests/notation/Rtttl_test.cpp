#include "notation/Rtttl.h"

#include <gtest/gtest.h>

namespace {

TEST(RtttlImport, ConvertsNotesDefaultsAndPlacements) {
  const struct {
    const char* rtttl;
    const char* melody;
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
  EXPECT_NE(moved.report[0].find("moved 1 octave up"), std::string::npos) << moved.report[0];

  // Octaves 7 and 8: moved down by one.
  RtttlImport down = ImportRtttl("x:d=4,o=8,b=100:c,d7");
  ASSERT_TRUE(down.ok);
  EXPECT_EQ(down.melody, "4c3 4d2");

  // Octaves 4 to 8 span five: the best fit keeps 5 to 7, and the two outside are folded.
  RtttlImport folded = ImportRtttl("x:d=4,o=6,b=100:c4,c5,c6,c7,c8");
  ASSERT_TRUE(folded.ok);
  EXPECT_EQ(folded.melody, "4c1 4c1 4c2 4c3 4c3");
  ASSERT_EQ(folded.report.size(), 1u);
  EXPECT_NE(folded.report[0].find("2 notes"), std::string::npos) << folded.report[0];

  // Rests never count for the range.
  RtttlImport rests = ImportRtttl("x:d=4,o=5,b=100:p,c,p");
  ASSERT_TRUE(rests.ok);
  EXPECT_TRUE(rests.report.empty());
}

TEST(RtttlImport, MapsTheTempoToTheNearestTableValue) {
  const struct {
    int bpm;
    int tempo;
  } cases[] = {{1, 40},   {40, 40},   {42, 40},   {43, 45},   {95, 90},
               {96, 100}, {224, 225}, {900, 225}, {125, 125}, {63, 63}};
  for (const auto& c : cases) {
    const RtttlImport result = ImportRtttl("x:b=" + std::to_string(c.bpm) + ":c");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.tempo, c.tempo) << c.bpm;
    EXPECT_EQ(result.report.empty(), c.bpm == c.tempo) << c.bpm;
  }
}

TEST(RtttlImport, KeepsTheFirstFiftyNotes) {
  std::string rtttl = "x:d=4,o=5,b=100:";
  for (int i = 0; i < 51; ++i) rtttl += (i ? ",c" : "d");
  const RtttlImport result = ImportRtttl(rtttl);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(SplitMelodyText(result.melody).size(), 50u);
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
      {"x:q=4:c", "position 3, unknown setting \"q\""},
      {"x:d4:c", "needs \"=\""},
      {"x:d=:c", "needs a number"},
      {"x:d=3:c", "d must be"},
      {"x:b=0:c", "at least 1"},
      {"x:b=99999999999999999999:c", "position 5, the number is too large"},
      {"x:d=4:", "the notes part is empty"},
      {"x:d=4: , ,", "the notes part is empty"},
      {"x:d=4:c,x", "position 9, \"x\" is not a note"},
      {"x:d=4:c,3c", "a duration must be"},
      {"x:d=4:99999999999c", "too large"},
      {"x:d=4:p#", "a rest cannot be sharp"},
      {"x:d=4:c..", "at most one dot"},
      {"x:d=4:c55", "an octave is one digit"},
      {"x:d=4:c5d", "unexpected \"d\""},
      {"x:d=4:c,\x01", "code 1"},
  };
  for (const auto& c : cases) {
    const RtttlImport result = ImportRtttl(c.rtttl);
    EXPECT_FALSE(result.ok) << c.rtttl;
    EXPECT_NE(result.error.find(c.words), std::string::npos) << c.rtttl << " -> " << result.error;
  }
}

TEST(RtttlExport, ChoosesShortDefaultsAndRoundTrips) {
  const std::vector<std::string> entries = {"8#c2", "4.d1", "16-", "8e2", "8f2", "32.#f3", "1c1"};
  const std::string rtttl = ExportRtttl("My tune", 112, entries);
  EXPECT_EQ(rtttl, "My tune:d=8,o=6,b=112:c#,4d.5,16p,e,f,32f#.7,1c5");
  const RtttlImport back = ImportRtttl(rtttl);
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(SplitMelodyText(back.melody), entries);
  EXPECT_EQ(back.tempo, 112);
  EXPECT_EQ(back.name, "My tune");
  EXPECT_TRUE(back.report.empty());
}

TEST(RtttlExport, CleansTheName) {
  EXPECT_EQ(ExportRtttl("", 100, {"4c1"}).substr(0, 8), "Tonvale:");
  EXPECT_EQ(ExportRtttl(" : ", 100, {"4c1"}).substr(0, 8), "Tonvale:");
  EXPECT_EQ(ExportRtttl("a:b,c", 100, {"4c1"}).substr(0, 4), "abc:");
}

}  // namespace
