/*
 * Checks the melody-text helpers: TrimMelodyText must give exactly what the step-by-step
 * LiteralTrim gives, on fixed edge cases and on 20000 random strings. The replace, lower-case and
 * underscore helpers must map each character to one character.
 */
#include "notation/MelodyText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/LiteralTrim.h"

namespace {

TEST(TrimMelodyText, GivesTheSameResultAsTheStepByStepProcedure) {
  const char* fixed[] = {"",          " ",       "\r\n",        "a",          " a ",
                         "a  b",      "a \r b",  "a \r b\n",    "\r a\r\r b", "a\r\n\r\nb",
                         "a \n \n b", "\n\na\n", " \r\n a \r ", "a\rb",       "a \r\r  b"};
  for (const char* text : fixed) EXPECT_EQ(TrimMelodyText(text), LiteralTrim(text)) << text;

  std::mt19937 random(20261213);
  // Space is listed twice, so blanks are drawn twice as often as any other character and runs of
  // spaces turn up often.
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
  // Upper-case ASCII letters are lowered, and the two bytes of a multibyte UTF-8 character come
  // back unchanged.
  EXPECT_EQ(LowerCaseMelodyText("8C2 4.#D1 \xc3\x89"), "8c2 4.#d1 \xc3\x89");
  EXPECT_EQ(ConvertUnderscores("4_ __"), "4- --");
}

}  // namespace
