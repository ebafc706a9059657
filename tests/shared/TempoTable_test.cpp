#include "shared/TempoTable.h"

#include <gtest/gtest.h>

#include <vector>

TEST(TempoTable, HoldsTheSixteenTemposFromOneAndStartsAtOneHundred) {
  const TempoArray tempos = PrepareTempoArray();
  const std::vector<int> expected = {40,  45,  50,  56,  63,  70,  80,  90,
                                     100, 112, 125, 140, 160, 180, 200, 225};
  ASSERT_EQ(tempos.size(), expected.size() + 1);
  for (std::size_t i = 1; i < tempos.size(); ++i) EXPECT_EQ(tempos[i], expected[i - 1]) << i;
  EXPECT_EQ(tempos[kStartTempoIndex], 100);
}

TEST(TempoTable, StepsWrapAroundAtBothEnds) {
  const TempoArray tempos = PrepareTempoArray();
  // Eight steps down from 100 reach 40, the ninth wraps to 225, one up from there gives 40.
  int index = kStartTempoIndex;
  for (int i = 0; i < 8; ++i) index = NextTempoIndex(index, 1);
  EXPECT_EQ(tempos[index], 40);
  index = NextTempoIndex(index, 1);
  EXPECT_EQ(tempos[index], 225);
  index = NextTempoIndex(index, 0);
  EXPECT_EQ(tempos[index], 40);
  // Every index moves by exactly one, and up undoes down.
  for (int i = 1; i <= 16; ++i) {
    EXPECT_EQ(NextTempoIndex(NextTempoIndex(i, 0), 1), i);
    EXPECT_EQ(NextTempoIndex(i, 0), i == 16 ? 1 : i + 1);
  }
}

TEST(TempoTable, AnyOtherDirectionKeepsTheIndex) {
  for (int direction : {2, -1, 100}) EXPECT_EQ(NextTempoIndex(5, direction), 5);
}
