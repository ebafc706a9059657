#include "preview/qt/SoundServices.h"

#include <QCoreApplication>

#include "preview/MciInterpreter.h"
#include "preview/qt/QtWaveDevice.h"
#include "preview/qt/SinkStream.h"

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
  gblnInstalled = false;
}

}  // namespace

void InstallSoundServices() {
  if (!QCoreApplication::instance()) return;
  DefaultMciInterpreter().SetFactory(&WaveDevices());
  if (gblnInstalled) return;
  gblnInstalled = true;
  qAddPostRoutine(&ReleaseSoundServices);
}

bool SoundServicesInstalled() {
  return gblnInstalled;
}
