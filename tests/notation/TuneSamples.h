// Melodies for round trips: every melody of the example collections, and random valid ones.
#pragma once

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
