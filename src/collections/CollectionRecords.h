// Reading and writing the header and melody records of an open collection file.
#pragma once

#include <cstdint>
#include <vector>

#include "collections/CollectionFormat.h"
#include "collections/RecordFile.h"

CollectionHeader ReadHeader(const RecordFile& channel);
// Writes both header records with one call.
void WriteHeader(RecordFile& channel, const CollectionHeader& header);

// Melody n (1-based) is record n + 2; writing melody count + 1 appends it to the file.
MelodyRecord ReadMelodyRecord(const RecordFile& channel, std::int64_t n);
void WriteMelodyRecord(RecordFile& channel, std::int64_t n, const MelodyRecord& record);
