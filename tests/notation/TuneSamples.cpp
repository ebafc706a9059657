/*
 * Builds the melodies that the format round trips are checked on. ExampleTunes reads the "name |
 * tempo | melody" lines of every file in data/melodies. RandomTunes generates melodies from a
 * fixed seed, so every run sees the same tunes. RoundTripTunes appends the random tunes after the
 * example ones. AllOf flattens report lines for failure messages.
 */
#include "TuneSamples.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "shared/TempoTable.h"

namespace {

std::string Trimmed(const std::string& text) {
  // Only spaces are trimmed; tabs stay part of the text. A string of nothing but spaces gives "".
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<SampleTune> ExampleTunes() {
  std::vector<SampleTune> tunes;
  const std::filesystem::path folder = std::filesystem::path(TONVALE_SOURCE_DIR) / "data/melodies";
  // Every file in the folder is read, whatever its extension, in the order directory_iterator
  // gives.
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(file.path());
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      const size_t first = line.find('|');
      const size_t second = line.find('|', first + 1);
      // A line with no bar has first equal to npos. first + 1 then wraps to 0, the second search
      // also finds nothing, and the line is skipped like one with a single bar.
      if (second == std::string::npos) continue;
      tunes.push_back({Trimmed(line.substr(0, first)),
                       std::stoi(line.substr(first + 1, second - first - 1)),
                       Trimmed(line.substr(second + 1))});
    }
  }
  return tunes;
}

std::vector<SampleTune> RandomTunes(int count) {
  static const char* const kTones[] = {"c",  "#c", "d",  "#d", "e",  "f",
                                       "#f", "g",  "#g", "a",  "#a", "b"};
  static const int kDurations[] = {1, 2, 4, 8, 16, 32};
  const TempoArray tempos = PrepareTempoArray();
  std::mt19937 random(19);
  // Gives 0 to n - 1. Taking the generator's output modulo n is enough for test data.
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  std::vector<SampleTune> tunes;
  for (int i = 0; i < count; ++i) {
    // The tempo is taken from table indexes 1 to 16.
    SampleTune tune{"Random " + std::to_string(i), tempos[static_cast<size_t>(1 + below(16))], ""};
    const int entries = 1 + below(50);
    // This entry is excluded from the rest draw below, so every melody has at least one note.
    const int note = below(entries);  // at least one entry is a note
    for (int e = 0; e < entries; ++e) {
      if (e > 0) tune.melody += ' ';
      tune.melody += std::to_string(kDurations[below(6)]);
      // Every other entry is a rest with a chance of 1 in 4.
      const bool rest = e != note && below(4) == 0;
      if (!rest && below(3) == 0) tune.melody += '.';  // the composer has no dotted rest
      // Notes use octaves 1 to 3. One traced entry is "8.#c2": duration 8, a dot, tone #c, octave
      // 2.
      tune.melody += rest ? std::string("-") : kTones[below(12)] + std::to_string(1 + below(3));
    }
    tunes.push_back(tune);
  }
  return tunes;
}

std::vector<SampleTune> RoundTripTunes(int count) {
  std::vector<SampleTune> tunes = ExampleTunes();
  const std::vector<SampleTune> random = RandomTunes(count);
  tunes.insert(tunes.end(), random.begin(), random.end());
  return tunes;
}

std::string AllOf(const std::vector<std::string>& lines) {
  std::string all;
  // A separator follows every line, including the last, so an empty report gives "".
  for (const std::string& line : lines) all += line + " | ";
  return all;
}
