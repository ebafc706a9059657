#include "shared/NameText.h"

#include <gtest/gtest.h>

namespace {

// Every byte of Windows-1252 reads as one character and writes back as the same byte; bytes
// 0x80 to 0x9F are the code page's own characters, not control characters.
TEST(NameText, EveryWindows1252ByteSurvivesTheRoundTrip) {
  std::string all;
  for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::string utf8 = Windows1252ToUtf8(all);
  const SingleByteName back = Utf8ToWindows1252(utf8);
  EXPECT_EQ(back.bytes, all);
  EXPECT_EQ(back.unheld, "");
  const struct {
    char byte;
    const char* character;
  } high[] = {{'\x80', "\xE2\x82\xAC"}, {'\x85', "\xE2\x80\xA6"}, {'\x8A', "\xC5\xA0"},
              {'\x91', "\xE2\x80\x98"}, {'\x93', "\xE2\x80\x9C"}, {'\x96', "\xE2\x80\x93"},
              {'\x99', "\xE2\x84\xA2"}, {'\x9F', "\xC5\xB8"},     {'\x81', "\xC2\x81"}};
  for (const auto& h : high) {
    EXPECT_EQ(Windows1252ToUtf8(std::string(1, h.byte)), h.character) << int(h.byte & 0xFF);
  }
}

TEST(NameText, NamesTheCharactersASetLacksOnce) {
  const SingleByteName name = Utf8ToWindows1252("\xCE\xA9 \xE2\x82\xAC \xCE\xA9 \xD0\x96");
  EXPECT_EQ(name.bytes, "? \x80 ? ?");
  EXPECT_EQ(name.unheld, "\xCE\xA9\xD0\x96");
  const SingleByteName latin1 = Utf8ToLatin1("Caf\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(latin1.bytes, "Caf\xE9 ?");
  EXPECT_EQ(latin1.unheld, "\xE2\x82\xAC");
  // Overlong forms and surrogates are malformed, one "?" per byte.
  EXPECT_EQ(Utf8ToWindows1252("\xC0\xAF\xED\xA0\x80").bytes, "?????");
}

TEST(NameText, ANameOfUnknownEncodingIsUtf8WhenItCanBe) {
  EXPECT_EQ(NameBytesToUtf8("Sp\xC3\xA5r 3"), "Sp\xC3\xA5r 3");  // UTF-8 as it is
  EXPECT_EQ(NameBytesToUtf8("Sp\xE5r 3"), "Sp\xC3\xA5r 3");      // Windows-1252 å
  EXPECT_EQ(NameBytesToUtf8("\x93Hi\x94"), "\xE2\x80\x9CHi\xE2\x80\x9D");
  EXPECT_EQ(NameBytesToUtf8("plain"), "plain");
}

}  // namespace
