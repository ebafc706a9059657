// The one open collection file and every edit on it. Each edit goes straight into the file; the
// writes are ordered so that a crash or a full disk at any instant leaves a collection that
// opens and holds every melody other than the one being changed:
//   - a new record is written (and synced) before the count that includes it;
//   - a lowered count is written (and synced) before the file is shortened, in place;
//   - a new collection is written beside its path and renamed over it.
// A failed write throws CollectionFileError after putting back, as far as the file allows,
// what the operation had already changed, so the file keeps every melody it held before.
//
// While a collection is open for editing its file holds an exclusive advisory lock (flock);
// a file locked by someone else, or one the user may not write, opens for reading only.
#pragma once

#include <cstdint>
#include <string>

#include "collections/ICollectionList.h"
#include "notation/Melody_Entries.h"

// Path of the collection last created or opened (also a refused one); kept after closing.
extern std::string gstrCollectionFile;
// Number of melodies in the open collection, always the count in its header.
extern std::int32_t glngMelodiesCount;
// True while the open collection may only be read: asked for, not writable, or locked elsewhere.
extern bool gblnCollectionReadOnly;

struct StoredMelody {
  std::string strMelody;  // entries each followed by one space: "8#c2 4.d1 16- "
  std::uint8_t bytTempo = 0;
};

bool IsCollectionOpen();

// Replaces any file at the path by a new, empty collection and leaves it open. Refuses (throws)
// when the existing file is open for editing in another program.
void CreateCollectionFile(const std::string& strPath);

// Opens a collection. False, with nothing open, when the file is not a collection: a signature
// not beginning with "mcf", a file too short for its header, a negative count or one larger
// than the records the file holds, or not a regular file. Throws CollectionFileError when the
// file cannot be opened or read. blnReadOnly opens it for reading only, without a lock.
bool OpenCollection(const std::string& strPath, bool blnReadOnly = false);

// Closes the open collection and releases its lock; harmless when nothing is open.
void CloseCollection();

// Adds the trimmed name of every melody, in order, then scrolls the list to its top.
void FillCollectionList(ICollectionList& list);

// Melody numbers are 1-based; a number outside 1..glngMelodiesCount throws std::out_of_range.
StoredMelody ReadMelody(std::int32_t n);

// strEntries and bytEntriesCount are gstrEntries and gbytEntriesCount as a successful
// CheckMelody left them (entries 1 to bytEntriesCount).
void AddMelody(const MelodyStrings& strEntries, std::uint8_t bytEntriesCount,
               const std::string& strName, std::uint8_t bytTempo);
// Replaces the tempo and the first bytEntriesCount entries; the name and later slots stay.
void UpdateMelody(std::int32_t n, const MelodyStrings& strEntries, std::uint8_t bytEntriesCount,
                  std::uint8_t bytTempo);
void RenameMelody(std::int32_t n, const std::string& strName);
// Deletes melody n, closing the gap, and shortens the file.
void RemoveMelody(std::int32_t n);
void SwapMelodies(std::int32_t a, std::int32_t b);
