// Binds the program's sound output behind the media command layer: wave devices that load the
// sound output library at the first sound (ModuleSoundOutput.h). Needs a QCoreApplication; safe
// to call more than once. What plays is released when the application object goes away.
#pragma once

class ISystemSoundPlayer;

void InstallSoundServices();

// The program's system sounds, through the same library, loaded at the first sound.
ISystemSoundPlayer& ProgramSystemSounds();
// Cancels a system sound that plays (nothing when the library was never loaded).
void StopProgramSystemSounds();
