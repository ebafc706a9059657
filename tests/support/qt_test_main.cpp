// main() of every Qt test program: one QApplication for all tests, offscreen unless the
// environment chooses a platform (end-to-end tests start the real program on a private display),
// on the sound server the environment names.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // The recording tests registered a second time for PipeWire point every PulseAudio client (Qt,
  // parec, pactl and the programs they start) at PipeWire's PulseAudio server; without one they
  // skip, as they do without the private PulseAudio daemon.
  if (qEnvironmentVariable("TONVALE_SOUND_SERVER") == "pipewire") {
    if (qEnvironmentVariableIsSet("TONVALE_PIPEWIRE_SERVER")) {
      qputenv("PULSE_SERVER", qgetenv("TONVALE_PIPEWIRE_SERVER"));
    } else {
      qunsetenv("TONVALE_TEST_PULSE");
    }
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
