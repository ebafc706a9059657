// An open collection file: a POSIX descriptor read and written at byte offsets. Every failure
// throws CollectionFileError naming the file and the cause; nothing is passed over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "collections/CollectionJournal.h"

enum class FileChange { Write, Sync, Truncate, Rename, Remove };

// Test seam, consulted before every change the collection unit makes to a file. Returning
// nothing lets the change happen. Returning a number makes it fail: a write first lets that
// many of its bytes reach the file (a torn write), then fails with "No space left on device";
// other changes fail with an input/output error.
using FileChangeHook = std::function<std::optional<std::size_t>(FileChange, std::size_t)>;
void SetFileChangeHook(FileChangeHook hook);

// Runs the hook for a change that is about to happen; throws when the hook fails it.
void CheckFileChange(FileChange change, const std::string& strPath);

class RecordFile {
 public:
  RecordFile() = default;
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;

  // Takes over an open descriptor.
  RecordFile(int fd, std::string strPath, bool blnReadOnly)
      : fd_(fd), strPath_(std::move(strPath)), blnReadOnly_(blnReadOnly) {}

  bool IsOpen() const { return fd_ >= 0; }
  bool IsReadOnly() const { return blnReadOnly_; }
  const std::string& Path() const { return strPath_; }
  int Descriptor() const { return fd_; }
  // From now on every change is refused (the file is being edited elsewhere).
  void KeepReadOnly() { blnReadOnly_ = true; }
  // Reads show the file as it was before the edit the journal belongs to (an edit that was
  // killed, when this side may not roll it back); nothing clears it.
  void ReadThrough(std::optional<CollectionJournal> journal) { journal_ = std::move(journal); }

  // Fills the buffer from the offset; a file that ends before it is a failure.
  void ReadAt(std::int64_t offset, std::span<std::uint8_t> buffer) const;
  // Writes the whole buffer at the offset with as few system calls as the kernel allows.
  void WriteAt(std::int64_t offset, std::span<const std::uint8_t> data);
  // Makes what was written so far durable before anything that depends on it is written.
  void Sync();
  void Truncate(std::int64_t size);
  std::int64_t Size() const;
  // Closes the descriptor (releasing its lock); harmless when nothing is open.
  void Close();

 private:
  [[noreturn]] void Fail(const std::string& strAction, int errorNumber) const;
  void RequireWritable() const;

  int fd_ = -1;
  std::string strPath_;
  bool blnReadOnly_ = false;
  std::optional<CollectionJournal> journal_;
};

// The text of an errno value, for messages.
std::string ErrorText(int errorNumber);
