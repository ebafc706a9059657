// Loading the sound output library at the first sound: from where it is, refused with a reason
// from where it is not, and the program's players going on silently, with one message, without it.
#include "preview/qt/SoundModule.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <fstream>
#include <string>
#include <vector>

#include "preview/qt/ModuleSoundOutput.h"
#include "preview/qt/SoundServices.h"
#include "support/ChildProcess.h"
#include "support/RecordingMainWindow.h"

namespace {

const std::string kBuiltModule = std::string(TONVALE_BIN_DIR) + "/" + kSoundModuleFile;

// A quarter of a second of 16-bit mono silence.
WaveSound QuarterSecond() {
  return {WaveFormat{1, 8000, 16}, WaveSamples(std::vector<uint8_t>(4000, 0))};
}

TEST(SoundModule, APlaceWithoutTheLibraryIsRefusedWithItsReason) {
  QTemporaryDir folder;
  const std::string notLibrary = folder.filePath("libtonvale-sound.so").toStdString();
  std::ofstream(notLibrary) << "not a library\n";
  const struct {
    std::string place;
    std::string reasonHas;
  } cases[] = {
      {folder.filePath("missing/libtonvale-sound.so").toStdString(), "missing/libtonvale-sound.so"},
      {notLibrary, notLibrary},
      {"libm.so.6", "not a sound output of this version of Tonvale"},  // a library, not ours
  };
  for (const auto& c : cases) {
    SoundModuleLoader loader({c.place});
    EXPECT_EQ(loader.Get(), nullptr) << c.place;
    EXPECT_NE(loader.Error().find(c.reasonHas), std::string::npos) << loader.Error();
    EXPECT_EQ(loader.Loaded(), nullptr);
  }
}

TEST(SoundModule, TheFirstPlaceThatHoldsItIsUsedAndTheProgramFindsTheSameOne) {
  SoundModuleLoader loader({"/nowhere/libtonvale-sound.so", kBuiltModule});
  ISoundModule* module = loader.Get();
  ASSERT_NE(module, nullptr) << loader.Error();
  EXPECT_EQ(loader.Loaded(), module);
  // Beside the test programs, as beside the program: the library is loaded once.
  EXPECT_EQ(ProgramSoundModule().Get(), module) << ProgramSoundModule().Error();
  const auto device = module->WaveDevices().Create(QuarterSecond());
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->LengthUs(), 250'000);
}

TEST(SoundModule, WithoutTheLibraryDevicesPlaySilentlyOnTimeAndOneMessageSaysWhy) {
  SoundModuleLoader loader({"/nowhere/libtonvale-sound.so"});
  RecordingMessageBox messages;
  ModuleWaveDeviceFactory devices(loader);
  ModuleSystemSounds sounds(loader);
  sounds.Play(0);  // silent, and no message for a system sound

  for (int i = 0; i < 2; ++i) {
    const auto device = devices.Create(QuarterSecond());
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->LengthUs(), 250'000);
    device->Play();
    EXPECT_EQ(device->Mode(), WaveMode::Playing);
    QThread::msleep(300);
    EXPECT_EQ(device->Mode(), WaveMode::Stopped) << "the end comes on time";
  }
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
  EXPECT_EQ(messages.shown[0].title, "Sound Output");
  EXPECT_EQ(messages.shown[0].text, SoundOutputMissingText(loader.Error()));
  EXPECT_NE(messages.shown[0].text.find("/nowhere/libtonvale-sound.so"), std::string::npos);
}

// With the library but no audio output (no sound server answers), devices play silently on
// time and the main window hears once that there is no sound output, to say so in its help line.
const bool gblnSilentOutput = RegisterChildProcess("no-audio-output", [] {
  SoundModuleLoader loader({kBuiltModule});
  RecordingMainWindow main;
  ModuleWaveDeviceFactory devices(loader);
  for (int i = 0; i < 2; ++i) {
    const auto device = devices.Create(QuarterSecond());
    if (!device) return 2;
    device->Play();
    QThread::msleep(300);
    if (device->Mode() != WaveMode::Stopped) return 3;
  }
  if (!loader.Loaded()) return 4;
  return main.Count("no sound output") == 1 ? 0 : 5;
});

TEST(SoundModule, WithoutAnAudioOutputTheMainWindowIsToldOnce) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("PULSE_SERVER", "unix:/nonexistent/tonvale-no-server");
  environment.remove("PIPEWIRE_REMOTE");
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(), ChildArguments("no-audio-output"));
  ASSERT_TRUE(child.waitForFinished(60000));
  EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
}

}  // namespace
