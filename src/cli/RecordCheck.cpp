/*
 * Checks collection records one at a time for the command-line readers and counts what it finds.
 * Sound asks RecordProblem; on a problem it reports it and counts the melody as both left out and
 * damaged. Name turns the trimmed name into one line with OneLine and counts a changed name only
 * as damaged. Summary turns the damaged count into the closing message.
 */
#include "cli/RecordCheck.h"

#include <iostream>

#include "cli/CliMessages.h"
#include "collections/CollectionFormat.h"
#include "collections/Melodies_Collection_File.h"
#include "collections/MelodyEntryCodec.h"

namespace cli {

namespace {

// C0 controls and DEL as bytes; C1 controls (U+0080 to U+009F) as their two UTF-8 bytes, since
// a terminal takes some of them for commands.
std::string OneLine(const std::string& strName, bool& blnChanged) {
  std::string line;
  for (std::size_t i = 0; i < strName.size(); ++i) {
    const auto c = static_cast<unsigned char>(strName[i]);
    // A name made of the bytes 41 01 42 gives "A?B". The C1 pair C2 85 gives a single "?". C2 A0,
    // a no-break space, is kept.
    const bool blnC1 = c == 0xC2 && i + 1 < strName.size() &&
                       static_cast<unsigned char>(strName[i + 1]) >= 0x80 &&
                       static_cast<unsigned char>(strName[i + 1]) <= 0x9F;
    if (c < 0x20 || c == 0x7F || blnC1) {
      line += '?';
      blnChanged = true;
      // Skips the second byte of a C1 pair, so one "?" replaces the whole character.
      if (blnC1) ++i;
    } else {
      line += strName[i];
    }
  }
  return line;
}

}  // namespace

bool RecordCheck::Sound(std::int32_t n, std::span<const std::uint8_t> record) {
  const std::string problem = RecordProblem(record);
  if (problem.empty()) return true;
  std::cerr << "tonvale-cli: "
            << Message(Cause::DamagedMelodyLeftOut,
                       {std::to_string(n), gstrCollectionFile, problem})
            << '\n';
  ++leftOut_;
  ++damaged_;
  return false;
}

std::string RecordCheck::Name(std::int32_t n, std::span<const std::uint8_t> record) {
  // OneLine only ever sets blnChanged to true, so it has to start false here.
  bool blnChanged = false;
  std::string name = OneLine(TrimmedRecordName(record), blnChanged);
  if (blnChanged) {
    std::cerr << "tonvale-cli: "
              << Message(Cause::DamagedMelodyName, {std::to_string(n), gstrCollectionFile}) << '\n';
    ++damaged_;
  }
  return name;
}

std::string RecordCheck::Summary() const {
  if (damaged_ == 0) return {};
  return MessageWithCount(Cause::DamagedMelodies, damaged_, {gstrCollectionFile});
}

}  // namespace cli
