// The byte layout of a collection file (*.mcf): fixed records of 150 bytes; records 1 and 2 are
// the header, melody n is record n + 2. Integers are little-endian, texts are Windows-1252 (the
// Western Windows code page the files come from), padded with spaces, without length or
// terminator.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "notation/MelodyEntries.h"

inline constexpr std::size_t kMaxMelodyEntries = kMaxEntries;
inline constexpr std::int64_t kRecordSize = 150;
inline constexpr std::int64_t kHeaderSize = 2 * kRecordSize;
inline constexpr std::size_t kTextASize = 50;
inline constexpr std::size_t kTextBSize = 240;
inline constexpr std::size_t kSignatureSize = 6;
inline constexpr std::size_t kNameSize = 48;
inline constexpr const char* kSignature = "mcfLNG";
// Places within a melody record.
inline constexpr std::size_t kTempoOffset = 48;
inline constexpr std::size_t kEntriesCountOffset = 49;
inline constexpr std::size_t kToneBytesOffset = 50;
inline constexpr std::size_t kLengthBytesOffset = 100;

struct CollectionHeader {
  std::string strTextA = std::string(kTextASize, ' ');
  std::string strTextB = std::string(kTextBSize, ' ');
  std::string strSignature = kSignature;
  std::int32_t lngMelodiesCount = 0;
};

struct MelodyEntry {
  char chrNote = '-';  // "a" to "g", or "-" for a rest
  bool blnSharp = false;
  std::uint8_t bytOctave = 0;    // 1 to 3, 0 for a rest
  std::uint8_t bytDuration = 0;  // 1, 2, 4, 8, 16 or 32
  bool blnDotted = false;

  bool operator==(const MelodyEntry&) const = default;
};

// Row i holds entry i + 1: column 0 the tone byte, column 1 the length byte. The file keeps the
// table column after column: 50 tone bytes, then 50 length bytes.
using EntryBytes = std::array<std::array<std::uint8_t, 2>, kMaxMelodyEntries>;

struct MelodyRecord {
  std::string strName = std::string(kNameSize, ' ');  // Windows-1252 bytes as stored
  std::uint8_t bytTempo = 0;
  std::uint8_t bytEntriesCount = 0;
  EntryBytes bytEntries{};

  bool operator==(const MelodyRecord&) const = default;
};

using HeaderBytes = std::array<std::uint8_t, kHeaderSize>;
using RecordBytes = std::array<std::uint8_t, kRecordSize>;

HeaderBytes HeaderToBytes(const CollectionHeader& header);
CollectionHeader HeaderFromBytes(const HeaderBytes& bytes);
RecordBytes RecordToBytes(const MelodyRecord& record);
MelodyRecord RecordFromBytes(std::span<const std::uint8_t, kRecordSize> bytes);

// A file is a collection when its signature begins with "mcf".
bool IsCollectionSignature(const std::string& strSignature);

// The characters of a UTF-8 name that a collection cannot keep, each once ("" when none): those
// Windows-1252 lacks. Callers refuse or report such a name; stored anyway, each becomes "?".
std::string UnstorableCharacters(const std::string& strName);
// What the user is told about such characters.
std::string UnstorableNameMessage(const std::string& strCharacters);

// Stores a UTF-8 name in the record: converted to Windows-1252, cut to 48 characters,
// space-filled.
void SetRecordName(MelodyRecord& record, const std::string& strName);
// The stored name in UTF-8 with its leading and trailing spaces removed, as the list shows it.
std::string TrimmedRecordName(const MelodyRecord& record);
// The same from the 150 bytes of a record.
std::string TrimmedRecordName(std::span<const std::uint8_t> record);

// Byte offset of melody n (1-based) in the file.
inline constexpr std::int64_t MelodyOffset(std::int64_t n) {
  return kRecordSize * (n + 1);
}
// Length of a file holding the header and lngCount melodies.
inline constexpr std::int64_t CollectionSize(std::int64_t lngCount) {
  return kHeaderSize + kRecordSize * lngCount;
}
