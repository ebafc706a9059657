/*
 * Checks the five named reading speeds, how a step moves among them and the pause after each clip.
 */
#include "keypresses/ReadingSpeed.h"

#include <gtest/gtest.h>

TEST(ReadingSpeed, NamesTheFiveSpeedsAndStartsAtNormal) {
  const SpeedArray speeds = PrepareSpeedArray();
  EXPECT_EQ(speeds[1], "Slower");
  EXPECT_EQ(speeds[2], "Slow");
  EXPECT_EQ(speeds[3], "Normal");
  EXPECT_EQ(speeds[4], "Fast");
  EXPECT_EQ(speeds[5], "Faster");
  EXPECT_EQ(speeds[kStartSpeedIndex], "Normal");
}

// Direction 0 steps toward faster and wraps from 5 to 1, direction 1 toward slower and wraps from
// 1 to 5; any other value keeps the index.
TEST(ReadingSpeed, StepsWrapAroundAtBothEnds) {
  const struct {
    uint8_t from;
    int32_t direction;
    uint8_t to;
  } cases[] = {
      {3, 0, 4}, {4, 0, 5},  {5, 0, 1}, {1, 0, 2},  // Faster is followed by Slower
      {3, 1, 2}, {2, 1, 1},  {1, 1, 5}, {5, 1, 4},  // Slower is followed by Faster
      {3, 2, 3}, {3, -1, 3},                        // other directions keep the speed
  };
  for (const auto& c : cases)
    EXPECT_EQ(NextSpeedIndex(c.from, c.direction), c.to) << int{c.from} << " dir " << c.direction;
}

// The pause is 1401 - 350 x speed for speeds 0 to 4, so 2 gives 701; speeds outside that range are
// held to 1401 or 1.
TEST(ReadingSpeed, PauseAfterEachClipFollowsTheSpeedNumber) {
  const struct {
    int16_t speed;
    int interval;
  } cases[] = {{0, 1401}, {1, 1051}, {2, 701}, {3, 351}, {4, 1}, {-3, 1401}, {9, 1}};
  for (const auto& c : cases) EXPECT_EQ(PronouncingInterval(c.speed), c.interval) << c.speed;
}
