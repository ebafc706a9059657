/*
 * Checks the stepwise reading of a key sequence: each NextKeyStroke call takes the 1-based
 * position of the key last read and returns the next key's clip, where that reading ended and
 * whether the sequence is done. A dotted key is one clip, its key with "l", "*" is clip "s", and
 * past the last key comes "finish". NextKeyToken finds the same keys in the spaced display text.
 */
#include "keypresses/KeyStrokeSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads a whole sequence the way the reader does, from the first key to the finish clip.
std::vector<std::string> ReadAll(const std::string& keys) {
  std::vector<std::string> clips;
  int16_t position = 0;
  // The guard caps the loop, so a position that never advances fails rather than hangs.
  for (int guard = 0; guard < 1000; ++guard) {
    const KeyStrokeStep step = NextKeyStroke(keys, position);
    clips.push_back(step.strClip);
    if (step.blnFinish) break;
    EXPECT_GT(step.intCurrentKeyNo, position);
    position = step.intCurrentKeyNo;
  }
  return clips;
}

}  // namespace

TEST(KeyStrokeSteps, OneClipPerKeyThenFinish) {
  const struct {
    std::string keys;
    std::vector<std::string> clips;
  } cases[] = {
      {"", {"finish"}},
      {"5", {"5", "finish"}},
      {"1*#0", {"1", "s", "#", "0", "finish"}},
      {"4.", {"4l", "finish"}},
      {"14.*3.#7.", {"1", "4l", "s", "3l", "#", "7l", "finish"}},
      {"0.9", {"0l", "9", "finish"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadAll(c.keys), c.clips) << c.keys;
}

TEST(KeyStrokeSteps, ALongPressPassesOverItsDot) {
  // Position 1 has read "2", so "4." comes next; the step ends on its dot at 3, and from 4, the
  // last key, only "finish" is left.
  const KeyStrokeStep step = NextKeyStroke("24.6", 1);
  EXPECT_EQ(step.strClip, "4l");
  EXPECT_EQ(step.intCurrentKeyNo, 3);
  EXPECT_FALSE(step.blnFinish);
  const KeyStrokeStep last = NextKeyStroke("24.6", 4);
  EXPECT_TRUE(last.blnFinish);
  EXPECT_EQ(last.strClip, "finish");
}

TEST(KeyStrokeSteps, AStartBeforeTheFirstKeyReadsTheFirstKey) {
  EXPECT_EQ(NextKeyStroke("83", -5).strClip, "8");
}

TEST(KeyStrokeSteps, ClipPathJoinsFolderNameAndExtension) {
  EXPECT_EQ(KeyClipPath("/opt/my keys (1)/", "#"), "/opt/my keys (1)/#.wav");
  EXPECT_EQ(KeyClipPath("/k/", "4l"), "/k/4l.wav");
}

TEST(KeyStrokeSteps, TokensAreFoundInTurnAndEndAfterTheLast) {
  const std::string text = "1 4. * 33 #";
  // Start is the 1-based place of a token's first character and end one past its last: "4." fills
  // places 3 and 4, so 3 to 5.
  const struct { int16_t start, end; } expected[] = {{1, 2}, {3, 5}, {6, 7}, {8, 10}, {11, 12}};
  int16_t end = 0;
  for (const auto& e : expected) {
    const KeyToken token = NextKeyToken(text, end);
    ASSERT_TRUE(token.blnFound);
    EXPECT_EQ(token.intKeyStart, e.start);
    EXPECT_EQ(token.intKeyEnd, e.end);
    end = token.intKeyEnd;
  }
  const KeyToken past = NextKeyToken(text, end);
  EXPECT_FALSE(past.blnFound);
  EXPECT_EQ(past.intKeyEnd, end);
  EXPECT_FALSE(NextKeyToken("", 0).blnFound);
}
