/*
 * Checks the helpers that turn one melody entry into key presses: the keys that move the current
 * octave or duration to the wanted one, the readers of tone and length text, and the spacing of a
 * key sequence for display. Each expectation table is indexed by current and wanted value, so a
 * row holds every move from one start.
 */
#include "keypresses/KeyPressOperations.h"

#include <gtest/gtest.h>

namespace {

// Octaves only rise and wrap from 3 to 1, so the count of "*" is (wanted - current) mod 3. From 3
// to 2 that is (2 - 3) mod 3 = 2, giving "**". The octave passed in is left at the wanted one.
TEST(GetOctaveKeys, MovesOnlyUpwardsRoundTheCycleOfThree) {
  const char* expected[3][3] = {{"", "*", "**"}, {"**", "", "*"}, {"*", "**", ""}};
  for (uint8_t current = 1; current <= 3; ++current) {
    for (uint8_t wanted = 1; wanted <= 3; ++wanted) {
      uint8_t bytCurrent = current;
      EXPECT_EQ(GetOctaveKeys(wanted, bytCurrent), expected[current - 1][wanted - 1])
          << int(current) << " to " << int(wanted);
      EXPECT_EQ(bytCurrent, wanted);
    }
  }
}

// Durations 1 to 32 form a cycle of six: "8" steps to the next shorter value, "9" to the next
// longer, and 32 wraps to 1 on "8". One or two steps take the shorter way (1 to 32 is one "9");
// three never wrap: 1 to 8 is "888", 8 to 1 is "999". A rest gets the same keys but keeps its
// duration.
TEST(GetDurationKeys, TakesTheShortWayAndNeverWrapsForThreeSteps) {
  const uint8_t durations[] = {1, 2, 4, 8, 16, 32};
  const char* expected[6][6] = {
      {"", "8", "88", "888", "99", "9"}, {"9", "", "8", "88", "888", "99"},
      {"99", "9", "", "8", "88", "888"}, {"999", "99", "9", "", "8", "88"},
      {"88", "999", "99", "9", "", "8"}, {"8", "88", "999", "99", "9", ""},
  };
  for (int c = 0; c < 6; ++c) {
    for (int w = 0; w < 6; ++w) {
      uint8_t bytNote = durations[c];
      EXPECT_EQ(GetDurationKeys(durations[w], bytNote, false), expected[c][w])
          << int(durations[c]) << " to " << int(durations[w]);
      EXPECT_EQ(bytNote, durations[w]);
      uint8_t bytRest = durations[c];
      EXPECT_EQ(GetDurationKeys(durations[w], bytRest, true), expected[c][w]);
      EXPECT_EQ(bytRest, durations[c]);
    }
  }
}

TEST(KeyPressOperations, ReadTonesAndLengths) {
  EXPECT_EQ(GetLengthValue("16"), 16);
  EXPECT_EQ(GetLengthValue("32."), 32);
  EXPECT_EQ(GetLengthValue("4."), 4);
  EXPECT_EQ(GetLengthValue("1"), 1);
  EXPECT_EQ(GetLengthValue("8"), 8);
  EXPECT_EQ(GetLengthValue("1."), 1);
  EXPECT_TRUE(IsDotted("16."));
  EXPECT_FALSE(IsDotted("16"));
  EXPECT_TRUE(IsSharp("#c2"));
  EXPECT_FALSE(IsSharp("c2"));
  EXPECT_EQ(GetNoteLetter("#f3", true), 'f');
  EXPECT_EQ(GetNoteLetter("a1", false), 'a');
  EXPECT_EQ(GetOctave("#f3"), 3);
  EXPECT_EQ(GetOctave("c1"), 1);
  const char letters[] = "cdefgab";
  for (int i = 0; i < 7; ++i) EXPECT_EQ(GetNoteKey(letters[i]), std::to_string(i + 1));
  // The step is the place of the value in 1, 2, 4, 8, 16, 32, counted from 1.
  const int steps[][2] = {{1, 1}, {2, 2}, {4, 3}, {8, 4}, {16, 5}, {32, 6}};
  for (const auto& s : steps) EXPECT_EQ(GetDurationStep(s[0]), s[1]);
  EXPECT_EQ(RepeatKey("9", 0), "");
  EXPECT_EQ(RepeatKey("*", 2), "**");
  // False gives an empty key for both dot and sharp, so the four pieces join to ".#".
  EXPECT_EQ(GetDotKey(true) + GetSharpKey(true) + GetDotKey(false) + GetSharpKey(false), ".#");
}

TEST(FormatKeysSeq, SpacesKeysAndJoinsDotsToTheirKey) {
  EXPECT_EQ(FormatKeysSeq(""), "");
  EXPECT_EQ(FormatKeysSeq("1"), "1");
  // A space follows every key except before a dot, and none is added at either end.
  EXPECT_EQ(FormatKeysSeq("4.#*"), "4. # *");
  EXPECT_EQ(FormatKeysSeq("12."), "1 2.");
  EXPECT_EQ(FormatKeysSeq("7.3.0"), "7. 3. 0");
}

}  // namespace
