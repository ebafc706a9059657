/*
 * Checks that each sound code from 0 to 4 maps to its alias, its theme event and, for code 4 only,
 * a fallback event, and that PlaySystemSound hands only those five codes to whichever player is
 * bound through the global gSystemSoundPlayer.
 */
#include "shared/SystemSound.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Stands in for a real player and keeps every code it receives, in order, so the whole sequence
// can be compared at once.
class RecordingPlayer : public ISystemSoundPlayer {
 public:
  void Play(int32_t lngCode) override { played.push_back(lngCode); }
  std::vector<int32_t> played;
};

TEST(SystemSoundTest, EachCodeHasItsAliasAndThemeSound) {
  struct Case {
    int32_t code;
    const char* alias;
    const char* event;
    const char* fallback;
  };
  const std::vector<Case> cases = {
      {0, "SystemHand", "dialog-error", ""},
      {1, "SystemAsterisk", "dialog-information", ""},
      {2, "SystemStart", "service-login", ""},
      {3, "SystemExclamation", "dialog-warning", ""},
      {4, "SystemQuestion", "dialog-question", "dialog-information"},
      {-1, "", "", ""},
      {5, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(SystemSoundAlias(c.code), c.alias);
    EXPECT_EQ(SystemSoundEventId(c.code), c.event);
    EXPECT_EQ(SystemSoundFallbackEventId(c.code), c.fallback);
  }
}

TEST(SystemSoundTest, PlaysCodesZeroToFourThroughTheBoundPlayerOnly) {
  PlaySystemSound(3);  // nothing bound: silent, and no crash
  RecordingPlayer player;
  // The earlier binding is restored after the loop so later tests find the global as it was.
  ISystemSoundPlayer* previous = gSystemSoundPlayer;
  gSystemSoundPlayer = &player;
  // Codes 5, -1 and the largest int32 lie outside 0 to 4 and must never reach the player.
  for (int32_t code : {0, 1, 2, 3, 4, 5, -1, 2147483647}) PlaySystemSound(code);
  gSystemSoundPlayer = previous;
  EXPECT_EQ(player.played, (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

}  // namespace
