/*
 * Converts names between UTF-8 and the single-byte sets Windows-1252 and Latin-1. NextCodePoint
 * decodes one character and turns any malformed sequence into kReplacement after consuming one
 * byte. ToSingleByte drives it, asks a per-set mapper for each character's byte and collects what
 * the set lacks. The reverse direction encodes each byte's code point with AppendUtf8, and
 * kHighControls serves both Windows-1252 directions.
 */
#include "shared/NameText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The characters of Windows-1252 bytes 0x80 to 0x9F; the five unused bytes stand for the C1
// control character of the same number, as the Windows conversion reads them.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Length of the UTF-8 sequence that starts with this byte, 0 when it cannot start one.
std::size_t SequenceLength(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The code point at text[i], advancing i; a malformed sequence is one byte of U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<std::uint8_t>(text[i]);
  const std::size_t length = SequenceLength(lead);
  if (length == 0 || i + length > text.size()) {
    ++i;
    return kReplacement;
  }
  // The mask keeps the payload bits of the lead byte: 0x7F >> 2 = 0x1F for two bytes, 0x0F for
  // three, 0x07 for four.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<std::uint8_t>(text[i + k]);
    if ((byte & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    code = (code << 6) | (byte & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values past U+10FFFF and UTF-16
  // surrogates.
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    // As in every malformed case, only one byte is consumed, so each byte of a bad sequence yields
    // its own kReplacement.
    ++i;
    return kReplacement;
  }
  i += length;
  return code;
}

}  // namespace

void AppendUtf8(std::string& text, char32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (code >> 18));
    text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}

namespace {

std::optional<std::uint8_t> Windows1252Byte(char32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<std::uint8_t>(code);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == code) return static_cast<std::uint8_t>(0x80 + i);
  }
  return std::nullopt;
}

std::optional<std::uint8_t> Latin1Byte(char32_t code) {
  if (code <= 0xFF) return static_cast<std::uint8_t>(code);
  return std::nullopt;
}

template <typename ByteOf>
SingleByteName ToSingleByte(std::string_view text, ByteOf byteOf) {
  SingleByteName name;
  name.bytes.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    const char32_t code = NextCodePoint(text, i);
    // A U+FFFD read from the input is handled like a malformed byte, since the mapper is never
    // asked about it.
    const std::optional<std::uint8_t> byte = code == kReplacement ? std::nullopt : byteOf(code);
    if (byte) {
      name.bytes += static_cast<char>(*byte);
      continue;
    }
    name.bytes += '?';
    std::string character;
    // A malformed byte is reported as kReplacement (AppendUtf8 writes it as EF BF BD) rather than
    // as its raw bytes, which would not be UTF-8. A real U+FFFD and every other character are
    // reported with their own bytes.
    if (code == kReplacement && text.substr(start, i - start) != "\xEF\xBF\xBD") {
      AppendUtf8(character, kReplacement);
    } else {
      character = std::string(text.substr(start, i - start));
    }
    if (name.unheld.find(character) == std::string::npos) name.unheld += character;
  }
  return name;
}

}  // namespace

SingleByteName Utf8ToWindows1252(std::string_view strUtf8) {
  return ToSingleByte(strUtf8, Windows1252Byte);
}

SingleByteName Utf8ToLatin1(std::string_view strUtf8) {
  return ToSingleByte(strUtf8, Latin1Byte);
}

std::string Windows1252ToUtf8(std::string_view strBytes) {
  std::string text;
  text.reserve(strBytes.size());
  for (const char c : strBytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    // Only 0x80 to 0x9F differ from their code point; byte 0x80, for example, takes
    // kHighControls[0].
    AppendUtf8(text, byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte);
  }
  return text;
}

std::string Latin1ToUtf8(std::string_view strBytes) {
  std::string text;
  text.reserve(strBytes.size());
  for (const char c : strBytes) AppendUtf8(text, static_cast<std::uint8_t>(c));
  return text;
}

std::string NameBytesToUtf8(std::string_view strBytes) {
  // One malformed sequence makes the whole name be read as Windows-1252, so valid UTF-8 is never
  // mixed with reinterpreted bytes. A real U+FFFD does not count as malformed.
  std::size_t i = 0;
  while (i < strBytes.size()) {
    const std::size_t start = i;
    if (NextCodePoint(strBytes, i) == kReplacement &&
        strBytes.substr(start, i - start) != "\xEF\xBF\xBD") {
      return Windows1252ToUtf8(strBytes);
    }
  }
  return std::string(strBytes);
}
