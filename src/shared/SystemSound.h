// The system sounds the windows play: 0 SystemHand, 1 SystemAsterisk, 2 SystemStart,
// 3 SystemExclamation, 4 SystemQuestion. Each plays in the background, is skipped while another
// system sound is still playing, and is silent when nothing can play.
#pragma once

#include <cstdint>
#include <string_view>

// Plays system sounds; the program binds one at start-up (libcanberra, in the Qt layer).
class ISystemSoundPlayer {
 public:
  virtual ~ISystemSoundPlayer() = default;
  // Starts the sound of the code (0..4) and returns at once.
  virtual void Play(int32_t lngCode) = 0;
};

// nullptr (the default): system sounds are silent.
extern ISystemSoundPlayer* gSystemSoundPlayer;

void PlaySystemSound(int32_t lngCode);

// The alias of a code ("SystemHand" ...), empty outside 0..4.
std::string_view SystemSoundAlias(int32_t lngCode);
// The sound theme's event name of a code ("dialog-error" ...), empty outside 0..4.
std::string_view SystemSoundEventId(int32_t lngCode);
// The event to play when the theme lacks the code's own (empty when there is none).
std::string_view SystemSoundFallbackEventId(int32_t lngCode);
