#include "shared/UserMelodies.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "shared/PrivateFolder.h"

namespace fs = std::filesystem;

namespace {

// Writes all of data to fd; false on any failure.
bool WriteAll(int fd, const char* data, ssize_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= written;
  }
  return true;
}

// Copies the file from to the new file to; false (and no file to) when it cannot. A file that
// exists at to, or a link there, is never followed or replaced.
bool CopyToNewFile(const fs::path& from, const fs::path& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (out < 0) {
    ::close(in);
    return false;
  }
  bool copied = true;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      copied = got == 0;
      break;
    }
    if (!WriteAll(out, buffer, got)) {
      copied = false;
      break;
    }
  }
  ::close(in);
  if (::close(out) != 0) copied = false;
  if (!copied) ::unlink(to.c_str());
  return copied;
}

}  // namespace

int PrepareUserMelodies(const std::string& strExamplesFolder, const std::string& strUserFolder) {
  if (!MakeFolderWithParents(strUserFolder)) return 0;
  std::error_code error;
  std::vector<fs::path> examples;
  for (fs::directory_iterator entry(strExamplesFolder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().extension() == ".mcf" && entry->is_regular_file(error))
      examples.push_back(entry->path());
  }
  std::sort(examples.begin(), examples.end());
  int copies = 0;
  for (const fs::path& example : examples)
    if (CopyToNewFile(example, fs::path(strUserFolder) / example.filename())) ++copies;
  return copies;
}
