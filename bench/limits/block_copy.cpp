// Limit program: writes BYTES bytes to PATH in 1 MiB blocks and exits; with --sync it also waits
// until the data is on the disk (fdatasync), as a write that must survive a crash does.
//   block_copy [--sync] BYTES PATH
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BlockCopy.h"

int main(int argc, char** argv) {
  const bool sync = argc == 4 && std::strcmp(argv[1], "--sync") == 0;
  if (argc != 3 && !sync) {
    std::fprintf(stderr, "usage: block_copy [--sync] BYTES PATH\n");
    return 2;
  }
  const int first = sync ? 2 : 1;
  return WriteBlocks(argv[first + 1], std::strtoull(argv[first], nullptr, 10), sync) ? 0 : 1;
}
