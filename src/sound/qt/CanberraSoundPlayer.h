// System sounds through libcanberra and the XDG sound theme. A sound starts in the background
// and the call returns at once; while the previous sound is still playing a new one is skipped;
// when there is no sound server or the theme lacks the sound, nothing is heard.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

#include "shared/SystemSound.h"

struct ca_context;

class CanberraSoundPlayer : public ISystemSoundPlayer {
 public:
  static CanberraSoundPlayer& Instance();

  void Play(int32_t lngCode) override;
  // Stops what plays (at shutdown).
  void Shutdown();

  // The libcanberra result of the last attempt (0 when it started), for diagnostics.
  int LastResult() const { return intLastResult; }
  // True while the last sound plays (never longer than a system sound may last).
  bool Busy() const;

 private:
  CanberraSoundPlayer() = default;
  ~CanberraSoundPlayer() override;
  bool EnsureContext();
  int PlayEvent(const std::string& strEventId);

  ca_context* context = nullptr;
  std::atomic<bool> blnBusy{false};
  std::chrono::steady_clock::time_point started;  // when the last sound started
  int intLastResult = 0;
};
