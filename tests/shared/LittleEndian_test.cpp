#include "shared/LittleEndian.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Bytes of 0x80 and above must not spread their sign into the higher bytes when the byte type is
// a signed char, and the lowest byte comes first whatever the machine's own order.
TEST(LittleEndian, ReadsAndWritesLowestByteFirstForEveryByteType) {
  const char signedBytes[] = {'\xFE', '\xFF', '\x80', '\x01', '\x7F', '\x00', '\x00', '\x90'};
  EXPECT_EQ(GetLittleEndian(signedBytes, 2), 0xFFFEu);
  EXPECT_EQ(GetLittleEndian(signedBytes, 4), 0x0180FFFEu);
  EXPECT_EQ(GetLittleEndian(signedBytes, 8), 0x9000007F0180FFFEull);
  const unsigned char unsignedBytes[] = {0x2C, 0x01, 0x00, 0x00};
  EXPECT_EQ(GetLittleEndian(unsignedBytes, 4), 300u);

  for (const std::uint64_t value : {0ull, 0x7Full, 0x80ull, 0xFFFFFFFFull, 0x8000000000000001ull}) {
    for (const std::size_t width : {1u, 2u, 4u, 8u}) {
      const std::uint64_t kept = width == 8 ? value : value & ((1ull << (8 * width)) - 1);
      char put[8] = {};
      PutLittleEndian(put, value, width);
      EXPECT_EQ(GetLittleEndian(put, width), kept) << value << " in " << width;
      std::string appended = "x";
      AppendLittleEndian(appended, value, width);
      ASSERT_EQ(appended.size(), 1 + width);
      EXPECT_EQ(appended.substr(1), std::string(put, width));
      std::vector<std::uint8_t> bytes;
      AppendLittleEndian(bytes, value, width);
      EXPECT_EQ(GetLittleEndian(bytes.data(), width), kept);
    }
  }
}
