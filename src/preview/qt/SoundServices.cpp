#include "preview/qt/SoundServices.h"

#include <QCoreApplication>

#include "preview/MciInterpreter.h"
#include "preview/qt/QtWaveDevice.h"
#include "preview/qt/SinkStream.h"
#include "shell/SystemSound.h"
#include "shell/qt/CanberraSoundPlayer.h"

namespace {

bool gblnInstalled = false;

QtWaveDeviceFactory& WaveDevices() {
  static QtWaveDeviceFactory factory;
  return factory;
}

// Runs while the application object is destroyed: audio objects must not outlive it.
void ReleaseSoundServices() {
  DefaultMciInterpreter().CloseAll();
  DefaultMciInterpreter().SetFactory(nullptr);
  ReleaseRetiredStreams();
  if (gSystemSoundPlayer == &CanberraSoundPlayer::Instance()) gSystemSoundPlayer = nullptr;
  CanberraSoundPlayer::Instance().Shutdown();
  gblnInstalled = false;
}

}  // namespace

void InstallSoundServices() {
  if (gblnInstalled || !QCoreApplication::instance()) return;
  gblnInstalled = true;
  DefaultMciInterpreter().SetFactory(&WaveDevices());
  if (!gSystemSoundPlayer) gSystemSoundPlayer = &CanberraSoundPlayer::Instance();
  qAddPostRoutine(&ReleaseSoundServices);
}

bool SoundServicesInstalled() {
  return gblnInstalled;
}
