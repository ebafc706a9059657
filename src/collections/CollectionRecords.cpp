/*
 * Reads and writes whole header and melody records through RecordFile at fixed offsets. Melody n
 * lies at 150 × (n + 1), so melody 1 starts at byte 300, just after the header.
 */
#include "collections/CollectionRecords.h"

#include <algorithm>

CollectionHeader ReadHeader(const RecordFile& channel) {
  HeaderBytes bytes{};
  channel.ReadAt(0, bytes);
  return HeaderFromBytes(bytes);
}

void WriteHeader(RecordFile& channel, const CollectionHeader& header) {
  channel.WriteAt(0, HeaderToBytes(header));
}

MelodyRecord ReadMelodyRecord(const RecordFile& channel, std::int64_t n) {
  RecordBytes bytes{};
  channel.ReadAt(MelodyOffset(n), bytes);
  return RecordFromBytes(bytes);
}

void WriteMelodyRecord(RecordFile& channel, std::int64_t n, const MelodyRecord& record) {
  channel.WriteAt(MelodyOffset(n), RecordToBytes(record));
}
