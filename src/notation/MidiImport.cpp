#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <queue>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

#include "notation/MelodyEntries.h"
#include "notation/Midi.h"
#include "notation/MidiFileReader.h"
#include "shared/NameText.h"
#include "shared/Translation.h"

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

// Removes the silence before the first note, unless a marker at the start of the track says it
// is meant; returns its length.
int64_t DropLeadingSilence(std::vector<Measured>& pieces, const std::vector<uint64_t>& markers) {
  if (std::find(markers.begin(), markers.end(), 0) != markers.end()) return 0;
  int64_t silence = 0;
  size_t first = 0;
  while (first < pieces.size() && pieces[first].rest) silence += pieces[first++].length;
  pieces.erase(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(first));
  return silence;
}

struct Counts {
  long rounded = 0;
  long splitRests = 0;
  int64_t unwrittenRests = 0;  // whole rests beyond what the composer could hold anyway
};

// The rests, longest first, that add up to thirtySeconds 32nds: whole rests as many as needed,
// then at most one of each shorter rest. Whole rests beyond the composer's 51st entry are only
// counted.
void AppendRests(int64_t thirtySeconds, std::vector<TuneNote>& notes, Counts& counts) {
  const int64_t wholes = thirtySeconds / 32;
  const int64_t written = std::min<int64_t>(wholes, kMaxEntries + 1);
  notes.insert(notes.end(), static_cast<size_t>(written), TuneNote{1, false, true, 0});
  counts.unwrittenRests += wholes - written;
  long parts = wholes > 0 ? 1 : 0;
  for (int duration = 2; duration <= 32; duration *= 2) {
    if ((thirtySeconds % 32) & (32 / duration)) {
      notes.push_back({duration, false, true, 0});
      ++parts;
    }
  }
  if (parts > 1 || wholes > 1) ++counts.splitRests;
}

// The composer's notes and rests of the measured pieces. A note takes the composer length
// nearest to its own. A rest is measured from where the written tune stands to where the file's
// next note begins, rounded to a 32nd, and written as the rests that add up to it exactly: so
// rounded notes never make the tune drift from its beat.
std::vector<TuneNote> Quantise(const std::vector<Measured>& pieces, const Scale& scale,
                               Counts& counts) {
  std::vector<TuneNote> notes;
  int64_t heard = 0;    // where the file stands, in scaled ticks
  int64_t written = 0;  // where the written tune stands
  const int64_t thirtySecond = 2 * scale.unit;
  for (const Measured& piece : pieces) {
    heard += piece.length;
    if (!piece.rest) {
      TuneNote note = NearestLength(piece.length, scale.unit, false);
      if (!IsExactLength(note, piece.length, scale.unit)) ++counts.rounded;
      note.pitch = piece.key - kComposerC1;
      notes.push_back(note);
      written += SixtyFourthsOf(note) * scale.unit;
      continue;
    }
    const int64_t gap = heard - written;
    const int64_t thirtySeconds = gap <= 0 ? 0 : (gap + thirtySecond / 2) / thirtySecond;
    if (thirtySeconds * thirtySecond != piece.length) ++counts.rounded;
    AppendRests(thirtySeconds, notes, counts);
    written += thirtySeconds * thirtySecond;
  }
  return notes;
}

}  // namespace

namespace {

struct TrackSummary {
  size_t index = 0;
  size_t notes = 0;
  int medianKey = 0;
  int kind = 0;  // kTune for a track named as the tune, kDrums for one named as drums
};

constexpr int kTune = 1;
constexpr int kDrums = -1;

// What a track's name says of it, in lower case: the words that name the tune's part, and those
// that name a drum part played on a channel other than 10.
int KindOfTrack(const std::string& strName) {
  static constexpr std::string_view kTuneWords[] = {"melody", "lead",  "solo", "vocal",
                                                    "voice",  "theme", "right"};
  static constexpr std::string_view kDrumWords[] = {"drum", "perc", "rhythm", "rythm"};
  std::string name = strName;
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string_view word : kDrumWords) {
    if (name.find(word) != std::string::npos) return kDrums;
  }
  for (const std::string_view word : kTuneWords) {
    if (name.find(word) != std::string::npos) return kTune;
  }
  return 0;
}

int MedianKey(const MidiTrack& track) {
  std::vector<int> keys;
  keys.reserve(track.notes.size());
  for (const MidiNote& note : track.notes) keys.push_back(note.key);
  const auto middle = keys.begin() + static_cast<std::ptrdiff_t>(keys.size() / 2);
  std::nth_element(keys.begin(), middle, keys.end());
  return *middle;
}

// A track's name in UTF-8 without the blanks around it.
std::string TrackName(const MidiTrack& track) {
  std::string name = NameBytesToUtf8(track.name);
  const size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// "Track 3 ("Lead")".
std::string TrackTitle(const MidiFile& file, size_t index) {
  const std::string name = TrackName(file.tracks[index]);
  const std::string number = std::to_string(index + 1);
  if (name.empty()) return FillIn(Translate("MidiImport", "Track %1"), {number});
  return FillIn(Translate("MidiImport", "Track %1 (\"%2\")"), {number, name});
}

// "2, 4 and 5".
std::string NumberList(const std::vector<size_t>& indexes) {
  std::string list;
  for (size_t i = 0; i + 1 < indexes.size(); ++i) {
    if (i > 0) list += ", ";
    list += std::to_string(indexes[i] + 1);
  }
  const std::string last = std::to_string(indexes.back() + 1);
  if (list.empty()) return last;
  return FillIn(Translate("MidiImport", "%1 and %2"), {list, last});
}

// The track to read: the one asked for (1-based), or the one a listener would hum: of the
// tracks with enough notes to carry a tune, one named as the tune's part (melody, lead, solo,
// ...) before others and one named as drums last, and among equals the one whose notes lie
// highest (by their median). Channel 10 never counts: its notes were left out when the file was
// read.
bool ChooseTrack(const MidiFile& file, int track, size_t& chosen, std::string& error,
                 std::vector<std::string>& report) {
  std::vector<TrackSummary> withNotes;
  long drumNotes = 0;
  for (size_t i = 0; i < file.tracks.size(); ++i) {
    drumNotes += file.tracks[i].drumNotes;
    if (!file.tracks[i].notes.empty())
      withNotes.push_back({i, file.tracks[i].notes.size(), MedianKey(file.tracks[i]),
                           KindOfTrack(file.tracks[i].name)});
  }
  if (track > 0) {
    if (static_cast<size_t>(track) > file.tracks.size()) {
      error = FillIn(
          Translate("MidiImport", "The file has no track %1 (it holds %n tracks).",
                    "The file has no track %1 (it holds %n track).", int(file.tracks.size())),
          {std::to_string(track)});
      return false;
    }
    chosen = static_cast<size_t>(track - 1);
    if (file.tracks[chosen].notes.empty()) {
      error = FillIn(file.tracks[chosen].drumNotes > 0
                         ? Translate("MidiImport", "Track %1 holds only drum notes (channel 10).")
                         : Translate("MidiImport", "Track %1 holds no notes."),
                     {std::to_string(track)});
      return false;
    }
  } else if (withNotes.empty()) {
    error = drumNotes > 0 ? Translate("MidiImport",
                                      "The file holds only drum notes (channel 10), which have no "
                                      "pitch to make a melody of.")
                          : Translate("MidiImport", "The file holds no notes.");
    return false;
  } else {
    size_t most = 0;
    for (const TrackSummary& summary : withNotes) most = std::max(most, summary.notes);
    const size_t enough = std::min<size_t>(8, most);
    const TrackSummary* best = nullptr;
    for (const TrackSummary& summary : withNotes) {
      if (summary.notes < enough) continue;
      if (best == nullptr || std::tie(summary.kind, summary.medianKey, summary.notes) >
                                 std::tie(best->kind, best->medianKey, best->notes)) {
        best = &summary;
      }
    }
    chosen = best->index;
  }
  std::vector<size_t> others;
  for (const TrackSummary& summary : withNotes) {
    if (summary.index != chosen) others.push_back(summary.index);
  }
  if (!others.empty()) {
    const bool one = others.size() == 1;
    const std::string text =
        track > 0 ? (one ? Translate("MidiImport", "%1 was read; track %2 also holds notes.")
                         : Translate("MidiImport", "%1 was read; tracks %2 also hold notes."))
        : one     ? Translate("MidiImport",
                              "%1 was read, the one most like a tune; track %2 also holds notes.")
                  : Translate("MidiImport",
                              "%1 was read, the one most like a tune; tracks %2 also hold notes.");
    report.push_back(FillIn(text, {TrackTitle(file, chosen), NumberList(others)}));
  }
  return true;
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

// Notes whose onsets lie a tick or two apart (less than half a 64th) are played as one chord:
// they begin with the first of them, so that the chord sounds as its highest note.
void JoinChordOnsets(std::vector<MidiNote>& notes, const Scale& scale) {
  std::vector<size_t> order(notes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return notes[a].start < notes[b].start; });
  uint64_t chordStart = 0;
  bool first = true;
  for (const size_t index : order) {
    MidiNote& note = notes[index];
    const uint64_t apart = note.start - chordStart;
    if (!first && (apart <= 2 || static_cast<int64_t>(apart) * scale.scale * 2 < scale.unit)) {
      note.start = chordStart;
    } else {
      chordStart = note.start;
      first = false;
    }
  }
}

// A quarter note as a fraction of ticks, numerator over a power of two.
struct Beat {
  int64_t ticks = 0;  // numerator
  int64_t parts = 1;  // denominator: 1, 2, 4 or 8
  double Ticks() const { return static_cast<double>(ticks) / static_cast<double>(parts); }
};

// The share of onsets that lie on the 32nd grid of a quarter of the given length.
double OnGridShare(const std::vector<uint64_t>& onsets, double quarter) {
  const double step = quarter / 8;
  long on = 0;
  for (const uint64_t onset : onsets) {
    const double steps = static_cast<double>(onset - onsets.front()) / step;
    if (std::abs(steps - std::round(steps)) <= 0.2) ++on;
  }
  return static_cast<double>(on) / static_cast<double>(onsets.size());
}

// Whether every heard note begins and ends, counted from the first onset, on a whole number of
// 64ths of the file's quarter, within a tick or two of rounding (at most a quarter of a 64th).
// The composer's lengths are all whole 64ths (a dotted 32nd is three) and any number of 64ths
// from two up is a sum of them, so such a file already holds the composer's lengths at its own
// beat, as every file the writer makes does: whatever its spacing, its beat is the file's.
bool KeepsTheComposersGrid(const std::vector<MidiNote>& notes, int ticksPerQuarter) {
  if (notes.empty()) return true;
  const double sixtyFourth = ticksPerQuarter / 16.0;
  const double tolerance = std::min(2.0, sixtyFourth / 4);
  uint64_t first = notes.front().start;
  for (const MidiNote& note : notes) first = std::min(first, note.start);
  const auto onGrid = [&](uint64_t tick) {
    const double ticks = static_cast<double>(tick - first);
    return std::abs(ticks - std::round(ticks / sixtyFourth) * sixtyFourth) <= tolerance;
  };
  return std::all_of(notes.begin(), notes.end(), [&](const MidiNote& note) {
    return note.end <= note.start || (onGrid(note.start) && onGrid(note.end));
  });
}

// When the notes do not keep to the file's beat, the beat their spacing shows: the most common
// distance between onsets, halved or doubled to lie nearest the file's quarter. Returns the
// file's own quarter when it fits, or when the spacing shows no better one.
Beat BeatOfTheNotes(const std::vector<MidiNote>& notes, int ticksPerQuarter) {
  constexpr double kOnGrid = 0.9;
  constexpr size_t kFewest = 8;  // onsets needed to judge
  constexpr size_t kMost = 400;  // onsets looked at
  const Beat file{ticksPerQuarter, 1};
  if (KeepsTheComposersGrid(notes, ticksPerQuarter)) return file;
  std::vector<uint64_t> onsets;
  for (const MidiNote& note : notes) onsets.push_back(note.start);
  std::sort(onsets.begin(), onsets.end());
  onsets.erase(std::unique(onsets.begin(), onsets.end()), onsets.end());
  if (onsets.size() > kMost) onsets.resize(kMost);
  if (onsets.size() < kFewest) return file;
  const double fileShare = OnGridShare(onsets, file.Ticks());
  if (fileShare >= kOnGrid) return file;

  std::map<uint64_t, long> spacings;
  for (size_t i = 1; i < onsets.size(); ++i) ++spacings[onsets[i] - onsets[i - 1]];
  const auto common =
      std::max_element(spacings.begin(), spacings.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  Beat best{static_cast<int64_t>(common->first) * 8, 8};
  for (int64_t times = 8; times >= 1; times /= 2) {  // from 8 spacings to an eighth of one
    const Beat beat{static_cast<int64_t>(common->first) * times, 1};
    for (const Beat candidate : {beat, Beat{static_cast<int64_t>(common->first), times}}) {
      if (std::abs(std::log(candidate.Ticks() / ticksPerQuarter)) <
          std::abs(std::log(best.Ticks() / ticksPerQuarter))) {
        best = candidate;
      }
    }
  }
  // A beat more than half as long again, or shorter by a third, is another reading of the tune
  // rather than the file's beat played a little off.
  constexpr double kFurthest = 1.5;
  const double ratio = best.Ticks() / ticksPerQuarter;
  if (ratio > kFurthest || ratio < 1 / kFurthest) return file;
  const double share = OnGridShare(onsets, best.Ticks());
  return share >= kOnGrid && share > fileShare ? best : file;
}

// "1 beat", "2.5 beats".
std::string BeatsText(double beats) {
  const double tenths = std::round(beats * 10) / 10;
  std::string text = std::to_string(tenths);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  if (tenths != std::round(tenths)) return FillIn(Translate("MidiImport", "%1 beats"), {text});
  return Translate("MidiImport", "%n beats", "%n beat", int(tenths));
}

// One line for the tracks that ended without their end-of-track event.
void ReportUnendedTracks(const MidiFile& file, std::vector<std::string>& report) {
  std::vector<size_t> unended;
  for (size_t i = 0; i < file.tracks.size(); ++i) {
    if (file.tracks[i].endMissing) unended.push_back(i);
  }
  if (unended.empty()) return;
  report.push_back(FillIn(
      unended.size() == 1
          ? Translate("MidiImport", "Track %1 has no end-of-track event: read to the last event.")
          : Translate("MidiImport",
                      "Tracks %1 have no end-of-track event: read to the last event."),
      {NumberList(unended)}));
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
  if (!ChooseTrack(file, track, chosen, result.error, result.report)) return result;
  MidiTrack notes = file.tracks[chosen];
  result.name = TrackName(notes.name.empty() ? file.tracks.front() : notes);

  long laterTempos = 0;
  const uint32_t microseconds = FirstTempo(file, laterTempos);
  double bpm = 60'000'000.0 / microseconds;
  Scale scale = ScaleOf(file, microseconds);
  JoinChordOnsets(notes.notes, scale);
  if (file.ticksPerQuarter > 0) {
    const Beat beat = BeatOfTheNotes(notes.notes, file.ticksPerQuarter);
    if (beat.ticks != file.ticksPerQuarter || beat.parts != 1) {
      scale = {16 * beat.parts, beat.ticks};
      bpm *= file.ticksPerQuarter / beat.Ticks();
      result.report.push_back(FillIn(
          Translate("MidiImport",
                    "The notes do not keep to the file's beat of %1 ticks: their spacing "
                    "shows a beat of %2 ticks, which sets the tempo."),
          {std::to_string(file.ticksPerQuarter), std::to_string(std::lround(beat.Ticks()))}));
    }
  }
  long hidden = 0;
  const std::vector<Piece> pieces =
      SplitRestsAtMarkers(Skyline(notes, scale, hidden), notes.markers);
  std::vector<Measured> measured = JoinShortPieces(pieces, scale);
  const int64_t silence = DropLeadingSilence(measured, notes.markers);
  Counts counts;
  std::vector<TuneNote> tune = Quantise(measured, scale, counts);
  if (tune.empty()) {
    result.report.clear();
    result.error = FillIn(Translate("MidiImport", "Track %1 holds no note long enough to hear."),
                          {std::to_string(chosen + 1)});
    return result;
  }

  ReportUnendedTracks(file, result.report);
  if (notes.drumNotes > 0) {
    result.report.push_back(Translate("MidiImport", "%n drum notes (channel 10) left out.",
                                      "%n drum note (channel 10) left out.", int(notes.drumNotes)));
  }
  if (hidden > 0) {
    result.report.push_back(Translate(
        "MidiImport",
        "%n overlapping notes were shortened or left out: the highest sounding note is kept.",
        "%n overlapping note was shortened or left out: the highest sounding note is kept.",
        int(hidden)));
  }
  if (laterTempos > 0) {
    result.report.push_back(Translate(
        "MidiImport", "%n later tempo changes were not followed: the tune keeps its first tempo.",
        "%n later tempo change was not followed: the tune keeps its first tempo.",
        int(laterTempos)));
  }
  if (silence > 0) {
    result.report.push_back(
        FillIn(Translate("MidiImport", "The silence of %1 before the first note was left out."),
               {BeatsText(static_cast<double>(silence) / static_cast<double>(16 * scale.unit))}));
  }
  if (counts.rounded > 0) {
    result.report.push_back(Translate(
        "MidiImport", "%n lengths were rounded to the nearest length of the composer.",
        "%n length was rounded to the nearest length of the composer.", int(counts.rounded)));
  }
  if (counts.splitRests > 0) {
    result.report.push_back(Translate(
        "MidiImport", "%n silences were written as several rests that add up to it.",
        "%n silence was written as several rests that add up to it.", int(counts.splitRests)));
  }
  const size_t total = KeepFirstEntries(tune) + static_cast<size_t>(counts.unwrittenRests);
  FitComposerRange(tune, result.report);
  SetMelody(result, ComposerEntries(tune, result.report), total);
  SetTempo(result, std::lround(bpm));
  // A tune whose notes all fell away (read past its end, say) leaves only rests: no melody.
  if (result.melody.find_first_of("abcdefg") == std::string::npos) {
    result.melody.clear();
    result.error = Translate("MidiImport", "The file holds no notes.");
    return result;
  }
  result.ok = true;
  return result;
}
