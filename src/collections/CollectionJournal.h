// The rollback journal of a collection edit: the bytes the collection held in every place the
// edit is about to change, and its length. It is written and synced beside the collection before
// the edit touches the file, and removed once the edit is durable; a journal left behind by an
// edit that was killed takes the collection back to what it was before that edit.
//
// Layout (integers little-endian): the 16-byte mark "Tonvale journal\n", device and inode of
// the collection (8 bytes each), its former length (8), the number of places (4); per place its
// offset (8), its length (4) and its former bytes; last a 64-bit checksum of everything before.
// A journal cut short or damaged fails the checksum and is not a journal.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct JournalRange {
  std::int64_t offset = 0;
  std::vector<std::uint8_t> bytes;  // what the file held there before the edit
};

struct CollectionJournal {
  std::uint64_t device = 0;  // the collection file the journal belongs to
  std::uint64_t inode = 0;
  std::int64_t lngFileSize = 0;  // its length before the edit
  std::vector<JournalRange> ranges;
};

std::vector<std::uint8_t> JournalToBytes(const CollectionJournal& journal);
// Nothing when the bytes are not one complete, undamaged journal.
std::optional<CollectionJournal> JournalFromBytes(std::span<const std::uint8_t> bytes);

// What lies where a collection's journal goes.
struct JournalFile {
  bool blnPresent = false;  // something is there
  // A regular file this program may take as its own journal: empty or beginning as a journal
  // does, and owned by a user who may write the collection (the user running the program, the
  // collection's owner, or anyone the collection's mode lets write it: such a user could have
  // written those bytes into the collection itself). Anything else is somebody else's file,
  // never read as a journal, never removed or overwritten.
  bool blnOurs = false;
  std::optional<CollectionJournal> journal;  // when it is ours, complete and undamaged
};

// Whether the user may write a collection with the given state, by its owner and mode.
bool MayWriteCollection(unsigned user, const struct stat& collection);

// Looks at the journal place strPath of the collection whose state is given. Never follows a
// symbolic link, never opens anything but a regular file, never waits on a FIFO.
JournalFile ReadJournalFile(const std::string& strPath, const struct stat& collection);

// Lays the former bytes over bytes read from the file at the offset, as the collection was
// before the edit.
void OverlayJournal(const CollectionJournal& journal, std::int64_t offset,
                    std::span<std::uint8_t> buffer);
