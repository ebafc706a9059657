// The key-stroke reader speaks the user's language: the voice clips of keys/<language>/, made
// at build time, read from the locale as the program reads it. This test program is registered
// once per language with that language's locale (CMakeLists.txt), and once with the
// environment's own locale, where it checks English.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "keypresses/Prepare_Keys_Seq.h"
#include "keypresses/qt/frmPronounceKeyStrokesAMovie.h"
#include "preview/ClockWaveDevice.h"
#include "preview/MciInterpreter.h"
#include "preview/qt/AMovie.h"
#include "preview/qt/SoundServices.h"
#include "shared/DataPaths.h"
#include "shared/UiLanguage.h"
#include "support/RecordingMainWindow.h"

namespace {

class LocalizedReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallSoundServices();
    DefaultMciInterpreter().SetFactory(&clockDevices_);
    savedFolder_ = gstrKeysFolder;
    savedSeq_ = gstrKeysSeq;
    language_ = UiLanguageFromEnvironment();
    // The program's data paths, as a start in this locale builds them.
    BuildDataPaths(TONVALE_BIN_DIR, ProgramCopy::Working, UserPlaces{}, language_);
    reader_ = std::make_unique<frmPronounceKeyStrokesAMovie>();
    gfrmPronounceKeyStrokesAMovie = reader_.get();
    reader_->PronouncingSpeed(4);
    QObject::connect(reader_->AM, &AMovie::OpenComplete, [this] {
      opened_.push_back(QString::fromStdString(reader_->AM->FileName()));
    });
  }

  void TearDown() override {
    reader_->StopPronouncing();
    gfrmPronounceKeyStrokesAMovie = nullptr;
    gstrKeysFolder = savedFolder_;
    gstrKeysSeq = savedSeq_;
    reader_.reset();
    DefaultMciInterpreter().CloseAll();
  }

  bool WaitForEnd(int timeoutMs = 20000) {
    QElapsedTimer wait;
    wait.start();
    while (main_.Count("keys finished") == 0 && wait.elapsed() < timeoutMs) QTest::qWait(20);
    return main_.Count("keys finished") > 0;
  }

  static QByteArray Bytes(const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  ClockWaveDeviceFactory clockDevices_;
  std::string savedFolder_, savedSeq_, language_;
  RecordingMainWindow main_;
  RecordingMessageBox messages_;
  std::unique_ptr<frmPronounceKeyStrokesAMovie> reader_;
  std::vector<QString> opened_;
};

TEST_F(LocalizedReaderTest, ReadsTheKeysWithTheClipsOfTheLanguage) {
  const QString english = QStringLiteral(TONVALE_BIN_DIR "/keys/");
  const QString folder =
      english + (language_.empty() ? QString() : QString::fromStdString(language_ + "/"));
  EXPECT_EQ(QString::fromStdString(gstrKeysFolder), folder);

  // The star and hash keys, a long press and a digit, then the closing clip.
  gstrKeysSeq = "*#4.0";
  PronounceKeyStrokesCommand(0, "");
  ASSERT_TRUE(WaitForEnd());
  EXPECT_TRUE(messages_.shown.empty());
  const std::vector<QString> names = {"s", "#", "4l", "0", "finish"};
  ASSERT_EQ(opened_.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(QFileInfo(opened_[i]).absolutePath() + "/", folder) << opened_[i].toStdString();
    EXPECT_EQ(QFileInfo(opened_[i]).completeBaseName(), names[i]);
    const QByteArray spoken = Bytes(opened_[i]);
    ASSERT_GT(spoken.size(), 44) << opened_[i].toStdString();
    // A translation's clip is its own recording, not the English one.
    if (!language_.empty()) {
      EXPECT_NE(spoken, Bytes(english + names[i] + ".wav")) << opened_[i].toStdString();
    }
  }
}

}  // namespace
