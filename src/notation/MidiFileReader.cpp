/*
 * Parses the bytes of a Standard MIDI File into a MidiFile. ReadMidiFile reads the header through
 * ReadHeader, then walks the chunks: it skips any that are not "MTrk" and gives each track chunk
 * its own ByteReader bounded to that chunk. ReadTrack adds up delta times into absolute ticks and
 * dispatches each event. Channel events go through ReadChannelEvent into NotePairing, and meta
 * events go to ReadMetaEvent, which fills in the track name, the markers and the file's tempo
 * list. Every step returns an optional ReadError; the first one stops reading, and Located turns
 * it into the result's message while ok stays false.
 */
#include "notation/MidiFileReader.h"

#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "shared/Translation.h"

namespace {

// ReadTrack checks the running sum after each delta, and a delta is at most 28 bits, so the
// uint64_t tick cannot wrap before this limit trips.
constexpr uint64_t kLongestTrack = 0xFFFFFFFFull;  // ticks; longer only comes from broken files
constexpr int kDrumChannel = 9;                    // channel 10 as musicians count

// offset is absolute within the whole file, because every track reader shares the full byte view
// and only starts at a later position.
struct ReadError {
  size_t offset;
  std::string reason;
};

// Reads big-endian numbers and variable-length quantities inside [pos, end) of the file.
class ByteReader {
 public:
  // begin and end are absolute positions in bytes, and Offset reports absolute positions too; end
  // must not exceed bytes.size().
  ByteReader(std::string_view bytes, size_t begin, size_t end)
      : bytes_(bytes), pos_(begin), end_(end) {}

  size_t Offset() const { return pos_; }
  // Take and BigEndian do not check bounds, so callers check Left (or a fixed minimum length)
  // before using them.
  size_t Left() const { return end_ - pos_; }
  bool AtEnd() const { return pos_ >= end_; }

  // The only read that checks the end itself; it gives nullopt there without moving.
  std::optional<uint8_t> Byte() {
    if (pos_ >= end_) return std::nullopt;
    return static_cast<uint8_t>(bytes_[pos_++]);
  }
  uint32_t BigEndian(int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<uint8_t>(bytes_[pos_++]);
    return value;
  }
  std::string_view Take(size_t count) {
    const std::string_view taken = bytes_.substr(pos_, count);
    pos_ += count;
    return taken;
  }
  // A variable-length quantity: at most four bytes of seven bits each.
  std::optional<ReadError> VariableLength(uint32_t& value) {
    const size_t start = pos_;
    value = 0;
    for (int i = 0; i < 4; ++i) {
      const std::optional<uint8_t> byte = Byte();
      if (!byte)
        return ReadError{start,
                         Translate("MidiFileReader", "a number runs past the end of the track")};
      // Seven bits per byte, most significant first: 0x81 0x00 gives (1 << 7) | 0 = 128. Four
      // bytes at most give 28 bits, up to 0x0FFFFFFF.
      value = (value << 7) | (*byte & 0x7Fu);
      if ((*byte & 0x80) == 0) return std::nullopt;
    }
    // Reached only when the fourth byte still has its continuation bit set.
    return ReadError{
        start, Translate("MidiFileReader", "a variable-length number is longer than four bytes")};
  }

 private:
  std::string_view bytes_;
  size_t pos_;
  size_t end_;
};

// Pairs note-on and note-off events per channel and key, first on first off.
class NotePairing {
 public:
  // Holds a reference to the track, so the track must stay in place while this object is used.
  explicit NotePairing(MidiTrack& track) : track_(track) {}

  void On(int channel, int key, uint64_t tick) {
    // Drum notes are only counted; their note-offs then find no entry in open_ and are ignored as
    // stray.
    if (channel == kDrumChannel) {
      ++track_.drumNotes;
      return;
    }
    // Stores an index rather than a pointer, since the push_back below may reallocate notes.
    open_[{channel, key}].push_back(track_.notes.size());
    // The end equals the start until the matching note-off or EndAll sets it.
    track_.notes.push_back({tick, tick, key});
  }
  void Off(int channel, int key, uint64_t tick) {
    auto found = open_.find({channel, key});
    if (found == open_.end() || found->second.empty()) return;  // a stray note-off
    // First on, first off: note-ons for key 60 at ticks 0 and 10, then note-offs at 20 and 30,
    // give notes 0–20 and 10–30.
    track_.notes[found->second.front()].end = tick;
    found->second.pop_front();
  }
  // Notes still sounding end with the track.
  void EndAll(uint64_t tick) {
    // Called once after the track's last event, so notes that never got a note-off last to the
    // track's end tick.
    for (auto& [unused, indexes] : open_) {
      for (size_t index : indexes) track_.notes[index].end = tick;
    }
    open_.clear();
  }

 private:
  MidiTrack& track_;
  std::map<std::pair<int, int>, std::deque<size_t>> open_;
};

// Kinds 0xC (program change) and 0xD (channel pressure) carry one data byte; the other channel
// kinds 0x8–0xE carry two. For example, status 0xC3 gives kind 12 and so 1.
int DataBytesOf(uint8_t status) {
  const int kind = status >> 4;
  return kind == 0xC || kind == 0xD ? 1 : 2;
}

// The caller has already read `first` and checked that it is below 0x80.
std::optional<ReadError> ReadChannelEvent(ByteReader& reader, uint8_t status, uint8_t first,
                                          uint64_t tick, NotePairing& pairing) {
  uint8_t second = 0;
  if (DataBytesOf(status) == 2) {
    const size_t offset = reader.Offset();
    const std::optional<uint8_t> byte = reader.Byte();
    if (!byte)
      return ReadError{offset,
                       Translate("MidiFileReader", "an event runs past the end of the track")};
    if (*byte & 0x80)
      return ReadError{offset, Translate("MidiFileReader", "a data byte is 128 or more")};
    second = *byte;
  }
  const int kind = status >> 4;
  const int channel = status & 0x0F;
  // A note-on with velocity 0 counts as a note-off. Every other channel kind is read and then
  // dropped.
  if (kind == 0x9 && second > 0) pairing.On(channel, first, tick);
  if (kind == 0x8 || (kind == 0x9 && second == 0)) pairing.Off(channel, first, tick);
  return std::nullopt;
}

// Reads a meta event after its type byte; sets ended at the end-of-track event.
std::optional<ReadError> ReadMetaEvent(ByteReader& reader, uint64_t tick, size_t trackIndex,
                                       MidiFile& file, bool& ended) {
  // This offset points at the type byte, one past the 0xFF, and is used in every error this event
  // reports.
  const size_t typeOffset = reader.Offset();
  const std::optional<uint8_t> type = reader.Byte();
  if (!type)
    return ReadError{typeOffset,
                     Translate("MidiFileReader", "an event runs past the end of the track")};
  uint32_t length = 0;
  if (auto error = reader.VariableLength(length)) return error;
  if (length > reader.Left()) {
    return ReadError{typeOffset,
                     FillIn(Translate("MidiFileReader",
                                      "a meta event claims %1 bytes but only %2 are left "
                                      "in the track"),
                            {std::to_string(length), std::to_string(reader.Left())})};
  }
  const std::string_view data = reader.Take(length);
  MidiTrack& track = file.tracks[trackIndex];
  switch (*type) {
    case 0x03:
      // Only the first track name event is kept; later ones are ignored.
      if (track.name.empty()) track.name = std::string(data);
      break;
    case 0x06:
      track.markers.push_back(tick);
      break;
    case 0x2F:
      ended = true;
      break;
    case 0x51: {
      if (length != 3)
        return ReadError{typeOffset,
                         Translate("MidiFileReader", "a tempo event must hold 3 bytes")};
      uint32_t value = 0;
      // Three big-endian bytes: 07 A1 20 gives 500000 microseconds per quarter.
      for (char c : data) value = (value << 8) | static_cast<uint8_t>(c);
      if (value == 0)
        return ReadError{typeOffset,
                         Translate("MidiFileReader", "a tempo of 0 microseconds per beat")};
      // Tempos from every track go into one list in the order they were read, each tagged with its
      // track.
      file.tempos.push_back({tick, trackIndex, value});
      break;
    }
    default:
      break;
  }
  return std::nullopt;
}

// Fills file.tracks[trackIndex], which the caller has already added. No tracks are added during
// this call, so the references taken here stay valid.
std::optional<ReadError> ReadTrack(ByteReader& reader, size_t trackIndex, MidiFile& file) {
  MidiTrack& track = file.tracks[trackIndex];
  NotePairing pairing(track);
  uint64_t tick = 0;
  // 0 means no status has been seen yet, or that a system event has cancelled it.
  uint8_t runningStatus = 0;
  bool ended = false;
  while (!ended) {
    if (reader.AtEnd()) {  // players read such a track to its last event; so does this reader
      track.endMissing = true;
      break;
    }
    uint32_t delta = 0;
    if (auto error = reader.VariableLength(delta)) return error;
    tick += delta;
    if (tick > kLongestTrack) {
      return ReadError{reader.Offset(), FillIn(Translate("MidiFileReader",
                                                         "the delta times add up to more than %1 "
                                                         "ticks"),
                                               {std::to_string(kLongestTrack)})};
    }
    const size_t offset = reader.Offset();
    const std::optional<uint8_t> byte = reader.Byte();
    if (!byte)
      return ReadError{offset,
                       Translate("MidiFileReader", "an event is missing after its delta time")};
    // Running status: after 90 3C 40, the bytes 3E 40 are a note-on for key 0x3E on the same
    // channel.
    if (*byte < 0x80) {  // running status: the byte is the first data byte
      if (runningStatus == 0)
        return ReadError{offset,
                         Translate("MidiFileReader", "a data byte stands where an event begins")};
      if (auto error = ReadChannelEvent(reader, runningStatus, *byte, tick, pairing)) return error;
      continue;
    }
    if (*byte < 0xF0) {
      runningStatus = *byte;
      const size_t dataOffset = reader.Offset();
      const std::optional<uint8_t> first = reader.Byte();
      if (!first)
        return ReadError{dataOffset,
                         Translate("MidiFileReader", "an event runs past the end of the track")};
      if (*first & 0x80)
        return ReadError{dataOffset, Translate("MidiFileReader", "a data byte is 128 or more")};
      if (auto error = ReadChannelEvent(reader, runningStatus, *first, tick, pairing)) return error;
      continue;
    }
    // This covers 0xF0–0xFF, which are neither data bytes nor channel statuses.
    runningStatus = 0;  // system exclusive and meta events cancel running status
    if (*byte == 0xFF) {
      if (auto error = ReadMetaEvent(reader, tick, trackIndex, file, ended)) return error;
    } else if (*byte == 0xF0 || *byte == 0xF7) {
      uint32_t length = 0;
      if (auto error = reader.VariableLength(length)) return error;
      if (length > reader.Left()) {
        return ReadError{
            offset,
            Translate("MidiFileReader", "a system exclusive event runs past the end of the track")};
      }
      reader.Take(length);
    } else {
      return ReadError{
          offset, FillIn(Translate("MidiFileReader", "status byte %1 is not allowed in a file"),
                         {std::to_string(*byte)})};
    }
  }
  // This is the tick of the end-of-track event, or of the last event when the chunk ran out first.
  track.end = tick;
  pairing.EndAll(tick);
  return std::nullopt;
}

std::optional<ReadError> ReadHeader(ByteReader& reader, MidiFile& file, uint32_t& trackCount) {
  // Fourteen bytes ("MThd", the length and three 16-bit fields) allow the unchecked BigEndian
  // reads that follow.
  if (reader.Left() < 14 || reader.Take(4) != "MThd") {
    return ReadError{
        0, Translate("MidiFileReader", "the file does not begin with a MIDI header (\"MThd\")")};
  }
  const uint32_t length = reader.BigEndian(4);
  // Any header bytes beyond the first six must fit in what is left; for length 6 with 6 bytes
  // left, the check is 0 > 0, which passes.
  if (length < 6 || length - 6 > reader.Left() - 6) {
    return ReadError{4, FillIn(Translate("MidiFileReader", "the header length %1 is wrong"),
                               {std::to_string(length)})};
  }
  file.format = static_cast<int>(reader.BigEndian(2));
  trackCount = reader.BigEndian(2);
  const uint32_t division = reader.BigEndian(2);
  // Extra header bytes are skipped. The fixed offsets in the errors below are the positions of the
  // format, track count and division fields.
  reader.Take(length - 6);
  if (file.format > 1) {
    return ReadError{
        8, FillIn(Translate("MidiFileReader", "format %1 is not read (only formats 0 and 1)"),
                  {std::to_string(file.format)})};
  }
  if (trackCount == 0)
    return ReadError{10, Translate("MidiFileReader", "the header announces no track")};
  if (division & 0x8000) {
    // The high byte holds the negative frame rate in two's complement: division 0xE728 gives 256 −
    // 231 = 25 frames and 40 ticks per frame, so ticksPerSecond is 1000.
    const int frames = 256 - static_cast<int>(division >> 8);
    const int ticksPerFrame = static_cast<int>(division & 0xFF);
    if ((frames != 24 && frames != 25 && frames != 29 && frames != 30) || ticksPerFrame == 0) {
      return ReadError{
          12, Translate("MidiFileReader", "the time division is not a valid SMPTE format")};
    }
    file.ticksPerSecond = frames * ticksPerFrame;  // 29 stands for 29.97 frames per second
  } else if (division == 0) {
    return ReadError{12,
                     Translate("MidiFileReader", "the time division is 0 ticks per quarter note")};
  } else {
    file.ticksPerQuarter = static_cast<int>(division);
  }
  return std::nullopt;
}

std::string Located(const ReadError& error) {
  return FillIn(Translate("MidiFileReader", "Not a valid MIDI file: at byte %1, %2."),
                {std::to_string(error.offset), error.reason});
}

}  // namespace

// On error, result.file keeps whatever was read before the failure.
MidiRead ReadMidiFile(std::string_view bytes) {
  MidiRead result;
  ByteReader reader(bytes, 0, bytes.size());
  uint32_t trackCount = 0;
  if (auto error = ReadHeader(reader, result.file, trackCount)) {
    result.error = Located(*error);
    return result;
  }
  // Counts only MTrk chunks. Bytes after the announced number of tracks are never looked at.
  while (result.file.tracks.size() < trackCount) {
    const size_t offset = reader.Offset();
    // Each chunk header is four type bytes plus a four-byte length.
    if (reader.Left() < 8) {
      result.error = Located({offset, FillIn(Translate("MidiFileReader",
                                                       "the header announces %n tracks but the "
                                                       "file ends after %1",
                                                       "the header announces %n track but the "
                                                       "file ends after %1",
                                                       int(trackCount)),
                                             {std::to_string(result.file.tracks.size())})});
      return result;
    }
    const std::string_view type = reader.Take(4);
    const uint32_t length = reader.BigEndian(4);
    if (length > reader.Left()) {
      result.error = Located(
          {offset,
           FillIn(Translate("MidiFileReader", "the chunk claims %1 bytes but only %2 follow"),
                  {std::to_string(length), std::to_string(reader.Left())})});
      return result;
    }
    if (type != "MTrk") {  // chunks of other kinds are skipped, as the format allows
      reader.Take(length);
      continue;
    }
    // A separate reader keeps a track from reading past its chunk. The outer reader jumps past the
    // chunk whatever the track reader consumed.
    ByteReader track(bytes, reader.Offset(), reader.Offset() + length);
    reader.Take(length);
    // The track is added before ReadTrack runs, since ReadTrack fills it by index.
    result.file.tracks.emplace_back();
    if (auto error = ReadTrack(track, result.file.tracks.size() - 1, result.file)) {
      result.error = Located(*error);
      return result;
    }
  }
  result.ok = true;
  return result;
}
