// Small wave files made on the spot for the sound tests, and a temporary folder to hold them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace wave_fixture {

inline void PutU16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

inline void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

inline void PutTag(std::vector<uint8_t>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

// A complete PCM wave file: RIFF header, "fmt " chunk and "data" chunk holding samples as given.
inline std::vector<uint8_t> MakeWave(uint16_t channels, uint32_t rate, uint16_t bits,
                                     const std::vector<uint8_t>& samples) {
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  PutU32(out, static_cast<uint32_t>(36 + samples.size()));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);
  PutU16(out, channels);
  PutU32(out, rate);
  const uint32_t frame = channels * (bits / 8u);
  PutU32(out, rate * frame);
  PutU16(out, frame);
  PutU16(out, bits);
  PutTag(out, "data");
  PutU32(out, static_cast<uint32_t>(samples.size()));
  out.insert(out.end(), samples.begin(), samples.end());
  return out;
}

// 16-bit little-endian bytes of the given sample values.
inline std::vector<uint8_t> Pcm16(const std::vector<int16_t>& values) {
  std::vector<uint8_t> out;
  for (int16_t v : values) PutU16(out, static_cast<uint16_t>(v));
  return out;
}

// A silent 16-bit mono file of the given length at 22050 samples per second.
inline std::vector<uint8_t> SilentWave(int milliseconds) {
  const auto frames = static_cast<size_t>(22050 * milliseconds / 1000);
  return MakeWave(1, 22050, 16, std::vector<uint8_t>(frames * 2, 0));
}

// A sweep from 300 Hz up to 3000 Hz (or a fifth of the sample rate, if lower), with a rising then
// falling loudness: no two stretches of it look alike, so a recording of it can be lined up with
// the file exactly. SweepValue gives it at any instant, for lining up between samples.
struct Sweep {
  uint32_t rate;
  double seconds;

  double TopHz() const { return std::min(3000.0, rate / 5.0); }
  double Value(double t) const {
    if (t < 0 || t >= seconds) return 0;
    const double f0 = 300.0;
    const double phase = 2 * M_PI * (f0 * t + (TopHz() - f0) * t * t / (2 * seconds));
    const double envelope = 0.2 + 0.5 * std::sin(M_PI * t / seconds);
    return 20000.0 * envelope * std::sin(phase);
  }
  size_t Frames() const { return static_cast<size_t>(std::lround(rate * seconds)); }
};

inline std::vector<int16_t> SweepSamples(uint32_t rate, int milliseconds) {
  const Sweep sweep{rate, milliseconds / 1000.0};
  std::vector<int16_t> out(sweep.Frames());
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<int16_t>(std::lround(sweep.Value(static_cast<double>(i) / rate)));
  }
  return out;
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A temporary folder (support/TempFolder.h) that also writes sound files into itself.
class TempFolder : public ::TempFolder {
 public:
  TempFolder() : ::TempFolder("tonvale-sound") {}
  using ::TempFolder::Path;
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    WriteBytes(Path(name), bytes);
    return Path(name).string();
  }
};

}  // namespace wave_fixture
