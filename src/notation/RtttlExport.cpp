/*
 * Writes checked entries as RTTTL text. Each entry becomes an ExportNote holding its RTTTL
 * duration, dot, letter and octave. Every default duration is tried with octaves 5 to 7, and the
 * pair that gives the shortest note list is kept. The name, the chosen defaults and the tempo are
 * then written as the header, followed by the notes joined with commas.
 */
#include <array>
#include <limits>

#include "notation/Rtttl.h"
#include "notation/TuneConversion.h"

namespace {

constexpr std::array<int, 6> kDurations = {1, 2, 4, 8, 16, 32};
// E.g. pitch 13 is "c#" in octave 13 / 12 + 1 + 4 = 6.
constexpr int kOctaveOffset = 4;  // the composer's octave 1 is RTTTL octave 5

// RTTTL writes the sharp after the letter.
constexpr std::array<std::string_view, 12> kRtttlNames = {"c",  "c#", "d",  "d#", "e",  "f",
                                                          "f#", "g",  "g#", "a",  "a#", "b"};

struct ExportNote {
  int duration = 4;
  bool dotted = false;
  bool rest = false;
  std::string_view letter;  // "c" or "c#"
  int octave = 0;           // RTTTL octave
};

// One checked entry as RTTTL spells it.
ExportNote ReadEntry(const std::string& entry) {
  const TuneNote tune = NoteOfEntry(entry);
  ExportNote note;
  note.duration = tune.duration;
  note.dotted = tune.dotted;
  note.rest = tune.rest;
  // A rest keeps an empty letter and octave 0, and NoteText never writes them.
  if (tune.rest) return note;
  note.letter = kRtttlNames[static_cast<size_t>(tune.pitch % 12)];
  note.octave = tune.pitch / 12 + 1 + kOctaveOffset;
  return note;
}

// Leaves out whatever equals the default; e.g. a dotted eighth g in octave 6 with d=4, o=5 gives
// "8g.6".
std::string NoteText(const ExportNote& note, int defaultDuration, int defaultOctave) {
  std::string text;
  if (note.duration != defaultDuration) text += std::to_string(note.duration);
  text += note.rest ? std::string_view("p") : note.letter;
  // The dot goes before the octave ("8g.6"): handset upload tools read it there.
  if (note.dotted) text += '.';
  if (!note.rest && note.octave != defaultOctave) text += std::to_string(note.octave);
  return text;
}

std::string CleanName(std::string_view name) {
  std::string clean;
  for (char c : name) {
    const auto code = static_cast<unsigned char>(c);
    // A colon would end the name section early, so it is dropped, together with commas and control
    // characters.
    if (c == ':' || c == ',' || code < 0x20 || code == 0x7f) continue;
    clean += c;
  }
  const size_t first = clean.find_first_not_of(' ');
  if (first == std::string::npos) return "Tonvale";
  // Trims spaces at both ends; a name of only spaces or dropped characters gives "Tonvale".
  return clean.substr(first, clean.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<std::string> SplitMelodyText(std::string_view melody) {
  std::vector<std::string> entries;
  size_t start = 0;
  while (start < melody.size()) {
    // find gives npos past the last blank, and min turns it into the text's end; runs of blanks
    // give empty pieces, which are skipped, so "8#c2  4-" yields two entries.
    const size_t end = std::min(melody.find(' ', start), melody.size());
    if (end > start) entries.emplace_back(melody.substr(start, end - start));
    start = end + 1;
  }
  return entries;
}

std::string ExportRtttl(std::string_view name, int tempo, const std::vector<std::string>& entries) {
  std::vector<ExportNote> notes;
  notes.reserve(entries.size());
  for (const std::string& entry : entries) notes.push_back(ReadEntry(entry));

  int bestDuration = 4;
  int bestOctave = 6;
  size_t bestLength = std::numeric_limits<size_t>::max();
  // Tries 18 pairs in order; only a strictly shorter text replaces the best, so ties keep the
  // earliest pair. The +1 per note is the same for every pair, so it does not change the choice.
  for (int duration : kDurations) {
    for (int octave = 5; octave <= 7; ++octave) {
      size_t length = std::to_string(duration).size();
      for (const ExportNote& note : notes) length += NoteText(note, duration, octave).size() + 1;
      if (length < bestLength) {
        bestLength = length;
        bestDuration = duration;
        bestOctave = octave;
      }
    }
  }

  // The tempo is written exactly as given.
  std::string text = CleanName(name) + ":d=" + std::to_string(bestDuration) +
                     ",o=" + std::to_string(bestOctave) + ",b=" + std::to_string(tempo) + ":";
  for (size_t i = 0; i < notes.size(); ++i) {
    if (i > 0) text += ',';
    text += NoteText(notes[i], bestDuration, bestOctave);
  }
  return text;
}
