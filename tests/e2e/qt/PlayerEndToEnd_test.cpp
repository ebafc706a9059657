// Starts the real program on the private X display with the private sound server, works it with
// the mouse and keyboard as a user would (xdotool), records the null sink's monitor (parec) and
// checks what was heard: the preview as built, and the key clips in the order of the key presses
// with the pause of each reading speed. Runs on the PulseAudio daemon's plain null sink and again
// on PipeWire; skipped unless scripts/test started those services.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "keypresses/KeyStrokeSteps.h"
#include "keypresses/Prepare_Keys_Seq.h"
#include "keypresses/ReadingSpeed.h"
#include "notation/Checking_Melody_Validity.h"
#include "notation/ConsoleTextBox.h"
#include "notation/TonesAndLengths.h"
#include "support/AudioAnalysis.h"
#include "support/MonitorRecorder.h"
#include "support/ProgramCopy.h"
#include "support/SinkReading.h"

namespace {

constexpr int kRecordRate = 22050;

// Centres of the controls in window pixels.
struct Point {
  int x, y;
};
constexpr Point kMelodyBox{120, 100};
constexpr Point kPreviewButtons{403, 100};  // Generate, Play and Stop share this place
constexpr Point kKeyPressesMode{84, 196};
constexpr Point kReadButton{403, 100};
constexpr Point kStopReading{403, 77};
constexpr Point kSpeedUp{471, 158};

bool ServicesRunning() {
  return qEnvironmentVariableIsSet("DISPLAY") && qEnvironmentVariable("TONVALE_TEST_PULSE") == "1";
}

QString Tool(const QString& program, const QStringList& arguments, int timeoutMs = 10000) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(timeoutMs);
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Waits with the event loop running, so that the recorder keeps draining the monitor.
void Pause(int ms) {
  QTest::qWait(ms);
}

class PlayerEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ServicesRunning()) GTEST_SKIP() << "needs the private X display and sound server";
    if (QStandardPaths::findExecutable("xdotool").isEmpty() ||
        QStandardPaths::findExecutable("parec").isEmpty())
      GTEST_SKIP() << "needs xdotool and parec";
    ASSERT_TRUE(folder_.isValid());
    ASSERT_NO_FATAL_FAILURE(MakeProgramFolders(folder_.path(), dir_));
    StartRecorder();
    StartProgram();
  }

  void TearDown() override {
    if (recorder_) {
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      audio::WriteWav((OutputFolder() + "/" + info->name() + ".wav").toStdString(), Recording());
    }
    if (program_) {
      program_->kill();
      program_->waitForFinished(5000);
    }
    recorder_.reset();
  }

  void StartRecorder() {
    clock_.start();
    recorder_ = std::make_unique<MonitorRecorder>("tonvale_null.monitor", kRecordRate, 1, clock_);
    ASSERT_TRUE(recorder_->WaitUntilRecording(5000)) << "the monitor gave no data";
  }

  void StartProgram() {
    program_ = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("XDG_RUNTIME_DIR", folder_.path() + "/run");
    program_->setProcessEnvironment(env);
    program_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_->start(dir_ + "/tonvale", {});
    ASSERT_TRUE(program_->waitForStarted(5000));
    // Up to twenty seconds: the program starts beside a busy test run.
    QElapsedTimer waited;
    waited.start();
    while (window_.isEmpty() && waited.elapsed() < 20000) {
      Pause(100);
      for (const QString& id :
           Tool("xdotool", {"search", "--onlyvisible", "--name", "^Tonvale$"}).split('\n')) {
        const QString shell = Tool("xdotool", {"getwindowgeometry", "--shell", id.trimmed()});
        if (shell.contains("WIDTH=500") && shell.contains("HEIGHT=400")) {
          window_ = id.trimmed();
          for (const QString& line : shell.split('\n')) {
            if (line.startsWith("X=")) left_ = line.mid(2).toInt();
            if (line.startsWith("Y=")) top_ = line.mid(2).toInt();
          }
        }
      }
    }
    ASSERT_FALSE(window_.isEmpty()) << "the main window did not appear";
    Pause(1500);  // the splash leaves a second after the first activation
  }

  // Returns when the button went down, in ms on the test's clock.
  double Click(Point p) {
    Tool("xdotool", {"mousemove", QString::number(left_ + p.x), QString::number(top_ + p.y)});
    const double before = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
    Tool("xdotool", {"mousedown", "1"});
    const double after = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
    Tool("xdotool", {"mouseup", "1"});
    Pause(150);
    return (before + after) / 2;
  }

  void Type(const QString& text) {
    Click(kMelodyBox);
    Tool("xdotool", {"type", "--delay", "40", text});
    Pause(300);
  }

  // Screenshots and recordings are kept beside the build for a look and a listen.
  static QString OutputFolder() {
    const QString dir = QString(TONVALE_BIN_DIR) + "/../e2e-output";
    QDir().mkpath(dir);
    return dir;
  }

  void Screenshot(const QString& name) {
    Tool("import", {"-window", window_, OutputFolder() + "/" + name + ".png"});
  }

  audio::Pcm Recording() const {
    audio::Pcm pcm;
    pcm.rate = kRecordRate;
    pcm.samples.resize(recorder_->Frames());
    for (std::size_t i = 0; i < pcm.samples.size(); ++i)
      pcm.samples[i] = static_cast<float>(recorder_->Sample(i, 0)) / 32768.0f;
    return pcm;
  }

  // The first recorded frame that reached the sink at or after atMs on the test's clock.
  std::size_t FrameAt(double atMs) const {
    std::size_t frame = 0;
    while (frame < recorder_->Frames() && recorder_->FrameTimeMs(frame) < atMs) frame += 64;
    return frame;
  }

  audio::Pcm Clip(const std::string& name) {
    return audio::Resample(audio::ReadWav(dir_.toStdString() + "/keys/" + name + ".wav"),
                           kRecordRate);
  }

  struct Heard {
    double start = 0;  // seconds in the recording
    double end = 0;    // start plus the clip's audible length
    double score = 0;  // correlation with the clip
  };

  // Finds the clips one after the other in the recording from frame `from` on: each the first
  // onset of sound that matches the clip well.
  std::vector<Heard> FindClips(const audio::Pcm& rec, const std::vector<std::string>& clips,
                               std::size_t from) {
    const auto onsets = audio::SoundStretches(rec, 0.01, 0.02);
    std::vector<Heard> heard;
    for (const std::string& name : clips) {
      audio::Pcm clip = Clip(name);
      const auto audible = audio::SoundStretches(clip, 0.01, 10.0);
      if (audible.empty()) return heard;
      const std::size_t clipStart = audible.front().first, clipEnd = audible.back().second;
      audio::Pcm head;  // the first 0.3 s of the clip's sound
      head.rate = clip.rate;
      head.samples.assign(clip.samples.begin() + static_cast<std::ptrdiff_t>(clipStart),
                          clip.samples.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                     clipEnd, clipStart + rec.rate * 3 / 10)));
      Heard found;
      for (const auto& stretch : onsets) {
        if (stretch.first + rec.rate / 100 < from) continue;
        const std::size_t lo = stretch.first > 300 ? stretch.first - 300 : 0;
        const auto match = audio::BestMatch(rec, head, lo, stretch.first + 300);
        if (match.second > 0.6) {
          found.start = static_cast<double>(match.first) / rec.rate;
          found.end = found.start + static_cast<double>(clipEnd - clipStart) / rec.rate;
          found.score = match.second;
          break;
        }
      }
      if (found.score == 0) return heard;
      heard.push_back(found);
      from = static_cast<std::size_t>(found.end * rec.rate) - rec.rate / 20;
    }
    return heard;
  }

  QTemporaryDir folder_;
  QString dir_, window_;
  int left_ = 0, top_ = 0;
  std::unique_ptr<QProcess> program_;
  QElapsedTimer clock_;
  std::unique_ptr<MonitorRecorder> recorder_;
};

TEST_F(PlayerEndToEnd, PreviewReachesTheSinkAsBuilt) {
  Type("4c2 4e2 4g2 2c3");
  Click(kPreviewButtons);  // Generate
  Pause(700);
  const std::string wavPath = (dir_ + "/melody.wav").toStdString();
  const audio::Pcm built = audio::ReadWav(wavPath);
  ASSERT_GT(built.Seconds(), 2.0) << "no preview was built";
  Screenshot("preview-ready");
  const double playAt = Click(kPreviewButtons);  // Play
  Screenshot("preview-playing");
  Pause(static_cast<int>(built.Seconds() * 1000) + 1500);
  Screenshot("preview-finished");

  const audio::Pcm rec = Recording();
  const audio::Pcm wav = audio::Resample(built, kRecordRate);
  const std::size_t playFrame = FrameAt(playAt);
  // The notes of the built file: stretches of sound between the builder's short gaps.
  const auto notes = audio::SoundStretches(wav, 0.002, 0.0, 0.001);
  ASSERT_EQ(notes.size(), 4u);
  std::vector<std::pair<std::size_t, std::size_t>> heard;
  for (const auto& stretch : audio::SoundStretches(rec, 0.01, 0.2))
    if (stretch.first >= playFrame) heard.push_back(stretch);
  ASSERT_FALSE(heard.empty()) << "nothing reached the sink after Play";
  const double delayMs = recorder_->FrameTimeMs(heard.front().first) - playAt;
  const double length = static_cast<double>(heard.front().second - heard.front().first) / rec.rate;
  const double builtLength =
      static_cast<double>(notes.back().second - notes.front().first) / wav.rate;
  std::cout << "[measure] delay from Play to sound: " << delayMs << " ms\n"
            << "[measure] preview heard for " << length << " s, built " << builtLength << " s\n";
  EXPECT_NEAR(length, builtLength, 0.1);
  EXPECT_GT(delayMs, 0);
  EXPECT_LT(delayMs, 500);
  // Same notes in the same order: the pitch in the middle of each note.
  const auto shift = static_cast<std::ptrdiff_t>(heard.front().first) -
                     static_cast<std::ptrdiff_t>(notes.front().first);
  for (const auto& note : notes) {
    const std::size_t mid = (note.first + note.second) / 2 - 1000;
    const double expected = audio::PitchHz(wav, mid, 2000);
    const double got = audio::PitchHz(
        rec, static_cast<std::size_t>(static_cast<std::ptrdiff_t>(mid) + shift), 2000);
    EXPECT_NEAR(got, expected, expected * 0.02) << "note at " << mid;
  }
}

TEST_F(PlayerEndToEnd, KeysAreReadAloudInTheirOrderAtFaster) {
  const std::string melody = "8#f1 16- 4.b2";
  const std::vector<std::string> clips = ReadingClips(melody);
  ASSERT_GT(clips.size(), 3u);
  Type(QString::fromStdString(melody));
  Click(kKeyPressesMode);
  Click(kSpeedUp);  // Fast
  Click(kSpeedUp);  // Faster
  Screenshot("keys-idle-faster");
  const double readAt = Click(kReadButton);
  double total = 0;
  for (const std::string& name : clips) total += Clip(name).Seconds() + 0.3;
  Pause(1200);
  Screenshot("keys-reading");
  Pause(static_cast<int>(total * 1000) + 300);
  Screenshot("keys-finished");

  const std::vector<Heard> heard = FindClips(Recording(), clips, FrameAt(readAt));
  ASSERT_EQ(heard.size(), clips.size()) << "clips heard in order before one went missing";
  for (std::size_t i = 1; i < heard.size(); ++i) {
    const double gap = heard[i].start - heard[i - 1].end;
    std::cout << "[measure] Faster gap before " << clips[i] << ": " << gap * 1000 << " ms\n";
    EXPECT_GT(gap, -0.01);
    EXPECT_LT(gap, 0.5);
  }
}

TEST_F(PlayerEndToEnd, PauseBetweenClipsFollowsTheReadingSpeed) {
  const std::string melody = "4c1 4d1";
  const std::vector<std::string> clips = ReadingClips(melody);
  ASSERT_EQ(clips.size(), 3u);
  double clipSeconds = 0;
  for (const std::string& name : clips) clipSeconds += Clip(name).Seconds();
  Type(QString::fromStdString(melody));
  Click(kKeyPressesMode);
  // Normal, then up through Fast and Faster to Slower and Slow; each reading runs to its end.
  const SpeedArray names = PrepareSpeedArray();
  uint8_t speed = kStartSpeedIndex;
  std::vector<std::pair<uint8_t, double>> gaps;  // the mean of the two gaps of each reading
  for (int reading = 0; reading < 5; ++reading) {
    const int interval = PronouncingInterval(static_cast<int16_t>(speed - 1));
    const double readAt = Click(kReadButton);
    Pause(static_cast<int>(clipSeconds * 1000) + 2 * (interval + 350) + 800);
    const std::vector<Heard> heard = FindClips(Recording(), clips, FrameAt(readAt));
    EXPECT_EQ(heard.size(), 3u) << names[speed];
    if (heard.size() == 3)
      gaps.emplace_back(speed, (heard[2].start - heard[1].end + heard[1].start - heard[0].end) / 2);
    speed = NextSpeedIndex(speed, 0);
    Click(kSpeedUp);
  }
  ASSERT_EQ(gaps.size(), 5u);
  double overhead = 0;  // what the device and the poll add to every pause
  for (const auto& [index, gap] : gaps)
    if (index == 5) overhead = gap;
  for (const auto& [index, gap] : gaps) {
    const double interval = PronouncingInterval(static_cast<int16_t>(index - 1)) / 1000.0;
    std::cout << "[measure] " << names[index] << ": pause set " << interval * 1000
              << " ms, gap heard " << gap * 1000 << " ms\n";
    EXPECT_NEAR(gap - overhead, interval, 0.15) << names[index];
    // At Normal and at Faster the end of each clip is noticed at once: the silence heard between
    // two clips is the pause and little more. That little is the device noticing the end, the
    // control's next poll (up to 100 ms later) and the next clip's way to the sink; a clip's end
    // noticed a whole stall grace late (a second) is far outside it.
    if (index == kStartSpeedIndex || index == 5) {
      EXPECT_LT(gap, interval + 0.25) << names[index] << ": the clip's end was noticed late";
    }
  }
}

}  // namespace
