#include "collections/Melodies_Collection_File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

#include "collections/CollectionFileError.h"
#include "collections/CollectionJournal.h"
#include "collections/CollectionLock.h"
#include "collections/CollectionRecords.h"
#include "collections/CollectionSiblings.h"
#include "collections/MelodyEntryCodec.h"
#include "collections/RecordFile.h"
#include "shared/DataPaths.h"
#include "shared/Translation.h"

std::string gstrCollectionFile;
std::int32_t glngMelodiesCount = 0;
bool gblnCollectionReadOnly = false;
std::int32_t glngMissingMelodies = 0;
ReadOnlyReason gReadOnlyReason = ReadOnlyReason::None;

namespace {

using Bytes = std::vector<std::uint8_t>;

RecordFile gCollection;
// The file itself (links resolved): its journal and temporary file lie beside it, and a
// rewrite replaces it.
std::string gstrEditPath;
// Who held the file when it opened for reading only because it was busy, and why an edit could
// not be made safely beside it.
std::string gstrBusyHolder;
std::string gstrUnsafeCause;
// Why the last collection opened could not be opened for writing (an error number), or 0.
int gintWriteRefusal = 0;

// Where an installed copy keeps the user's collections, for the refusals in its own folder.
std::string YourOwnCopies() {
  return FillIn(Translate("Melodies_Collection_File", "your own collections are in %1"),
                {gstrMelodiesFolder});
}

constexpr const char* kBusy = TR_NOOP(
    "Melodies_Collection_File", "the file is busy: another program is reading or changing it");
constexpr const char* kGone = TR_NOOP(
    "Melodies_Collection_File",
    "the file is no longer the one that was opened: another program replaced, moved or deleted "
    "it; open it again to see what is there now");
constexpr const char* kPlaceTaken = TR_NOOP(
    "Melodies_Collection_File",
    "the collection cannot be changed safely: a file that is not this program's lies beside it "
    "where an edit keeps the copy it needs to undo itself");

// Records read or copied with one call: about a mebibyte.
constexpr std::int64_t kBlockRecords = 6990;

void RequireOpen() {
  if (!gCollection.IsOpen())
    throw CollectionFileError(gstrCollectionFile,
                              Translate("Melodies_Collection_File", "no collection is open"));
}

void RequireWritable() {
  RequireOpen();
  if (gCollection.IsReadOnly()) throw CollectionFileError(gstrCollectionFile, ReadOnlyCause());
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
    throw CollectionFileError(file.Path(), FillIn(Translate("Melodies_Collection_File",
                                                            "could not read the file's state: %1"),
                                                  {ErrorText(errno)}));
  return info;
}

bool IsJournalOf(const CollectionJournal& journal, const struct stat& info) {
  return journal.device == static_cast<std::uint64_t>(info.st_dev) &&
         journal.inode == static_cast<std::uint64_t>(info.st_ino);
}

// Ends a journal: removes it, or, where the folder lets only its owner remove it (a shared
// folder with the sticky bit, the journal another user's), empties it, which says the same to
// every reader: no edit is under way. Throws when neither can be done.
void DiscardJournal(const std::string& strJournal) {
  CheckFileChange(FileChange::Remove, strJournal);
  if (::unlink(strJournal.c_str()) == 0 || errno == ENOENT) return;
  const int unlinkError = errno;
  if (unlinkError == EACCES || unlinkError == EPERM) {
    const int fd = ::open(strJournal.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    const bool blnEmptied = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                            ::ftruncate(fd, 0) == 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (blnEmptied) return;
  }
  throw CollectionFileError(gstrCollectionFile,
                            FillIn(Translate("Melodies_Collection_File",
                                             "an unfinished edit could not be cleared away: %1"),
                                   {ErrorText(unlinkError)}));
}

// Puts the former bytes and length back, makes them durable, then ends the journal.
void RollBack(RecordFile& file, const CollectionJournal& journal, const std::string& strJournal) {
  for (const JournalRange& range : journal.ranges) file.WriteAt(range.offset, range.bytes);
  if (StatOf(file).st_size != journal.lngFileSize) file.Truncate(journal.lngFileSize);
  file.Sync();
  DiscardJournal(strJournal);
}

// The journal an interrupted edit of this very file left beside it, if any.
std::optional<CollectionJournal> HotJournal(const RecordFile& file) {
  const struct stat info = StatOf(file);
  std::optional<CollectionJournal> journal =
      ReadJournalFile(JournalPathOf(gstrEditPath), info).journal;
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
  const JournalFile found = ReadJournalFile(strJournal, info);
  if (!found.blnOurs) return;
  if (found.journal && IsJournalOf(*found.journal, info))
    RollBack(file, *found.journal, strJournal);
  else
    DiscardJournal(strJournal);
}

// True when the path still names the open file (another program, or a rewrite, may have
// replaced it meanwhile).
bool IsStillAtPath(const RecordFile& file) {
  struct stat named {};
  const struct stat opened = StatOf(file);
  return ::stat(gstrEditPath.c_str(), &named) == 0 && named.st_ino == opened.st_ino &&
         named.st_dev == opened.st_dev;
}

// Every edit, holding the edit lock, first makes sure that it changes the file the user sees
// under the collection's name.
void RequireStillAtPath(const RecordFile& file) {
  if (!IsStillAtPath(file))
    throw CollectionFileError(gstrCollectionFile, Translate("Melodies_Collection_File", kGone));
}

// Holds the edit lock of a file for one edit, or one read of a collection open for reading only.
class LockHold {
 public:
  LockHold(const RecordFile& file, LockKind kind) : fd_(file.Descriptor()) {
    if (!WaitForLock(fd_, kind))
      throw CollectionFileError(file.Path(), Translate("Melodies_Collection_File", kBusy));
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
    RequireStillAtPath(gCollection);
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
    WriteJournal(info);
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
    DiscardJournal(strJournal_);
    blnCommitted_ = true;
  }

 private:
  // Any journal of this program is ended by now (rolled back, removed or emptied), so the
  // journal is made afresh, or written into the emptied one that another user's edit left where
  // only that user may remove it; a file of somebody else's in its place is never overwritten.
  // It takes the collection's permissions, so that whoever may read the collection may read
  // through an edit that was killed, and whoever may write it may roll that edit back.
  void WriteJournal(const struct stat& collection) {
    int fd = ::open(strJournal_.c_str(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    const bool blnCreated = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = OpenEmptiedJournal(collection);
    if (fd < 0) {
      throw CollectionFileError(
          gstrCollectionFile,
          FillIn(Translate("Melodies_Collection_File",
                           "could not keep the copy an edit needs to undo itself: %1"),
                 {ErrorText(errno)}));
    }
    if (blnCreated) ::fchmod(fd, collection.st_mode & 0666);
    try {
      RecordFile file(fd, strJournal_, false);
      file.WriteAt(0, JournalToBytes(journal_));
      file.Sync();
      SyncFolderOf(strJournal_);
    } catch (...) {
      // The file was not touched yet.
      try {
        DiscardJournal(strJournal_);
      } catch (...) {
      }
      throw;
    }
  }

  // The empty journal at the journal's place, opened for writing; -1 with errno set when
  // something else is there.
  int OpenEmptiedJournal(const struct stat& collection) const {
    const JournalFile found = ReadJournalFile(strJournal_, collection);
    if (!found.blnOurs || found.journal)
      throw CollectionFileError(gstrCollectionFile,
                                Translate("Melodies_Collection_File", kPlaceTaken));
    const int fd = ::open(strJournal_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_size == 0 &&
        ::lstat(strJournal_.c_str(), &named) == 0 && named.st_ino == opened.st_ino &&
        named.st_dev == opened.st_dev)
      return fd;
    ::close(fd);
    throw CollectionFileError(gstrCollectionFile,
                              Translate("Melodies_Collection_File", kPlaceTaken));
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

// Whether a file may hold what this program writes into a temporary collection: the header
// comes first, so a file long enough to hold the signature holds it (a shorter one is what a
// write cut short left).
bool HoldsOurTemporaryContent(int fd, const struct stat& info) {
  if (info.st_size < kHeaderSize - 7) return true;
  char signature[3] = {};
  return ::pread(fd, signature, sizeof signature, kHeaderSize - 10) == sizeof signature &&
         IsCollectionSignature(std::string(signature, sizeof signature));
}

// Removes what an earlier run of this program left at the temporary name: a regular file of the
// user's own, with no other name, holding what the program writes there, that nobody holds
// locked. Anything else there stays (another user's file above all, even for the superuser), and
// creating the temporary file then fails.
void RemoveStaleTemporary(const std::string& strTemp) {
  const int fd = ::open(strTemp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {};
  struct stat named {};
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
      opened.st_nlink == 1 && HoldsOurTemporaryContent(fd, opened) &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(strTemp.c_str(), &named) == 0 &&
      named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
    ::unlink(strTemp.c_str());
  ::close(fd);
}

// A fresh temporary file beside the collection, locked for editing, with the given mode.
RecordFile CreateTemporary(const std::string& strTemp, mode_t mode) {
  RemoveStaleTemporary(strTemp);
  const int fd = ::open(strTemp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0 && errno == EEXIST)
    throw CollectionFileError(
        gstrCollectionFile,
        FillIn(Translate("Melodies_Collection_File",
                         "the temporary file %1 is in the way; it is not one this program left (it "
                         "belongs to "
                         "another user or another program), so it was not removed"),
               {strTemp}));
  if (fd < 0)
    throw CollectionFileError(gstrCollectionFile, FillIn(Translate("Melodies_Collection_File",
                                                                   "could not create the file: %1"),
                                                         {ErrorText(errno)}));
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
      throw CollectionFileError(
          gstrCollectionFile,
          FillIn(Translate("Melodies_Collection_File", "could not replace the file: %1"),
                 {ErrorText(errno)}));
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
  RequireStillAtPath(gCollection);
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
    throw CollectionFileError(
        strPath,
        Translate("Melodies_Collection_File", "the file is open for editing in another program"));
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
      throw CollectionFileError(
          strPath, FillIn(Translate("Melodies_Collection_File", "could not open the file: %1"),
                          {ErrorText(errno)}));
  }
  const int fd = ::open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    throw CollectionFileError(
        strPath, FillIn(Translate("Melodies_Collection_File", "could not open the file: %1"),
                        {ErrorText(errno)}));
  return RecordFile(fd, strPath, true);
}

bool IsRegularFile(const RecordFile& file) {
  struct stat info {};
  return ::fstat(file.Descriptor(), &info) == 0 && S_ISREG(info.st_mode);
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
        throw CollectionFileError(gstrCollectionFile, Translate("Melodies_Collection_File", kBusy));
      if (attempt == 3 || IsStillAtPath(gCollection)) break;
      ReleaseLock(gCollection.Descriptor());
      const int fd = ::open(gstrEditPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0)
        throw CollectionFileError(
            gstrCollectionFile,
            FillIn(Translate("Melodies_Collection_File", "could not open the file: %1"),
                   {ErrorText(errno)}));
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

// Why an edit could not be made safely beside the file, or nothing when it can: the journal and
// the temporary file of an edit go into the collection's folder, and the journal's place must
// hold nothing but this program's journal.
std::string UnsafeEditCause(const RecordFile& file) {
  std::string strFolder = std::filesystem::path(gstrEditPath).parent_path().string();
  if (strFolder.empty()) strFolder = ".";
  if (::faccessat(AT_FDCWD, strFolder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    return Translate("Melodies_Collection_File",
                     "its folder cannot be written, and an edit needs to keep there the copy it "
                     "undoes itself with");
  }
  const JournalFile found = ReadJournalFile(JournalPathOf(gstrEditPath), StatOf(file));
  if (found.blnPresent && !found.blnOurs) return Translate("Melodies_Collection_File", kPlaceTaken);
  return {};
}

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
  if (IsInInstalledFolder(strPath))
    throw CollectionFileError(
        strPath, FillIn(Translate("Melodies_Collection_File",
                                  "the installed program's folder takes no collections: %1"),
                        {YourOwnCopies()}));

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
  gReadOnlyReason = ReadOnlyReason::None;
  // A journal of the replaced file no longer belongs to any file.
  const std::string strJournal = JournalPathOf(gstrEditPath);
  if (ReadJournalFile(strJournal, StatOf(gCollection)).blnOurs) {
    try {
      DiscardJournal(strJournal);
    } catch (const CollectionFileError&) {
      // It names a file that no longer exists: no reader or edit will take it for this one's.
    }
  }
}

bool OpenCollection(const std::string& strPath, bool blnReadOnly) {
  CloseCollection();
  gstrCollectionFile = strPath;
  gstrEditPath = RealPathOf(strPath);
  // The installed program's examples stay as shipped, even for root.
  const bool blnShipped = IsInInstalledFolder(strPath);
  if (blnShipped) blnReadOnly = true;

  RecordFile file = OpenRecordFile(strPath, blnReadOnly);
  if (!IsRegularFile(file)) return false;
  gReadOnlyReason = blnShipped    ? ReadOnlyReason::Shipped
                    : blnReadOnly ? ReadOnlyReason::Asked
                                  : ReadOnlyReason::NoPermission;
  gstrBusyHolder.clear();
  if (!file.IsReadOnly()) {
    gstrUnsafeCause = UnsafeEditCause(file);
    if (!gstrUnsafeCause.empty()) {
      gReadOnlyReason = ReadOnlyReason::NoSafeEdit;
      file.KeepReadOnly();
    } else if (!WaitForEditorLock(file.Descriptor())) {
      gReadOnlyReason = ReadOnlyReason::Busy;
      gstrBusyHolder = EditorLockHolder(file.Descriptor());
      file.KeepReadOnly();
    }
  }
  if (!file.IsReadOnly()) {
    gReadOnlyReason = ReadOnlyReason::None;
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
    gReadOnlyReason = ReadOnlyReason::CutShort;
    ::flock(gCollection.Descriptor(), LOCK_UN);
    gCollection.KeepReadOnly();
  }
  gblnCollectionReadOnly = gCollection.IsReadOnly();
  return true;
}

std::string ReadOnlyCause() {
  switch (gReadOnlyReason) {
    case ReadOnlyReason::None:
      break;
    case ReadOnlyReason::Asked:
      return Translate("Melodies_Collection_File", "the collection was opened for reading only");
    case ReadOnlyReason::Shipped:
      return FillIn(Translate("Melodies_Collection_File",
                              "the installed program's collections are for reading only: %1"),
                    {YourOwnCopies()});
    case ReadOnlyReason::NoPermission:
      return gintWriteRefusal == EROFS
                 ? Translate("Melodies_Collection_File", "the file system is read-only")
                 : Translate("Melodies_Collection_File",
                             "you have no permission to write the file");
    case ReadOnlyReason::NoSafeEdit:
      return gstrUnsafeCause;
    case ReadOnlyReason::Busy:
      return gstrBusyHolder.empty()
                 ? Translate("Melodies_Collection_File",
                             "the file is open for editing in another program")
                 : FillIn(Translate("Melodies_Collection_File",
                                    "the file is open for editing in another program: %1"),
                          {gstrBusyHolder});
    case ReadOnlyReason::CutShort:
      return Translate(
          "Melodies_Collection_File", "the file is cut short: %n melodies at its end are missing",
          "the file is cut short: %n melody at its end is missing", int(glngMissingMelodies));
  }
  return {};
}

bool CollectionStillOnDisk() {
  return gCollection.IsOpen() && IsStillAtPath(gCollection);
}

void CloseCollection() {
  gCollection.Close();
  gReadOnlyReason = ReadOnlyReason::None;
  glngMelodiesCount = 0;
  glngMissingMelodies = 0;
  gblnCollectionReadOnly = false;
}

void ForEachMelody(const MelodyVisitor& visit) {
  const ReadHold hold;
  const CollectionHeader header = ReadHeader(gCollection);
  const std::int32_t lngCount = CompleteMelodies(header.lngMelodiesCount, gCollection.Size());
  if (lngCount < 0)
    throw CollectionFileError(
        gstrCollectionFile, Translate("Melodies_Collection_File", "the melody count is negative"));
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
  RecordBytes bytes{};
  gCollection.ReadAt(MelodyOffset(n), bytes);
  if (const std::string problem = RecordProblem(bytes); !problem.empty()) {
    throw CollectionFileError(gstrCollectionFile, FillIn(Translate("Melodies_Collection_File",
                                                                   "melody %1 is damaged: %2"),
                                                         {std::to_string(n), problem}));
  }
  const MelodyRecord record = RecordFromBytes(bytes);
  const std::vector<MelodyEntry> entries = DecodeEntries(record, record.bytEntriesCount);
  return {JoinEntries(FormatEntries(entries)), record.bytTempo};
}

MelodyRecord NewMelodyRecord(const MelodyStrings& strEntries, std::uint8_t bytEntriesCount,
                             const std::string& strName, std::uint8_t bytTempo) {
  MelodyRecord record;
  SetRecordName(record, strName);
  record.bytTempo = bytTempo;
  SetEntries(record, UsedEntries(strEntries, bytEntriesCount));
  return record;
}

void AddMelody(const MelodyStrings& strEntries, std::uint8_t bytEntriesCount,
               const std::string& strName, std::uint8_t bytTempo) {
  const MelodyRecord record = NewMelodyRecord(strEntries, bytEntriesCount, strName, bytTempo);
  AddMelodyRecords(std::span(&record, 1));
}

void AddMelodyRecords(std::span<const MelodyRecord> records) {
  RequireWritable();
  if (records.empty()) return;
  if (static_cast<std::int64_t>(records.size()) > INT32_MAX - std::int64_t{glngMelodiesCount})
    throw CollectionFileError(
        gstrCollectionFile,
        Translate("Melodies_Collection_File", "the collection cannot hold so many melodies"));
  Bytes bytes;
  bytes.reserve(records.size() * kRecordSize);
  for (const MelodyRecord& record : records) {
    const RecordBytes one = RecordToBytes(record);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  const std::int32_t first = glngMelodiesCount + 1;
  const auto lngCount = static_cast<std::int32_t>(glngMelodiesCount + std::ssize(records));
  JournaledEdit edit({kHeaderPlace, {MelodyOffset(first), std::ssize(bytes)}});
  gCollection.WriteAt(MelodyOffset(first), bytes);
  WriteCount(gCollection, lngCount);
  edit.Commit();
  glngMelodiesCount = lngCount;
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
