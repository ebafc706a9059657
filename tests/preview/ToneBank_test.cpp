// Listens to the tone bank the build generated: a preview built from it must be in tune and
// free of clicks, and every tone of the bank must be long enough and clean.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "preview/PreviewFile.h"
#include "preview/PreviewFixture.h"

namespace {

constexpr double kRate = 22100.0;
const std::string kBin = TONVALE_BIN_DIR;

std::vector<int16_t> Samples(const std::vector<char>& bytes, std::size_t from, std::size_t count) {
  std::vector<int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) samples[i] = GetSample(bytes, from + 2 * i);
  return samples;
}

// Magnitude of the frequency f in x, under a Hann window (Goertzel's recurrence).
double Magnitude(const std::vector<int16_t>& x, double f) {
  const double w = 2.0 * std::numbers::pi * f / kRate;
  const double coefficient = 2.0 * std::cos(w);
  const double size = static_cast<double>(x.size());
  double s1 = 0, s2 = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double hann =
        0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / size);
    const double s0 = hann * x[i] + coefficient * s1 - s2;
    s2 = s1, s1 = s0;
  }
  return std::sqrt(s1 * s1 + s2 * s2 - coefficient * s1 * s2);
}

// The strongest frequency from 400 Hz to 4.5 kHz: the fundamental, since the bank's partials
// weaken as they rise. A coarse sweep on a short stretch, then a fine one on the whole.
double Pitch(const std::vector<int16_t>& x) {
  const std::vector<int16_t> head(x.begin(), x.begin() + 4096);
  auto strongest = [](const std::vector<int16_t>& y, double from, double to, double step) {
    double best = from, bestMagnitude = 0;
    for (double f = from; f <= to; f += step) {
      const double m = Magnitude(y, f);
      if (m > bestMagnitude) best = f, bestMagnitude = m;
    }
    return best;
  };
  const double coarse = strongest(head, 400, 4500, 4);
  return strongest(x, coarse - 6, coarse + 6, 0.05);
}

int MaxStep(const std::vector<int16_t>& x, std::size_t from, std::size_t to) {
  int step = 0;
  for (std::size_t i = from + 1; i < to; ++i) step = std::max(step, std::abs(x[i] - x[i - 1]));
  return step;
}

struct Note {
  std::string tone;
  std::vector<int16_t> samples;
};

class ToneBankTest : public ::testing::Test {
 protected:
  void SetUp() override {
    output_ = std::filesystem::temp_directory_path() /
              ("tonvale-tonebank-" + std::to_string(getpid()) + ".wav");
    BuildDataPaths(kBin, ProgramCopy::Working, UserPlaces{});
    gstrMelodyWav = output_.string();
  }
  void TearDown() override { std::filesystem::remove(output_); }

  // Builds a preview of quarter notes at tempo 100 and cuts it back into its notes.
  std::vector<Note> BuildQuarterNotes(const std::vector<std::string>& tones) {
    std::vector<ToneAndLength> entries;
    for (const std::string& t : tones) entries.push_back({t, "4"});
    EXPECT_TRUE(BuildPreviewFile(gstrMelodyWav, 100, entries));
    const std::vector<char> wav = ReadBytes(output_);
    const std::size_t n = static_cast<std::size_t>(ToneSampleCount(100, 4, false));
    EXPECT_EQ(wav.size(), 44 + tones.size() * (2 * n + 574));
    std::vector<Note> notes;
    for (std::size_t i = 0; i < tones.size() && wav.size() >= 44 + (i + 1) * (2 * n + 574); ++i) {
      notes.push_back({tones[i], Samples(wav, 44 + i * (2 * n + 574), n)});
    }
    return notes;
  }

  std::filesystem::path output_;
};

}  // namespace

TEST_F(ToneBankTest, PreviewIsInTune) {
  const std::vector<Note> notes = BuildQuarterNotes({"a1", "c1", "c2", "#f2", "c3", "b3"});
  ASSERT_EQ(notes.size(), 6u);
  auto pitch = [&](std::size_t i) {
    return Pitch(std::vector<int16_t>(notes[i].samples.begin() + 2000, notes[i].samples.end()));
  };
  EXPECT_NEAR(pitch(0), 880.0, 880.0 * 0.002);
  EXPECT_NEAR(pitch(1), 523.25, 523.25 * 0.002);
  EXPECT_NEAR(pitch(2) / pitch(1), 2.0, 0.004);  // c2 an octave above c1
  EXPECT_NEAR(pitch(3), 880.0 * std::pow(2.0, 9 / 12.0), 1480.0 * 0.002);
  EXPECT_NEAR(pitch(4), 2093.0, 2093.0 * 0.002);
  EXPECT_NEAR(pitch(5), 880.0 * std::pow(2.0, 26 / 12.0), 3951.1 * 0.002);
}

TEST_F(ToneBankTest, NotesStartAndEndWithoutClicks) {
  const std::vector<Note> notes = BuildQuarterNotes({"c1", "e1", "#g2", "b3", "a1"});
  ASSERT_EQ(notes.size(), 5u);
  for (const Note& note : notes) {
    const std::vector<int16_t>& x = note.samples;
    const std::size_t n = x.size();
    EXPECT_EQ(x.front(), 0) << note.tone;
    EXPECT_EQ(x.back(), 0) << note.tone;
    int peak = 0;
    for (int16_t s : x) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000) << note.tone << " is too quiet";
    EXPECT_LT(peak, 32000) << note.tone << " comes close to clipping";
    // Inside the fades the level never leaves the straight ramp from or to silence.
    for (std::size_t i = 0; i < 200; ++i) {
      // The tone is a little louder inside the fade than after it (its strike settles).
      const double ramp = 1.05 * peak * static_cast<double>(i) / 200.0 + 1.0;
      ASSERT_LE(std::abs(x[i]), ramp) << note.tone << " fade-in at " << i;
      ASSERT_LE(std::abs(x[n - 1 - i]), ramp) << note.tone << " fade-out at " << i;
    }
    // No step at the ends is steeper than the tone's own steepest step (allowing the strike).
    const int body = MaxStep(x, 400, n - 400);
    EXPECT_LE(MaxStep(x, 0, 400), body * 1.05) << note.tone;
    EXPECT_LE(MaxStep(x, n - 400, n), body * 1.05) << note.tone;
  }
}

TEST(ToneBank, EveryToneIsLongAndCleanAndTheRestIsSilent) {
  const std::vector<char> bank = ReadBytes(kBin + "/tones.dat");
  ASSERT_GE(bank.size(), 37u * 8u);
  const auto longest = static_cast<uint32_t>(ToneSampleCount(40, 1, true));
  for (std::size_t k = 1; k <= 37; ++k) {
    const uint32_t position = GetLe32(bank, (k - 1) * 8);
    const uint32_t length = GetLe32(bank, (k - 1) * 8 + 4);
    ASSERT_GE(position, 37u * 8u + 1) << k;
    ASSERT_LE(position - 1 + length, bank.size()) << k;
    ASSERT_GE(length / 2, longest) << "tone " << k << " is shorter than a dotted whole at 40";
    const std::vector<int16_t> x = Samples(bank, position - 1, length / 2);
    if (k == 37) {
      EXPECT_TRUE(std::all_of(x.begin(), x.end(), [](int16_t s) { return s == 0; }));
      continue;
    }
    // The wave keeps its shape while its level settles, so in every 20 ms the steepest step
    // keeps the same proportion to the loudest sample; a jump (a seam, a wrapped phase) would
    // break it.
    auto steepness = [&x](std::size_t from, std::size_t to) {
      int loudest = 1;
      for (std::size_t i = from; i < to; ++i)
        loudest = std::max(loudest, std::abs(static_cast<int>(x[i])));
      return static_cast<double>(MaxStep(x, from, to)) / loudest;
    };
    const double steady = steepness(x.size() / 2, x.size() / 2 + 442);
    for (std::size_t from = 0; from + 442 <= x.size(); from += 442) {
      ASSERT_LE(steepness(from, from + 442), steady * 1.1) << "tone " << k << " at sample " << from;
    }
  }
}
