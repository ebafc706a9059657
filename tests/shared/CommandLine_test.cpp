/*
 * Checks that CommandLineText joins arguments with single spaces and removes one pair of quotes
 * that surrounds the whole joined text, even when that pair spans two arguments. Also checks that
 * the program-wide command line returns what was last set.
 */
#include "shared/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineText, JoinsArgumentsAndRemovesOnePairOfSurroundingQuotes) {
  // The case {"", "x"} shows that an empty argument still takes its joining space.
  const struct {
    std::vector<std::string> arguments;
    const char* expected;
  } cases[] = {
      {{}, ""},
      {{"/home/a/songs.mcf"}, "/home/a/songs.mcf"},
      {{"/home/a/my", "songs.mcf"}, "/home/a/my songs.mcf"},
      {{"\"/home/a/my songs.mcf\""}, "/home/a/my songs.mcf"},
      {{"\"/home/a/my", "songs.mcf\""}, "/home/a/my songs.mcf"},
      {{"\"\"/x.mcf\"\""}, "\"/x.mcf\""},  // only one pair goes
      {{"\"/x.mcf"}, "\"/x.mcf"},          // an unpaired quote stays
      {{"/a\"b\".mcf"}, "/a\"b\".mcf"},    // quotes inside stay
      {{"\""}, "\""},                      // one lone quote is no pair
      {{"\"\""}, ""},
      {{"", "x"}, " x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CommandLineText(c.arguments), c.expected) << c.expected;
  }
}

TEST(CommandLineText, ProgramCommandLineKeepsWhatWasSet) {
  SetProgramCommandLine("/tmp/one.mcf");
  EXPECT_EQ(ProgramCommandLine(), "/tmp/one.mcf");
  // Setting an empty text replaces the earlier one rather than being ignored.
  SetProgramCommandLine("");
  EXPECT_EQ(ProgramCommandLine(), "");
}

}  // namespace
