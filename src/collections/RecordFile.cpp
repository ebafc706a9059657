/*
 * Wraps one POSIX descriptor of a collection file. Reads and writes go through pread and pwrite at
 * byte offsets, and failures become CollectionFileError. A process-wide test hook can fail any
 * write, sync or truncate. A journal given to ReadThrough makes reads and Size show the file as it
 * was before a killed edit.
 */
#include "collections/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "collections/CollectionFileError.h"
#include "shared/FileErrors.h"
#include "shared/Translation.h"

namespace {

FileChangeHook& Hook() {
  // The hook is held in a function-local static; it is empty until SetFileChangeHook sets it.
  static FileChangeHook hook;
  return hook;
}

}  // namespace

void SetFileChangeHook(FileChangeHook hook) {
  Hook() = std::move(hook);
}

std::string ErrorText(int errorNumber) {
  return FileErrorText(errorNumber);
}

void CheckFileChange(FileChange change, const std::string& strPath) {
  // Writes are skipped here because WriteAt asks the hook itself with the byte count, to allow a
  // torn write.
  if (!Hook() || change == FileChange::Write) return;
  if (Hook()(change, 0))
    throw CollectionFileError(
        strPath,
        FillIn(Translate("RecordFile", "could not change the file: %1"), {ErrorText(EIO)}));
}

RecordFile::~RecordFile() {
  Close();
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      strPath_(std::move(other.strPath_)),
      blnReadOnly_(other.blnReadOnly_),
      journal_(std::move(other.journal_)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    // The target's own descriptor is closed first so it is not leaked when it takes over another.
    Close();
    fd_ = std::exchange(other.fd_, -1);
    strPath_ = std::move(other.strPath_);
    blnReadOnly_ = other.blnReadOnly_;
    journal_ = std::move(other.journal_);
  }
  return *this;
}

void RecordFile::Fail(const std::string& strAction, int errorNumber) const {
  throw CollectionFileError(
      strPath_, FillIn(Translate("RecordFile", "%1: %2"), {strAction, ErrorText(errorNumber)}));
}

void RecordFile::RequireWritable() const {
  if (fd_ < 0)
    throw CollectionFileError(strPath_, Translate("RecordFile", "no collection is open"));
  if (blnReadOnly_)
    throw CollectionFileError(strPath_,
                              Translate("RecordFile", "the collection is open for reading only"));
}

void RecordFile::ReadAt(std::int64_t offset, std::span<std::uint8_t> buffer) const {
  if (fd_ < 0)
    throw CollectionFileError(strPath_, Translate("RecordFile", "no collection is open"));
  std::size_t wanted = buffer.size();
  if (journal_) {
    // The file may have been shortened by the edit: what is no longer there comes from the
    // journal, which holds every byte the edit changed or cut off.
    if (offset + static_cast<std::int64_t>(buffer.size()) > journal_->lngFileSize)
      throw CollectionFileError(strPath_, Translate("RecordFile", "the file ends unexpectedly"));
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
      Fail(Translate("RecordFile", "could not read the file's size"), errno);
    // Only bytes still on disk are read and the rest is zeroed for the overlay. Example: recorded
    // size 1000, file now 850, and 150 bytes read at 800 give wanted = 50, so bytes 50 to 149 are
    // zeroed.
    wanted = static_cast<std::size_t>(
        std::clamp<std::int64_t>(info.st_size - offset, 0, static_cast<std::int64_t>(wanted)));
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(wanted), buffer.end(), 0);
  }
  std::size_t done = 0;
  while (done < wanted) {
    const ssize_t n = ::pread(fd_, buffer.data() + done, wanted - done,
                              static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail(Translate("RecordFile", "could not read the file"), errno);
    // Zero bytes before the buffer is full means the file is shorter than expected, not an
    // interruption.
    if (n == 0)
      throw CollectionFileError(strPath_, Translate("RecordFile", "the file ends unexpectedly"));
    done += static_cast<std::size_t>(n);
  }
  if (journal_) OverlayJournal(*journal_, offset, buffer);
}

void RecordFile::WriteAt(std::int64_t offset, std::span<const std::uint8_t> data) {
  RequireWritable();
  std::size_t allowed = data.size();
  bool blnInjectedFailure = false;
  if (Hook()) {
    // A number from the hook lets only that many bytes reach the file. Example: a limit of 10 on a
    // 150-byte write puts 10 bytes on disk, then throws "No space left on device".
    if (const std::optional<std::size_t> limit = Hook()(FileChange::Write, data.size())) {
      allowed = std::min(*limit, data.size());
      blnInjectedFailure = true;
    }
  }
  std::size_t done = 0;
  while (done < allowed) {
    const ssize_t n = ::pwrite(fd_, data.data() + done, allowed - done,
                               static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail(Translate("RecordFile", "could not write the file"), errno);
    // A write that makes no progress would loop for ever; the disk is full.
    if (n == 0) Fail(Translate("RecordFile", "could not write the file"), ENOSPC);
    done += static_cast<std::size_t>(n);
  }
  if (blnInjectedFailure) Fail(Translate("RecordFile", "could not write the file"), ENOSPC);
}

void RecordFile::Sync() {
  RequireWritable();
  CheckFileChange(FileChange::Sync, strPath_);
  // fdatasync is retried only when a signal interrupts it; any other failure throws.
  while (::fdatasync(fd_) != 0) {
    if (errno != EINTR) Fail(Translate("RecordFile", "could not save the file to disk"), errno);
  }
}

void RecordFile::Truncate(std::int64_t size) {
  RequireWritable();
  CheckFileChange(FileChange::Truncate, strPath_);
  while (::ftruncate(fd_, static_cast<off_t>(size)) != 0) {
    if (errno != EINTR) Fail(Translate("RecordFile", "could not shorten the file"), errno);
  }
}

std::int64_t RecordFile::Size() const {
  if (fd_ < 0)
    throw CollectionFileError(strPath_, Translate("RecordFile", "no collection is open"));
  // While reading through a journal the size before the edit is returned, matching what ReadAt
  // shows.
  if (journal_) return journal_->lngFileSize;
  struct stat info {};
  if (::fstat(fd_, &info) != 0)
    Fail(Translate("RecordFile", "could not read the file's size"), errno);
  return static_cast<std::int64_t>(info.st_size);
}

void RecordFile::Close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  // The journal is dropped with the descriptor, so a later file taken over by move assignment is
  // read without it.
  journal_.reset();
}
