// Binds the program's sound services: the audible wave-audio devices behind the media command
// layer and the libcanberra system sounds. Needs a QCoreApplication; safe to call more than
// once. Everything is released when the application object goes away.
#pragma once

void InstallSoundServices();
bool SoundServicesInstalled();
