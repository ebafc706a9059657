// What the ring-tone readers and writers share: the result a reader hands back, the steps that
// turn the notes it read into the composer's entries (each change written into the result's
// report), and the notes of checked entries for a writer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TuneImport {
  bool ok = false;
  std::string error;                // why the input is not a tune, naming the position
  std::string name;                 // the tune's name, trimmed
  std::string melody;               // entries in normal form, joined by single spaces
  uint8_t tempo = 0;                // a value of the tempo table
  std::vector<std::string> report;  // one line for each kind of change made
};

// One note or rest as a reader found it, its length already one the composer knows.
struct TuneNote {
  int duration = 4;  // 1, 2, 4, 8, 16 or 32
  bool dotted = false;
  bool rest = false;
  int pitch = 0;  // semitones above the composer's c1 (523.25 Hz); any value before fitting
};

// Cuts notes after those that make the composer's first 50 entries (a dotted rest makes two), so
// that the octave range is fitted to what is kept. Returns how many entries all of them make.
size_t KeepFirstEntries(std::vector<TuneNote>& notes);

// Moves the notes by whole octaves so that as many as possible lie in the composer's three octaves
// (all of them when they span three octaves or fewer), then moves each note still outside into
// the nearest octave. Reports the shift and the count of moved notes.
void FitComposerRange(std::vector<TuneNote>& notes, std::vector<std::string>& report);

// The note of one checked entry ("8.#c2", "16-").
TuneNote NoteOfEntry(std::string_view entry);

// The entry of a fitted note or rest, e.g. "8.#c2" or "16-".
std::string EntryText(const TuneNote& note);

// The entries of fitted notes. A dotted rest, which the composer lacks, becomes the rest and its
// half (a dotted 32nd rest just a 32nd); both changes are reported.
std::vector<std::string> ComposerEntries(const std::vector<TuneNote>& notes,
                                         std::vector<std::string>& report);

// The composer length nearest to length, counted in units of which a 64th note holds sixtyFourth
// (the shorter on a tie): a note with duration and dot set. Rests take no dotted 32nd.
TuneNote NearestLength(int64_t length, int64_t sixtyFourth, bool rest);

// The length of a note in 64ths (a dotted 32nd is 3).
int SixtyFourthsOf(const TuneNote& note);

// Whether note's length, counted as for NearestLength, is exactly length.
bool IsExactLength(const TuneNote& note, int64_t length, int64_t sixtyFourth);

// Keeps the first 50 entries (reporting a cut) and joins them into tune.melody. A reader that
// stopped early passes how many entries the whole tune has.
void SetMelody(TuneImport& tune, std::vector<std::string> entries, size_t totalEntries = 0);

// Sets tune.tempo to the table value nearest bpm, reporting when it differs.
void SetTempo(TuneImport& tune, long bpm);

// The value of the tempo table nearest to bpm (the slower one on a tie).
uint8_t NearestTableTempo(long bpm);

// "1 note", "3 notes".
std::string CountOf(long count, const char* one, const char* many);
