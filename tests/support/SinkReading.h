// A reading of a melody's key presses by the real reader window, on audible devices that open
// one sink of the sound server, with the voice clips the build made; and what its pace looks
// like from outside: the time from one clip's stream appearing on the server to the next, and
// the pause heard between the clips in a recording of the sink.
#pragma once

#include <QTest>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "keypresses/KeyStrokeSteps.h"
#include "keypresses/Prepare_Keys_Seq.h"
#include "keypresses/ReadingSpeed.h"
#include "keypresses/qt/frmPronounceKeyStrokesAMovie.h"
#include "notation/Checking_Melody_Validity.h"
#include "notation/ConsoleTextBox.h"
#include "notation/TonesAndLengths.h"
#include "preview/MciInterpreter.h"
#include "preview/qt/AMovie.h"
#include "preview/qt/SoundServices.h"
#include "shared/DataPaths.h"
#include "sound/qt/QtWaveDevice.h"
#include "support/AudioAnalysis.h"
#include "support/RecordingMainWindow.h"

// Checks the melody and makes its key presses the ones to read (gstrKeysSeq); returns the clips
// a reading plays, the finish clip last (none when the melody is not valid).
inline std::vector<std::string> ReadingClips(const std::string& melody) {
  ConsoleTextBox box(melody);
  if (!CheckMelody(box)) return {};
  PrepareTonesAndLengths();
  PrepareKeysSeq();
  std::vector<std::string> clips;
  int16_t position = 0;
  for (;;) {
    const KeyStrokeStep step = NextKeyStroke(gstrKeysSeq, position);
    clips.push_back(step.strClip);
    if (step.blnFinish) return clips;
    position = step.intCurrentKeyNo;
  }
}

class SinkReading {
 public:
  explicit SinkReading(const QString& sinkName) : devices_(sinkName.toUtf8()) {
    InstallSoundServices();
    DefaultMciInterpreter().SetFactory(&devices_);
    savedFolder_ = gstrKeysFolder;
    savedSeq_ = gstrKeysSeq;
    gstrKeysFolder = std::string(TONVALE_BIN_DIR) + "/keys/";
    reader_ = std::make_unique<frmPronounceKeyStrokesAMovie>();
  }
  ~SinkReading() {
    reader_->StopPronouncing();
    reader_.reset();
    DefaultMciInterpreter().CloseAll();
    DefaultMciInterpreter().SetFactory(nullptr);
    gstrKeysFolder = savedFolder_;
    gstrKeysSeq = savedSeq_;
  }
  SinkReading(const SinkReading&) = delete;
  SinkReading& operator=(const SinkReading&) = delete;

  // Takes the melody's key presses; returns the clips a reading plays (ReadingClips).
  std::vector<std::string> SetMelody(const std::string& melody) { return ReadingClips(melody); }

  static audio::Pcm Clip(const std::string& name) {
    return audio::ReadWav(KeyClipPath(std::string(TONVALE_BIN_DIR) + "/keys/", name));
  }

  // Reads at the speed number (0 slowest to 4 fastest); returns once the finish clip has
  // played out, false when the reading or the finish clip did not end within timeoutMs.
  bool Read(int16_t speed, int timeoutMs) {
    reader_->PronouncingSpeed(speed);
    const int before = main_.Count("keys finished");
    reader_->PlayPronouncing(0);
    if (!QTest::qWaitFor([&] { return main_.Count("keys finished") > before; }, timeoutMs))
      return false;
    return QTest::qWaitFor([&] { return reader_->AM->State() == 0; }, timeoutMs);
  }

 private:
  QtWaveDeviceFactory devices_;
  RecordingMainWindow main_;
  RecordingMessageBox messages_;
  std::string savedFolder_, savedSeq_;
  std::unique_ptr<frmPronounceKeyStrokesAMovie> reader_;
};

// How much longer than its clip and the set pause each step from one clip's start to the next
// took: clipToClip less the clip's length and the pause (both in ms). Steps whose start was not
// seen are left out, so a short result says that clips went missing.
struct PaceStep {
  std::string clip;
  double clipToClipMs = 0;
  double overMs = 0;
};

inline std::vector<PaceStep> PaceSteps(const std::vector<double>& startsMs,
                                       const std::vector<std::string>& clips, int intervalMs) {
  std::vector<PaceStep> steps;
  for (std::size_t i = 0; i + 1 < std::min(startsMs.size(), clips.size()); ++i) {
    const double clipToClip = startsMs[i + 1] - startsMs[i];
    const double clipMs = SinkReading::Clip(clips[i]).Seconds() * 1000.0;
    steps.push_back({clips[i], clipToClip, clipToClip - clipMs - intervalMs});
  }
  return steps;
}

// Finds the clips one after the other in a recording from frame `from` on; returns where each
// clip's sound starts and ends in the recording (frames), as far as they were found. Each clip is
// found by its audible tail, matched at the end of a stretch of sound: a sink that renders ahead
// rewinds when a stream starts, and its monitor then misses the first milliseconds of the sound
// (it passed them on as silence before the rewind), while the rest arrives whole.
struct HeardClip {
  std::size_t start = 0;
  std::size_t end = 0;
};

inline std::vector<HeardClip> FindClipsInOrder(const audio::Pcm& rec,
                                               const std::vector<std::string>& clips,
                                               std::size_t from) {
  const auto stretches = audio::SoundStretches(rec, 0.01, 0.02);
  std::vector<HeardClip> heard;
  for (const std::string& name : clips) {
    const audio::Pcm clip = audio::Resample(SinkReading::Clip(name), rec.rate);
    const auto audible = audio::SoundStretches(clip, 0.01, 10.0);
    if (audible.empty()) return heard;
    const std::size_t clipStart = audible.front().first, clipEnd = audible.back().second;
    const std::size_t tailLength = std::min<std::size_t>(clipEnd - clipStart, rec.rate * 3 / 10);
    audio::Pcm tail;  // the last 0.3 s of the clip's sound
    tail.rate = clip.rate;
    tail.samples.assign(clip.samples.begin() + static_cast<std::ptrdiff_t>(clipEnd - tailLength),
                        clip.samples.begin() + static_cast<std::ptrdiff_t>(clipEnd));
    bool found = false;
    for (const auto& stretch : stretches) {
      if (stretch.second < from + tailLength) continue;
      const std::size_t at = stretch.second - tailLength;
      const auto match = audio::BestMatch(rec, tail, at > 300 ? at - 300 : 0, at + 300);
      if (match.second > 0.6) {
        const std::size_t end = match.first + tailLength;
        const std::size_t length = clipEnd - clipStart;
        heard.push_back({end > length ? end - length : 0, end});
        found = true;
        break;
      }
    }
    if (!found) return heard;
    from = heard.back().end;
  }
  return heard;
}

// The pause heard after each clip but the last (ms): the quiet between one clip's sound and the
// next one's, less the quiet that the two clip files themselves hold there.
inline std::vector<double> HeardPauses(const audio::Pcm& rec, const std::vector<std::string>& clips,
                                       const std::vector<HeardClip>& heard) {
  std::vector<double> pauses;
  for (std::size_t i = 0; i + 1 < std::min(heard.size(), clips.size()); ++i) {
    const audio::Pcm before = SinkReading::Clip(clips[i]);
    const audio::Pcm after = SinkReading::Clip(clips[i + 1]);
    const auto beforeSound = audio::SoundStretches(before, 0.01, 10.0);
    const auto afterSound = audio::SoundStretches(after, 0.01, 10.0);
    if (beforeSound.empty() || afterSound.empty()) break;
    const double tailMs = 1000.0 *
                          static_cast<double>(before.samples.size() - beforeSound.back().second) /
                          before.rate;
    const double headMs = 1000.0 * static_cast<double>(afterSound.front().first) / after.rate;
    const double quietMs =
        1000.0 * (static_cast<double>(heard[i + 1].start) - static_cast<double>(heard[i].end)) /
        rec.rate;
    pauses.push_back(quietMs - tailMs - headMs);
  }
  return pauses;
}
