// Plays through the private PulseAudio daemon that scripts/test starts, into a null sink of the
// test's own, records the sink's monitor, and checks that what arrived is the file.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <tuple>
#include <utility>

#include "preview/MciCommands.h"
#include "preview/MciInterpreter.h"
#include "preview/qt/AMovie.h"
#include "preview/qt/SoundServices.h"
#include "sound/qt/QtWaveDevice.h"
#include "support/MonitorRecorder.h"
#include "support/PrivateSink.h"
#include "support/SinkInputWatch.h"
#include "support/WaveFixture.h"

namespace {

using wave_fixture::TempFolder;

bool HavePrivatePulse() {
  return qEnvironmentVariableIsSet("TONVALE_TEST_PULSE");
}

#define REQUIRE_PRIVATE_PULSE()                                                   \
  if (!HavePrivatePulse())                                                        \
  GTEST_SKIP() << "needs the private PulseAudio daemon that scripts/test starts " \
                  "(TONVALE_TEST_PULSE is unset)"

struct PlaybackCase {
  const char* name;
  uint16_t channels;
  uint32_t rate;
  uint16_t bits;
};

// Names the case in test listings, instead of its bytes.
[[maybe_unused]] void PrintTo(const PlaybackCase& c, std::ostream* out) {
  *out << c.name;
}

// What the file holds, as the 16-bit values that should arrive (8-bit samples widened).
struct Expected {
  std::vector<uint8_t> file;
  std::vector<std::vector<int32_t>> channels;  // per channel
};

Expected MakeSweepFile(const PlaybackCase& c, int ms) {
  const std::vector<int16_t> sweep = wave_fixture::SweepSamples(c.rate, ms);
  Expected e;
  e.channels.assign(c.channels, {});
  std::vector<uint8_t> data;
  for (int16_t s : sweep) {
    for (uint16_t ch = 0; ch < c.channels; ++ch) {
      // The second channel carries the sweep at half strength and inverted.
      const int32_t v = ch == 0 ? s : -s / 2;
      if (c.bits == 8) {
        const auto byte = static_cast<uint8_t>(std::clamp(v / 256 + 128, 0, 255));
        data.push_back(byte);
        e.channels[ch].push_back((int32_t{byte} - 128) * 256);
      } else {
        wave_fixture::PutU16(data, static_cast<uint16_t>(static_cast<int16_t>(v)));
        e.channels[ch].push_back(v);
      }
    }
  }
  e.file = wave_fixture::MakeWave(c.channels, c.rate, c.bits, data);
  return e;
}

// Where in the recording the expected signal fits best, and how well it fits there
// (normalised correlation, 1 = identical shape) and the loudness ratio (1 = same loudness).
struct Fit {
  size_t offset = 0;
  double shift = 0;  // fraction of a frame, on top of offset
  double correlation = 0;
  double gain = 0;
};

template <typename ExpectedAt>
Fit FitAt(const MonitorRecorder& rec, size_t offset, double shift, size_t frames, int channel,
          ExpectedAt expectedAt) {
  double xy = 0, xx = 0, yy = 0;
  for (size_t i = 0; i < frames; ++i) {
    const double x = expectedAt(static_cast<double>(i) - shift);
    const double y = rec.Sample(offset + i, channel);
    xy += x * y;
    xx += x * x;
    yy += y * y;
  }
  return {offset, shift, xy / std::sqrt(xx * yy + 1e-9), std::sqrt(yy / (xx + 1e-9))};
}

// The recording went through the server's resampler, which may delay it by a fraction of a
// frame; the sweep is known at every instant, so the fit is sought between frames too.
Fit Align(const MonitorRecorder& rec, const Expected& expected, const wave_fixture::Sweep& sweep,
          int channel, size_t roughStart) {
  const std::vector<int32_t>& samples = expected.channels[static_cast<size_t>(channel)];
  const size_t frames = samples.size();
  Fit best;
  const size_t from = roughStart > 100 ? roughStart - 100 : 0;
  for (size_t offset = from; offset < roughStart + 100 && offset + frames < rec.Frames();
       ++offset) {
    const Fit fit = FitAt(rec, offset, 0, frames, channel,
                          [&](double i) { return samples[static_cast<size_t>(i)]; });
    if (fit.correlation > best.correlation) best = fit;
  }
  const double scale = channel == 0 ? 1.0 : -0.5;
  const Fit whole = best;
  for (double shift = -1; shift <= 1; shift += 0.05) {
    if (whole.offset == 0 || whole.offset + frames + 1 >= rec.Frames()) break;
    const Fit fit = FitAt(rec, whole.offset, shift, frames, channel,
                          [&](double i) { return scale * sweep.Value(i / sweep.rate); });
    if (fit.correlation > best.correlation) best = fit;
  }
  return best;
}

// First and last frame louder than the threshold on any channel, among frames from..to;
// {0, 0} when none is.
std::pair<size_t, size_t> LoudSpan(const MonitorRecorder& rec, int channels, int threshold,
                                   size_t from = 0, size_t to = SIZE_MAX) {
  size_t first = 0, last = 0;
  bool any = false;
  for (size_t f = from; f < std::min(to, rec.Frames()); ++f) {
    for (int ch = 0; ch < channels; ++ch) {
      if (std::abs(rec.Sample(f, ch)) > threshold) {
        if (!any) first = f;
        any = true;
        last = f;
      }
    }
  }
  return {first, last};
}

// The longest run of quiet frames between first and last.
size_t LongestQuietStretch(const MonitorRecorder& rec, size_t first, size_t last, int threshold) {
  size_t longest = 0, run = 0;
  for (size_t f = first; f <= last; ++f) {
    run = std::abs(rec.Sample(f, 0)) > threshold ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

// A test that plays through a null sink of its own on the private sound server, with the wave
// devices opening that sink.
template <typename Param>
class OwnSinkTest : public testing::TestWithParam<Param> {
 protected:
  virtual SinkKind Kind() const { return SinkKind::SampleExact; }

  void SetUp() override {
    REQUIRE_PRIVATE_PULSE();
    InstallSoundServices();
    sink = std::make_unique<PrivateSink>(Kind());
    ASSERT_TRUE(sink->Loaded()) << "pactl could not add a null sink";
    ASSERT_TRUE(sink->WaitUntilQtSeesIt(5000)) << "Qt does not list the new sink";
    devices = std::make_unique<QtWaveDeviceFactory>(sink->Name().toUtf8());
    DefaultMciInterpreter().SetFactory(devices.get());
  }
  void TearDown() override {
    DefaultMciInterpreter().CloseAll();
    DefaultMciInterpreter().SetFactory(nullptr);
  }

  std::unique_ptr<PrivateSink> sink;
  std::unique_ptr<QtWaveDeviceFactory> devices;
  TempFolder folder;
};

class PulsePlaybackTest : public OwnSinkTest<PlaybackCase> {};

TEST_P(PulsePlaybackTest, TheSamplesThatReachTheSinkAreTheFile) {
  const PlaybackCase& c = GetParam();
  constexpr int kMs = 600;
  const Expected expected = MakeSweepFile(c, kMs);
  const wave_fixture::Sweep sweep{c.rate, kMs / 1000.0};
  const std::string path = folder.Write(std::string(c.name) + ".wav", expected.file);

  QElapsedTimer clock;
  clock.start();
  MonitorRecorder rec(sink->Monitor(), static_cast<int>(c.rate), c.channels, clock);
  ASSERT_TRUE(rec.WaitUntilRecording(5000)) << "parec delivered nothing";

  AMovie movie;
  double runMs = 0, stoppedMs = 0;
  std::vector<std::pair<int32_t, int32_t>> changes;
  QObject::connect(&movie, &AMovie::StateChange, [&](int32_t o, int32_t n) {
    changes.emplace_back(o, n);
    if (n == 0) stoppedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  });
  movie.SetFileName(path);
  QTest::qWait(200);  // a stretch of silence before the sound
  runMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  movie.Run();
  ASSERT_TRUE(QTest::qWaitFor([&] { return movie.State() == 0; }, kMs + 5000));
  EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {1, 0}}));
  QTest::qWait(300);  // whatever might still come

  const auto [first, last] = LoudSpan(rec, c.channels, 300);
  ASSERT_GT(last, first) << "nothing was heard at the sink";
  for (int ch = 0; ch < c.channels; ++ch) {
    SCOPED_TRACE(ch);
    const Fit fit = Align(rec, expected, sweep, ch, first);
    // A gap or a repeated stretch of even a millisecond brings the figure far lower.
    EXPECT_GT(fit.correlation, 0.98) << "the recording does not have the file's shape";
    EXPECT_NEAR(fit.gain, 1.0, 0.1) << "the recording is not as loud as the file";
    // The first and the last sample arrived, nothing came before or after them, and each
    // sample came once.
    const size_t frames = expected.channels[static_cast<size_t>(ch)].size();
    EXPECT_NEAR(static_cast<double>(first), static_cast<double>(fit.offset), 5);
    EXPECT_NEAR(static_cast<double>(last), static_cast<double>(fit.offset + frames), 5);
  }

  const double firstSampleMs = rec.FrameTimeMs(first);
  const double lastSampleMs = rec.FrameTimeMs(last);
  std::cout << "[ measure  ] " << c.name << ": Run -> first sample at the sink "
            << firstSampleMs - runMs << " ms; last sample -> StateChange to 0 "
            << stoppedMs - lastSampleMs << " ms\n";
  RecordProperty("RunToFirstSampleMs", static_cast<int>(std::lround(firstSampleMs - runMs)));
  RecordProperty("LastSampleToStopMs", static_cast<int>(std::lround(stoppedMs - lastSampleMs)));
}

// How the sound's end is noticed on a sink that renders ahead and rewinds, as a desktop's sinks
// do, and on one that does not: the last sample reaches the sink, and within 150 ms of it the
// device reports the end (the player then shows Play again).
class PulseEndTest : public OwnSinkTest<SinkKind> {
 protected:
  SinkKind Kind() const override { return GetParam(); }
};

TEST_P(PulseEndTest, TheEndIsNoticedSoonAfterTheLastSampleReachesTheSink) {
  constexpr uint32_t kRate = 22100;
  const Expected expected = MakeSweepFile({"sweep", 1, kRate, 16}, 700);
  const std::string path = folder.Write("end.wav", expected.file);
  const size_t frames = expected.channels[0].size();
  QElapsedTimer clock;
  clock.start();
  MonitorRecorder rec(sink->Monitor(), static_cast<int>(kRate), 1, clock);
  ASSERT_TRUE(rec.WaitUntilRecording(5000)) << "parec delivered nothing";

  AMovie movie;
  movie.SetFileName(path);
  // Three runs one after the other, as a reading plays its clips.
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    QTest::qWait(300);
    const size_t before = rec.Frames();
    double stoppedMs = 0;
    const auto connection = QObject::connect(&movie, &AMovie::StateChange, [&](int32_t, int32_t n) {
      if (n == 0) stoppedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    });
    movie.Run();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stoppedMs > 0; }, 5000)) << "the end never came";
    QObject::disconnect(connection);
    QTest::qWait(400);  // whatever might still come
    const auto [first, last] = LoudSpan(rec, 1, 300, before);
    ASSERT_GT(last, first) << "nothing was heard at the sink";
    // The sound arrived whole. Its last stretch lines up with the file's, ending where the file
    // ends: nothing was cut off the tail (a cut by the end rule would lose tens of milliseconds).
    // On a rewinding sink the monitor misses the first milliseconds of a new stream (it has passed
    // them on as silence before the sink rewinds to mix them in), so the head is held to 10 ms
    // there and to a few frames elsewhere.
    const size_t tail = 2000;
    size_t tailEnd = 0;
    double tailFit = 0;
    for (size_t end = last - 20; end <= last + 20; ++end) {
      const Fit fit = FitAt(rec, end + 1 - tail, 0, tail, 0, [&](double i) {
        return expected.channels[0][frames - tail + static_cast<size_t>(i)];
      });
      if (fit.correlation > tailFit) std::tie(tailFit, tailEnd) = std::pair(fit.correlation, end);
    }
    EXPECT_GT(tailFit, 0.9) << "the end of the recording is not the end of the file";
    // A server's resampler may leave the very last samples under the loudness threshold: the
    // file's end may lie a few frames past the last loud one, never a buffer's length.
    EXPECT_NEAR(static_cast<double>(tailEnd), static_cast<double>(last), 10);
    const double headSlack = GetParam() == SinkKind::Plain ? kRate / 100.0 : 5.0;
    EXPECT_LE(static_cast<double>(last + 1 - first), static_cast<double>(frames) + 5);
    EXPECT_GE(static_cast<double>(last + 1 - first),
              static_cast<double>(frames) - headSlack -
                  std::max(0.0, static_cast<double>(tailEnd) - static_cast<double>(last)));
    const double endDelayMs = stoppedMs - rec.FrameTimeMs(last);
    std::cout << "[ measure  ] last sample -> end noticed " << endDelayMs << " ms\n";
    EXPECT_LT(endDelayMs, 150);
    EXPECT_GT(endDelayMs, -20) << "the end was reported before the sound had played";
  }
}

INSTANTIATE_TEST_SUITE_P(Sinks, PulseEndTest,
                         testing::Values(SinkKind::Plain, SinkKind::SampleExact),
                         [](const auto& param) {
                           return std::string(param.param == SinkKind::Plain ? "Plain"
                                                                             : "SampleExact");
                         });

// With nothing else connected to the sink (no recorder to pull its latency down), the end of a
// sound is noticed when it has played: from its stream appearing on the server (the server's own
// event) to the change to stopped is the sound's length and little more. Played as a preview
// plays (after the sink has idled) and as a reading plays its clips (one soon after another).
class PulseEndAloneTest : public PulseEndTest {};

TEST_P(PulseEndAloneTest, TheEndIsNoticedWhenTheSoundHasPlayed) {
  constexpr uint32_t kRate = 22100;
  constexpr int kMs = 900;
  const Expected expected = MakeSweepFile({"sweep", 1, kRate, 16}, kMs);
  const std::string path = folder.Write("alone.wav", expected.file);
  QElapsedTimer clock;
  clock.start();
  SinkInputWatch watch(sink->Name(), clock);
  ASSERT_TRUE(watch.Ready()) << "pactl subscribe did not start";
  AMovie movie;
  movie.SetFileName(path);
  std::vector<double> stoppedMs;
  QObject::connect(&movie, &AMovie::StateChange, [&](int32_t, int32_t n) {
    if (n == 0) stoppedMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
  });
  // The first run finds the sink idle for seconds, the others follow after short pauses.
  const int pausesMs[] = {3000, 300, 700};
  for (const int pauseMs : pausesMs) {
    QTest::qWait(pauseMs);
    const size_t before = stoppedMs.size();
    movie.Run();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stoppedMs.size() > before; }, kMs + 5000))
        << "the end never came";
  }
  ASSERT_TRUE(watch.Settle(10000));
  // The sound's streams; the program's silent stream that keeps the sink low is left out.
  const std::vector<double> starts = watch.NewOnSink("22100Hz");
  ASSERT_EQ(starts.size(), stoppedMs.size()) << "one stream per run on the sink";
  for (size_t run = 0; run < starts.size(); ++run) {
    const double playedMs = stoppedMs[run] - starts[run];
    std::cout << "[ measure  ] run " << run << ": stream on the server -> end noticed " << playedMs
              << " ms for a " << kMs << " ms sound\n";
    // The control polls every 100 ms, and 150 ms more are allowed for the sound's way to the sink;
    // a sound whose stream sat behind what the sink had rendered while idle is noticed about a
    // second late.
    EXPECT_LT(playedMs, kMs + 100 + 150) << "run " << run << ": the end was noticed late";
    EXPECT_GT(playedMs, kMs - 20) << "run " << run << ": the end came before the sound had played";
  }
}

INSTANTIATE_TEST_SUITE_P(Sinks, PulseEndAloneTest,
                         testing::Values(SinkKind::Plain, SinkKind::SampleExact),
                         [](const auto& param) {
                           return std::string(param.param == SinkKind::Plain ? "Plain"
                                                                             : "SampleExact");
                         });

class PulseTransportTest : public PulsePlaybackTest {
 protected:
  static constexpr uint32_t kRate = 22050;
  static constexpr int kMs = 1000;
  void SetUp() override {
    PulsePlaybackTest::SetUp();
    if (IsSkipped()) return;
    expected = MakeSweepFile({"sweep", 1, kRate, 16}, kMs);
    path = folder.Write("sweep.wav", expected.file);
    clock.start();
  }

  Expected expected;
  std::string path;
  QElapsedTimer clock;
};

// A pause holds the sound where it is; running again plays on from there, losing and repeating
// nothing.
TEST_F(PulseTransportTest, PauseHoldsTheSoundAndRunPlaysOnFromThere) {
  MonitorRecorder rec(sink->Monitor(), kRate, 1, clock);
  ASSERT_TRUE(rec.WaitUntilRecording(5000)) << "parec delivered nothing";
  AMovie movie;
  movie.SetFileName(path);
  movie.Run();
  QTest::qWait(400);
  movie.Pause();
  QTest::qWait(600);
  EXPECT_EQ(MciStatusMode(movie.Alias()).substr(0, 6), "paused");
  movie.Run();
  ASSERT_TRUE(QTest::qWaitFor([&] { return movie.State() == 0; }, kMs + 5000));
  QTest::qWait(300);
  const auto [first, last] = LoudSpan(rec, 1, 300);
  const size_t quiet = LongestQuietStretch(rec, first, last, 300);
  EXPECT_GT(quiet, kRate * 4 / 10) << "the pause did not silence the sink";
  const size_t frames = expected.channels[0].size();
  EXPECT_NEAR(static_cast<double>(last + 1 - first - quiet), static_cast<double>(frames), 30)
      << "sound was lost or repeated around the pause";
}

// Stopping silences the sink at once and rewinds: the next run plays the whole file again.
TEST_F(PulseTransportTest, StopSilencesTheSinkAndTheNextRunPlaysFromTheStart) {
  MonitorRecorder rec(sink->Monitor(), kRate, 1, clock);
  ASSERT_TRUE(rec.WaitUntilRecording(5000)) << "parec delivered nothing";
  AMovie movie;
  movie.SetFileName(path);
  movie.Run();
  QTest::qWait(300);
  movie.StopPlayback();
  QTest::qWait(500);
  const size_t boundary = rec.Frames();
  const auto [first, last] = LoudSpan(rec, 1, 300, 0, boundary);
  ASSERT_GT(last, first) << "nothing was heard before the stop";
  EXPECT_LT(last - first, expected.channels[0].size() / 2) << "the stop did not end the sound";

  movie.Run();
  ASSERT_TRUE(QTest::qWaitFor([&] { return movie.State() == 0; }, kMs + 5000));
  QTest::qWait(300);
  const auto [again, end] = LoudSpan(rec, 1, 300, boundary);
  ASSERT_GT(end, again) << "nothing was heard after the second run";
  const Fit fit = Align(rec, expected, wave_fixture::Sweep{kRate, kMs / 1000.0}, 0, again);
  EXPECT_GT(fit.correlation, 0.98) << "the second run did not play the file from its start";
  EXPECT_NEAR(static_cast<double>(end),
              static_cast<double>(fit.offset + expected.channels[0].size()), 5);
}

INSTANTIATE_TEST_SUITE_P(Formats, PulsePlaybackTest,
                         testing::Values(PlaybackCase{"mono16_22100", 1, 22100, 16},
                                         PlaybackCase{"stereo8_11025", 2, 11025, 8},
                                         PlaybackCase{"stereo16_44100", 2, 44100, 16}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
