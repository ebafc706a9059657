/*
 * Checks how a numbered command with a text argument reaches the reader held in
 * gfrmPronounceKeyStrokesAMovie, here a RecordingReader that logs each call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "keypresses/IKeyStrokeReader.h"
#include "support/RecordingPlayers.h"

namespace {

// Halves round to even (2.5 is 2, 3.5 is 4); text with no leading number gives 0, and so does
// 99999, beyond int16_t.
TEST(ArgumentNumber, ReadsTheLeadingNumberRoundingHalvesToEven) {
  const struct {
    const char* text;
    int16_t expected;
  } cases[] = {
      {"", 0},       {" 2", 2},  {"4", 4},     {"abc", 0},   {"  7xyz", 7},
      {"2.5", 2},    {"3.5", 4}, {"-1.5", -2}, {" -3", -3},  {"1e2", 100},
      {"12 34", 12}, {".5", 0},  {"1.", 1},    {"99999", 0}, {"\t5", 5},
  };
  for (const auto& c : cases) EXPECT_EQ(ArgumentNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(PronounceKeyStrokesCommand, SelectsTheOperationByNumberAndIgnoresOthers) {
  RecordingReader reader;
  // The global is cleared again before reader goes out of scope.
  gfrmPronounceKeyStrokesAMovie = &reader;
  PronounceKeyStrokesCommand(0, "");
  PronounceKeyStrokesCommand(5, " 2");
  PronounceKeyStrokesCommand(5, "x");
  PronounceKeyStrokesCommand(1, "ignored");
  PronounceKeyStrokesCommand(2, "");
  PronounceKeyStrokesCommand(3, "");
  PronounceKeyStrokesCommand(4, "1");
  PronounceKeyStrokesCommand(9, "1");
  gfrmPronounceKeyStrokesAMovie = nullptr;
  // Operation 0 plays, 5 sets the speed from its argument, 1 resumes, 2 pauses, 3 stops; 4 and 9
  // leave no call.
  EXPECT_EQ(reader.calls,
            (std::vector<std::string>{"play 0", "speed 2", "speed 0", "resume", "pause", "stop"}));
}

}  // namespace
