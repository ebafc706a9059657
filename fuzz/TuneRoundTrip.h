// What every tune reader's fuzz target checks of its input: a refusal says why; an accepted tune
// is valid notation of 1 to 50 entries, and the writer's form of it reads back as the same
// melody at the same tempo.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "notation/Checking_Melody_Validity.h"
#include "notation/ConsoleTextBox.h"
#include "notation/Rtttl.h"

// readBack(name, tempo, entries) writes the tune in the reader's format and reads it again.
template <typename Import, typename ReadBack>
void CheckTuneRoundTrip(const Import& first, ReadBack readBack) {
  if (!first.ok) {
    if (first.error.empty()) std::abort();
    return;
  }
  const std::vector<std::string> entries = SplitMelodyText(first.melody);
  if (entries.empty() || entries.size() > 50) std::abort();
  ConsoleTextBox box(first.melody);
  if (!CheckMelody(box)) std::abort();  // every converted melody is valid notation
  const Import again = readBack(first.name, first.tempo, entries);
  if (!again.ok || again.melody != first.melody || again.tempo != first.tempo) std::abort();
}
