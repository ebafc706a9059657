#include <algorithm>
#include <cmath>

#include "notation/Midi.h"

namespace {

constexpr int kTicksPerQuarter = 96;  // every composer length is a whole number of ticks
constexpr int kTicksPerWhole = 4 * kTicksPerQuarter;
constexpr int kComposerC1 = 72;
constexpr char kVelocity = 100;

void AppendBigEndian(std::string& bytes, uint32_t value, int count) {
  for (int shift = 8 * (count - 1); shift >= 0; shift -= 8) {
    bytes += static_cast<char>((value >> shift) & 0xFF);
  }
}

void AppendVariableLength(std::string& bytes, uint32_t value) {
  std::string groups(1, static_cast<char>(value & 0x7F));
  while ((value >>= 7) != 0)
    groups.insert(groups.begin(), static_cast<char>(0x80 | (value & 0x7F)));
  bytes += groups;
}

void AppendMeta(std::string& track, uint32_t delta, char type, std::string_view data) {
  AppendVariableLength(track, delta);
  track += '\xFF';
  track += type;
  AppendVariableLength(track, static_cast<uint32_t>(data.size()));
  track += data;
}

void AppendChunk(std::string& bytes, std::string_view type, std::string_view data) {
  bytes += type;
  AppendBigEndian(bytes, static_cast<uint32_t>(data.size()), 4);
  bytes += data;
}

}  // namespace

std::string ExportMidi(std::string_view name, int tempo, const std::vector<std::string>& entries) {
  std::string track;
  if (!name.empty()) AppendMeta(track, 0, 0x03, name);
  std::string microseconds;
  // The tempo field has three bytes: a beat lasts at most 16,777,215 microseconds.
  AppendBigEndian(
      microseconds,
      static_cast<uint32_t>(std::lround(60'000'000.0 / std::max(tempo, kSlowestMidiTempo))), 3);
  AppendMeta(track, 0, 0x51, microseconds);

  uint32_t gap = 0;
  // A marker at the start keeps a rest the melody begins with: silence before the first note is
  // otherwise left out when a file is read.
  if (!entries.empty() && NoteOfEntry(entries.front()).rest) AppendMeta(track, 0, 0x06, "rest");
  bool afterRest = false;
  for (const std::string& entry : entries) {
    const TuneNote note = NoteOfEntry(entry);
    const auto ticks =
        static_cast<uint32_t>(kTicksPerWhole / note.duration * (note.dotted ? 3 : 2) / 2);
    if (note.rest) {
      if (afterRest) {  // the marker keeps the two rests apart
        AppendMeta(track, gap, 0x06, "rest");
        gap = 0;
      }
      gap += ticks;
      afterRest = true;
      continue;
    }
    const char key = static_cast<char>(kComposerC1 + note.pitch);
    AppendVariableLength(track, gap);
    track += {'\x90', key, kVelocity};
    AppendVariableLength(track, ticks);
    track += {'\x80', key, 64};
    gap = 0;
    afterRest = false;
  }
  AppendMeta(track, gap, 0x2F, "");

  std::string bytes;
  std::string header;
  AppendBigEndian(header, 0, 2);  // format 0
  AppendBigEndian(header, 1, 2);  // one track
  AppendBigEndian(header, kTicksPerQuarter, 2);
  AppendChunk(bytes, "MThd", header);
  AppendChunk(bytes, "MTrk", track);
  return bytes;
}
