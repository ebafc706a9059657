// The program's one composition root. The core units and the player windows reach the message
// box, the system sounds, the wave-audio devices and the three windows of the command layer
// through globals; this object binds them all and, when it goes, puts back what was bound
// before. The program builds one at start-up; the test fixtures build one with stand-ins.
#pragma once

#include <memory>

class IKeyStrokeReader;
class IMainWindow;
class IMessageBox;
class IPreviewPlayer;
class ISystemSoundPlayer;
class IWaveDeviceFactory;
class QtMessageBox;

class ProgramBindings {
 public:
  // What to bind; an empty place gets the program's own service.
  struct Services {
    IMessageBox* messageBox = nullptr;           // else QtMessageBox
    ISystemSoundPlayer* systemSounds = nullptr;  // else the sound output library's
    IWaveDeviceFactory* waveDevices = nullptr;   // else the sound output library's
  };

  ProgramBindings();
  explicit ProgramBindings(const Services& services);
  ~ProgramBindings();
  ProgramBindings(const ProgramBindings&) = delete;
  ProgramBindings& operator=(const ProgramBindings&) = delete;

  // The targets of the command layer: the main window's notifications and the two players'
  // commands. Any may be nullptr (its calls then do nothing).
  void BindWindows(IMainWindow* main, IPreviewPlayer* player, IKeyStrokeReader* reader);
  // Unbinds the three windows (before they go).
  void UnbindWindows();

 private:
  std::unique_ptr<QtMessageBox> ownMessageBox_;
  bool ownSounds_ = false;
  IMessageBox* previousMessageBox_ = nullptr;
  ISystemSoundPlayer* previousSounds_ = nullptr;
  IWaveDeviceFactory* previousDevices_ = nullptr;
  IMainWindow* previousMain_ = nullptr;
  IPreviewPlayer* previousPlayer_ = nullptr;
  IKeyStrokeReader* previousReader_ = nullptr;
};
