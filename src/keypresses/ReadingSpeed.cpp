/*
 * Names the five reading speeds, steps between their 1-based indexes, and turns a speed number
 * into the reader's pause.
 */
#include "keypresses/ReadingSpeed.h"

#include <algorithm>
#include <sstream>

#include "shared/Translation.h"

namespace {

// The names as the catalogues know them.
constexpr std::array<const char*, 5> kSpeedNames = {
    TR_NOOP("ReadingSpeed", "Slower"), TR_NOOP("ReadingSpeed", "Slow"),
    TR_NOOP("ReadingSpeed", "Normal"), TR_NOOP("ReadingSpeed", "Fast"),
    TR_NOOP("ReadingSpeed", "Faster")};

}  // namespace

SpeedArray PrepareSpeedArray() {
  SpeedArray strSpeeds;
  std::istringstream parts("Slower Slow Normal Fast Faster");
  // The loop starts at 1, leaving cell 0 empty.
  for (std::size_t i = 1; i < strSpeeds.size(); ++i) parts >> strSpeeds[i];
  return strSpeeds;
}

std::string SpeedCaption(const std::string& strName) {
  for (const char* name : kSpeedNames)
    if (strName == name) return Translate("ReadingSpeed", name);
  // A name that is not one of the five comes back unchanged and untranslated.
  return strName;
}

uint8_t NextSpeedIndex(uint8_t bytSpeedIndex, int32_t uDirection) {
  // Going up, 3 gives 4 and 5 wraps to 1.
  if (uDirection == 0) return static_cast<uint8_t>(bytSpeedIndex % 5 + 1);
  // Adding 8 steps back without going negative: 3 gives 11 % 5 + 1 = 2, and 1 gives 5.
  if (uDirection == 1) return static_cast<uint8_t>((bytSpeedIndex + 8) % 5 + 1);
  return bytSpeedIndex;
}

int PronouncingInterval(int16_t Speed) {
  // Speed 2 gives (4 - 2) * 1400 / 4 + 1 = 701 ms, speed 4 gives 1 ms, and speed 0 gives 1401 ms.
  const int speed = std::clamp<int>(Speed, 0, 4);
  // (4 - speed) * 1400 is a multiple of 4 for every whole speed, so the division is exact.
  return (4 - speed) * 1400 / 4 + 1;
}
