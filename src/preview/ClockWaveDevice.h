// A silent wave-audio device paced by a clock: it plays nothing, but its position advances in
// real time while playing, so every mode change comes when a real device's would. Used where
// there is no audio output, and as the time line of the audible device.
#pragma once

#include <chrono>
#include <functional>

#include "preview/WaveDevice.h"

class ClockWaveDevice : public IWaveDevice {
 public:
  using Clock = std::chrono::steady_clock;
  using NowFunction = std::function<Clock::time_point()>;

  explicit ClockWaveDevice(int64_t lengthUs, NowFunction now = &Clock::now);

  void Play() override;
  void Pause() override;
  void Stop() override;
  void SeekToStart() override;
  void SeekToEnd() override;
  WaveMode Mode() override;
  int64_t LengthUs() const override { return lengthUs_; }
  int64_t PositionUs() override;

  // Playing time since the last Play, not capped at the length (for end-of-play decisions).
  int64_t UncappedPositionUs() const;
  void SetPositionUs(int64_t positionUs);

 private:
  int64_t ElapsedUs() const;
  void Hold();

  int64_t lengthUs_;
  NowFunction now_;
  WaveMode mode_ = WaveMode::Stopped;
  int64_t positionUs_ = 0;     // position when playing last started or held
  Clock::time_point started_;  // when playing last started
};

class ClockWaveDeviceFactory : public IWaveDeviceFactory {
 public:
  std::unique_ptr<IWaveDevice> Create(WaveSound sound) override;
};
