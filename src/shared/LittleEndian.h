// Unsigned integers stored least significant byte first, as every binary file and message of the
// program keeps them (wave headers, the tone bank, collections, journals, instance messages).
// Works on any byte type (char, unsigned char, std::uint8_t) whatever the machine's own order.
#pragma once

#include <cstddef>
#include <cstdint>

// The integer of `width` bytes (at most 8) starting at `bytes`.
template <typename Byte>
constexpr std::uint64_t GetLittleEndian(const Byte* bytes, std::size_t width) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < width; ++i) {
    value |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  }
  return value;
}

// Writes the low `width` bytes (at most 8) of `value` to `bytes`.
template <typename Byte>
constexpr void PutLittleEndian(Byte* bytes, std::uint64_t value, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) {
    bytes[i] = static_cast<Byte>(static_cast<unsigned char>(value >> (8 * i)));
  }
}

// Appends the low `width` bytes (at most 8) of `value` to a byte container (std::string,
// std::vector of a byte type).
template <typename Container>
void AppendLittleEndian(Container& out, std::uint64_t value, std::size_t width) {
  using Byte = typename Container::value_type;
  for (std::size_t i = 0; i < width; ++i) {
    out.push_back(static_cast<Byte>(static_cast<unsigned char>(value >> (8 * i))));
  }
}
