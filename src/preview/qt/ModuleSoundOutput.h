// The program's sound output as the media command layer and the system sounds reach it: each
// loads the sound output library (SoundModule.h) at its first sound and hands the work to it.
// When the library cannot be loaded, the program goes on silently: wave devices become silent
// clock-paced ones, so every state change still comes on time, and a message says once why
// nothing is heard; system sounds are silent, as they are without a sound server. When the
// library is there but the system has no audio output, the help line says so once.
#pragma once

#include "preview/WaveDevice.h"
#include "shared/SystemSound.h"

class SoundModuleLoader;

class ModuleWaveDeviceFactory : public IWaveDeviceFactory {
 public:
  explicit ModuleWaveDeviceFactory(SoundModuleLoader& loader) : loader_(loader) {}
  std::unique_ptr<IWaveDevice> Create(WaveSound sound) override;

 private:
  SoundModuleLoader& loader_;
  bool reported_ = false;
  bool silenceTold_ = false;  // the help line has said that there is no audio output
};

class ModuleSystemSounds : public ISystemSoundPlayer {
 public:
  explicit ModuleSystemSounds(SoundModuleLoader& loader) : loader_(loader) {}
  void Play(int32_t lngCode) override;

 private:
  SoundModuleLoader& loader_;
  bool reported_ = false;
};

// The text of the message shown when the sound output cannot be loaded, for the reason given.
std::string SoundOutputMissingText(const std::string& strReason);
