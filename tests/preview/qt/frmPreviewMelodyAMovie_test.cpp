/*
 * Drives the preview player through PreviewMelodyCommand, using 0 to load, 1 to unload, 2 to play
 * and 3 to stop, and checks what a recording main window is told and when. SetUp puts the player
 * and a temporary melody.wav path into the shared globals and routes wave devices to a clock-timed
 * factory, so playing takes real time without sound output. TearDown puts the globals back.
 * Timings are measured against the recording window's own clock.
 */
#include "preview/qt/frmPreviewMelodyAMovie.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <memory>
#include <string>

#include "preview/ClockWaveDevice.h"
#include "preview/MciInterpreter.h"
#include "preview/qt/AMovie.h"
#include "preview/qt/SoundServices.h"
#include "shared/DataPaths.h"
#include "support/RecordingMainWindow.h"
#include "support/WaveFixture.h"

namespace {

class PreviewPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallSoundServices();
    DefaultMciInterpreter().SetFactory(&clockDevices_);
    player_ = std::make_unique<frmPreviewMelodyAMovie>();
    // The program-wide melody path is kept here so that TearDown can restore it for later tests.
    saved_ = gstrMelodyWav;
    gstrMelodyWav = folder_.Path("melody.wav").string();
    gfrmPreviewMelodyAMovie = player_.get();
  }
  void TearDown() override {
    // The global is cleared before player_ is reset, so it never points at a destroyed player.
    gfrmPreviewMelodyAMovie = nullptr;
    gstrMelodyWav = saved_;
    player_.reset();
    DefaultMciInterpreter().CloseAll();
  }

  void WriteMelody(int milliseconds) {
    folder_.Write("melody.wav", wave_fixture::SilentWave(milliseconds));
  }

  // Polls every 10 ms, letting Qt events run, until the call is recorded or the timeout passes.
  // Returns whether the call arrived.
  bool WaitFor(const std::string& call, int timeoutMs) {
    QElapsedTimer wait;
    wait.start();
    while (main_.Count(call) == 0 && wait.elapsed() < timeoutMs) QTest::qWait(10);
    return main_.Count(call) > 0;
  }

  ClockWaveDeviceFactory clockDevices_;
  wave_fixture::TempFolder folder_;
  std::string saved_;
  RecordingMainWindow main_;
  std::unique_ptr<frmPreviewMelodyAMovie> player_;
};

TEST_F(PreviewPlayerTest, LoadOpensPausedAndPlayRunsToTheEndOnce) {
  WriteMelody(400);
  PreviewMelodyCommand(0);
  // The open handling runs inside the command: the fresh device is paused, the window told.
  ASSERT_EQ(main_.calls.size(), 1u);
  EXPECT_EQ(main_.calls[0].name, "opened");
  EXPECT_EQ(player_->AM->FileName(), gstrMelodyWav);
  EXPECT_EQ(player_->AM->State(), 2);
  QTest::qWait(300);
  EXPECT_EQ(main_.Count("finished"), 0) << "a loaded preview waits for Play";

  const qint64 playedAt = main_.clock.elapsed();
  PreviewMelodyCommand(2);
  ASSERT_TRUE(WaitFor("finished", 3000));
  const qint64 took = main_.calls.back().atMs - playedAt;
  // The melody lasts 400 ms, so 380 allows 20 ms of timer slack, and 900 allows for a slow
  // machine.
  EXPECT_GE(took, 380);
  EXPECT_LE(took, 900);
  // The extra wait shows that no second "finished" follows the first.
  QTest::qWait(300);
  EXPECT_EQ(main_.Count("finished"), 1);
  EXPECT_EQ(main_.Count("generation error"), 0);
}

TEST_F(PreviewPlayerTest, StopEndsThePlayingAtOnceAndAStoppedPreviewStopsQuietly) {
  WriteMelody(2000);
  PreviewMelodyCommand(0);
  PreviewMelodyCommand(2);
  QTest::qWait(200);
  PreviewMelodyCommand(3);
  EXPECT_EQ(main_.Count("finished"), 1) << "told inside the stop";
  EXPECT_EQ(player_->AM->State(), 0);
  // A second stop on an already stopped preview must add no further "finished".
  PreviewMelodyCommand(3);
  QTest::qWait(300);
  EXPECT_EQ(main_.Count("finished"), 1);
  // Played again, it starts from the beginning and runs its whole length.
  const qint64 playedAt = main_.clock.elapsed();
  PreviewMelodyCommand(2);
  QElapsedTimer wait;
  wait.start();
  while (main_.Count("finished") < 2 && wait.elapsed() < 4000) QTest::qWait(10);
  ASSERT_EQ(main_.Count("finished"), 2);
  // 1950 is the 2000 ms length less 50 ms of slack. Resuming after the earlier 200 ms of play
  // would end near 1800, so this bound shows that play restarts from the beginning.
  EXPECT_GE(main_.calls.back().atMs - playedAt, 1950);
}

TEST_F(PreviewPlayerTest, APreviewThatCannotBeOpenedIsReportedAsAGenerationError) {
  for (const char* what : {"missing", "not a wave"}) {
    main_.calls.clear();
    // On the first pass no file has been written yet. The second pass writes four bytes, so the
    // file exists but is not a wave.
    if (std::string(what) == "not a wave") folder_.Write("melody.wav", {'R', 'I', 'F', 'F'});
    PreviewMelodyCommand(0);
    ASSERT_EQ(main_.calls.size(), 1u) << what;
    EXPECT_EQ(main_.calls[0].name, "generation error") << what;
  }
}

TEST_F(PreviewPlayerTest, UnloadLetsThePreviewBeRebuilt) {
  WriteMelody(300);
  PreviewMelodyCommand(0);
  PreviewMelodyCommand(1);
  // Unloading clears the file name, so the next load opens the file afresh.
  EXPECT_EQ(player_->AM->FileName(), "");
  WriteMelody(600);
  PreviewMelodyCommand(0);
  EXPECT_EQ(main_.Count("opened"), 2);
  const qint64 playedAt = main_.clock.elapsed();
  PreviewMelodyCommand(2);
  ASSERT_TRUE(WaitFor("finished", 3000));
  // The first file lasted 300 ms, so at least 580 ms shows that the rebuilt 600 ms file is the one
  // played.
  EXPECT_GE(main_.calls.back().atMs - playedAt, 580) << "the rebuilt file is the one played";
}

}  // namespace
