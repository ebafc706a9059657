/*
 * Holds no running timer: the position is the held value plus the time since Play, read from the
 * injected clock. Mode and PositionUs therefore notice the end lazily, switching to stopped once
 * that sum reaches the length.
 */
#include "preview/ClockWaveDevice.h"

#include <algorithm>

// A negative length becomes 0, so Play on such a device leaves it stopped at once.
ClockWaveDevice::ClockWaveDevice(int64_t lengthUs, NowFunction now)
    : lengthUs_(std::max<int64_t>(lengthUs, 0)), now_(std::move(now)) {}

int64_t ClockWaveDevice::ElapsedUs() const {
  if (mode_ != WaveMode::Playing) return 0;
  return std::chrono::duration_cast<std::chrono::microseconds>(now_() - started_).count();
}

int64_t ClockWaveDevice::UncappedPositionUs() const {
  return positionUs_ + ElapsedUs();
}

void ClockWaveDevice::Hold() {
  // Folds the elapsed time into positionUs_ but keeps started_, so the mode must leave Playing
  // right after, as Pause and Stop do; otherwise the same time would be counted twice.
  positionUs_ = std::min(UncappedPositionUs(), lengthUs_);
}

void ClockWaveDevice::Play() {
  if (Mode() == WaveMode::Playing) return;
  // At the end there is nothing left to play: the device stays stopped.
  if (positionUs_ >= lengthUs_) {
    mode_ = WaveMode::Stopped;
    return;
  }
  started_ = now_();
  mode_ = WaveMode::Playing;
}

void ClockWaveDevice::Pause() {
  if (Mode() != WaveMode::Playing) return;
  Hold();
  mode_ = WaveMode::Paused;
}

void ClockWaveDevice::Stop() {
  Mode();
  Hold();
  mode_ = WaveMode::Stopped;
}

void ClockWaveDevice::SeekToStart() {
  SetPositionUs(0);
}

void ClockWaveDevice::SeekToEnd() {
  SetPositionUs(lengthUs_);
}

void ClockWaveDevice::SetPositionUs(int64_t positionUs) {
  // Any seek stops playing, and the position is clamped: -5 gives 0, and a value past the length
  // gives the length.
  mode_ = WaveMode::Stopped;
  positionUs_ = std::clamp<int64_t>(positionUs, 0, lengthUs_);
}

WaveMode ClockWaveDevice::Mode() {
  // For example, length 2,000,000, held 500,000 and 1.6 s since Play give 2,100,000, so the device
  // stops at 2,000,000.
  if (mode_ == WaveMode::Playing && UncappedPositionUs() >= lengthUs_) {
    positionUs_ = lengthUs_;
    mode_ = WaveMode::Stopped;
  }
  return mode_;
}

int64_t ClockWaveDevice::PositionUs() {
  Mode();
  return std::min(UncappedPositionUs(), lengthUs_);
}

std::unique_ptr<IWaveDevice> ClockWaveDeviceFactory::Create(WaveSound sound) {
  return std::make_unique<ClockWaveDevice>(sound.DurationUs());
}
