/*
 * Points the default media command interpreter at the program's wave-device factory and, on the
 * first install, registers a Qt post routine that closes every open device and lets the sound
 * module release its streams. The factory and the system sounds are both built on the one
 * ProgramSoundModule loader.
 */
#include "preview/qt/SoundServices.h"

#include <QCoreApplication>

#include "preview/MciInterpreter.h"
#include "preview/qt/ModuleSoundOutput.h"
#include "preview/qt/SoundModule.h"

namespace {

// Keeps the post routine from being registered twice; the routine clears it, so an install under a
// later application object registers anew.
bool gblnInstalled = false;

ModuleWaveDeviceFactory& WaveDevices() {
  static ModuleWaveDeviceFactory factory(ProgramSoundModule());
  return factory;
}

// Runs while the application object is destroyed: audio objects must not outlive it.
void ReleaseSoundServices() {
  DefaultMciInterpreter().CloseAll();
  DefaultMciInterpreter().SetFactory(nullptr);
  // Loaded rather than Get, so that shutting down never loads the library just to release it.
  if (ISoundModule* module = ProgramSoundModule().Loaded()) module->ReleaseStreams();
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

ISystemSoundPlayer& ProgramSystemSounds() {
  static ModuleSystemSounds sounds(ProgramSoundModule());
  return sounds;
}

void StopProgramSystemSounds() {
  if (ISoundModule* module = ProgramSoundModule().Loaded()) module->StopSystemSounds();
}
