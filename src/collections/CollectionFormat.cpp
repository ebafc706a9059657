/*
 * Converts the header and melody records of a collection between their structs and fixed-size byte
 * arrays, and moves names between UTF-8 and the stored Windows-1252 bytes. Each encoder has a
 * decoder that mirrors it over the same offsets, so a change to one side must be made to the
 * other.
 */
#include "collections/CollectionFormat.h"

#include <algorithm>

#include "shared/LittleEndian.h"
#include "shared/NameText.h"
#include "shared/Translation.h"

namespace {

// The signature follows the two header texts at 50 + 240 = 290, and the count follows the 6-byte
// signature at 296, so its 4 bytes end exactly at the 300-byte header size.
constexpr std::size_t kSignatureOffset = 290;
constexpr std::size_t kCountOffset = 296;

// Copies a text into a fixed field: cut to the width, padded with spaces.
template <std::size_t N>
void PutText(std::array<std::uint8_t, N>& bytes, std::size_t offset, std::size_t width,
             const std::string& strText) {
  // Every byte of the field is written, so the width decides how much is changed, and a text
  // longer than the width loses its tail.
  for (std::size_t i = 0; i < width; ++i)
    bytes[offset + i] = i < strText.size() ? static_cast<std::uint8_t>(strText[i]) : ' ';
}

template <std::size_t N>
std::string GetText(const std::array<std::uint8_t, N>& bytes, std::size_t offset,
                    std::size_t width) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                     bytes.begin() + static_cast<std::ptrdiff_t>(offset + width));
}

}  // namespace

HeaderBytes HeaderToBytes(const CollectionHeader& header) {
  HeaderBytes bytes{};
  PutText(bytes, 0, kTextASize, header.strTextA);
  PutText(bytes, kTextASize, kTextBSize, header.strTextB);
  PutText(bytes, kSignatureOffset, kSignatureSize, header.strSignature);
  // A negative count is written as its 32-bit two's-complement pattern, and HeaderFromBytes turns
  // that pattern back into the same value.
  const auto count = static_cast<std::uint32_t>(header.lngMelodiesCount);
  PutLittleEndian(&bytes[kCountOffset], count, 4);
  return bytes;
}

CollectionHeader HeaderFromBytes(const HeaderBytes& bytes) {
  CollectionHeader header;
  header.strTextA = GetText(bytes, 0, kTextASize);
  header.strTextB = GetText(bytes, kTextASize, kTextBSize);
  header.strSignature = GetText(bytes, kSignatureOffset, kSignatureSize);
  const auto count = static_cast<std::uint32_t>(GetLittleEndian(&bytes[kCountOffset], 4));
  header.lngMelodiesCount = static_cast<std::int32_t>(count);
  return header;
}

RecordBytes RecordToBytes(const MelodyRecord& record) {
  RecordBytes bytes{};
  PutText(bytes, 0, kNameSize, record.strName);
  bytes[kTempoOffset] = record.bytTempo;
  bytes[kEntriesCountOffset] = record.bytEntriesCount;
  // Each row of the entry table is split across two columns of the record: row i puts its tone
  // byte at kToneBytesOffset + i and its length byte at kLengthBytesOffset + i.
  for (std::size_t i = 0; i < kMaxMelodyEntries; ++i) {
    bytes[kToneBytesOffset + i] = record.bytEntries[i][0];
    bytes[kLengthBytesOffset + i] = record.bytEntries[i][1];
  }
  return bytes;
}

MelodyRecord RecordFromBytes(std::span<const std::uint8_t, kRecordSize> bytes) {
  MelodyRecord record;
  // The name stays as raw Windows-1252 bytes with its padding; TrimmedRecordName turns it into
  // readable text.
  record.strName.assign(bytes.begin(), bytes.begin() + kNameSize);
  record.bytTempo = bytes[kTempoOffset];
  record.bytEntriesCount = bytes[kEntriesCountOffset];
  for (std::size_t i = 0; i < kMaxMelodyEntries; ++i) {
    record.bytEntries[i][0] = bytes[kToneBytesOffset + i];
    record.bytEntries[i][1] = bytes[kLengthBytesOffset + i];
  }
  return record;
}

bool IsCollectionSignature(const std::string& strSignature) {
  // Only the first three characters are compared, so any last three are accepted. A string shorter
  // than three fails the comparison.
  return strSignature.compare(0, 3, "mcf") == 0;
}

std::string UnstorableCharacters(const std::string& strName) {
  return Utf8ToWindows1252(strName).unheld;
}

std::string UnstorableNameMessage(const std::string& strCharacters) {
  return FillIn(Translate("CollectionFormat",
                          "A collection keeps names in the Western Windows character set "
                          "(Windows-1252), which has no \"%1\". Write the name with other "
                          "characters."),
                {strCharacters});
}

void SetRecordName(MelodyRecord& record, const std::string& strName) {
  std::string bytes = Utf8ToWindows1252(strName).bytes;
  // Pads with spaces or cuts to exactly 48 bytes. Each Windows-1252 character is one byte, so the
  // cut always falls between characters.
  bytes.resize(kNameSize, ' ');
  record.strName = std::move(bytes);
}

std::string TrimmedRecordName(const MelodyRecord& record) {
  return TrimmedRecordName(std::span(reinterpret_cast<const std::uint8_t*>(record.strName.data()),
                                     record.strName.size()));
}

std::string TrimmedRecordName(std::span<const std::uint8_t> record) {
  std::size_t first = 0;
  // Only spaces are removed, and only within the first 48 bytes, so a whole 150-byte record may be
  // passed. For example, "  Tune" padded to 48 bytes gives "Tune", and an all-space name gives "".
  std::size_t end = std::min<std::size_t>(kNameSize, record.size());
  while (first < end && record[first] == ' ') ++first;
  while (end > first && record[end - 1] == ' ') --end;
  return Windows1252ToUtf8(std::string(record.begin() + static_cast<std::ptrdiff_t>(first),
                                       record.begin() + static_cast<std::ptrdiff_t>(end)));
}
