/*
 * Sends wave devices and system sounds to the loaded sound module. When the module cannot be
 * loaded, wave devices fall back to silent clock-paced ones and system sounds go quiet. Each
 * object reports its trouble at most once, through its own flag.
 */
#include "preview/qt/ModuleSoundOutput.h"

#include <QCoreApplication>
#include <iostream>

#include "preview/ClockWaveDevice.h"
#include "preview/qt/SoundModule.h"
#include "shared/Interface_Forms.h"
#include "shared/MessageBox.h"

std::string SoundOutputMissingText(const std::string& strReason) {
  return QCoreApplication::translate("ModuleSoundOutput",
                                     "Tonvale cannot load its sound output, so melodies and key "
                                     "presses play silently.")
             .toStdString() +
         "\n\n" + strReason;
}

std::unique_ptr<IWaveDevice> ModuleWaveDeviceFactory::Create(WaveSound sound) {
  if (ISoundModule* module = loader_.Get()) {
    // silenceTold_ is tested first, so HasAudioOutput is asked only until the notice has been
    // given; the module still makes the device.
    if (!silenceTold_ && !module->HasAudioOutput()) {
      silenceTold_ = true;
      NotifyNoSoundOutput();
    }
    return module->WaveDevices().Create(std::move(sound));
  }
  if (!reported_) {
    reported_ = true;
    ShowMessage(MessageIcon::Error,
                QCoreApplication::translate("ModuleSoundOutput", "Sound Output").toStdString(),
                SoundOutputMissingText(loader_.Error()));
  }
  return ClockWaveDeviceFactory().Create(std::move(sound));
}

void ModuleSystemSounds::Play(int32_t lngCode) {
  if (ISoundModule* module = loader_.Get()) {
    module->SystemSounds().Play(lngCode);
    return;
  }
  if (reported_) return;
  reported_ = true;
  // Later calls return at the check above and say nothing.
  std::cerr << "tonvale: system sounds are silent: " << loader_.Error() << '\n';
}
