/*
 * Runs whole melodies through checking, tone and length preparation and key building, comparing
 * the spaced display with the unspaced gstrKeysSeq. The state starts at octave 1 and duration 4,
 * so "4c1" is just "1". A note gives its letter key, dot, sharp, "*" presses up to its octave and
 * then duration presses; a rest gives "0" and duration presses, yet the next note counts from the
 * duration before the rest.
 */
#include "keypresses/Prepare_Keys_Seq.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "notation/Checking_Melody_Validity.h"
#include "notation/ConsoleTextBox.h"
#include "notation/TonesAndLengths.h"

namespace {

// A melody that fails the check returns "(invalid)", which matches no expected keys.
std::string KeysOf(const std::string& strMelody) {
  ConsoleTextBox box(strMelody);
  if (!CheckMelody(box)) return "(invalid)";
  PrepareTonesAndLengths();
  return PrepareKeysSeq();
}

std::string WithoutSpaces(std::string strText) {
  strText.erase(std::remove(strText.begin(), strText.end(), ' '), strText.end());
  return strText;
}

TEST(PrepareKeysSeq, EntersTheWorkedExamples) {
  const struct {
    const char* melody;
    const char* keys;
  } cases[] = {
      {"4c1", "1"},
      {"16-", "0 8 8"},
      {"2c1 16- 2d1", "1 9 0 8 8 8 2"},
      {"1c1 32c1", "1 9 9 1 9"},
      {"4.#f2", "4. # *"},
      {"32c3 32c1", "1 * * 8 8 8 1 *"},
      {"8e1 8.e1 8#f1", "3 8 3. 4 #"},
      {"16#a2 2.b3", "6 # * 8 8 7. * 9 9 9"},
      {"4c1 4d1 8e1 2.f2 16- 8#g1 4a3 32b1",
       "1 2 3 8 4. * 9 9 0 8 8 8 5 # * * 8 8 6 * * 9 7 * 8 8 8"},
      // A whole note to a 32nd is one "9", back again one "8".
      {"1c1 32d1 1e1", "1 9 9 2 9 3 8"},
      // A rest keeps neither its duration nor touches the octave.
      {"8c3 1- 8d3", "1 * * 8 0 9 9 9 2"},
      // Ends with a dotted note: no trailing space.
      {"4c1 4.d1", "1 2."},
      {"16.#c2", "1. # * 8 8"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeysOf(c.melody), c.keys) << c.melody;
    EXPECT_EQ(gstrKeysSeq, WithoutSpaces(c.keys)) << c.melody;
  }
}

// The second run must not start from the octave 2 and duration 16 the first one left.
TEST(PrepareKeysSeq, StartsAfreshOnEveryRun) {
  EXPECT_EQ(KeysOf("32c3 16#g2"), "1 * * 8 8 8 5 # * * 9");
  EXPECT_EQ(KeysOf("4c1"), "1");
  EXPECT_EQ(gstrKeysSeq, "1");
}

TEST(PrepareKeysSeq, FiftyEntriesOfEightKeysEachMakeFourHundred) {
  // Octaves 3, 2, 1 each need two "*", durations 32 and 4 each need three presses.
  const char* cycle[] = {"32.#c3", "4.#d2", "32.#f1", "4.#c3", "32.#d2", "4.#f1"};
  std::string strMelody;
  // Each entry costs eight keys, such as "1.#**888", so fifty entries make 400 characters.
  for (int i = 0; i < 50; ++i) strMelody += std::string(cycle[i % 6]) + " ";
  const std::string strDisplay = KeysOf(strMelody);
  EXPECT_EQ(gstrKeysSeq.size(), 400u);
  EXPECT_EQ(strDisplay.substr(0, 32), "1. # * * 8 8 8 2. # * * 9 9 9 4.");
  EXPECT_EQ(strDisplay.back(), '9');
}

}  // namespace
