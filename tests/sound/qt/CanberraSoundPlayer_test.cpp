// System sounds through libcanberra, heard at a null sink of the test's own on the private
// PulseAudio daemon that scripts/test starts.
#include "sound/qt/CanberraSoundPlayer.h"

#include <canberra.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <memory>

#include "preview/qt/SoundServices.h"
#include "shared/SystemSound.h"
#include "shell/qt/ProgramBindings.h"
#include "support/MonitorRecorder.h"
#include "support/PrivateSink.h"

namespace {

class SystemSoundAtTheSinkTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!qEnvironmentVariableIsSet("TONVALE_TEST_PULSE")) {
      GTEST_SKIP() << "needs the private PulseAudio daemon that scripts/test starts "
                      "(TONVALE_TEST_PULSE is unset)";
    }
    // libcanberra plays to the default sink of its one connection, made at the first sound:
    // make that sink this test program's own before then.
    if (!sink) {
      sink = new PrivateSink;
      qputenv("PULSE_SINK", sink->Name().toUtf8());
    }
    ASSERT_TRUE(sink->Loaded()) << "pactl could not add a null sink";
    clock.start();
  }
  static void TearDownTestSuite() {
    delete sink;
    sink = nullptr;
  }

  // Waits until the sink has played something louder than a whisper.
  static bool Heard(const MonitorRecorder& rec, size_t fromFrame) {
    for (size_t f = fromFrame; f < rec.Frames(); ++f) {
      if (std::abs(rec.Sample(f, 0)) > 300 || std::abs(rec.Sample(f, 1)) > 300) return true;
    }
    return false;
  }
  static bool WaitUntilQuiet() {
    return QTest::qWaitFor([] { return !CanberraSoundPlayer::Instance().Busy(); }, 10000);
  }

  static inline PrivateSink* sink = nullptr;
  ProgramBindings bindings;  // the program's own services, libcanberra among them
  QElapsedTimer clock;
};

TEST_F(SystemSoundAtTheSinkTest, EverySoundIsHeardAndTheQuestionFallsBackToInformation) {
  // The program's system sounds load the sound output library, whose player this test watches.
  ASSERT_EQ(gSystemSoundPlayer, &ProgramSystemSounds());
  MonitorRecorder rec(sink->Monitor(), 44100, 2, clock);
  ASSERT_TRUE(rec.WaitUntilRecording(5000)) << "parec delivered nothing";
  for (int32_t code = 0; code <= 4; ++code) {
    SCOPED_TRACE(SystemSoundAlias(code));
    ASSERT_TRUE(WaitUntilQuiet());
    QTest::qWait(100);
    const size_t from = rec.Frames();
    QElapsedTimer call;
    call.start();
    PlaySystemSound(code);
    EXPECT_EQ(CanberraSoundPlayer::Instance().LastResult(), CA_SUCCESS)
        << ca_strerror(CanberraSoundPlayer::Instance().LastResult());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Heard(rec, from); }, 5000))
        << "nothing reached the sink";
  }
}

TEST_F(SystemSoundAtTheSinkTest, ASoundStillPlayingIsNotCutOffByTheNext) {
  ASSERT_TRUE(WaitUntilQuiet());
  PlaySystemSound(0);
  ASSERT_EQ(CanberraSoundPlayer::Instance().LastResult(), CA_SUCCESS);
  EXPECT_TRUE(CanberraSoundPlayer::Instance().Busy());
  PlaySystemSound(2);
  EXPECT_EQ(CanberraSoundPlayer::Instance().LastResult(), CA_ERROR_STATE) << "skipped";
  ASSERT_TRUE(WaitUntilQuiet()) << "the end of the first sound was never reported";
  PlaySystemSound(2);
  EXPECT_EQ(CanberraSoundPlayer::Instance().LastResult(), CA_SUCCESS);
}

TEST(SystemSoundOutsideTheTableTest, CodesOutsideZeroToFourPlayNothing) {
  const ProgramBindings bindings;
  ASSERT_TRUE(QTest::qWaitFor([] { return !CanberraSoundPlayer::Instance().Busy(); }, 10000));
  for (int32_t code : {-1, 5, 99}) {
    PlaySystemSound(code);
    EXPECT_FALSE(CanberraSoundPlayer::Instance().Busy()) << code;
  }
}

}  // namespace
