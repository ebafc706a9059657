// The layout of the skin file, shared by its reader (SkinFile.h) and its writer
// (SkinFileWriter.h): a header (the format's mark, the writer's byte order, the number of
// pictures), one entry per picture (name, state, width, height, where its pixels start, where the
// pixels of its see-through twin start), then the pixels, each picture on a 64-byte boundary, rows
// of 32-bit values without padding: 0xffRRGGBB for the picture, premultiplied 0xAARRGGBB for its
// twin (the mask colour see-through, as a control shows it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "controls/qt/SkinArt.h"

namespace SkinFile::Format {

inline constexpr char kMark[8] = {'T', 'V', 'S', 'K', 'I', 'N', '2', '\n'};
inline constexpr uint32_t kByteOrder = 0x01020304;
inline constexpr uint32_t kOtherByteOrder = 0x04030201;
inline constexpr size_t kAlign = 64;
inline constexpr size_t kNameBytes = 48;

struct Header {
  char mark[8];
  uint32_t byteOrder;
  uint32_t count;
};
struct Entry {
  char name[kNameBytes];
  uint32_t state;
  uint32_t width;
  uint32_t height;
  uint32_t reserved;
  uint64_t offset;
  uint64_t seeThroughOffset;
};
static_assert(sizeof(Header) == 16 && sizeof(Entry) == 80);

inline size_t AlignUp(size_t n) {
  return (n + kAlign - 1) / kAlign * kAlign;
}

struct Wanted {
  const SkinArt* art;
  int state;
};

// Every picture of the skin, in the order of the file: each art in each state it has.
inline std::vector<Wanted> AllPictures() {
  std::vector<Wanted> all;
  for (const SkinArt& art : SkinCatalog()) {
    const int states = art.blnStates ? 3 : 1;
    for (int state = 0; state < states; ++state) all.push_back({&art, state});
  }
  return all;
}

}  // namespace SkinFile::Format
