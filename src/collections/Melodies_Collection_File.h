// The one open collection file and every edit on it. Every edit is all or nothing: after a
// crash, a kill or a failed write at any instant, the next open sees exactly the collection
// before the edit or exactly the collection after it.
//   - An edit in place first writes the former bytes of every place it changes, and the file's
//     length, to a rollback journal beside the file ("NAME-journal") and syncs it; then it
//     changes the file, syncs it and removes the journal. A failed edit puts the former bytes
//     back at once; a journal left by a killed edit is rolled back by the next open that may
//     write, and read through by an open that may not.
//   - A new collection, and a removal near the beginning of a large one, are written to a
//     temporary file beside the collection (".NAME.tonvale-new"), synced, and renamed over it.
// A failed edit throws CollectionFileError.
//
// While a collection is open for editing its file holds an exclusive advisory lock (flock); an
// open waits a little for another editor to finish (as a busy database does), and a file still
// locked by someone else, one the user may not write, or one in a folder where the journal and
// the temporary file cannot be made, opens for reading only. Every edit first makes sure the
// path still names the file that was opened, and never writes into one another program has
// replaced or deleted meanwhile. Each
// edit also holds the lock of CollectionLock.h, and every read of a collection opened for
// reading only holds it shared, so a reader never sees an edit half done.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "collections/CollectionFormat.h"
#include "collections/ICollectionList.h"
#include "notation/MelodyEntries.h"

// Path of the collection last created or opened (also a refused one); kept after closing.
extern std::string gstrCollectionFile;
// Number of melodies in the open collection, always the count in its header.
extern std::int32_t glngMelodiesCount;
// True while the open collection may only be read: asked for, not writable, locked elsewhere,
// or cut short.
extern bool gblnCollectionReadOnly;
// Melodies the header counts but the file no longer holds (a copy cut short); 0 for a whole
// file. Such a collection opens for reading only with the melodies that are complete.
extern std::int32_t glngMissingMelodies;

// Why the open collection may only be read; None while it may be edited.
// Shipped: one of the installed program's own collections, which stay as shipped.
enum class ReadOnlyReason { None, Asked, Shipped, NoPermission, NoSafeEdit, Busy, CutShort };
extern ReadOnlyReason gReadOnlyReason;
// The reason in a few words, for messages ("the file is open for editing in another program:
// tonvale-cli (process 12 of user ann)"); never names a file the program keeps beside it.
std::string ReadOnlyCause();

// False when the path of the open collection no longer names the file that was opened: another
// program replaced, moved or deleted it. Edits are then refused; opening the path again shows
// what is there now.
bool CollectionStillOnDisk();

struct StoredMelody {
  std::string strMelody;  // entries each followed by one space: "8#c2 4.d1 16- "
  std::uint8_t bytTempo = 0;
};

bool IsCollectionOpen();

// Replaces any file at the path by a new, empty collection and leaves it open. Refuses (throws)
// when the existing file is open for editing in another program.
void CreateCollectionFile(const std::string& strPath);

// Opens a collection. False, with nothing open, when the file is not a collection: a signature
// not beginning with "mcf", a file too short for its header, a negative count, or not a regular
// file. A count larger than the records the file holds opens it for reading only (see
// glngMissingMelodies). Throws CollectionFileError when the file cannot be opened or read, or
// stays busy with another program's edit. blnReadOnly opens it for reading only, without the
// editing lock.
bool OpenCollection(const std::string& strPath, bool blnReadOnly = false);

// Closes the open collection and releases its lock; harmless when nothing is open.
void CloseCollection();

// Adds the trimmed name of every melody, in order, then scrolls the list to its top.
void FillCollectionList(ICollectionList& list);

// Calls back for every melody, in order, with the 150 bytes of its record (RecordFromBytes
// decodes them); all are read at once, in large blocks, under one shared lock.
using MelodyVisitor = std::function<void(std::int32_t n, std::span<const std::uint8_t> record)>;
void ForEachMelody(const MelodyVisitor& visit);

// Melody numbers are 1-based; a number outside 1..glngMelodiesCount throws std::out_of_range. A
// record damaged outside the program (an entry the checker refuses) throws CollectionFileError
// naming the melody's number.
StoredMelody ReadMelody(std::int32_t n);

// strEntries and bytEntriesCount are gstrEntries and gbytEntriesCount as a successful
// CheckMelody left them (entries 1 to bytEntriesCount).
void AddMelody(const MelodyStrings& strEntries, std::uint8_t bytEntriesCount,
               const std::string& strName, std::uint8_t bytTempo);
// The record AddMelody would append.
MelodyRecord NewMelodyRecord(const MelodyStrings& strEntries, std::uint8_t bytEntriesCount,
                             const std::string& strName, std::uint8_t bytTempo);
// Appends all the records as one edit: all of them go in, or (after a failure or a kill at any
// instant) none; one journal and one sync however many there are.
void AddMelodyRecords(std::span<const MelodyRecord> records);
// Replaces the tempo and the first bytEntriesCount entries; the name and later slots stay.
void UpdateMelody(std::int32_t n, const MelodyStrings& strEntries, std::uint8_t bytEntriesCount,
                  std::uint8_t bytTempo);
void RenameMelody(std::int32_t n, const std::string& strName);
// Deletes melody n, closing the gap, and shortens the file.
void RemoveMelody(std::int32_t n);
void SwapMelodies(std::int32_t a, std::int32_t b);
