// The sound output lives in a library of its own (Qt Multimedia's wave devices, libcanberra's
// system sounds, and the sound-server clients under them): loading it costs a start as much as
// building the main window, and most starts play nothing for a while. The program loads it at
// the first sound, from beside the program (or, failing that, by name from the library search
// path), and keeps it for the rest of the run.
#pragma once

#include <string>
#include <vector>

#include "preview/WaveDevice.h"
#include "shared/SystemSound.h"

// What the library gives. Its objects live until the process ends.
class ISoundModule {
 public:
  // Audible devices on the default audio output; silent clock-paced ones when there is none.
  virtual IWaveDeviceFactory& WaveDevices() = 0;
  // System sounds from the XDG sound theme.
  virtual ISystemSoundPlayer& SystemSounds() = 0;
  // Releases what still plays out after its device was closed (while the application object
  // still exists).
  virtual void ReleaseStreams() = 0;
  // Cancels the system sound that plays.
  virtual void StopSystemSounds() = 0;
  // False when the system offers no audio output (no sound server answers): the wave devices
  // are then the silent ones.
  virtual bool HasAudioOutput() = 0;

 protected:
  ~ISoundModule() = default;
};

// The library's file name, and the function it exports: extern "C" ISoundModule* (). The name
// carries the version of ISoundModule, so a library of another version is refused, not called.
inline constexpr const char* kSoundModuleFile = "libtonvale-sound.so";
inline constexpr const char* kSoundModuleEntry = "TonvaleSoundModule2";

// Loads the library at the first Get, from the first of the places that holds it (a path, or a
// bare name that the library search path resolves), and keeps it loaded.
class SoundModuleLoader {
 public:
  explicit SoundModuleLoader(std::vector<std::string> places) : places_(std::move(places)) {}

  // The module; nullptr when no place gives one (Error() then says why).
  ISoundModule* Get();
  // Whether a module has been loaded, without loading it.
  ISoundModule* Loaded() const { return module_; }
  const std::string& Error() const { return error_; }

 private:
  std::vector<std::string> places_;
  bool tried_ = false;
  ISoundModule* module_ = nullptr;
  std::string error_;
};

// The program's: beside the program's executable, then by name. Needs a QCoreApplication.
SoundModuleLoader& ProgramSoundModule();
