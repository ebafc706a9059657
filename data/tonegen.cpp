// Writes the preview's tone bank (tones.dat) and its WAV template (melody.dat).
//
//   tonegen TONES_FILE TEMPLATE_FILE
//
// The bank holds 36 tones from c1 (523.25 Hz) to b3 in equal temperament with a1 at 880 Hz, then
// one stretch of silence for the rest. Every stretch is long enough for a dotted whole note at
// tempo 40, the longest note a preview can ask for. The timbre is a band-limited pulse wave with a
// quick swell and a gentle settle, which gives the bright, buzzy voice of a handset ringer without
// the harshness (or aliasing) of a naive square wave.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include "shared/LittleEndian.h"

namespace {

constexpr int kSampleRate = 22100;
constexpr int kToneCount = 36;
constexpr int kEntryCount = kToneCount + 1;  // the last entry is the rest
// A dotted whole note at tempo 40 lasts 8977 ms: 198392 samples, rounded up to a round figure.
constexpr int kSamplesPerTone = 198400;
constexpr int kIndexBytes = kEntryCount * 8;

constexpr double kA1 = 880.0;            // tone number 10
constexpr double kPulseDuty = 0.25;      // share of each period spent high
constexpr double kTopHarmonic = 9500.0;  // keep every partial well below the 11050 Hz limit
constexpr double kRolloff = 5000.0;      // partials above this fall off, softening the edge
constexpr double kPeakLevel = 0.55;      // of full scale, leaving headroom
constexpr double kAttackSeconds = 0.004;
constexpr double kSustain = 0.62;  // level the tone settles to, after the first strike
constexpr double kSettleSeconds = 0.22;

constexpr std::size_t kTableSize = 4096;

double ToneFrequency(int toneNumber) {
  return kA1 * std::pow(2.0, (toneNumber - 10) / 12.0);
}

// One period of the band-limited pulse wave at this frequency, scaled to a peak of 1.
std::vector<double> WaveTable(double frequency) {
  std::vector<double> table(kTableSize, 0.0);
  for (int h = 1; h * frequency <= kTopHarmonic; ++h) {
    const double partial = h * frequency;
    const double amplitude = std::sin(std::numbers::pi * h * kPulseDuty) / h /
                             (1.0 + (partial / kRolloff) * (partial / kRolloff));
    for (std::size_t i = 0; i < kTableSize; ++i) {
      const double phase = 2.0 * std::numbers::pi * h * static_cast<double>(i) / kTableSize;
      table[i] += amplitude * std::sin(phase);
    }
  }
  double peak = 0.0;
  for (double v : table) peak = std::max(peak, std::abs(v));
  for (double& v : table) v /= peak;
  return table;
}

double Envelope(double seconds) {
  const double attack = std::min(1.0, seconds / kAttackSeconds);
  return attack * (kSustain + (1.0 - kSustain) * std::exp(-seconds / kSettleSeconds));
}

std::vector<int16_t> Tone(int toneNumber) {
  const double frequency = ToneFrequency(toneNumber);
  const std::vector<double> table = WaveTable(frequency);
  std::vector<int16_t> samples(kSamplesPerTone);
  for (int i = 0; i < kSamplesPerTone; ++i) {
    // Phase from the sample number, not accumulated, so the pitch does not drift.
    const double cycles = frequency * i / kSampleRate;
    const double position = (cycles - std::floor(cycles)) * kTableSize;
    const std::size_t at = static_cast<std::size_t>(position) % kTableSize;
    const double frac = position - std::floor(position);
    const double value = table[at] + (table[(at + 1) % kTableSize] - table[at]) * frac;
    const double level = value * Envelope(static_cast<double>(i) / kSampleRate) * kPeakLevel;
    samples[static_cast<std::size_t>(i)] = static_cast<int16_t>(std::lround(level * 32767.0));
  }
  return samples;
}

void PutLe32(std::vector<char>& out, uint32_t value) {
  AppendLittleEndian(out, value, 4);
}

void PutLe16(std::vector<char>& out, uint16_t value) {
  AppendLittleEndian(out, value, 2);
}

void PutTag(std::vector<char>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

bool WriteFile(const std::string& path, const std::vector<char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::cerr << "tonegen: cannot write " << path << '\n';
    return false;
  }
  return true;
}

bool WriteToneBank(const std::string& path) {
  constexpr uint32_t kToneBytes = kSamplesPerTone * 2;
  std::vector<char> bytes;
  bytes.reserve(kIndexBytes + static_cast<std::size_t>(kEntryCount) * kToneBytes);
  for (int k = 1; k <= kEntryCount; ++k) {
    const uint32_t firstByte = kIndexBytes + static_cast<uint32_t>(k - 1) * kToneBytes;
    PutLe32(bytes, firstByte + 1);  // positions count from 1
    PutLe32(bytes, kToneBytes);
  }
  for (int k = 1; k <= kToneCount; ++k) {
    for (int16_t s : Tone(k)) PutLe16(bytes, static_cast<uint16_t>(s));
  }
  bytes.insert(bytes.end(), kToneBytes, 0);  // the rest
  return WriteFile(path, bytes);
}

// The canonical 44-byte header of an empty 16-bit mono PCM WAV file.
bool WriteTemplate(const std::string& path) {
  std::vector<char> bytes;
  PutTag(bytes, "RIFF");
  PutLe32(bytes, 36);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  PutLe32(bytes, 16);
  PutLe16(bytes, 1);  // PCM
  PutLe16(bytes, 1);  // mono
  PutLe32(bytes, kSampleRate);
  PutLe32(bytes, kSampleRate * 2);  // bytes per second
  PutLe16(bytes, 2);                // bytes per sample frame
  PutLe16(bytes, 16);               // bits per sample
  PutTag(bytes, "data");
  PutLe32(bytes, 0);
  return WriteFile(path, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tonegen TONES_FILE TEMPLATE_FILE\n";
    return 2;
  }
  return WriteToneBank(argv[1]) && WriteTemplate(argv[2]) ? 0 : 1;
}
