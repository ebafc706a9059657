/*
 * Tests how command text is split into words, how a name is quoted so it comes back as one word,
 * and how case is lowered. Each split returns ok, the words, or an error text.
 */
#include "preview/MciCommandParser.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

TEST(MciCommandParserTest, SplitsWordsAndQuotedNames) {
  // Inside quotes, a backslash escapes a quote or a backslash; any other backslash stays as it is
  // ("C:\dir\x.wav"). Empty quotes give an empty word, and empty text gives no words.
  const std::vector<std::pair<std::string, Words>> cases = {
      {"play 1AMovie", {"play", "1AMovie"}},
      {"  seek\t1AMovie  to start ", {"seek", "1AMovie", "to", "start"}},
      {"open \"/tmp/a b/(x).wav\" type waveaudio alias A",
       {"open", "/tmp/a b/(x).wav", "type", "waveaudio", "alias", "A"}},
      {R"(open "say \"hi\" \\ now.wav" alias A)", {"open", R"(say "hi" \ now.wav)", "alias", "A"}},
      {R"(open "C:\dir\x.wav")", {"open", R"(C:\dir\x.wav)"}},
      {"open \"\" type waveaudio", {"open", "", "type", "waveaudio"}},
      {"", {}},
  };
  for (const auto& [text, words] : cases) {
    SCOPED_TRACE(text);
    const MciCommandWords split = SplitMciCommand(text);
    ASSERT_TRUE(split.ok) << split.error;
    EXPECT_EQ(split.words, words);
  }
}

TEST(MciCommandParserTest, RefusesBrokenQuotes) {
  // Three failures: a quote never closed, text joined straight after a closing quote, and an
  // escaped quote that leaves the name unclosed.
  for (const std::string text :
       {"open \"/tmp/a.wav type waveaudio", "open \"a\"b alias x", R"(open "a\" alias x)"}) {
    SCOPED_TRACE(text);
    const MciCommandWords split = SplitMciCommand(text);
    EXPECT_FALSE(split.ok);
    EXPECT_FALSE(split.error.empty());
  }
}

// Whatever a file is called, quoting it gives it back as one word, so a name cannot add words
// (another alias, another command) to the command it is put into.
TEST(MciCommandParserTest, AQuotedNameComesBackAsOneWord) {
  for (const std::string name :
       {"/tmp/plain.wav", "/tmp/with blanks/a b.wav", "/tmp/x\" alias other \"y.wav",
        "/tmp/back\\slash\\", "/tmp/\\\"mixed\\\\\".wav", "/tmp/(paren) [x] {y}.wav",
        "/tmp/ünïcödé.wav"}) {
    SCOPED_TRACE(name);
    // The names include quotes, backslashes, blanks and brackets, and each must split back to
    // exactly four words.
    const MciCommandWords split = SplitMciCommand("open " + QuoteMciWord(name) + " alias A");
    ASSERT_TRUE(split.ok) << split.error;
    EXPECT_EQ(split.words, (Words{"open", name, "alias", "A"}));
  }
}

TEST(MciCommandParserTest, LowerCasesAsciiOnly) {
  EXPECT_EQ(MciLowerCase("Status 12AMovie MODE"), "status 12amovie mode");
  // Only ASCII letters change; the bytes of "Ä" are left as they are.
  EXPECT_EQ(MciLowerCase("ÄB"), "Äb");
}

}  // namespace
