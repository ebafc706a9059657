// Limit program: writes BYTES bytes to PATH in 1 MiB blocks and exits.
//   block_copy BYTES PATH
#include <cstdio>
#include <cstdlib>

#include "BlockCopy.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: block_copy BYTES PATH\n");
    return 2;
  }
  return WriteBlocks(argv[2], std::strtoull(argv[1], nullptr, 10)) ? 0 : 1;
}
