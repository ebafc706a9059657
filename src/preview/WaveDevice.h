// One open wave-audio device as the command interpreter drives it, and the factory that makes
// one from a decoded sound. Playing follows the usual media transport: play continues from the
// current position, pause holds it, stop ends playing and keeps the position, seek moves it
// (stopping first). The mode turns to stopped by itself once the last sample has been played.
#pragma once

#include <cstdint>
#include <memory>

#include "preview/WaveFile.h"

enum class WaveMode { Stopped, Playing, Paused };

class IWaveDevice {
 public:
  virtual ~IWaveDevice() = default;
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void Stop() = 0;
  virtual void SeekToStart() = 0;
  virtual void SeekToEnd() = 0;
  // The current mode; notices the end of playing when it asks.
  virtual WaveMode Mode() = 0;
  virtual int64_t LengthUs() const = 0;
  virtual int64_t PositionUs() = 0;
};

class IWaveDeviceFactory {
 public:
  virtual ~IWaveDeviceFactory() = default;
  virtual std::unique_ptr<IWaveDevice> Create(WaveSound sound) = 0;
};
