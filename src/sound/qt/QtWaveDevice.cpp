#include "sound/qt/QtWaveDevice.h"

#include <QMediaDevices>
#include <QTimer>
#include <algorithm>

#include "sound/qt/SinkKeeper.h"

namespace {

// How long past the end the device waits for a stalled sound server before it ends by the
// clock alone.
constexpr int64_t kStallGraceUs = 1'000'000;
// How often a sound that waits for the sink to be low looks again.
constexpr int kSinkCheckMs = 5;

// Every sound is played as signed 16-bit samples at its own rate and channel count.
QAudioFormat PlayingFormat(const WaveFormat& format) {
  QAudioFormat playing;
  playing.setSampleRate(static_cast<int>(format.sampleRate));
  playing.setChannelCount(format.channels);
  playing.setSampleFormat(QAudioFormat::Int16);
  return playing;
}

}  // namespace

QtWaveDevice::QtWaveDevice(const QAudioDevice& output, WaveSound sound)
    : output_(output),
      format_(PlayingFormat(sound.format)),
      sound_(std::move(sound)),
      timeline_(sound_.DurationUs()) {}

QtWaveDevice::~QtWaveDevice() = default;

void QtWaveDevice::Play() {
  switch (Mode()) {
    case WaveMode::Playing:
      return;
    case WaveMode::Paused:
      if (stream_) {
        stream_->Resume();
        timeline_.Play();
        mode_ = WaveMode::Playing;
        return;
      }
      break;  // paused before its stream started: start it now
    case WaveMode::Stopped:
      break;
  }
  if (timeline_.PositionUs() >= timeline_.LengthUs()) return;  // nothing left to play
  mode_ = WaveMode::Playing;
  waiting_ = true;
  StartWhenSinkIsLow();
}

void QtWaveDevice::StartWhenSinkIsLow() {
  if (!waiting_ || mode_ != WaveMode::Playing) return;
  if (!SinkKeeper::Ready(output_, SinkStream::kBufferUs)) {
    if (!wait_) {
      wait_ = std::make_unique<QTimer>();
      wait_->setSingleShot(true);
      wait_->setInterval(kSinkCheckMs);
      QObject::connect(wait_.get(), &QTimer::timeout, [this] { StartWhenSinkIsLow(); });
    }
    wait_->start();
    return;
  }
  waiting_ = false;
  const qint64 frame = format_.bytesPerFrame();
  qint64 byte = format_.bytesForDuration(timeline_.PositionUs());
  const auto soundBytes = static_cast<qint64>(sound_.FrameCount()) * frame;
  byte = std::clamp<qint64>(byte - byte % frame, 0, soundBytes);
  stream_ = std::make_unique<SinkStream>(output_, format_, sound_, byte);
  // The clock starts once the stream is connected: the sound cannot have started before.
  timeline_.Play();
}

void QtWaveDevice::Pause() {
  if (Mode() != WaveMode::Playing) return;
  waiting_ = false;
  if (stream_) stream_->Suspend();
  timeline_.Pause();
  mode_ = WaveMode::Paused;
}

void QtWaveDevice::MoveTo(int64_t positionUs) {
  waiting_ = false;
  stream_.reset();
  timeline_.SetPositionUs(positionUs);
  mode_ = WaveMode::Stopped;
}

void QtWaveDevice::Stop() {
  Mode();
  MoveTo(timeline_.PositionUs());
}

void QtWaveDevice::SeekToStart() {
  MoveTo(0);
}

void QtWaveDevice::SeekToEnd() {
  MoveTo(timeline_.LengthUs());
}

bool QtWaveDevice::SoundHasEnded() const {
  if (waiting_) return false;
  const int64_t played = timeline_.UncappedPositionUs();
  const int64_t length = timeline_.LengthUs();
  // The clock starts before the server does: before it says so, the sound cannot have ended.
  if (played < length) return false;
  if (!stream_ || stream_->Failed() || stream_->AllPulled()) return true;
  // The server has mixed the last sample into the sink. A sink that renders ahead and rewinds
  // (a desktop's ALSA sinks) reports a played position that trails this by its whole latency
  // and stops short of the end once the stream runs dry, so waiting for that position would end
  // the sound late; the sink plays out what it has mixed after the stream is retired.
  if (stream_->TakenSoundBytes() >= stream_->SoundBytes()) return true;
  if (stream_->PlayedSoundBytes() >= stream_->SoundBytes()) return true;
  return played >= length + kStallGraceUs;
}

WaveMode QtWaveDevice::Mode() {
  if (mode_ != WaveMode::Playing || !SoundHasEnded()) return mode_;
  // The server may still hold the silence after the sound: let it play out on its own.
  RetireStream(std::move(stream_));
  MoveTo(timeline_.LengthUs());
  return mode_;
}

int64_t QtWaveDevice::PositionUs() {
  Mode();
  return timeline_.PositionUs();
}

QAudioDevice QtWaveDeviceFactory::Output() const {
  if (!outputId_.isEmpty()) {
    for (const QAudioDevice& device : QMediaDevices::audioOutputs()) {
      if (device.id() == outputId_) return device;
    }
  }
  return QMediaDevices::defaultAudioOutput();
}

std::unique_ptr<IWaveDevice> QtWaveDeviceFactory::Create(WaveSound sound) {
  const QAudioDevice output = Output();
  if (output.isNull()) return ClockWaveDeviceFactory().Create(std::move(sound));
  return std::make_unique<QtWaveDevice>(output, std::move(sound));
}
