/*
 * Converts text between UTF-8 and one-byte Latin-1. Utf8ToLatin1 reads one sequence at a time,
 * checking its lead byte with SequenceLength and its trailing bytes with IsContinuation before
 * decoding. Latin1ToUtf8 needs no checks, as every byte is a code point below U+0100.
 */
#include "shared/Latin1_Text.h"

#include <cstddef>
#include <cstdint>

namespace {

// Length of the UTF-8 sequence that starts with this byte, 0 when it cannot start one.
std::size_t SequenceLength(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so two-byte leads start at 0xC2.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(std::uint8_t byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

std::string Utf8ToLatin1(const std::string& strUtf8) {
  std::string result;
  result.reserve(strUtf8.size());
  std::size_t i = 0;
  while (i < strUtf8.size()) {
    const auto lead = static_cast<std::uint8_t>(strUtf8[i]);
    const std::size_t length = SequenceLength(lead);
    bool complete = length > 0 && i + length <= strUtf8.size();
    for (std::size_t k = 1; complete && k < length; ++k)
      complete = IsContinuation(static_cast<std::uint8_t>(strUtf8[i + k]));
    if (!complete) {
      result += '?';
      // Only the lead byte is consumed, so the next byte is tried afresh: C3 41 gives "?A".
      ++i;
      continue;
    }
    if (length == 1) {
      result += static_cast<char>(lead);
    } else if (length == 2) {
      // Two-byte sequences cover U+0080 to U+07FF; only up to U+00FF is Latin-1.
      const auto codePoint = static_cast<unsigned>(
          ((lead & 0x1F) << 6) | (static_cast<std::uint8_t>(strUtf8[i + 1]) & 0x3F));
      // C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, which is kept; C4 80 gives 0x100, which becomes
      // "?".
      result += codePoint <= 0xFF ? static_cast<char>(codePoint) : '?';
    } else {
      result += '?';
    }
    i += length;
  }
  return result;
}

std::string Latin1ToUtf8(const std::string& strLatin1) {
  std::string result;
  result.reserve(strLatin1.size());
  for (const char c : strLatin1) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x80) {
      result += c;
    } else {
      result += static_cast<char>(0xC0 | (byte >> 6));
      result += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return result;
}
