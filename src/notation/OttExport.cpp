/*
 * Builds a Smart Messaging ringing tone bit by bit. The name is converted to Latin-1 and cut to 15
 * characters, and the tempo is moved to the nearest table value; each such change adds a report
 * line. Every entry becomes a note instruction, preceded by a scale instruction whenever its
 * octave differs from the current one. All instructions are collected first, because the pattern
 * header needs their count before them. BitWriter then writes the command part, title, single
 * pattern and end marker in that fixed order.
 */
#include <cstdlib>

#include "notation/Ott.h"
#include "shared/NameText.h"

namespace {

// The title length is written in 4 bits, so 15 characters is the most it can announce.
constexpr size_t kLongestTitle = 15;

// Appends values of a few bits each, most significant bit first.
class BitWriter {
 public:
  // Each bit goes into the last byte, and a fresh zero byte is started every 8 bits; e.g. Put(2,
  // 8) then Put(1, 3) gives the bytes 0x02 and 0x20.
  void Put(unsigned value, int bits) {
    for (int bit = bits - 1; bit >= 0; --bit) {
      if (used_ == 0) bytes_ += '\0';
      if ((value >> bit) & 1u) bytes_.back() = static_cast<char>(bytes_.back() | (0x80 >> used_));
      used_ = (used_ + 1) % 8;
    }
  }
  // Zero bits up to the next byte boundary.
  void Fill() { used_ = 0; }
  std::string Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  int used_ = 0;  // bits used in the last byte
};

// Only a strictly nearer value replaces the best, so ties keep the lower code; e.g. tempo 120 is 5
// from 125 and 8 from 112, giving code 14.
int TempoCode(int tempo) {
  int best = 0;
  for (int code = 1; code < 32; ++code) {
    if (std::abs(kOttTempos[code] - tempo) < std::abs(kOttTempos[best] - tempo)) best = code;
  }
  return best;
}

// Smallest code whose power of two reaches the duration; e.g. 8 gives 3.
int DurationCode(int duration) {
  int code = 0;
  while ((1 << code) < duration) ++code;
  return code;  // 1 is 0 (whole note) .. 32 is 5
}

}  // namespace

OttExport ExportOtt(std::string_view name, int tempo, const std::vector<std::string>& entries) {
  OttExport result;
  const SingleByteName latin1 = Utf8ToLatin1(name);
  std::string title = latin1.bytes;
  if (!latin1.unheld.empty()) {
    result.report.push_back("A ringing tone's title is written in Latin-1, which has no \"" +
                            latin1.unheld + "\": written as \"?\".");
  }
  if (title.size() > kLongestTitle) {
    result.report.push_back("The name was cut to its first 15 characters.");
    title.resize(kLongestTitle);
  }
  const int tempoCode = TempoCode(tempo);
  if (kOttTempos[tempoCode] != tempo) {
    result.report.push_back("Tempo " + std::to_string(tempo) + " became " +
                            std::to_string(kOttTempos[tempoCode]) +
                            ", the nearest tempo of the format.");
  }

  struct Instruction {
    unsigned value;
    int bits;
  };
  std::vector<Instruction> instructions = {
      {0b011'00, 5},                                         // style: natural
      {0b100'00000u | static_cast<unsigned>(tempoCode), 8},  // tempo
  };
  // -1 matches no octave, so the first pitched entry always gets a scale instruction; a rest takes
  // the current scale and so never adds one.
  int scale = -1;
  for (const std::string& entry : entries) {
    const TuneNote note = NoteOfEntry(entry);
    const int octave = note.rest ? scale : note.pitch / 12 + 1;  // scale 1 has a at 880 Hz
    if (octave != scale) {
      instructions.push_back({0b010'00u | static_cast<unsigned>(octave), 5});
      scale = octave;
    }
    // 12 bits: kind 001, tone (0 rest, 1 c .. 12 b), duration code, dot flag; e.g. "4.d1" has
    // pitch 2, so tone 3, code 2, dotted: 001 0011 010 01.
    const unsigned tone = note.rest ? 0u : static_cast<unsigned>(note.pitch % 12 + 1);
    instructions.push_back({0b001'0000'000'00u | tone << 5 |
                                static_cast<unsigned>(DurationCode(note.duration)) << 2 |
                                (note.dotted ? 1u : 0u),
                            12});
  }

  BitWriter writer;
  writer.Put(2, 8);          // two commands:
  writer.Put(0b0100101, 7);  // ringing tone programming,
  // Pads the programming command to a byte; the song data after the sound command continues in the
  // same byte.
  writer.Fill();
  writer.Put(0b0011101, 7);  // sound,
  writer.Put(0b001, 3);      // basic song type, with a title
  writer.Put(static_cast<unsigned>(title.size()), 4);
  for (char c : title) writer.Put(static_cast<unsigned char>(c), 8);
  writer.Put(1, 8);                                           // one pattern:
  writer.Put(0b000'00'0000, 9);                               // header, pattern A, no repeat,
  // With at most 50 entries this fits in 8 bits: 2 + 50 scale + 50 note instructions is 102.
  writer.Put(static_cast<unsigned>(instructions.size()), 8);  // its instruction count
  for (const Instruction& instruction : instructions)
    writer.Put(instruction.value, instruction.bits);
  writer.Fill();
  writer.Put(0, 8);  // command end
  result.bytes = writer.Bytes();
  return result;
}
