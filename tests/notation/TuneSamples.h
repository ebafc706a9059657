// Melodies for round trips: every melody of the example collections, and random valid ones.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct SampleTune {
  std::string name;
  int tempo = 100;
  std::string melody;  // normal form, entries joined by single spaces
};

// The example collections' sources (data/melodies/*.txt: "name | tempo | melody" lines).
std::vector<SampleTune> ExampleTunes();

// count random melodies of 1 to 50 entries, at least one a note, over every duration, dot, tone and
// rest, at random tempos of the table, from a fixed seed.
std::vector<SampleTune> RandomTunes(int count);

// The example tunes followed by count random ones: what each format's round trip is checked on.
std::vector<SampleTune> RoundTripTunes(int count);

// The lines of a report joined on one line, for a failure message.
std::string AllOf(const std::vector<std::string>& lines);

// Checks that a tune read back from a format is the one written: the same melody and tempo, the
// name the format keeps, and nothing reported as changed.
template <typename TuneImport>
void ExpectSameTune(const SampleTune& tune, const TuneImport& back, const std::string& strName) {
  ASSERT_TRUE(back.ok) << tune.melody << ": " << back.error;
  EXPECT_EQ(back.melody, tune.melody) << tune.name;
  EXPECT_EQ(back.tempo, tune.tempo) << tune.name;
  EXPECT_EQ(back.name, strName);
  EXPECT_TRUE(back.report.empty()) << tune.melody << ": " << AllOf(back.report);
}

// Checks a tune a reader made: its melody and tempo, and a report of exactly as many lines as
// words, line i holding words[i].
template <typename TuneImport>
void ExpectTune(const TuneImport& tune, const std::string& strMelody, int tempo,
                const std::vector<std::string>& words, const std::string& strContext) {
  ASSERT_TRUE(tune.ok) << strContext << ": " << tune.error;
  EXPECT_EQ(tune.melody, strMelody) << strContext;
  EXPECT_EQ(tune.tempo, tempo) << strContext;
  ASSERT_EQ(tune.report.size(), words.size()) << strContext << ": " << AllOf(tune.report);
  for (size_t i = 0; i < words.size(); ++i) {
    EXPECT_NE(tune.report[i].find(words[i]), std::string::npos) << tune.report[i];
  }
}
