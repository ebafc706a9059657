// The plain block copy that file-writing work is measured against: a fresh file of the given
// size written from one reused block of memory, as dd does; synced to the disk when asked, as
// dd conv=fdatasync does.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

inline bool WriteBlocks(const std::string& path, std::size_t bytes, bool sync = false) {
  constexpr std::size_t kBlock = 1 << 20;
  static const std::vector<char> block(kBlock, 1);
  unlink(path.c_str());  // as the builder replaces the old file
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool written = true;
  for (std::size_t done = 0; written && done < bytes;) {
    const ssize_t put = write(fd, block.data(), std::min(kBlock, bytes - done));
    written = put > 0;
    if (written) done += static_cast<std::size_t>(put);
  }
  if (written && sync) written = fdatasync(fd) == 0;
  return close(fd) == 0 && written;
}
