/*
 * Maps the five system sound codes to their table entries. Entry bounds-checks a code, and each
 * lookup function returns an empty view for a code outside 0 to 4. PlaySystemSound forwards only a
 * code with an entry, and only to a bound player.
 */
#include "shared/SystemSound.h"

#include <array>

ISystemSoundPlayer* gSystemSoundPlayer = nullptr;

namespace {

struct SystemSoundEntry {
  std::string_view alias;
  std::string_view eventId;
  // Empty for every entry but SystemQuestion, which falls back to dialog-information.
  std::string_view fallbackEventId;
};

constexpr std::array<SystemSoundEntry, 5> kSystemSounds{{
    {"SystemHand", "dialog-error", ""},
    {"SystemAsterisk", "dialog-information", ""},
    {"SystemStart", "service-login", ""},
    {"SystemExclamation", "dialog-warning", ""},
    {"SystemQuestion", "dialog-question", "dialog-information"},
}};

const SystemSoundEntry* Entry(int32_t lngCode) {
  // The signed check rejects negative codes before the cast to size_t could turn them into large
  // indices.
  if (lngCode < 0 || lngCode >= static_cast<int32_t>(kSystemSounds.size())) return nullptr;
  return &kSystemSounds[static_cast<size_t>(lngCode)];
}

}  // namespace

void PlaySystemSound(int32_t lngCode) {
  // A code outside the table names no sound: nothing plays.
  if (!Entry(lngCode) || !gSystemSoundPlayer) return;
  gSystemSoundPlayer->Play(lngCode);
}

std::string_view SystemSoundAlias(int32_t lngCode) {
  const SystemSoundEntry* entry = Entry(lngCode);
  return entry ? entry->alias : std::string_view{};
}

std::string_view SystemSoundEventId(int32_t lngCode) {
  const SystemSoundEntry* entry = Entry(lngCode);
  return entry ? entry->eventId : std::string_view{};
}

std::string_view SystemSoundFallbackEventId(int32_t lngCode) {
  const SystemSoundEntry* entry = Entry(lngCode);
  return entry ? entry->fallbackEventId : std::string_view{};
}
