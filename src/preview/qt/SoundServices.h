// Binds the audible wave-audio devices (Qt Multimedia) behind the media command layer. Needs a
// QCoreApplication; safe to call more than once. The devices are released when the application
// object goes away.
#pragma once

void InstallSoundServices();
bool SoundServicesInstalled();
