/*
 * Turns a rollback journal into its byte layout and back, accepting bytes only when they form one
 * whole journal whose places lie inside the collection's former length. ReadJournalFile decides
 * whether what lies at the journal place may be taken as this program's own journal, and only then
 * parses it with JournalFromBytes. OverlayJournal then lets a reader see the collection as it was
 * before an interrupted edit.
 */
#include "collections/CollectionJournal.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "shared/LittleEndian.h"

namespace {

constexpr std::string_view kMark = "Tonvale journal\n";
// The fixed part holds the 16-byte mark, the device, the inode, the former length and the range
// count, so ranges begin at byte 44. Each range starts with an 8-byte offset and a 4-byte length.
constexpr std::size_t kFixedSize = 16 + 8 + 8 + 8 + 4;
constexpr std::size_t kRangeHeadSize = 8 + 4;
constexpr std::size_t kChecksumSize = 8;
// Larger than any collection the count field can describe.
constexpr std::int64_t kMaxFileSize = std::int64_t{1} << 40;

void PutInteger(std::vector<std::uint8_t>& bytes, std::uint64_t value, std::size_t width) {
  AppendLittleEndian(bytes, value, width);
}

std::uint64_t GetInteger(std::span<const std::uint8_t> bytes, std::size_t offset,
                         std::size_t width) {
  return GetLittleEndian(bytes.subspan(offset, width).data(), width);
}

// A checksum that catches a journal cut short or torn by a crash; eight bytes at a time so that
// a journal of a large edit costs little to check.
std::uint64_t Checksum(std::span<const std::uint8_t> bytes) {
  // The length goes into the seed. Whole 8-byte words are mixed with a multiply and a shift, and
  // the last size % 8 bytes are mixed one at a time.
  std::uint64_t hash = 14695981039346656037ull ^ bytes.size();
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, 8);
    hash = (hash ^ word) * 1099511628211ull;
    hash ^= hash >> 29;
  }
  for (; i < bytes.size(); ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

}  // namespace

std::vector<std::uint8_t> JournalToBytes(const CollectionJournal& journal) {
  // The exact size is reserved up front. For example, one record-sized range gives 44 + 12 + 150 +
  // 8 = 214 bytes.
  std::size_t size = kFixedSize + kChecksumSize;
  for (const JournalRange& range : journal.ranges) size += kRangeHeadSize + range.bytes.size();
  std::vector<std::uint8_t> bytes;
  bytes.reserve(size);
  bytes.insert(bytes.end(), kMark.begin(), kMark.end());
  PutInteger(bytes, journal.device, 8);
  PutInteger(bytes, journal.inode, 8);
  PutInteger(bytes, static_cast<std::uint64_t>(journal.lngFileSize), 8);
  PutInteger(bytes, journal.ranges.size(), 4);
  for (const JournalRange& range : journal.ranges) {
    PutInteger(bytes, static_cast<std::uint64_t>(range.offset), 8);
    PutInteger(bytes, range.bytes.size(), 4);
    bytes.insert(bytes.end(), range.bytes.begin(), range.bytes.end());
  }
  PutInteger(bytes, Checksum(bytes), 8);
  return bytes;
}

std::optional<CollectionJournal> JournalFromBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kFixedSize + kChecksumSize) return std::nullopt;
  if (!std::equal(kMark.begin(), kMark.end(), bytes.begin())) return std::nullopt;
  const std::size_t body = bytes.size() - kChecksumSize;
  // The checksum is checked before any field is trusted, so a journal that was cut short or torn
  // is refused as a whole.
  if (GetInteger(bytes, body, 8) != Checksum(bytes.first(body))) return std::nullopt;

  CollectionJournal journal;
  journal.device = GetInteger(bytes, 16, 8);
  journal.inode = GetInteger(bytes, 24, 8);
  journal.lngFileSize = static_cast<std::int64_t>(GetInteger(bytes, 32, 8));
  if (journal.lngFileSize < 0 || journal.lngFileSize > kMaxFileSize) return std::nullopt;
  const std::uint64_t count = GetInteger(bytes, 40, 4);
  std::size_t at = kFixedSize;
  for (std::uint64_t i = 0; i < count; ++i) {
    // The position never passes body, so these subtractions cannot wrap, and each range head and
    // its bytes must fit before the checksum.
    if (body - at < kRangeHeadSize) return std::nullopt;
    JournalRange range;
    range.offset = static_cast<std::int64_t>(GetInteger(bytes, at, 8));
    const std::uint64_t length = GetInteger(bytes, at + 8, 4);
    at += kRangeHeadSize;
    if (length > body - at) return std::nullopt;
    // A place must lie within the former length. For example, with a former length of 450, a range
    // at offset 400 may hold at most 50 bytes.
    if (range.offset < 0 || range.offset > journal.lngFileSize ||
        static_cast<std::int64_t>(length) > journal.lngFileSize - range.offset)
      return std::nullopt;
    range.bytes.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
    journal.ranges.push_back(std::move(range));
  }
  // Bytes left over before the checksum mean the range count and the contents disagree.
  if (at != body) return std::nullopt;
  return journal;
}

bool MayWriteCollection(unsigned user, const struct stat& collection) {
  // Root, the owner, and anyone at all when others may write are allowed at once. Otherwise the
  // group-write bit must be set, and the user must have the file's group as primary group or be
  // listed among its members. An unknown user is refused.
  if (user == 0 || user == collection.st_uid || (collection.st_mode & S_IWOTH) != 0) return true;
  if ((collection.st_mode & S_IWGRP) == 0) return false;
  const passwd* account = ::getpwuid(user);
  if (account == nullptr) return false;
  if (account->pw_gid == collection.st_gid) return true;
  const group* members = ::getgrgid(collection.st_gid);
  for (char** name = members ? members->gr_mem : nullptr; name && *name; ++name)
    if (std::strcmp(*name, account->pw_name) == 0) return true;
  return false;
}

JournalFile ReadJournalFile(const std::string& strPath, const struct stat& collection) {
  JournalFile found;
  struct stat info {};
  // Anything at the place, even a link or a FIFO, counts as present, so callers learn that the
  // place is taken even when it is never read.
  if (::lstat(strPath.c_str(), &info) != 0) return found;
  found.blnPresent = true;
  // O_NOFOLLOW makes the open fail on a symbolic link, and O_NONBLOCK keeps it from waiting for a
  // writer on a FIFO. The fstat below then refuses anything but a regular file.
  const int fd = ::open(strPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return found;
  std::vector<std::uint8_t> bytes;
  bool blnRead = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                 (info.st_uid == ::geteuid() || MayWriteCollection(info.st_uid, collection)) &&
                 info.st_size >= 0 && info.st_size <= kMaxFileSize;
  if (blnRead) {
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (blnRead && done < bytes.size()) {
      const ssize_t n =
          ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
      if (n < 0 && errno == EINTR) continue;
      // Reading zero bytes before the size fstat reported means the file shrank. The read then
      // fails, and the file is not taken as ours.
      blnRead = n > 0;
      if (blnRead) done += static_cast<std::size_t>(n);
    }
  }
  ::close(fd);
  if (!blnRead) return found;
  // A journal cut short by a kill may hold any beginning of the mark, or nothing at all.
  const std::size_t head = std::min(bytes.size(), kMark.size());
  found.blnOurs =
      std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(head), kMark.begin());
  // An empty file or a partial mark is still counted as ours, but JournalFromBytes rejects it, so
  // journal stays empty.
  if (found.blnOurs) found.journal = JournalFromBytes(bytes);
  return found;
}

void OverlayJournal(const CollectionJournal& journal, std::int64_t offset,
                    std::span<std::uint8_t> buffer) {
  // Example: a buffer of 150 bytes read at offset 300 and a range of 100 bytes at offset 400
  // overlap from 400 to 450, so range bytes 0 to 49 go to buffer bytes 100 to 149.
  const std::int64_t end = offset + static_cast<std::int64_t>(buffer.size());
  for (const JournalRange& range : journal.ranges) {
    const std::int64_t rangeEnd = range.offset + static_cast<std::int64_t>(range.bytes.size());
    const std::int64_t from = std::max(offset, range.offset);
    const std::int64_t to = std::min(end, rangeEnd);
    if (from >= to) continue;
    std::copy(range.bytes.begin() + (from - range.offset),
              range.bytes.begin() + (to - range.offset), buffer.begin() + (from - offset));
  }
}
