// Reading PCM wave files for the wave-audio device: the RIFF header, the "fmt " chunk and the
// "data" chunk. Accepts 8-bit (unsigned) and 16-bit (signed) samples, mono or stereo, at any
// usual sample rate; everything else is refused with a reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// The sample bytes of a sound, as stored in the file (whole frames only): held in memory, or
// read from the file's data chunk when asked, so that playing a long file needs no copy of it.
// Copies share the bytes (and the open file).
class WaveSamples {
 public:
  WaveSamples() = default;
  explicit WaveSamples(std::vector<uint8_t> bytes);
  // The byte range [offset, offset + size) of the open file fd, which this takes over.
  WaveSamples(int fd, uint64_t offset, uint64_t size);

  uint64_t size() const { return size_; }
  // Copies up to count bytes from byte position at into out; returns how many it copied (fewer
  // at the end, and none when the file can no longer be read).
  size_t Read(uint64_t at, uint8_t* out, size_t count) const;
  std::vector<uint8_t> ReadAll() const;

 private:
  struct File;
  std::shared_ptr<const std::vector<uint8_t>> memory_;
  std::shared_ptr<const File> file_;
  uint64_t size_ = 0;
};

struct WaveSound {
  WaveFormat format;
  WaveSamples samples;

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
// Reads and checks the header of the file at path (UTF-8 on this system); the samples stay in
// the file and are read as they are needed.
WaveReadResult ReadWaveFile(const std::string& path);
