// The reader's pace on the private sound server, as a person at the handset hears it: each clip,
// then the set pause, then the next clip. Read on a plain null sink of the test's own, which
// renders ahead and rewinds as a desktop's sinks do.
//   With nothing else connected to the sink, the pace is taken from the server's own events
//   (when each clip's stream appeared): any recorder would itself be a client of the sink and
//   could change its latency, and so what is measured.
//   With a recorder on the sink's monitor, asking for a low (400 ms) or a high (2 s) latency, the
//   pause heard between the clips is measured in the recording.
// Skipped unless scripts/test started the private sound servers; run again on PipeWire.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <iostream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "keypresses/ReadingSpeed.h"
#include "support/MonitorRecorder.h"
#include "support/PrivateSink.h"
#include "support/SinkInputWatch.h"
#include "support/SinkReading.h"

namespace {

constexpr int kRecordRate = 22050;
// The voice clips' sample rate, as the server names it.
const QString kClipRate = "22050Hz";
// What the device and the control may add to the pause beside the pause itself: noticing the
// end, which the control polls for every 100 ms, and 150 ms for the next clip's way to the sink.
// A clip that sat behind what an idle sink had rendered comes about a second late.
constexpr double kPaceSlackMs = 100 + 150;
// A clip started before the previous one ended, or before the pause ran, is a fault; a few
// milliseconds of early start are the server's clocks.
constexpr double kEarlyMs = 20;

#define REQUIRE_PRIVATE_SOUND_SERVER()                                       \
  if (!qEnvironmentVariableIsSet("TONVALE_TEST_PULSE"))                      \
  GTEST_SKIP() << "needs the private sound server that scripts/test starts " \
                  "(TONVALE_TEST_PULSE is unset)"

std::string SpeedName(int16_t speed) {
  return PrepareSpeedArray()[static_cast<std::size_t>(speed) + 1];
}

class ReadingPaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_PRIVATE_SOUND_SERVER();
    sink_ = std::make_unique<PrivateSink>(SinkKind::Plain);
    ASSERT_TRUE(sink_->Loaded()) << "pactl could not add a null sink";
    ASSERT_TRUE(sink_->WaitUntilQtSeesIt(5000)) << "Qt does not list the new sink";
    reading_ = std::make_unique<SinkReading>(sink_->Name());
    clock_.start();
  }
  void TearDown() override {
    reading_.reset();
    sink_.reset();
  }

  std::unique_ptr<PrivateSink> sink_;
  std::unique_ptr<SinkReading> reading_;
  QElapsedTimer clock_;
};

// With nothing but the reader on the sink, each clip's stream follows the previous one after
// the clip's length and the set pause, and little more, at every speed.
class ReadingPaceAlone : public ReadingPaceTest, public testing::WithParamInterface<int16_t> {};

TEST_P(ReadingPaceAlone, EachClipFollowsThePreviousAfterItsLengthAndThePause) {
  const int16_t speed = GetParam();
  const std::vector<std::string> clips = reading_->SetMelody("4c1 4e1 4g1 2c2");
  ASSERT_GT(clips.size(), 4u);
  SinkInputWatch watch(sink_->Name(), clock_);
  ASSERT_TRUE(watch.Ready()) << "pactl subscribe did not start";
  ASSERT_TRUE(reading_->Read(speed, 30000)) << "the reading did not end";
  ASSERT_TRUE(watch.Settle(10000));
  // The clips' streams; the program's silent stream that keeps the sink low is left out.
  const std::vector<double> starts = watch.NewOnSink(kClipRate);
  ASSERT_EQ(starts.size(), clips.size()) << "one stream per clip on the sink";
  const int interval = PronouncingInterval(speed);
  for (const PaceStep& step : PaceSteps(starts, clips, interval)) {
    std::cout << "[ measure  ] " << SpeedName(speed) << " (pause " << interval << " ms): after "
              << step.clip << " clip to clip " << step.clipToClipMs << " ms, " << step.overMs
              << " ms over the clip and the pause\n";
    EXPECT_LT(step.overMs, kPaceSlackMs) << "after " << step.clip << ": its end came late";
    EXPECT_GT(step.overMs, -kEarlyMs) << "after " << step.clip << ": the next clip came early";
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, ReadingPaceAlone, testing::Range<int16_t>(0, 5),
                         [](const auto& param) { return SpeedName(param.param); });

// With a recorder on the sink's monitor, at a low and at a high latency, the pause heard between
// two clips is the set pause and little more, at every speed; every clip is heard whole.
class ReadingPaceRecorded : public ReadingPaceTest,
                            public testing::WithParamInterface<std::tuple<int, int16_t>> {};

TEST_P(ReadingPaceRecorded, ThePauseHeardBetweenClipsIsTheSetPause) {
  const auto [latencyMs, speed] = GetParam();
  const std::vector<std::string> clips = reading_->SetMelody("4c1 4d1");
  ASSERT_EQ(clips.size(), 3u);
  MonitorRecorder rec(sink_->Monitor(), kRecordRate, 1, clock_, latencyMs);
  ASSERT_TRUE(rec.WaitUntilRecording(latencyMs + 5000)) << "parec delivered nothing";
  ASSERT_TRUE(reading_->Read(speed, 30000)) << "the reading did not end";
  // The recorder hands its data over a latency's worth at a time.
  QTest::qWait(latencyMs + 500);

  audio::Pcm pcm;
  pcm.rate = kRecordRate;
  pcm.samples.resize(rec.Frames());
  for (std::size_t i = 0; i < pcm.samples.size(); ++i)
    pcm.samples[i] = static_cast<float>(rec.Sample(i, 0)) / 32768.0f;
  // The sink is the test's own: all it played is this reading.
  const std::vector<HeardClip> heard = FindClipsInOrder(pcm, clips, 0);
  ASSERT_EQ(heard.size(), clips.size()) << "clips heard in order before one went missing";
  const int interval = PronouncingInterval(speed);
  for (const double pause : HeardPauses(pcm, clips, heard)) {
    std::cout << "[ measure  ] recorder at " << latencyMs << " ms, " << SpeedName(speed)
              << ": pause set " << interval << " ms, heard " << pause << " ms\n";
    EXPECT_LT(pause, interval + kPaceSlackMs) << "the clip's end was noticed late";
    EXPECT_GT(pause, interval - kEarlyMs) << "the next clip came before the pause had run";
  }
}

INSTANTIATE_TEST_SUITE_P(RecorderLatencies, ReadingPaceRecorded,
                         testing::Combine(testing::Values(400, 2000),
                                          testing::Range<int16_t>(0, 5)),
                         [](const auto& param) {
                           return "Recorder" + std::to_string(std::get<0>(param.param)) + "ms_" +
                                  SpeedName(std::get<1>(param.param));
                         });

}  // namespace
