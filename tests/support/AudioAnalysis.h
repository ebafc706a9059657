// Small sound-analysis helpers for tests that check what reached the sound server: reading WAV
// files, resampling, finding where sound is, estimating pitch, and locating a known
// clip inside a recording.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace audio {

// Mono samples scaled to -1..1.
struct Pcm {
  int rate = 0;
  std::vector<float> samples;
  double Seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0.0; }
};

inline uint32_t Le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
inline uint16_t Le16(const unsigned char* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

inline std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Interleaved signed 16-bit little-endian frames, mixed down to mono.
inline Pcm FromS16(const unsigned char* data, std::size_t bytes, int rate, int channels) {
  Pcm pcm;
  pcm.rate = rate;
  const std::size_t frames = bytes / (2u * static_cast<std::size_t>(channels));
  pcm.samples.resize(frames);
  for (std::size_t f = 0; f < frames; ++f) {
    float sum = 0;
    for (int c = 0; c < channels; ++c) {
      const auto v = static_cast<int16_t>(Le16(data + (f * channels + c) * 2));
      sum += static_cast<float>(v) / 32768.0f;
    }
    pcm.samples[f] = sum / static_cast<float>(channels);
  }
  return pcm;
}

// A 16-bit PCM WAV file (any rate, mono or stereo); empty when it is not one.
inline Pcm ReadWav(const std::string& path) {
  const auto bytes = ReadBytes(path);
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return {};
  int rate = 0, channels = 0, bits = 0;
  std::size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const unsigned char* chunk = bytes.data() + pos;
    const std::size_t size = Le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && pos + 24 <= bytes.size()) {
      channels = Le16(chunk + 10);
      rate = static_cast<int>(Le32(chunk + 12));
      bits = Le16(chunk + 22);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (bits != 16 || channels < 1) return {};
      const std::size_t available = std::min(size, bytes.size() - pos - 8);
      return FromS16(chunk + 8, available, rate, channels);
    }
    pos += 8 + size + (size & 1);
  }
  return {};
}

// Writes 16-bit mono PCM, for looking at or listening to what a test heard.
inline void WriteWav(const std::string& path, const Pcm& pcm) {
  std::ofstream out(path, std::ios::binary);
  const auto put = [&out](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  const auto dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
  out.write("RIFF", 4);
  put(36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(static_cast<uint32_t>(pcm.rate), 4);
  put(static_cast<uint32_t>(pcm.rate * 2), 4);
  put(2, 2);
  put(16, 2);
  out.write("data", 4);
  put(dataBytes, 4);
  for (float v : pcm.samples) {
    const auto sample = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    put(static_cast<uint16_t>(sample), 2);
  }
}

// Linear-interpolation resampling; good enough for envelopes, pitch and correlation.
inline Pcm Resample(const Pcm& in, int rate) {
  if (in.rate == rate || in.samples.empty()) return in;
  Pcm out;
  out.rate = rate;
  const double step = static_cast<double>(in.rate) / rate;
  const auto n = static_cast<std::size_t>(static_cast<double>(in.samples.size()) / step);
  out.samples.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double x = static_cast<double>(i) * step;
    const auto i0 = static_cast<std::size_t>(x);
    const std::size_t i1 = std::min(i0 + 1, in.samples.size() - 1);
    const double t = x - static_cast<double>(i0);
    out.samples[i] = static_cast<float>((1 - t) * in.samples[i0] + t * in.samples[i1]);
  }
  return out;
}

// The stretches [begin, end) where the peak level in frames of frameSeconds exceeds threshold,
// joining stretches separated by less than minGapSeconds of quiet.
inline std::vector<std::pair<std::size_t, std::size_t>> SoundStretches(
    const Pcm& pcm, double threshold, double minGapSeconds, double frameSeconds = 0.005) {
  std::vector<std::pair<std::size_t, std::size_t>> stretches;
  const std::size_t frame =
      std::max<std::size_t>(1, static_cast<std::size_t>(frameSeconds * pcm.rate));
  const auto minGap = static_cast<std::size_t>(minGapSeconds * pcm.rate);
  for (std::size_t start = 0; start + frame <= pcm.samples.size(); start += frame) {
    float peak = 0;
    for (std::size_t i = start; i < start + frame; ++i)
      peak = std::max(peak, std::fabs(pcm.samples[i]));
    if (peak <= threshold) continue;
    if (!stretches.empty() && start - stretches.back().second <= minGap) {
      stretches.back().second = start + frame;
    } else {
      stretches.emplace_back(start, start + frame);
    }
  }
  return stretches;
}

// The fundamental frequency of a steady tone in [begin, begin + length), by autocorrelation
// between 100 Hz and 4 kHz; 0 when the stretch is too short or silent.
inline double PitchHz(const Pcm& pcm, std::size_t begin, std::size_t length) {
  if (begin + length > pcm.samples.size() || length < 64) return 0;
  const float* x = pcm.samples.data() + begin;
  const auto minLag = static_cast<std::size_t>(pcm.rate / 4000);
  const auto maxLag = std::min(length / 2, static_cast<std::size_t>(pcm.rate / 100));
  std::vector<double> r(maxLag + 1, 0.0);
  for (std::size_t lag = 0; lag <= maxLag; ++lag) {
    double sum = 0;
    for (std::size_t i = 0; i + lag < length; ++i) sum += static_cast<double>(x[i]) * x[i + lag];
    r[lag] = sum / static_cast<double>(length - lag);
  }
  if (r[0] <= 1e-9) return 0;
  // The first lag after the autocorrelation has dipped whose value comes near the best peak.
  double best = 0;
  for (std::size_t lag = minLag; lag <= maxLag; ++lag) best = std::max(best, r[lag]);
  std::size_t lag = minLag;
  while (lag < maxLag && r[lag] > 0.5 * r[0]) ++lag;
  for (; lag < maxLag; ++lag) {
    if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
      // Parabolic interpolation of the peak for a finer estimate.
      const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
      const double denom = a - 2 * b + c;
      const double shift = denom != 0 ? 0.5 * (a - c) / denom : 0.0;
      return pcm.rate / (static_cast<double>(lag) + shift);
    }
  }
  return 0;
}

// Normalised cross-correlation of needle with haystack at offset.
inline double Correlation(const Pcm& hay, const Pcm& needle, std::size_t offset) {
  double xy = 0, xx = 0, yy = 0;
  const std::size_t n =
      std::min(needle.samples.size(), hay.samples.size() - std::min(offset, hay.samples.size()));
  for (std::size_t i = 0; i < n; ++i) {
    const double x = hay.samples[offset + i], y = needle.samples[i];
    xy += x * y;
    xx += x * x;
    yy += y * y;
  }
  return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0;
}

// The offset in [from, to) where needle correlates best with haystack, and that correlation.
inline std::pair<std::size_t, double> BestMatch(const Pcm& hay, const Pcm& needle, std::size_t from,
                                                std::size_t to) {
  std::pair<std::size_t, double> best{from, -1.0};
  to = std::min(to, hay.samples.size());
  for (std::size_t offset = from; offset < to; ++offset) {
    const double c = Correlation(hay, needle, offset);
    if (c > best.second) best = {offset, c};
  }
  return best;
}

}  // namespace audio
