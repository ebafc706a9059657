// The entry of the sound output library: the audible wave devices on the default output and the
// system sounds, for the program that loads it (preview/qt/SoundModule.h).
#include <QMediaDevices>

#include "preview/qt/SoundModule.h"
#include "sound/qt/CanberraSoundPlayer.h"
#include "sound/qt/QtWaveDevice.h"
#include "sound/qt/SinkStream.h"

namespace {

class SoundOutput final : public ISoundModule {
 public:
  IWaveDeviceFactory& WaveDevices() override { return devices_; }
  ISystemSoundPlayer& SystemSounds() override { return CanberraSoundPlayer::Instance(); }
  void ReleaseStreams() override { ReleaseRetiredStreams(); }
  void StopSystemSounds() override { CanberraSoundPlayer::Instance().Shutdown(); }
  bool HasAudioOutput() override { return !QMediaDevices::defaultAudioOutput().isNull(); }

 private:
  QtWaveDeviceFactory devices_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) ISoundModule* TonvaleSoundModule2() {
  static SoundOutput output;
  return &output;
}
