/*
 * Tests a wave device that makes no sound and works out its position from an injected clock, which
 * each test moves by hand through now. The tests cover play, pause, stop, seek, and the device
 * stopping by itself at the end.
 */
#include "preview/ClockWaveDevice.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class ClockWaveDeviceTest : public testing::Test {
 protected:
  ClockWaveDevice::Clock::time_point now{};
  // The sound lasts 1'000'000 µs, one second. The clock lambda reads the fixture's now on every
  // call.
  ClockWaveDevice device{1'000'000, [this] { return now; }};
};

TEST_F(ClockWaveDeviceTest, PlaysInRealTimeAndStopsByItselfAtTheEnd) {
  EXPECT_EQ(device.Mode(), WaveMode::Stopped) << "stopped before the first play";
  device.Play();
  now += 400ms;
  EXPECT_EQ(device.Mode(), WaveMode::Playing);
  EXPECT_EQ(device.PositionUs(), 400'000);
  now += 599ms;
  EXPECT_EQ(device.Mode(), WaveMode::Playing);
  // At 400 + 599 + 1 = 1000 ms the position reaches the length, and the mode becomes Stopped with
  // no call.
  now += 1ms;
  EXPECT_EQ(device.Mode(), WaveMode::Stopped);
  EXPECT_EQ(device.PositionUs(), 1'000'000);
  // At the end, Play does nothing until a seek moves the position back.
  device.Play();
  EXPECT_EQ(device.Mode(), WaveMode::Stopped) << "at the end there is nothing left to play";
  device.SeekToStart();
  device.Play();
  EXPECT_EQ(device.Mode(), WaveMode::Playing);
}

TEST_F(ClockWaveDeviceTest, PauseHoldsThePositionAndPlayContinues) {
  device.Play();
  now += 300ms;
  device.Pause();
  // Clock time while paused does not count: 300 + 699 ms is still short of the end.
  now += 5s;
  EXPECT_EQ(device.Mode(), WaveMode::Paused);
  EXPECT_EQ(device.PositionUs(), 300'000);
  device.Play();
  now += 699ms;
  EXPECT_EQ(device.Mode(), WaveMode::Playing);
  now += 1ms;
  EXPECT_EQ(device.Mode(), WaveMode::Stopped);
}

TEST_F(ClockWaveDeviceTest, StopKeepsThePositionAndSeekMovesIt) {
  device.Play();
  now += 250ms;
  device.Stop();
  now += 1s;
  EXPECT_EQ(device.Mode(), WaveMode::Stopped);
  EXPECT_EQ(device.PositionUs(), 250'000);
  device.Play();
  // 250 + 750 = 1000 ms, so play went on from the stop position and reached the end.
  now += 750ms;
  EXPECT_EQ(device.Mode(), WaveMode::Stopped) << "played on from where it stopped";

  device.SeekToStart();
  EXPECT_EQ(device.PositionUs(), 0);
  device.Play();
  now += 100ms;
  device.SeekToEnd();
  EXPECT_EQ(device.Mode(), WaveMode::Stopped) << "a seek stops playing";
  EXPECT_EQ(device.PositionUs(), 1'000'000);
}

TEST(ClockWaveDeviceEmptyTest, AnEmptySoundNeverPlays) {
  // A length of zero starts already at its end.
  ClockWaveDevice empty(0);
  empty.Play();
  EXPECT_EQ(empty.Mode(), WaveMode::Stopped);
}

}  // namespace
