/*
 * Parses a Smart Messaging ringing tone with a bit reader. OttReader::Read goes through the
 * command part, the title and the patterns, in that order. The order matters: a Unicode command in
 * the command part widens every title character to 16 bits. Each pattern's instructions update a
 * shared PlayState and collect notes. Stored patterns can be replayed by id, and every played
 * pattern's notes are appended to one list, capped at 1000, while total counts all of them.
 * ImportOtt turns the PlayState counters into report lines, then passes the notes through
 * FitComposerRange, ComposerEntries and SetMelody, and sets the first tempo.
 */
#include <array>
#include <optional>

#include "notation/Ott.h"
#include "shared/NameText.h"
#include "shared/Translation.h"

namespace {

// Notes past this cap still add to total, so SetMelody learns how many there were.
constexpr size_t kMostNotesRead = 1000;  // far beyond the 50 kept; the rest is only counted

// byte is the index of the byte where the failing item began.
struct ReadError {
  size_t byte;
  std::string reason;
};

// Reads values of a few bits each, most significant bit first.
class BitReader {
 public:
  explicit BitReader(std::string_view bytes) : bytes_(bytes) {}

  // Index of the byte holding the next unread bit.
  size_t Byte() const { return position_ / 8; }
  // nullopt when the bits run out.
  std::optional<unsigned> Get(int bits) {
    // Fails without moving, so a short read leaves the position unchanged.
    if (position_ + static_cast<size_t>(bits) > 8 * bytes_.size()) return std::nullopt;
    unsigned value = 0;
    for (int i = 0; i < bits; ++i, ++position_) {
      const auto byte = static_cast<unsigned char>(bytes_[position_ / 8]);
      // Takes bits from the high end of each byte; e.g. at position 5, Get(3) returns bits 5, 6
      // and 7 of byte 0.
      value = (value << 1) | ((byte >> (7 - position_ % 8)) & 1u);
    }
    return value;
  }
  // Rounds up to a byte boundary: bit 9 goes to 16, while bit 16 stays put.
  void SkipFill() { position_ = (position_ + 7) / 8 * 8; }

 private:
  std::string_view bytes_;
  size_t position_ = 0;  // in bits
};

// What the instructions of the patterns set as the tune goes on.
struct PlayState {
  int scale = 1;  // a at 880 Hz until a scale instruction says otherwise
  std::optional<int> firstTempo;
  // Counts only tempo instructions that differ from the previous one, so restating a tempo is not
  // counted.
  long tempoChanges = 0;
  long styledPatterns = 0;  // continuous or staccato style seen
  long roundedLengths = 0;  // double-dotted and two-thirds lengths
  long loopedPatterns = 0;  // patterns with a loop value
};

struct Pattern {
  std::vector<TuneNote> notes;
  // Set once a pattern with a nonzero instruction count has been read for this id; a count of 0
  // may only replay a defined pattern.
  bool defined = false;
};

class OttReader {
 public:
  explicit OttReader(std::string_view bytes) : bits_(bytes) {}

  std::optional<ReadError> Read(TuneImport& tune, std::vector<TuneNote>& notes, size_t& total,
                                PlayState& state) {
    if (auto error = ReadCommands()) return error;
    if (auto error = ReadTitle(tune)) return error;
    const std::optional<unsigned> patterns = Bits(8);
    // The pattern count must be present and nonzero; each pattern is then read fully before the
    // next.
    if (!patterns) return Early();
    if (*patterns == 0)
      return ReadError{bits_.Byte(), Translate("OttImport", "the song has no pattern")};
    for (unsigned i = 0; i < *patterns; ++i) {
      if (auto error = ReadPattern(notes, total, state)) return error;
    }
    return std::nullopt;
  }

 private:
  std::optional<unsigned> Bits(int count) { return bits_.Get(count); }
  ReadError Early() const {
    return {bits_.Byte(), Translate("OttImport", "the ringing tone ends too early")};
  }

  // The command part: its command count, then commands up to the sound command.
  std::optional<ReadError> ReadCommands() {
    const std::optional<unsigned> count = Bits(8);
    if (!count) return Early();
    bool programming = false;
    for (unsigned i = 0; i < *count; ++i) {
      const size_t byte = bits_.Byte();
      const std::optional<unsigned> command = Bits(7);
      if (!command) return Early();
      if (*command == 0b0100101) {
        programming = true;
      } else if (*command == 0b0100010) {
        unicode_ = true;
      } else if (*command == 0b0011101 && programming) {
        // No byte skip here: the song type follows the sound command in the same byte.
        return std::nullopt;
      } else {
        return ReadError{
            byte, programming ? Translate("OttImport", "the command part holds no sound command")
                              : Translate("OttImport",
                                          "the command part does not announce a "
                                          "ringing tone")};
      }
      // Every other command ends on a byte boundary.
      bits_.SkipFill();
    }
    return ReadError{bits_.Byte(),
                     Translate("OttImport", "the command part holds no sound command")};
  }

  std::optional<ReadError> ReadTitle(TuneImport& tune) {
    const size_t byte = bits_.Byte();
    const std::optional<unsigned> songType = Bits(3);
    if (!songType) return Early();
    // The name is left unset for this type.
    if (*songType == 0b010) return std::nullopt;  // a temporary song has no title
    if (*songType != 0b001) {
      return ReadError{byte,
                       FillIn(Translate("OttImport", "song type %1 is not a plain ringing tone"),
                              {std::to_string(*songType)})};
    }
    const std::optional<unsigned> length = Bits(4);
    if (!length) return Early();
    std::string title;
    for (unsigned i = 0; i < *length; ++i) {
      // Each character is passed as a code to AppendUtf8, 16 bits wide after a Unicode command and
      // 8 bits otherwise.
      const std::optional<unsigned> character = Bits(unicode_ ? 16 : 8);
      if (!character) return Early();
      AppendUtf8(title, *character);
    }
    tune.name = title;
    return std::nullopt;
  }

  std::optional<ReadError> ReadPattern(std::vector<TuneNote>& notes, size_t& total,
                                       PlayState& state) {
    const size_t byte = bits_.Byte();
    const std::optional<unsigned> header = Bits(3);
    const std::optional<unsigned> id = Bits(2);
    const std::optional<unsigned> loop = Bits(4);
    const std::optional<unsigned> count = Bits(8);
    // All four fields are read before any is checked; a shortfall in any one of them is reported
    // as an early end.
    if (!header || !id || !loop || !count) return Early();
    if (*header != 0)
      return ReadError{byte, Translate("OttImport", "a pattern header is expected here")};
    // The 2-bit id indexes the four stored patterns directly.
    Pattern& pattern = patterns_[*id];
    if (*count == 0) {  // plays a pattern defined before
      if (!pattern.defined) {
        return ReadError{byte,
                         Translate("OttImport", "the pattern repeated here was never defined")};
      }
    } else {
      // A nonzero count redefines the id, replacing any notes stored under it before.
      pattern.notes.clear();
      pattern.defined = true;
      for (unsigned i = 0; i < *count; ++i) {
        if (auto error = ReadInstruction(pattern.notes, state)) return error;
      }
    }
    // The loop value says how often a handset repeats the pattern while it rings; the melody
    // holds it once (upload tools write a loop value into every tone they make).
    if (*loop != 0) ++state.loopedPatterns;
    // Both defined and replayed patterns add their notes, so a replayed pattern is counted again.
    total += pattern.notes.size();
    for (const TuneNote& note : pattern.notes) {
      if (notes.size() < kMostNotesRead) notes.push_back(note);
    }
    return std::nullopt;
  }

  std::optional<ReadError> ReadInstruction(std::vector<TuneNote>& notes, PlayState& state) {
    const size_t byte = bits_.Byte();
    const std::optional<unsigned> kind = Bits(3);
    if (!kind) return Early();
    switch (*kind) {
      case 0b001:
        return ReadNote(byte, notes, state);
      case 0b010: {
        const std::optional<unsigned> scale = Bits(2);
        if (!scale) return Early();
        state.scale = static_cast<int>(*scale);
        return std::nullopt;
      }
      case 0b011: {
        const std::optional<unsigned> style = Bits(2);
        if (!style) return Early();
        if (*style != 0) ++state.styledPatterns;
        return std::nullopt;
      }
      case 0b100: {
        const std::optional<unsigned> code = Bits(5);
        if (!code) return Early();
        // The 5-bit code always lies within the 32-entry table.
        const int bpm = kOttTempos[*code];
        if (!state.firstTempo) {
          state.firstTempo = bpm;
        } else if (bpm != lastTempo_) {
          ++state.tempoChanges;
        }
        lastTempo_ = bpm;
        return std::nullopt;
      }
      case 0b101:
        // The 4 volume bits are still consumed, so the instructions that follow stay aligned.
        return Bits(4) ? std::nullopt : std::optional<ReadError>(Early());  // volume: not kept
      default:
        return ReadError{byte, FillIn(Translate("OttImport", "instruction %1 is not known"),
                                      {std::to_string(*kind)})};
    }
  }

  std::optional<ReadError> ReadNote(size_t byte, std::vector<TuneNote>& notes, PlayState& state) {
    const std::optional<unsigned> tone = Bits(4);
    const std::optional<unsigned> duration = Bits(3);
    const std::optional<unsigned> specifier = Bits(2);
    if (!tone || !duration || !specifier) return Early();
    // Tones 13 to 15 and durations 6 and 7 are rejected; the lower values map straight to pitch
    // and length.
    if (*tone > 12)
      return ReadError{byte, FillIn(Translate("OttImport", "note value %1 is not known"),
                                    {std::to_string(*tone)})};
    if (*duration > 5) {
      return ReadError{byte, FillIn(Translate("OttImport", "note duration %1 is not known"),
                                    {std::to_string(*duration)})};
    }
    // Lengths in 384ths of a whole note: every specifier gives a whole number.
    const int base = 384 >> *duration;
    // Factors in twelfths; e.g. an eighth (code 3) is 48, so dotted gives 72, x1.75 gives 84 and
    // 2/3 gives 32.
    static constexpr std::array<int, 4> kTwelfths = {12, 18, 21, 8};  // plain, dotted, x1.75, 2/3
    const int length = base * kTwelfths[*specifier] / 12;
    // Specifiers 2 and 3 produce lengths that are counted as rounded.
    TuneNote note = NearestLength(length, 6, false);
    if (*specifier >= 2) ++state.roundedLengths;
    note.rest = *tone == 0;
    // Tone 1 is c; e.g. scale 2 with tone 10 gives pitch 12 + 9 = 21, matching the export's pitch
    // % 12 + 1.
    note.pitch = note.rest ? 0 : (state.scale - 1) * 12 + static_cast<int>(*tone) - 1;
    notes.push_back(note);
    return std::nullopt;
  }

  BitReader bits_;
  bool unicode_ = false;
  int lastTempo_ = 0;
  // Patterns persist across the whole read, so a later pattern can replay an earlier one.
  std::array<Pattern, 4> patterns_;
};

std::string Located(const ReadError& error) {
  // The byte number is 0-based, as BitReader counts it.
  return FillIn(Translate("OttImport", "Not a valid Smart Messaging ringing tone: at byte %1, %2."),
                {std::to_string(error.byte), error.reason});
}

}  // namespace

OttImport ImportOtt(std::string_view bytes) {
  OttImport result;
  std::vector<TuneNote> notes;
  size_t total = 0;
  PlayState state;
  OttReader reader(bytes);
  if (auto error = reader.Read(result, notes, total, state)) {
    result.error = Located(*error);
    return result;
  }
  // A well-formed tone with no notes is still an error.
  if (notes.empty()) {
    result.error = Translate("OttImport", "The ringing tone holds no notes.");
    return result;
  }
  if (state.loopedPatterns > 0) {
    result.report.push_back(
        Translate("OttImport",
                  "%n looped patterns were read once: the handset repeats a ring tone by itself.",
                  "%n looped pattern was read once: the handset repeats a ring tone by itself.",
                  int(state.loopedPatterns)));
  }
  if (state.tempoChanges > 0) {
    result.report.push_back(Translate(
        "OttImport", "%n later tempo changes were not followed: the tune keeps its first tempo.",
        "%n later tempo change was not followed: the tune keeps its first tempo.",
        int(state.tempoChanges)));
  }
  if (state.styledPatterns > 0) {
    result.report.push_back(
        Translate("OttImport",
                  "The continuous or staccato style was left out: the composer has only one "
                  "style."));
  }
  if (state.roundedLengths > 0) {
    result.report.push_back(Translate(
        "OttImport",
        "%n double-dotted or triplet lengths were rounded to the nearest length of the composer.",
        "%n double-dotted or triplet length was rounded to the nearest length of the composer.",
        int(state.roundedLengths)));
  }
  FitComposerRange(notes, result.report);
  SetMelody(result, ComposerEntries(notes, result.report), total);
  // 63 is used when the tone held no tempo instruction.
  SetTempo(result, state.firstTempo.value_or(63));
  result.ok = true;
  return result;
}
