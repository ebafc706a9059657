#include "collections/Melodies_Collection_File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include "collections/CollectionFileError.h"
#include "collections/Collection_Journal.h"
#include "collections/Collection_Lock.h"
#include "collections/Collection_Records.h"
#include "collections/Collection_Siblings.h"
#include "collections/Melody_Entry_Codec.h"
#include "collections/RecordFile.h"

std::string gstrCollectionFile;
std::int32_t glngMelodiesCount = 0;
bool gblnCollectionReadOnly = false;
std::int32_t glngMissingMelodies = 0;

namespace {

using Bytes = std::vector<std::uint8_t>;

RecordFile gCollection;
// The file itself (links resolved): its journal and temporary file lie beside it, and a
// rewrite replaces it.
std::string gstrEditPath;
// Why the open collection may only be read, for the message of a refused edit.
std::string gstrReadOnlyCause;
// Why the last collection opened could not be opened for writing (an error number), or 0.
int gintWriteRefusal = 0;

constexpr const char* kBusy = "the file is busy: another program is reading or changing it";

// Records read or copied with one call: about a mebibyte.
constexpr std::int64_t kBlockRecords = 6990;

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

struct stat StatOf(const RecordFile& file) {
  struct stat info {};
  if (::fstat(file.Descriptor(), &info) != 0)
    throw CollectionFileError(file.Path(), "could not read the file's state: " + ErrorText(errno));
  return info;
}

bool IsJournalOf(const CollectionJournal& journal, const struct stat& info) {
  return journal.device == static_cast<std::uint64_t>(info.st_dev) &&
         journal.inode == static_cast<std::uint64_t>(info.st_ino);
}

// Removes a file the unit made; a file already gone is fine.
void RemoveFile(const std::string& strPath) {
  CheckFileChange(FileChange::Remove, strPath);
  if (::unlink(strPath.c_str()) != 0 && errno != ENOENT)
    throw CollectionFileError(strPath, "could not remove the file: " + ErrorText(errno));
}

// Puts the former bytes and length back, makes them durable, then removes the journal.
void RollBack(RecordFile& file, const CollectionJournal& journal, const std::string& strJournal) {
  for (const JournalRange& range : journal.ranges) file.WriteAt(range.offset, range.bytes);
  if (StatOf(file).st_size != journal.lngFileSize) file.Truncate(journal.lngFileSize);
  file.Sync();
  RemoveFile(strJournal);
}

// The journal an interrupted edit of this very file left beside it, if any.
std::optional<CollectionJournal> HotJournal(const RecordFile& file) {
  const struct stat info = StatOf(file);
  std::optional<CollectionJournal> journal =
      ReadJournalFile(JournalPathOf(gstrEditPath), info.st_uid).journal;
  if (journal && !IsJournalOf(*journal, info)) journal.reset();
  return journal;
}

// Called by the side that may write, holding the edit lock: rolls back an edit that was killed
// (or whose failure could not be undone at once), and removes a journal that belongs to no
// edit of this file (one cut short before the file was touched, or one of a file since replaced).
// A file in the journal's place that is not this program's is left alone.
void RecoverFromJournal(RecordFile& file) {
  const std::string strJournal = JournalPathOf(gstrEditPath);
  const struct stat info = StatOf(file);
  const JournalFile found = ReadJournalFile(strJournal, info.st_uid);
  if (!found.blnOurs) return;
  if (found.journal && IsJournalOf(*found.journal, info))
    RollBack(file, *found.journal, strJournal);
  else
    RemoveFile(strJournal);
}

// Holds the edit lock of a file for one edit, or one read of a collection open for reading only.
class LockHold {
 public:
  LockHold(const RecordFile& file, LockKind kind) : fd_(file.Descriptor()) {
    if (!WaitForLock(fd_, kind)) throw CollectionFileError(file.Path(), kBusy);
  }
  ~LockHold() {
    if (fd_ >= 0) ReleaseLock(fd_);
  }
  LockHold(const LockHold&) = delete;
  LockHold& operator=(const LockHold&) = delete;
  // The file is being closed with the lock: closing releases it.
  void Forget() { fd_ = -1; }

 private:
  int fd_;
};

// One edit in place: takes the edit lock, keeps the former bytes of the given places (and the
// file's length) in a synced journal, and puts them back unless Commit is reached.
class JournaledEdit {
 public:
  explicit JournaledEdit(const std::vector<std::pair<std::int64_t, std::int64_t>>& places)
      : lock_(gCollection, LockKind::Write), strJournal_(JournalPathOf(gstrEditPath)) {
    RecoverFromJournal(gCollection);
    const struct stat info = StatOf(gCollection);
    journal_.device = static_cast<std::uint64_t>(info.st_dev);
    journal_.inode = static_cast<std::uint64_t>(info.st_ino);
    journal_.lngFileSize = info.st_size;
    for (const auto& [offset, length] : places) {
      JournalRange range{offset, Bytes(static_cast<std::size_t>(
                                     std::clamp<std::int64_t>(info.st_size - offset, 0, length)))};
      gCollection.ReadAt(offset, range.bytes);
      journal_.ranges.push_back(std::move(range));
    }
    WriteJournal();
  }

  ~JournaledEdit() {
    if (blnCommitted_) return;
    try {
      RollBack(gCollection, journal_, strJournal_);
    } catch (...) {
      // The journal stays; the next edit or open rolls it back.
    }
  }
  JournaledEdit(const JournaledEdit&) = delete;
  JournaledEdit& operator=(const JournaledEdit&) = delete;

  // The edit is durable once the file is synced and the journal is gone.
  void Commit() {
    gCollection.Sync();
    RemoveFile(strJournal_);
    blnCommitted_ = true;
  }

 private:
  // Any journal of this program is gone by now (rolled back or removed), so the journal is made
  // afresh; a file of somebody else's in its place is never overwritten.
  void WriteJournal() {
    const int fd = ::open(strJournal_.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
      throw CollectionFileError(strJournal_,
                                "a file that is not this program's journal is in the place "
                                "where the edit's journal goes: move or rename it");
    }
    if (fd < 0) {
      throw CollectionFileError(strJournal_,
                                "could not create the edit's journal: " + ErrorText(errno));
    }
    try {
      RecordFile file(fd, strJournal_, false);
      file.WriteAt(0, JournalToBytes(journal_));
      file.Sync();
      SyncFolderOf(strJournal_);
    } catch (...) {
      ::unlink(strJournal_.c_str());  // the file was not touched yet
      throw;
    }
  }

  LockHold lock_;
  std::string strJournal_;
  CollectionJournal journal_;
  bool blnCommitted_ = false;
};

std::pair<std::int64_t, std::int64_t> MelodyPlace(std::int64_t n) {
  return {MelodyOffset(n), kRecordSize};
}
constexpr std::pair<std::int64_t, std::int64_t> kHeaderPlace{0, kHeaderSize};

void WriteCount(RecordFile& file, std::int32_t lngCount) {
  CollectionHeader header = ReadHeader(gCollection);
  header.lngMelodiesCount = lngCount;
  WriteHeader(file, header);
}

// Copies lngCount melodies from melody lngFrom of one file to melody lngTo of another (or the
// same file, moving them down), in large blocks, lowest first.
void CopyMelodies(const RecordFile& from, std::int64_t lngFrom, RecordFile& to, std::int64_t lngTo,
                  std::int64_t lngCount) {
  Bytes buffer;
  for (std::int64_t done = 0; done < lngCount;) {
    const std::int64_t block = std::min(kBlockRecords, lngCount - done);
    buffer.resize(static_cast<std::size_t>(block * kRecordSize));
    from.ReadAt(MelodyOffset(lngFrom + done), buffer);
    to.WriteAt(MelodyOffset(lngTo + done), buffer);
    done += block;
  }
}

// Removes what an earlier run of this program left at the temporary name: a regular file that
// nobody holds locked. Anything else there stays, and creating the temporary file then fails.
void RemoveStaleTemporary(const std::string& strTemp) {
  const int fd = ::open(strTemp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {};
  struct stat named {};
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      ::lstat(strTemp.c_str(), &named) == 0 && named.st_ino == opened.st_ino &&
      named.st_dev == opened.st_dev)
    ::unlink(strTemp.c_str());
  ::close(fd);
}

// A fresh temporary file beside the collection, locked for editing, with the given mode.
RecordFile CreateTemporary(const std::string& strTemp, mode_t mode) {
  RemoveStaleTemporary(strTemp);
  const int fd = ::open(strTemp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0 && errno == EEXIST)
    throw CollectionFileError(gstrCollectionFile,
                              "the temporary file " + strTemp +
                                  " is in the way; it is not one this program left (it belongs to "
                                  "another user or another program), so it was not removed");
  if (fd < 0)
    throw CollectionFileError(gstrCollectionFile, "could not create the file: " + ErrorText(errno));
  ::flock(fd, LOCK_EX | LOCK_NB);
  ::fchmod(fd, mode);
  return RecordFile(fd, gstrCollectionFile, false);
}

// Syncs the temporary file and renames it over the collection; on a failure it is removed.
void ReplaceWith(RecordFile& fresh, const std::string& strTemp) {
  try {
    fresh.Sync();
    CheckFileChange(FileChange::Rename, gstrCollectionFile);
    if (::rename(strTemp.c_str(), gstrEditPath.c_str()) != 0)
      throw CollectionFileError(gstrCollectionFile,
                                "could not replace the file: " + ErrorText(errno));
  } catch (...) {
    ::unlink(strTemp.c_str());
    throw;
  }
  SyncFolderOf(gstrEditPath);
}

// A rewrite replaces the file, which is right only when it is the user's own and has no other
// name; and it pays when most of the file would move anyway.
bool RemoveByRewrite(std::int64_t n) {
  const struct stat info = StatOf(gCollection);
  const std::int64_t moved = glngMelodiesCount - n;
  return info.st_nlink == 1 && info.st_uid == ::geteuid() && 2 * moved > glngMelodiesCount;
}

// Writes the collection without melody n to a temporary file and puts it in place.
void RemoveRewriting(std::int32_t n) {
  LockHold lock(gCollection, LockKind::Write);
  RecoverFromJournal(gCollection);
  const std::int32_t lngCount = glngMelodiesCount;
  const std::string strTemp = TemporaryPathOf(gstrEditPath);
  RecordFile fresh = CreateTemporary(strTemp, StatOf(gCollection).st_mode & 07777);
  try {
    WriteCount(fresh, lngCount - 1);
    CopyMelodies(gCollection, 1, fresh, 1, n - 1);
    CopyMelodies(gCollection, n + 1, fresh, n, lngCount - n);
  } catch (...) {
    ::unlink(strTemp.c_str());
    throw;
  }
  ReplaceWith(fresh, strTemp);
  lock.Forget();  // closing the replaced file releases its locks
  gCollection = std::move(fresh);
  glngMelodiesCount = lngCount - 1;
}

void RemoveInPlace(std::int32_t n) {
  const std::int32_t lngCount = glngMelodiesCount;
  JournaledEdit edit({kHeaderPlace, {MelodyOffset(n), CollectionSize(lngCount) - MelodyOffset(n)}});
  CopyMelodies(gCollection, n + 1, gCollection, n, lngCount - n);
  WriteCount(gCollection, lngCount - 1);
  gCollection.Truncate(CollectionSize(lngCount - 1));
  edit.Commit();
  glngMelodiesCount = lngCount - 1;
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

// The path with its links resolved, so that a collection reached through a link is edited
// where it lies; the path itself when it does not exist (yet).
std::string RealPathOf(const std::string& strPath) {
  char* real = ::realpath(strPath.c_str(), nullptr);
  if (!real) return strPath;
  std::string strReal = real;
  std::free(real);
  return strReal;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Opens the path for editing when the user may write it, otherwise (or when asked) for reading.
RecordFile OpenRecordFile(const std::string& strPath, bool blnReadOnly) {
  gintWriteRefusal = 0;
  if (!blnReadOnly) {
    const int fd = ::open(strPath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) return RecordFile(fd, strPath, false);
    gintWriteRefusal = errno;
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

// True when the path still names the open file (a rewrite may have replaced it meanwhile).
bool IsStillAtPath(const RecordFile& file) {
  struct stat named {};
  const struct stat opened = StatOf(file);
  return ::stat(gstrEditPath.c_str(), &named) == 0 && named.st_ino == opened.st_ino &&
         named.st_dev == opened.st_dev;
}

// Holds what one read of the open collection needs. The editing side reads its own file. A
// collection open for reading only is read under the shared edit lock, from the file that now
// bears its name, and as it was before an edit that was killed when that edit's journal lies
// beside it.
class ReadHold {
 public:
  ReadHold() {
    RequireOpen();
    if (!gCollection.IsReadOnly()) return;
    for (int attempt = 0;; ++attempt) {
      if (!WaitForLock(gCollection.Descriptor(), LockKind::Read))
        throw CollectionFileError(gstrCollectionFile, kBusy);
      if (attempt == 3 || IsStillAtPath(gCollection)) break;
      ReleaseLock(gCollection.Descriptor());
      const int fd = ::open(gstrEditPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0)
        throw CollectionFileError(gstrCollectionFile,
                                  "could not open the file: " + ErrorText(errno));
      gCollection = RecordFile(fd, gstrCollectionFile, true);
    }
    blnLocked_ = true;
    gCollection.ReadThrough(HotJournal(gCollection));
  }
  ~ReadHold() {
    if (blnLocked_) ReleaseLock(gCollection.Descriptor());
  }
  ReadHold(const ReadHold&) = delete;
  ReadHold& operator=(const ReadHold&) = delete;

 private:
  bool blnLocked_ = false;
};

// The melodies the file holds in full: the header's count, or fewer when the file was cut short.
std::int32_t CompleteMelodies(std::int32_t lngCount, std::int64_t lngFileSize) {
  const std::int64_t present = (lngFileSize - kHeaderSize) / kRecordSize;
  return static_cast<std::int32_t>(std::min<std::int64_t>(lngCount, present));
}

}  // namespace

bool IsCollectionOpen() {
  return gCollection.IsOpen();
}

void CreateCollectionFile(const std::string& strPath) {
  CloseCollection();
  gstrCollectionFile = strPath;
  gstrEditPath = RealPathOf(strPath);

  const int oldFd = LockFileToReplace(strPath);
  struct stat old {};
  const bool blnOld = oldFd >= 0 && ::fstat(oldFd, &old) == 0;
  const std::string strTemp = TemporaryPathOf(gstrEditPath);
  try {
    // A replaced file keeps its mode, made writable again for its owner.
    RecordFile fresh =
        CreateTemporary(strTemp, blnOld ? (old.st_mode & 07777) | S_IWUSR : NewFileMode());
    try {
      WriteHeader(fresh, CollectionHeader{});
    } catch (...) {
      ::unlink(strTemp.c_str());
      throw;
    }
    ReplaceWith(fresh, strTemp);
    gCollection = std::move(fresh);
  } catch (...) {
    if (oldFd >= 0) ::close(oldFd);
    throw;
  }
  if (oldFd >= 0) ::close(oldFd);
  // A journal of the replaced file no longer belongs to any file.
  const std::string strJournal = JournalPathOf(gstrEditPath);
  if (ReadJournalFile(strJournal, ::geteuid()).blnOurs) ::unlink(strJournal.c_str());
}

bool OpenCollection(const std::string& strPath, bool blnReadOnly) {
  CloseCollection();
  gstrCollectionFile = strPath;
  gstrEditPath = RealPathOf(strPath);

  RecordFile file = OpenRecordFile(strPath, blnReadOnly);
  if (!IsRegularFile(file)) return false;
  bool blnLockedElsewhere = false;
  if (!file.IsReadOnly() && ::flock(file.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
    blnLockedElsewhere = errno == EWOULDBLOCK;
    file.KeepReadOnly();
  }
  if (!file.IsReadOnly()) {
    LockHold lock(file, LockKind::Write);
    RecoverFromJournal(file);
    RemoveStaleTemporary(TemporaryPathOf(gstrEditPath));
  }
  gCollection = std::move(file);
  try {
    const ReadHold hold;
    const std::int64_t size = gCollection.Size();
    if (size < kHeaderSize) {
      gCollection.Close();
      return false;
    }
    const CollectionHeader header = ReadHeader(gCollection);
    if (!IsCollectionSignature(header.strSignature) || header.lngMelodiesCount < 0) {
      gCollection.Close();
      return false;
    }
    glngMelodiesCount = CompleteMelodies(header.lngMelodiesCount, size);
    glngMissingMelodies = header.lngMelodiesCount - glngMelodiesCount;
  } catch (...) {
    CloseCollection();
    throw;
  }

  if (glngMissingMelodies > 0) {
    gstrReadOnlyCause = "the file is cut short: " + std::to_string(glngMissingMelodies) +
                        " melodies at its end are missing";
    ::flock(gCollection.Descriptor(), LOCK_UN);
    gCollection.KeepReadOnly();
  } else if (blnLockedElsewhere) {
    gstrReadOnlyCause = "the file is open for editing in another program";
  } else if (blnReadOnly) {
    gstrReadOnlyCause = "the collection was opened for reading only";
  } else {
    gstrReadOnlyCause = gintWriteRefusal == EROFS ? "the file system is read-only"
                                                  : "you have no permission to write the file";
  }
  gblnCollectionReadOnly = gCollection.IsReadOnly();
  return true;
}

void CloseCollection() {
  gCollection.Close();
  glngMelodiesCount = 0;
  glngMissingMelodies = 0;
  gblnCollectionReadOnly = false;
}

void ForEachMelody(const MelodyVisitor& visit) {
  const ReadHold hold;
  const CollectionHeader header = ReadHeader(gCollection);
  const std::int32_t lngCount = CompleteMelodies(header.lngMelodiesCount, gCollection.Size());
  if (lngCount < 0) throw CollectionFileError(gstrCollectionFile, "the melody count is negative");
  glngMelodiesCount = lngCount;
  Bytes buffer;
  for (std::int64_t first = 1; first <= lngCount; first += kBlockRecords) {
    const std::int64_t block = std::min<std::int64_t>(kBlockRecords, lngCount - first + 1);
    buffer.resize(static_cast<std::size_t>(block * kRecordSize));
    gCollection.ReadAt(MelodyOffset(first), buffer);
    for (std::int64_t i = 0; i < block; ++i) {
      visit(static_cast<std::int32_t>(first + i),
            std::span<const std::uint8_t>(buffer).subspan(static_cast<std::size_t>(i * kRecordSize),
                                                          kRecordSize));
    }
  }
}

void FillCollectionList(ICollectionList& list) {
  ForEachMelody([&](std::int32_t, std::span<const std::uint8_t> record) {
    list.AddItem(TrimmedRecordName(record));
  });
  list.PositionToListTop();
}

StoredMelody ReadMelody(std::int32_t n) {
  RequireMelody(n);
  const ReadHold hold;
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

  const std::int32_t n = glngMelodiesCount + 1;
  JournaledEdit edit({kHeaderPlace, MelodyPlace(n)});
  WriteMelodyRecord(gCollection, n, record);
  WriteCount(gCollection, n);
  edit.Commit();
  glngMelodiesCount = n;
}

void UpdateMelody(std::int32_t n, const MelodyStrings& strEntries, std::uint8_t bytEntriesCount,
                  std::uint8_t bytTempo) {
  RequireMelody(n);
  RequireWritable();
  MelodyRecord record = ReadMelodyRecord(gCollection, n);
  record.bytTempo = bytTempo;
  SetEntries(record, UsedEntries(strEntries, bytEntriesCount));
  JournaledEdit edit({MelodyPlace(n)});
  WriteMelodyRecord(gCollection, n, record);
  edit.Commit();
}

void RenameMelody(std::int32_t n, const std::string& strName) {
  RequireMelody(n);
  RequireWritable();
  MelodyRecord record = ReadMelodyRecord(gCollection, n);
  SetRecordName(record, strName);
  JournaledEdit edit({MelodyPlace(n)});
  WriteMelodyRecord(gCollection, n, record);
  edit.Commit();
}

void SwapMelodies(std::int32_t a, std::int32_t b) {
  RequireMelody(a);
  RequireMelody(b);
  RequireWritable();
  if (a == b) return;
  const MelodyRecord recordA = ReadMelodyRecord(gCollection, a);
  const MelodyRecord recordB = ReadMelodyRecord(gCollection, b);
  JournaledEdit edit({MelodyPlace(a), MelodyPlace(b)});
  WriteMelodyRecord(gCollection, b, recordA);
  WriteMelodyRecord(gCollection, a, recordB);
  edit.Commit();
}

void RemoveMelody(std::int32_t n) {
  RequireMelody(n);
  RequireWritable();
  if (RemoveByRewrite(n))
    RemoveRewriting(n);
  else
    RemoveInPlace(n);
}
