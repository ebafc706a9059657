#include "collections/Melodies_Collection_File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "collections/CollectionFileError.h"
#include "collections/Collection_Records.h"
#include "collections/Melody_Entry_Codec.h"
#include "collections/RecordFile.h"

std::string gstrCollectionFile;
std::int32_t glngMelodiesCount = 0;
bool gblnCollectionReadOnly = false;

namespace {

using Bytes = std::vector<std::uint8_t>;

RecordFile gCollection;
// Why the open collection may only be read, for the message of a refused edit.
std::string gstrReadOnlyCause;

// Records moved with one read and one write while a gap is closed.
constexpr std::int64_t kMoveBlock = 1024;

void RequireOpen() {
  if (!gCollection.IsOpen()) throw CollectionFileError(gstrCollectionFile, "no collection is open");
}

void RequireWritable() {
  RequireOpen();
  if (gCollection.IsReadOnly()) throw CollectionFileError(gstrCollectionFile, gstrReadOnlyCause);
}

void RequireMelody(std::int64_t n) {
  RequireOpen();
  if (n < 1 || n > glngMelodiesCount)
    throw std::out_of_range("melody " + std::to_string(n) + " is not in the collection");
}

// Entries 1 to bytEntriesCount of a 1-based entries array.
std::span<const std::string> UsedEntries(const MelodyStrings& strEntries,
                                         std::uint8_t bytEntriesCount) {
  const std::size_t count = std::min(std::size_t{bytEntriesCount}, kMaxMelodyEntries);
  return std::span<const std::string>(strEntries).subspan(1, count);
}

void SetEntries(MelodyRecord& record, std::span<const std::string> strEntries) {
  record.bytEntriesCount = static_cast<std::uint8_t>(strEntries.size());
  EncodeEntries(ParseEntries(strEntries), record);
}

// Writes and syncs; failures are swallowed. Used only to put back bytes after a failure.
void TryWrite(std::int64_t offset, std::span<const std::uint8_t> bytes) noexcept {
  try {
    gCollection.WriteAt(offset, bytes);
    gCollection.Sync();
  } catch (...) {
  }
}

// Writes bytes over bytes the caller read from the same place; when the write fails, the former
// bytes are put back before the failure is passed on.
void WriteOrRestore(std::int64_t offset, std::span<const std::uint8_t> newBytes,
                    std::span<const std::uint8_t> oldBytes) {
  try {
    gCollection.WriteAt(offset, newBytes);
    gCollection.Sync();
  } catch (const CollectionFileError&) {
    TryWrite(offset, oldBytes);
    throw;
  }
}

Bytes ReadBytes(std::int64_t offset, std::int64_t length) {
  Bytes bytes(static_cast<std::size_t>(length));
  gCollection.ReadAt(offset, bytes);
  return bytes;
}

// Writes the header with a new count, synced; the global follows only once the file has it.
void WriteMelodyCount(std::int32_t lngCount) {
  CollectionHeader header = ReadHeader(gCollection);
  const HeaderBytes oldBytes = HeaderToBytes(header);
  header.lngMelodiesCount = lngCount;
  WriteOrRestore(0, HeaderToBytes(header), oldBytes);
  glngMelodiesCount = lngCount;
}

void IncrementMelodyCount() {
  WriteMelodyCount(glngMelodiesCount + 1);
}
void DecrementMelodyCount() {
  WriteMelodyCount(glngMelodiesCount - 1);
}

// Moves lngCount melodies from melody lngFrom to melody lngTo. The two ranges may overlap: the
// blocks run in the order that never overwrites a record before it has been read.
void MoveMelodies(std::int64_t lngFrom, std::int64_t lngTo, std::int64_t lngCount) {
  const bool blnDown = lngTo < lngFrom;
  std::int64_t done = 0;
  while (done < lngCount) {
    const std::int64_t block = std::min(kMoveBlock, lngCount - done);
    const std::int64_t first = blnDown ? done : lngCount - done - block;
    const Bytes bytes = ReadMelodyBytes(gCollection, lngFrom + first, block);
    gCollection.WriteAt(MelodyOffset(lngTo + first), bytes);
    done += block;
  }
}

// Puts back melodies n..lngEnd after the records n + 1..lngEnd were moved one place down over
// them: moves n..lngEnd - 1 up again and rewrites melody n from its saved bytes.
void UndoCloseGap(std::int64_t n, std::int64_t lngEnd, std::span<const std::uint8_t> savedN) {
  try {
    MoveMelodies(n, n + 1, lngEnd - n);
    gCollection.WriteAt(MelodyOffset(n), savedN);
    gCollection.Sync();
  } catch (...) {
  }
}

// Moves melodies n + 1..lngCount one record down, over melody n. On a failure everything moved
// so far is put back before the failure is passed on.
void CloseGap(std::int64_t n, std::int64_t lngCount, std::span<const std::uint8_t> savedN) {
  Bytes previous(savedN.begin(), savedN.end());  // the original melody at the block's target
  std::int64_t next = n + 1;                     // first melody not moved yet
  try {
    while (next <= lngCount) {
      const std::int64_t block = std::min(kMoveBlock, lngCount - next + 1);
      const Bytes bytes = ReadMelodyBytes(gCollection, next, block);
      Bytes original = previous;
      original.insert(original.end(), bytes.begin(), bytes.end() - kRecordSize);
      try {
        gCollection.WriteAt(MelodyOffset(next - 1), bytes);
      } catch (const CollectionFileError&) {
        TryWrite(MelodyOffset(next - 1), original);
        throw;
      }
      previous.assign(bytes.end() - kRecordSize, bytes.end());
      next += block;
    }
    gCollection.Sync();
  } catch (const CollectionFileError&) {
    UndoCloseGap(n, next - 1, savedN);
    throw;
  }
}

void CloseQuietly(int fd) {
  if (fd >= 0) ::close(fd);
}

std::filesystem::path TemporaryPathBeside(const std::string& strPath) {
  const std::filesystem::path path(strPath);
  std::string name = ".";
  name += path.filename().string();
  name += '.';
  name += std::to_string(::getpid());
  name += ".tmp";
  return path.parent_path() / name;
}

// Refuses to replace a file that another program holds open for editing; otherwise returns a
// descriptor that keeps it locked until it has been replaced (or -1 when there is no such file).
int LockFileToReplace(const std::string& strPath) {
  const int fd = ::open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(fd);
    throw CollectionFileError(strPath, "the file is open for editing in another program");
  }
  return fd;
}

void SyncFolderOf(const std::string& strPath) {
  std::filesystem::path folder = std::filesystem::path(strPath).parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Opens the path for editing when the user may write it, otherwise (or when asked) for reading.
RecordFile OpenRecordFile(const std::string& strPath, bool blnReadOnly) {
  if (!blnReadOnly) {
    const int fd = ::open(strPath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) return RecordFile(fd, strPath, false);
    if (errno != EACCES && errno != EPERM && errno != EROFS && errno != EISDIR && errno != ETXTBSY)
      throw CollectionFileError(strPath, "could not open the file: " + ErrorText(errno));
  }
  const int fd = ::open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw CollectionFileError(strPath, "could not open the file: " + ErrorText(errno));
  return RecordFile(fd, strPath, true);
}

bool IsRegularFile(const RecordFile& file) {
  struct stat info {};
  return ::fstat(file.Descriptor(), &info) == 0 && S_ISREG(info.st_mode);
}

// A count the file can hold: not negative and not more records than the file has.
bool IsCountInFile(std::int32_t lngCount, std::int64_t lngFileSize) {
  return lngCount >= 0 && CollectionSize(lngCount) <= lngFileSize;
}

}  // namespace

bool IsCollectionOpen() {
  return gCollection.IsOpen();
}

void CreateCollectionFile(const std::string& strPath) {
  CloseCollection();
  gstrCollectionFile = strPath;
  glngMelodiesCount = 0;
  gblnCollectionReadOnly = false;

  const int oldFd = LockFileToReplace(strPath);
  const std::filesystem::path temporary = TemporaryPathBeside(strPath);
  const int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int error = errno;
    CloseQuietly(oldFd);
    throw CollectionFileError(strPath, "could not create the file: " + ErrorText(error));
  }
  ::flock(fd, LOCK_EX | LOCK_NB);
  RecordFile file(fd, strPath, false);
  try {
    WriteHeader(file, CollectionHeader{});
    file.Sync();
    CheckFileChange(FileChange::Rename, strPath);
    if (::rename(temporary.c_str(), strPath.c_str()) != 0)
      throw CollectionFileError(strPath, "could not replace the file: " + ErrorText(errno));
  } catch (...) {
    ::unlink(temporary.c_str());
    CloseQuietly(oldFd);
    throw;
  }
  CloseQuietly(oldFd);
  SyncFolderOf(strPath);
  gCollection = std::move(file);
}

bool OpenCollection(const std::string& strPath, bool blnReadOnly) {
  CloseCollection();
  gstrCollectionFile = strPath;
  glngMelodiesCount = 0;
  gblnCollectionReadOnly = false;

  RecordFile file = OpenRecordFile(strPath, blnReadOnly);
  if (!IsRegularFile(file)) return false;
  bool blnLockedElsewhere = false;
  if (!file.IsReadOnly() && ::flock(file.Descriptor(), LOCK_EX | LOCK_NB) != 0)
    blnLockedElsewhere = errno == EWOULDBLOCK;
  const std::int64_t size = file.Size();
  if (size < kHeaderSize) return false;
  const CollectionHeader header = ReadHeader(file);
  if (!IsCollectionSignature(header.strSignature)) return false;
  if (!IsCountInFile(header.lngMelodiesCount, size)) return false;

  if (blnLockedElsewhere) file.KeepReadOnly();
  if (blnLockedElsewhere)
    gstrReadOnlyCause = "the file is open for editing in another program";
  else if (blnReadOnly)
    gstrReadOnlyCause = "the collection was opened for reading only";
  else
    gstrReadOnlyCause = "you have no permission to write the file";
  glngMelodiesCount = header.lngMelodiesCount;
  gblnCollectionReadOnly = file.IsReadOnly();
  gCollection = std::move(file);
  return true;
}

void CloseCollection() {
  gCollection.Close();
  glngMelodiesCount = 0;
  gblnCollectionReadOnly = false;
}

void FillCollectionList(ICollectionList& list) {
  RequireOpen();
  const CollectionHeader header = ReadHeader(gCollection);
  if (!IsCountInFile(header.lngMelodiesCount, gCollection.Size()))
    throw CollectionFileError(gstrCollectionFile, "the melody count does not match the file");
  glngMelodiesCount = header.lngMelodiesCount;
  for (std::int64_t first = 1; first <= glngMelodiesCount; first += kMoveBlock) {
    const std::int64_t block = std::min<std::int64_t>(kMoveBlock, glngMelodiesCount - first + 1);
    const Bytes bytes = ReadMelodyBytes(gCollection, first, block);
    for (std::int64_t i = 0; i < block; ++i) {
      RecordBytes recordBytes{};
      std::copy_n(bytes.begin() + i * kRecordSize, kRecordSize, recordBytes.begin());
      list.AddItem(TrimmedRecordName(RecordFromBytes(recordBytes)));
    }
  }
  list.PositionToListTop();
}

StoredMelody ReadMelody(std::int32_t n) {
  RequireMelody(n);
  const MelodyRecord record = ReadMelodyRecord(gCollection, n);
  const std::vector<MelodyEntry> entries = DecodeEntries(record, record.bytEntriesCount);
  return {JoinEntries(FormatEntries(entries)), record.bytTempo};
}

void AddMelody(const MelodyStrings& strEntries, std::uint8_t bytEntriesCount,
               const std::string& strName, std::uint8_t bytTempo) {
  RequireWritable();
  MelodyRecord record;
  SetRecordName(record, strName);
  record.bytTempo = bytTempo;
  SetEntries(record, UsedEntries(strEntries, bytEntriesCount));

  // The place after the last melody may hold bytes of an earlier failed or interrupted edit;
  // keep them so a failure leaves the file exactly as it was.
  const std::int64_t n = glngMelodiesCount + 1;
  const std::int64_t fileSize = gCollection.Size();
  const std::int64_t keptLength =
      std::clamp<std::int64_t>(fileSize - MelodyOffset(n), 0, kRecordSize);
  const Bytes oldBytes = ReadBytes(MelodyOffset(n), keptLength);
  const auto restore = [&] {
    TryWrite(MelodyOffset(n), oldBytes);
    try {
      if (gCollection.Size() > fileSize) gCollection.Truncate(fileSize);
    } catch (...) {
    }
  };
  try {
    WriteMelodyRecord(gCollection, n, record);
    gCollection.Sync();
    IncrementMelodyCount();
  } catch (const CollectionFileError&) {
    restore();
    throw;
  }
}

void UpdateMelody(std::int32_t n, const MelodyStrings& strEntries, std::uint8_t bytEntriesCount,
                  std::uint8_t bytTempo) {
  RequireMelody(n);
  RequireWritable();
  const MelodyRecord old = ReadMelodyRecord(gCollection, n);
  MelodyRecord record = old;
  record.bytTempo = bytTempo;
  SetEntries(record, UsedEntries(strEntries, bytEntriesCount));
  WriteOrRestore(MelodyOffset(n), RecordToBytes(record), RecordToBytes(old));
}

void RenameMelody(std::int32_t n, const std::string& strName) {
  RequireMelody(n);
  RequireWritable();
  const MelodyRecord old = ReadMelodyRecord(gCollection, n);
  MelodyRecord record = old;
  SetRecordName(record, strName);
  WriteOrRestore(MelodyOffset(n), RecordToBytes(record), RecordToBytes(old));
}

void SwapMelodies(std::int32_t a, std::int32_t b) {
  RequireMelody(a);
  RequireMelody(b);
  RequireWritable();
  if (a == b) return;
  // The two records and everything between them are rewritten with one write, so that no
  // instant shows one of the two melodies twice and the other not at all. For neighbours (the
  // list's Up and Down) that is just the two records.
  const std::int64_t low = std::min(a, b);
  const std::int64_t high = std::max(a, b);
  const Bytes old = ReadMelodyBytes(gCollection, low, high - low + 1);
  Bytes swapped = old;
  std::swap_ranges(swapped.begin(), swapped.begin() + kRecordSize, swapped.end() - kRecordSize);
  WriteOrRestore(MelodyOffset(low), swapped, old);
}

void RemoveMelody(std::int32_t n) {
  RequireMelody(n);
  RequireWritable();
  const std::int32_t lngCount = glngMelodiesCount;
  const Bytes savedN = ReadMelodyBytes(gCollection, n, 1);
  CloseGap(n, lngCount, savedN);
  try {
    DecrementMelodyCount();
  } catch (const CollectionFileError&) {
    UndoCloseGap(n, lngCount, savedN);
    throw;
  }
  // The count no longer covers the last record; cut it off. A file longer than its count is
  // still a whole collection, so a failure here loses nothing and the removal stands.
  try {
    gCollection.Truncate(CollectionSize(glngMelodiesCount));
  } catch (const CollectionFileError&) {
  }
}
