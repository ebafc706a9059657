/*
 * Turns notes read by a tune reader into composer entries, and entries back into notes.
 * KeepFirstEntries, FitComposerRange and ComposerEntries work on the read notes and write each
 * kind of change into a report; SetMelody and SetTempo then fill a TuneImport. NoteOfEntry and
 * EntryText convert between a TuneNote and its entry text. NearestLength and SixtyFourthsOf map
 * lengths in a reader's own units onto composer durations. A pitch counts semitones from the c of
 * octave index 0, which entry text writes as octave 1.
 */
#include "notation/TuneConversion.h"

#include <algorithm>
#include <cstdlib>

#include "notation/MelodyEntries.h"
#include "notation/TonesAndLengths.h"
#include "shared/TempoTable.h"
#include "shared/Translation.h"

namespace {

// After fitting, every note's octave index lies in 0 to kOctaves - 1; EntryText writes these as 1
// to 3.
constexpr int kOctaves = 3;  // the composer's octaves 1 to 3
constexpr int kLargestShift = 10;

// The octave of a pitch counted from the composer's octave 1 (0), rounding down.
int OctaveOf(int pitch) {
  // Floor division for negative pitches: -1 and -12 give -1, -13 gives -2, while 11 gives 0 and 12
  // gives 1.
  return pitch >= 0 ? pitch / 12 : -((11 - pitch) / 12);
}

// For each candidate shift, counts the non-rest notes whose shifted octave falls outside 0 to 2,
// and returns the shift with the fewest. With no notes, or only rests, every count is zero and 0
// is returned.
int BestOctaveShift(const std::vector<TuneNote>& notes) {
  int best = 0;
  long bestOutside = -1;
  for (int step = 0; step <= 2 * kLargestShift; ++step) {
    const int shift = step % 2 == 0 ? -step / 2 : (step + 1) / 2;  // 0, 1, -1, 2, -2 ...
    long outside = 0;
    for (const TuneNote& note : notes) {
      const int octave = OctaveOf(note.pitch) + shift;
      if (!note.rest && (octave < 0 || octave >= kOctaves)) ++outside;
    }
    // The strict comparison keeps the earliest shift on a tie, so a smaller move wins, and up
    // beats down at equal size.
    if (bestOutside < 0 || outside < bestOutside) {
      best = shift;
      bestOutside = outside;
    }
  }
  return best;
}

}  // namespace

// A count of 0 takes the plural form, as in "0 notes".
std::string CountOf(long count, const char* one, const char* many) {
  return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

size_t KeepFirstEntries(std::vector<TuneNote>& notes) {
  size_t entries = 0;
  size_t kept = notes.size();
  for (size_t i = 0; i < notes.size(); ++i) {
    const TuneNote& note = notes[i];
    // Records once the index of the first note that would begin at entry 50 or later, while still
    // counting every note toward the returned total. A dotted rest shorter than a 32nd counts two,
    // matching what ComposerEntries writes for it. With 49 plain notes followed by a dotted 8th
    // rest, that rest is kept and brings the count to 51, and SetMelody later cuts the entries to
    // 50.
    if (entries >= kMaxEntries && kept == notes.size()) kept = i;
    entries += note.rest && note.dotted && note.duration < 32 ? 2 : 1;
  }
  // When the limit is never reached, kept still equals the size and nothing is removed.
  notes.resize(kept);
  return entries;
}

void FitComposerRange(std::vector<TuneNote>& notes, std::vector<std::string>& report) {
  const int shift = BestOctaveShift(notes);
  long folded = 0;
  for (TuneNote& note : notes) {
    if (note.rest) continue;
    note.pitch += 12 * shift;
    const int octave = OctaveOf(note.pitch);
    const int clamped = std::clamp(octave, 0, kOctaves - 1);
    if (clamped != octave) ++folded;
    // Moves by whole octaves, so the note name stays the same: pitch 40 (octave 3) is clamped to
    // octave 2 and becomes 28.
    note.pitch += 12 * (clamped - octave);
  }
  if (shift != 0) {
    report.push_back(
        shift > 0
            ? Translate("TuneConversion",
                        "The melody was moved %n octaves up to fit the composer's range.",
                        "The melody was moved %n octave up to fit the composer's range.", shift)
            : Translate("TuneConversion",
                        "The melody was moved %n octaves down to fit the composer's range.",
                        "The melody was moved %n octave down to fit the composer's range.",
                        -shift));
  }
  if (folded > 0) {
    report.push_back(
        Translate("TuneConversion",
                  "%n notes outside the composer's three octaves moved into the nearest octave.",
                  "%n note outside the composer's three octaves moved into the nearest octave.",
                  int(folded)));
  }
}

TuneNote NoteOfEntry(std::string_view entry) {
  TuneNote note;
  size_t i = 0;
  note.duration = 0;
  // With "8.#c2", the duration is 8, the dot is set, the sharp adds 1 to c's 0, and octave digit 2
  // adds 12, giving pitch 13.
  while (i < entry.size() && entry[i] >= '0' && entry[i] <= '9') {
    note.duration = note.duration * 10 + (entry[i++] - '0');
  }
  if (i < entry.size() && entry[i] == '.') note.dotted = true, ++i;
  if (i >= entry.size() || entry[i] == '-') {
    note.rest = true;
    return note;
  }
  const bool sharp = entry[i] == '#';
  if (sharp) ++i;
  // Each letter's position in this string is its semitone above c: c 0, d 2, e 4, f 5, g 7, a 9, b
  // 11.
  static constexpr std::string_view kLetters = "c d ef g a b";  // semitone of each letter
  const size_t letter = i < entry.size() ? kLetters.find(entry[i++]) : 0;
  // An unknown letter, or none, counts as c.
  note.pitch = static_cast<int>(letter == std::string_view::npos ? 0 : letter) + (sharp ? 1 : 0);
  // Octave digit '1' adds nothing, and each higher digit adds 12 semitones.
  if (i < entry.size()) note.pitch += 12 * (entry[i] - '1');
  return note;
}

std::string EntryText(const TuneNote& note) {
  std::string entry = std::to_string(note.duration);
  if (note.dotted) entry += '.';
  if (note.rest) return entry + '-';
  const int octave = OctaveOf(note.pitch);
  // Floor division keeps pitch - 12 * octave within 0 to 11; for pitch 13, this gives octave 1,
  // name "#c" and text "#c2".
  entry += kNoteNames[static_cast<size_t>(note.pitch - 12 * octave)];
  return entry + std::to_string(octave + 1);
}

std::vector<std::string> ComposerEntries(const std::vector<TuneNote>& notes,
                                         std::vector<std::string>& report) {
  std::vector<std::string> entries;
  long dottedRests = 0;
  long shortenedRests = 0;
  for (const TuneNote& note : notes) {
    if (!note.rest || !note.dotted) {
      entries.push_back(EntryText(note));
      continue;
    }
    TuneNote rest = note;
    rest.dotted = false;
    entries.push_back(EntryText(rest));
    // A dotted rest of duration d becomes a d rest plus a 2d rest, its half: a dotted 8th rest
    // becomes "8-" and "16-".
    if (note.duration < 32) {
      rest.duration *= 2;
      entries.push_back(EntryText(rest));
      ++dottedRests;
    } else {
      ++shortenedRests;  // there is no 64th rest to add
    }
  }
  if (dottedRests > 0) {
    report.push_back(Translate("TuneConversion", "%n dotted rests written as two rests.",
                               "%n dotted rest written as two rests.", int(dottedRests)));
  }
  if (shortenedRests > 0) {
    report.push_back(Translate("TuneConversion", "%n dotted 32nd rests shortened to a 32nd.",
                               "%n dotted 32nd rest shortened to a 32nd.", int(shortenedRests)));
  }
  return entries;
}

int SixtyFourthsOf(const TuneNote& note) {
  // Multiplying before the final halving keeps the result exact: a dotted 32nd gives 64/32 = 2,
  // times 3 is 6, halved is 3, while a plain quarter gives 16.
  return 64 / note.duration * (note.dotted ? 3 : 2) / 2;
}

TuneNote NearestLength(int64_t length, int64_t sixtyFourth, bool rest) {
  TuneNote best{32, false, rest, 0};
  int64_t bestDistance = -1;
  // Candidates run in rising length, from 2 to 96 64ths, and the strict comparison keeps the
  // first. A tie therefore goes to the shorter one: a length of 5 64ths picks the 16th (4) over
  // the dotted 32nd (6).
  for (int duration = 32; duration >= 1; duration /= 2) {
    for (bool dotted : {false, true}) {
      if (rest && dotted && duration == 32) continue;  // there is no 64th rest to add
      const TuneNote candidate{duration, dotted, rest, 0};
      // With sixtyFourth 30 and length 240, the 8th note (8 64ths, 240 units) is at distance 0.
      const int64_t distance = std::llabs(length - SixtyFourthsOf(candidate) * sixtyFourth);
      if (bestDistance < 0 || distance < bestDistance) {
        best = candidate;
        bestDistance = distance;
      }
    }
  }
  return best;
}

bool IsExactLength(const TuneNote& note, int64_t length, int64_t sixtyFourth) {
  return SixtyFourthsOf(note) * sixtyFourth == length;
}

void SetMelody(TuneImport& tune, std::vector<std::string> entries, size_t totalEntries) {
  // A reader that passes no total has the entries' own count used for the report.
  const size_t all = std::max(totalEntries, entries.size());
  if (all > kMaxEntries) {
    tune.report.push_back(FillIn(Translate("TuneConversion",
                                           "Only the first 50 of %1 notes were kept (the composer "
                                           "holds 50)."),
                                 {std::to_string(all)}));
    // Entries from a reader that stopped early may already number fewer than the limit, so they
    // are never grown.
    entries.resize(std::min<size_t>(entries.size(), kMaxEntries));
  }
  tune.melody.clear();
  for (const std::string& entry : entries) {
    if (!tune.melody.empty()) tune.melody += ' ';
    tune.melody += entry;
  }
}

uint8_t NearestTableTempo(long bpm) {
  // The table is built once, on the first call. Slots from index 1 are searched, and on a tie the
  // value found earlier in the table is kept.
  static const TempoArray tempos = PrepareTempoArray();
  uint8_t best = tempos[1];
  for (size_t i = 1; i < tempos.size(); ++i) {
    const uint8_t tempo = tempos[i];
    if (std::labs(bpm - tempo) < std::labs(bpm - best)) best = tempo;
  }
  return best;
}

void SetTempo(TuneImport& tune, long bpm) {
  tune.tempo = NearestTableTempo(bpm);
  // A report line is added only when the tempo had to change.
  if (tune.tempo != bpm) {
    tune.report.push_back(
        FillIn(Translate("TuneConversion", "Tempo %1 became %2, the nearest tempo available."),
               {std::to_string(bpm), std::to_string(tune.tempo)}));
  }
}
