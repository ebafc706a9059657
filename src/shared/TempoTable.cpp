/*
 * Parses kTempoText into cells 1 to 16 and steps an index cyclically through them.
 */
#include "shared/TempoTable.h"

#include <string_view>

namespace {

constexpr std::string_view kTempoText = "40 45 50 56 63 70 80 90 100 112 125 140 160 180 200 225";

}  // namespace

TempoArray PrepareTempoArray() {
  TempoArray bytTempos{};
  std::size_t i = 1;
  unsigned value = 0;
  for (char c : kTempoText) {
    if (c == ' ') {
      bytTempos[i++] = static_cast<uint8_t>(value);
      value = 0;
    } else {
      value = value * 10 + static_cast<unsigned>(c - '0');
    }
  }
  bytTempos[i] = static_cast<uint8_t>(value);
  return bytTempos;
}

int NextTempoIndex(int varTempoIndex, int32_t uDirection) {
  if (uDirection == 0) return 1 + varTempoIndex % 16;
  // 30 is -2 modulo 16 but keeps the operand positive: 9 gives 1 + 39 % 16 = 8, and 1 gives 16.
  if (uDirection == 1) return 1 + (varTempoIndex + 30) % 16;
  return varTempoIndex;
}
