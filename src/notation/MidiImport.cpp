#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <queue>
#include <set>
#include <tuple>
#include <utility>

#include "notation/Melody_Entries.h"
#include "notation/Midi.h"
#include "notation/MidiFileReader.h"

namespace {

constexpr int kComposerC1 = 72;             // MIDI note of the composer's c1
constexpr uint32_t kDefaultTempo = 500000;  // microseconds per quarter note (120 per minute)

// One stretch of the melody: the highest sounding note, or silence, from start to end.
struct Piece {
  uint64_t start = 0;
  uint64_t end = 0;
  bool rest = true;
  int key = 0;
  bool continued = false;  // a note that was sounding before under a higher one
  size_t index = 0;        // of the note in the track
};

constexpr int kLongestRest = 64;  // a whole rest; longer silences become several

// Lengths in ticks scaled to whole numbers so that one 64th is `unit`: a length of t ticks is
// t * scale. With quarter-note timing a 64th is ticksPerQuarter / 16 ticks; with SMPTE timing
// it is ticksPerSecond * tempo / 16 000 000 ticks.
struct Scale {
  int64_t scale = 16;
  int64_t unit = 1;
};

Scale ScaleOf(const MidiFile& file, uint32_t microsecondsPerQuarter) {
  if (file.ticksPerQuarter > 0) return {16, file.ticksPerQuarter};
  return {16'000'000, static_cast<int64_t>(file.ticksPerSecond) * microsecondsPerQuarter};
}

// Notes that overlap the next onset by less than a 32nd end there: that is legato playing, not
// two notes meant to sound together. Returns how many were shortened.
long TrimLegato(std::vector<MidiNote>& notes, const Scale& scale) {
  std::vector<uint64_t> starts;
  for (const MidiNote& note : notes) starts.push_back(note.start);
  std::sort(starts.begin(), starts.end());
  long trimmed = 0;
  for (MidiNote& note : notes) {
    const auto next = std::upper_bound(starts.begin(), starts.end(), note.start);
    if (next == starts.end() || note.end <= *next) continue;
    if (static_cast<int64_t>(note.end - *next) * scale.scale < 2 * scale.unit) {
      note.end = *next;
      ++trimmed;
    }
  }
  return trimmed;
}

// Splits the track into pieces: at every moment the highest sounding note (the latest begun of
// equal ones) or silence. Counts the notes that were partly or wholly hidden by higher ones.
std::vector<Piece> Skyline(const MidiTrack& track, const Scale& scale, long& hiddenNotes) {
  std::vector<MidiNote> notes = track.notes;
  const long trimmed = TrimLegato(notes, scale);
  std::vector<size_t> order(notes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return notes[a].start < notes[b].start; });
  uint64_t trackEnd = track.end;
  for (const MidiNote& note : notes) trackEnd = std::max(trackEnd, note.end);

  using Active = std::tuple<int, uint64_t, size_t>;  // key, start, index
  std::set<Active> active;
  std::priority_queue<std::pair<uint64_t, size_t>, std::vector<std::pair<uint64_t, size_t>>,
                      std::greater<>>
      endings;
  std::vector<uint64_t> heard(notes.size(), 0);
  std::vector<Piece> pieces;
  size_t next = 0;
  uint64_t now = 0;
  while (now < trackEnd) {
    while (!endings.empty() && endings.top().first <= now) {
      const size_t index = endings.top().second;
      endings.pop();
      active.erase({notes[index].key, notes[index].start, index});
    }
    while (next < order.size() && notes[order[next]].start <= now) {
      const size_t index = order[next++];
      const MidiNote& note = notes[index];
      if (note.end <= now) continue;  // a note of no length is never heard
      active.insert({note.key, note.start, index});
      endings.push({note.end, index});
    }
    uint64_t until = trackEnd;
    if (next < order.size()) until = std::min(until, notes[order[next]].start);
    if (!endings.empty()) until = std::min(until, endings.top().first);
    Piece piece{now, until, active.empty(), 0, false, 0};
    if (!piece.rest) {
      piece.index = std::get<2>(*active.rbegin());
      piece.key = notes[piece.index].key;
      piece.continued = notes[piece.index].start < now;
      heard[piece.index] += until - now;
    }
    if (!pieces.empty() && pieces.back().rest == piece.rest &&
        (piece.rest || pieces.back().index == piece.index)) {
      pieces.back().end = until;
    } else {
      pieces.push_back(piece);
    }
    now = until;
  }
  hiddenNotes = trimmed;
  for (size_t i = 0; i < notes.size(); ++i) {
    const MidiNote& note = notes[i];
    if (note.end > note.start && heard[i] < note.end - note.start) ++hiddenNotes;
  }
  return pieces;
}

// Cuts silences at the markers inside them: the marks that keep rests that follow each other.
std::vector<Piece> SplitRestsAtMarkers(const std::vector<Piece>& pieces,
                                       const std::vector<uint64_t>& markers) {
  std::vector<uint64_t> sorted = markers;
  std::sort(sorted.begin(), sorted.end());
  std::vector<Piece> split;
  for (const Piece& piece : pieces) {
    if (!piece.rest) {
      split.push_back(piece);
      continue;
    }
    uint64_t start = piece.start;
    auto marker = std::upper_bound(sorted.begin(), sorted.end(), piece.start);
    for (; marker != sorted.end() && *marker < piece.end; ++marker) {
      if (*marker == start) continue;
      split.push_back({start, *marker, true, 0, false, 0});
      start = *marker;
    }
    split.push_back({start, piece.end, true, 0, false, 0});
  }
  return split;
}

// A piece measured in scaled ticks.
struct Measured {
  bool rest;
  int key;
  int64_t length;
};

// Silences and leftovers of hidden notes shorter than a 32nd are added to the piece before them
// (or dropped at the start): they come from detached playing and from releases, not from the
// tune.
std::vector<Measured> JoinShortPieces(const std::vector<Piece>& pieces, const Scale& scale) {
  std::vector<Measured> measured;
  for (const Piece& piece : pieces) {
    const auto length = static_cast<int64_t>(piece.end - piece.start) * scale.scale;
    if ((piece.rest || piece.continued) && length < 2 * scale.unit) {
      if (!measured.empty()) measured.back().length += length;
      continue;
    }
    measured.push_back({piece.rest, piece.key, length});
  }
  return measured;
}

struct Counts {
  long rounded = 0;
  long longRests = 0;
  int64_t unwrittenRests = 0;  // whole rests beyond what the composer could hold anyway
};

// The composer's notes and rests of the measured pieces. A dotted rest is written as the rest and
// its half; a rest longer than a dotted whole note as whole rests and what is left.
std::vector<TuneNote> Quantise(const std::vector<Measured>& pieces, const Scale& scale,
                               Counts& counts) {
  std::vector<TuneNote> notes;
  for (Measured piece : pieces) {
    if (piece.rest && piece.length > 96 * scale.unit) {
      ++counts.longRests;
      const int64_t wholes = (piece.length - 32 * scale.unit - 1) / (kLongestRest * scale.unit);
      const int64_t written = std::min<int64_t>(wholes, kMaxEntries + 1);
      notes.insert(notes.end(), static_cast<size_t>(written), TuneNote{1, false, true, 0});
      counts.unwrittenRests += wholes - written;
      piece.length -= wholes * kLongestRest * scale.unit;  // leaves a half to a dotted whole
    }
    TuneNote note = NearestLength(piece.length, scale.unit, piece.rest);
    if (!IsExactLength(note, piece.length, scale.unit)) ++counts.rounded;
    if (piece.rest && note.dotted) {
      notes.push_back({note.duration, false, true, 0});
      notes.push_back({note.duration * 2, false, true, 0});
      continue;
    }
    note.pitch = piece.key - kComposerC1;
    notes.push_back(note);
  }
  return notes;
}

}  // namespace

namespace {

// The track to read: the one asked for (1-based), or the first with notes.
bool ChooseTrack(const MidiFile& file, int track, size_t& chosen, std::string& error) {
  if (track > 0) {
    if (static_cast<size_t>(track) > file.tracks.size()) {
      error = "The file has no track " + std::to_string(track) + " (it holds " +
              CountOf(static_cast<long>(file.tracks.size()), "track", "tracks") + ").";
      return false;
    }
    chosen = static_cast<size_t>(track - 1);
    if (file.tracks[chosen].notes.empty()) {
      error = "Track " + std::to_string(track) + " holds no notes.";
      return false;
    }
    return true;
  }
  for (chosen = 0; chosen < file.tracks.size(); ++chosen) {
    if (!file.tracks[chosen].notes.empty()) return true;
  }
  error = "The file holds no notes.";
  return false;
}

// The tempo in force at the start, and how many later events changed it.
uint32_t FirstTempo(const MidiFile& file, long& laterChanges) {
  std::vector<MidiTempo> tempos = file.tempos;
  std::stable_sort(tempos.begin(), tempos.end(), [](const MidiTempo& a, const MidiTempo& b) {
    return std::tie(a.tick, a.track) < std::tie(b.tick, b.track);
  });
  laterChanges = 0;
  if (tempos.empty()) return kDefaultTempo;
  uint32_t current = tempos.front().microsecondsPerQuarter;
  for (const MidiTempo& tempo : tempos) {
    if (tempo.microsecondsPerQuarter != current) ++laterChanges;
    current = tempo.microsecondsPerQuarter;
  }
  return tempos.front().microsecondsPerQuarter;
}

long CountTracksWithNotes(const MidiFile& file) {
  return std::count_if(file.tracks.begin(), file.tracks.end(),
                       [](const MidiTrack& track) { return !track.notes.empty(); });
}

}  // namespace

MidiImport ImportMidi(std::string_view bytes, int track) {
  MidiImport result;
  const MidiRead read = ReadMidiFile(bytes);
  if (!read.ok) {
    result.error = read.error;
    return result;
  }
  const MidiFile& file = read.file;
  size_t chosen = 0;
  if (!ChooseTrack(file, track, chosen, result.error)) return result;
  const MidiTrack& notes = file.tracks[chosen];
  result.name = notes.name.empty() ? file.tracks.front().name : notes.name;

  long laterTempos = 0;
  const uint32_t microseconds = FirstTempo(file, laterTempos);
  const Scale scale = ScaleOf(file, microseconds);
  long hidden = 0;
  const std::vector<Piece> pieces =
      SplitRestsAtMarkers(Skyline(notes, scale, hidden), notes.markers);
  Counts counts;
  std::vector<TuneNote> tune = Quantise(JoinShortPieces(pieces, scale), scale, counts);
  if (std::none_of(tune.begin(), tune.end(), [](const TuneNote& note) { return !note.rest; })) {
    result.error = "Track " + std::to_string(chosen + 1) + " holds no note long enough to hear.";
    return result;
  }

  const long withNotes = CountTracksWithNotes(file);
  if (withNotes > 1) {
    result.report.push_back("Track " + std::to_string(chosen + 1) + " was read; " +
                            std::to_string(withNotes) + " tracks hold notes.");
  }
  if (notes.drumNotes > 0) {
    result.report.push_back(CountOf(notes.drumNotes, "drum note", "drum notes") +
                            " (channel 10) left out.");
  }
  if (hidden > 0) {
    result.report.push_back(CountOf(hidden, "overlapping note was", "overlapping notes were") +
                            " shortened or left out: the highest sounding note is kept.");
  }
  if (laterTempos > 0) {
    result.report.push_back(
        CountOf(laterTempos, "later tempo change was", "later tempo changes were") +
        " not followed: the tune keeps its first tempo.");
  }
  if (counts.rounded > 0) {
    result.report.push_back(CountOf(counts.rounded, "length was", "lengths were") +
                            " rounded to the nearest length of the composer.");
  }
  if (counts.longRests > 0) {
    result.report.push_back(CountOf(counts.longRests, "long rest was", "long rests were") +
                            " written as several rests.");
  }
  FitComposerRange(tune, result.report);
  std::vector<std::string> entries = ComposerEntries(tune, result.report);
  const size_t total = entries.size() + static_cast<size_t>(counts.unwrittenRests);
  SetMelody(result, std::move(entries), total);
  if (result.melody.find_first_not_of("0123456789.- ") == std::string::npos) {
    result.report.clear();
    result.melody.clear();
    result.error = "Track " + std::to_string(chosen + 1) +
                   " begins with so long a silence that the 50 entries the composer holds would "
                   "all be rests.";
    return result;
  }
  SetTempo(result, std::lround(60'000'000.0 / microseconds));
  result.ok = true;
  return result;
}
