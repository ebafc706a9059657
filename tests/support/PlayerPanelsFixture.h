// The loaded main window with the real preview player and key-stroke reader windows behind it,
// playing on silent clock-paced devices: the real tone bank and template, and short silent
// voice clips in the keys folder. Records which clip each reader open brought and what the
// melody box had selected at that moment.
#pragma once

#include <QFile>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <memory>
#include <string>
#include <vector>

#include "keypresses/qt/frmPronounceKeyStrokesAMovie.h"
#include "preview/ClockWaveDevice.h"
#include "preview/MciInterpreter.h"
#include "preview/qt/AMovie.h"
#include "preview/qt/frmPreviewMelodyAMovie.h"
#include "support/MainWindowFixture.h"
#include "support/WaveFixture.h"

class PlayerPanelsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    for (const char* name : {"tones.dat", "melody.dat"}) {
      QFile::remove(folder.filePath(name));
      ASSERT_TRUE(QFile::copy(QString(TONVALE_BIN_DIR) + "/" + name, folder.filePath(name)));
    }
    ASSERT_TRUE(QDir(folder.path()).mkpath("keys"));
    for (const char* clip : {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7", "8", "9",
                             "1l", "2l", "3l", "4l", "5l", "6l", "7l", "s", "#", "finish"})
      WriteClip(clip, 60);
    readerWindow = std::make_unique<frmPronounceKeyStrokesAMovie>();
    previewWindow = std::make_unique<frmPreviewMelodyAMovie>();
    bindings->BindWindows(window.get(), previewWindow.get(), readerWindow.get());
    readerWindow->PronouncingSpeed(2);  // what the load told the recording stand-in
    QObject::connect(readerWindow->AM, &AMovie::OpenComplete, [this] {
      const std::string& path = readerWindow->AM->FileName();
      const auto slash = path.rfind('/');
      clips.push_back(path.substr(slash + 1, path.size() - slash - 5));
      selections.push_back(
          Find<QPlainTextEdit>("txtMelody")->textCursor().selectedText().toStdString());
    });
  }

  void TearDown() override {
    MainWindowTest::TearDown();
    readerWindow.reset();
    previewWindow.reset();
  }

  void WriteClip(const std::string& name, int milliseconds) {
    wave_fixture::WriteBytes(
        folder.filePath(QString::fromStdString("keys/" + name + ".wav")).toStdString(),
        wave_fixture::SilentWave(milliseconds));
  }

  void Type(const char* text) { QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), text); }

  std::unique_ptr<frmPronounceKeyStrokesAMovie> readerWindow;
  std::unique_ptr<frmPreviewMelodyAMovie> previewWindow;
  std::vector<std::string> clips;
  std::vector<std::string> selections;
};
