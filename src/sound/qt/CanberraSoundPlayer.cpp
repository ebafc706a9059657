#include "sound/qt/CanberraSoundPlayer.h"

#include <canberra.h>

namespace {

// One id for every system sound of this program, so that Shutdown can cancel them.
constexpr uint32_t kSystemSoundId = 1;
// A sound whose end was never reported stops counting as playing after this long.
constexpr std::chrono::seconds kLongestSound{10};

// Called by libcanberra on its own thread when a sound has finished or failed.
void SoundFinished(ca_context*, uint32_t, int, void* userdata) {
  static_cast<std::atomic<bool>*>(userdata)->store(false);
}

}  // namespace

CanberraSoundPlayer& CanberraSoundPlayer::Instance() {
  static CanberraSoundPlayer player;
  return player;
}

CanberraSoundPlayer::~CanberraSoundPlayer() {
  Shutdown();
}

bool CanberraSoundPlayer::EnsureContext() {
  if (context) return true;
  if (ca_context_create(&context) != CA_SUCCESS) {
    context = nullptr;
    return false;
  }
  ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Tonvale", CA_PROP_APPLICATION_ID,
                          "org.tonvale.Tonvale", nullptr);
  return true;
}

int CanberraSoundPlayer::PlayEvent(const std::string& strEventId) {
  ca_proplist* properties = nullptr;
  if (ca_proplist_create(&properties) != CA_SUCCESS) return CA_ERROR_OOM;
  ca_proplist_sets(properties, CA_PROP_EVENT_ID, strEventId.c_str());
  ca_proplist_sets(properties, CA_PROP_EVENT_DESCRIPTION, strEventId.c_str());
  blnBusy.store(true);
  started = std::chrono::steady_clock::now();
  const int result =
      ca_context_play_full(context, kSystemSoundId, properties, &SoundFinished, &blnBusy);
  if (result != CA_SUCCESS) blnBusy.store(false);
  ca_proplist_destroy(properties);
  return result;
}

void CanberraSoundPlayer::Play(int32_t lngCode) {
  const std::string_view eventId = SystemSoundEventId(lngCode);
  if (eventId.empty()) return;
  // A sound still playing is not cut off: the new one is skipped.
  if (Busy()) {
    intLastResult = CA_ERROR_STATE;
    return;
  }
  if (!EnsureContext()) {
    intLastResult = CA_ERROR_NODRIVER;
    return;
  }
  intLastResult = PlayEvent(std::string(eventId));
  const std::string_view fallback = SystemSoundFallbackEventId(lngCode);
  if (intLastResult == CA_ERROR_NOTFOUND && !fallback.empty()) {
    intLastResult = PlayEvent(std::string(fallback));
  }
}

bool CanberraSoundPlayer::Busy() const {
  return blnBusy.load() && std::chrono::steady_clock::now() - started < kLongestSound;
}

void CanberraSoundPlayer::Shutdown() {
  // Only cancels: destroying a libcanberra context once it has played lets a thread of its
  // sound-server driver run on in unloaded code and crash the program. The one context lives as
  // long as the process.
  if (context) ca_context_cancel(context, kSystemSoundId);
}
