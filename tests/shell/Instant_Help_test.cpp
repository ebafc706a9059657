/*
 * Checks InstantHelpText on a sample of codes: known codes give their help line, while the gap at
 * 14, codes past 20 and negative codes give an empty string.
 */
#include "shell/Instant_Help.h"

#include <gtest/gtest.h>

TEST(InstantHelpText, LooksUpTheCodeAndEmptiesOutsideTheTable) {
  const struct {
    int32_t code;
    const char* text;
  } cases[] = {
      {0, "Switches to Collection mode"},
      {3, "Switches to Key Presses mode"},
      {11, "Updates the selected item to account for last changes made to it"},
      {13, "Generates preview for the current melody"},
      {14, ""},
      {15, "Closes program"},
      {19, "Select a melody from list"},
      {20, "Displays the About window"},
      {21, ""},
      {-1, ""},
      {1000, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(InstantHelpText(c.code), c.text) << c.code;
}
