/*
 * Runs the same trim and per-character checks against notation/Melody_Text.h, with the reference
 * trim defined here. TrimMelodyText is compared with LiteralTrim on fixed cases and on 20000
 * random strings of blanks and letters.
 */
#include "notation/Melody_Text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The trim written step by step as the notation defines it: remove, restart, repeat.
std::string LiteralTrim(std::string strText) {
  auto isBlank = [](char chr) { return chr == ' ' || chr == '\r' || chr == '\n'; };
  while (!strText.empty() && isBlank(strText.front())) strText.erase(0, 1);
  while (!strText.empty() && isBlank(strText.back())) strText.pop_back();
  // Each pass erases the second of two spaces, so a run of spaces shrinks to one. This happens
  // before carriage returns are removed, and only a linefeed restarts the procedure, so a, space,
  // CR, space, b ends as a, two spaces, b.
  for (size_t pos; (pos = strText.find("  ")) != std::string::npos;) strText.erase(pos + 1, 1);
  for (size_t pos; (pos = strText.find('\r')) != std::string::npos;) strText.erase(pos, 1);
  bool blnHadLineFeed = false;
  for (size_t pos; (pos = strText.find('\n')) != std::string::npos;) {
    strText[pos] = ' ';
    blnHadLineFeed = true;
  }
  // Turning linefeeds into spaces can leave new edge blanks or double spaces, so the whole
  // procedure runs again. For example, a, space, LF, space, LF, space, b becomes a, five spaces,
  // b, and the second pass collapses that to a, space, b.
  return blnHadLineFeed ? LiteralTrim(strText) : strText;
}

TEST(TrimMelodyText, GivesTheSameResultAsTheStepByStepProcedure) {
  const char* fixed[] = {"",          " ",       "\r\n",        "a",          " a ",
                         "a  b",      "a \r b",  "a \r b\n",    "\r a\r\r b", "a\r\n\r\nb",
                         "a \n \n b", "\n\na\n", " \r\n a \r ", "a\rb",       "a \r\r  b"};
  for (const char* text : fixed) EXPECT_EQ(TrimMelodyText(text), LiteralTrim(text)) << text;

  std::mt19937 random(20261213);
  const char alphabet[] = {' ', ' ', '\r', '\n', 'a', 'b'};
  std::uniform_int_distribution<int> pick(0, 5);
  std::uniform_int_distribution<int> length(0, 14);
  for (int run = 0; run < 20000; ++run) {
    std::string strText;
    for (int n = length(random); n > 0; --n) strText += alphabet[pick(random)];
    ASSERT_EQ(TrimMelodyText(strText), LiteralTrim(strText)) << testing::PrintToString(strText);
  }
}

TEST(MelodyText, ReplacesLowersAndConvertsCharacterByCharacter) {
  EXPECT_EQ(ReplaceWithSpace("/a//b/", '/'), " a  b ");
  EXPECT_EQ(ReplaceWithSpace("a\\b", '\\'), "a b");
  EXPECT_EQ(LowerCaseMelodyText("8C2 4.#D1 \xc3\x89"), "8c2 4.#d1 \xc3\x89");
  EXPECT_EQ(ConvertUnderscores("4_ __"), "4- --");
}

}  // namespace
