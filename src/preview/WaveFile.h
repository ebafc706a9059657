// Reading PCM wave files for the wave-audio device: the RIFF header, the "fmt " chunk and the
// "data" chunk. Accepts 8-bit (unsigned) and 16-bit (signed) samples, mono or stereo, at any
// usual sample rate; everything else is refused with a reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct WaveFormat {
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint16_t bitsPerSample = 0;

  uint32_t BytesPerFrame() const { return uint32_t{channels} * (bitsPerSample / 8u); }
  bool operator==(const WaveFormat&) const = default;
};

struct WaveSound {
  WaveFormat format;
  std::vector<uint8_t> samples;  // whole frames only, as stored in the file

  uint64_t FrameCount() const;
  // Playing time of all frames, in microseconds.
  int64_t DurationUs() const;
};

struct WaveReadResult {
  bool ok = false;
  std::string error;  // why the file was refused; empty when ok
  WaveSound sound;
};

// Parses a complete wave file held in memory.
WaveReadResult ParseWave(std::span<const uint8_t> bytes);
// Reads and parses the file at path (UTF-8 on this system).
WaveReadResult ReadWaveFile(const std::string& path);
