/*
 * Tests two melody helpers. SplitEntry cuts an entry into its length (digits plus an optional dot)
 * and its tone (a rest "-", or an optionally sharp letter with an octave). PrepareTonesAndLengths
 * fills the global arrays gstrTones and gstrLengths from the melody CheckMelody last accepted. The
 * second test runs CheckMelody on a shorter melody after a longer one, which shows what the arrays
 * keep between melodies.
 */
#include "notation/TonesAndLengths.h"

#include <gtest/gtest.h>

#include "notation/Checking_Melody_Validity.h"
#include "notation/ConsoleTextBox.h"

namespace {

TEST(SplitEntry, SeparatesToneFromLength) {
  const struct {
    const char* entry;
    const char* tone;
    const char* length;
  } cases[] = {
      {"16-", "-", "16"},       {"8#c2", "#c2", "8"},     {"4.d1", "d1", "4."},
      {"16.#f3", "#f3", "16."}, {"1a1", "a1", "1"},       {"32-", "-", "32"},
      {"4-", "-", "4"},         {"32.#f3", "#f3", "32."}, {"16c1", "c1", "16"},
      {"8.#c1", "#c1", "8."},   {"16.c1", "c1", "16."},
  };
  for (const auto& c : cases) {
    // Preloading "old" shows that SplitEntry overwrites both outputs instead of appending to them.
    std::string strTone = "old";
    std::string strLength = "old";
    SplitEntry(c.entry, strTone, strLength);
    EXPECT_EQ(strTone, c.tone) << c.entry;
    EXPECT_EQ(strLength, c.length) << c.entry;
  }
}

TEST(PrepareTonesAndLengths, FillsOnlyTheEntriesOfTheLastMelody) {
  ConsoleTextBox five("2c1 4.#d2 8- 16e3 32.#g1");
  ASSERT_TRUE(CheckMelody(five));
  PrepareTonesAndLengths();
  // Index 2 holds the second entry, "4.#d2", so the arrays are filled from index 1.
  EXPECT_EQ(gstrTones[2], "#d2");
  EXPECT_EQ(gstrLengths[2], "4.");
  EXPECT_EQ(gstrTones[3], "-");
  EXPECT_EQ(gstrLengths[3], "8");

  ConsoleTextBox three("32- 1a1 16f2");
  ASSERT_TRUE(CheckMelody(three));
  PrepareTonesAndLengths();
  // Entries 4 and 5 still hold e3 and #g1 from the five-entry melody. Slots past the new melody's
  // length are left as they were, not cleared.
  const char* tones[] = {"-", "a1", "f2", "e3", "#g1"};
  const char* lengths[] = {"32", "1", "16", "16", "32."};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(gstrTones[i], tones[i - 1]) << i;
    EXPECT_EQ(gstrLengths[i], lengths[i - 1]) << i;
  }
}

}  // namespace
