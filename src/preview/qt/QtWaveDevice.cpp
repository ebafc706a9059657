#include "preview/qt/QtWaveDevice.h"

#include <QAudio>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>

namespace {

// The sink's buffer: long enough to ride out a busy user-interface thread. It costs no delay at
// the end: the silence after the sound is what fills it then.
constexpr int64_t kSinkBufferUs = 300'000;
// Silence after the sound beyond the buffer the server grants.
constexpr int64_t kSilenceMarginUs = 40'000;
// How long past the end (and its silence) the device waits for a stalled sound server before it
// ends by the clock alone.
constexpr int64_t kStallGraceUs = 1'000'000;

QByteArray ToPcm16(const WaveSound& sound) {
  if (sound.format.bitsPerSample == 16) {
    return QByteArray(reinterpret_cast<const char*>(sound.samples.data()),
                      static_cast<qsizetype>(sound.samples.size()));
  }
  // 8-bit samples are unsigned around 128; widen them to signed 16-bit.
  QByteArray pcm(static_cast<qsizetype>(sound.samples.size() * 2), Qt::Uninitialized);
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    const auto value = static_cast<int16_t>((int{sound.samples[i]} - 128) * 256);
    const auto bits = static_cast<uint16_t>(value);
    pcm[static_cast<qsizetype>(2 * i)] = static_cast<char>(bits & 0xFF);
    pcm[static_cast<qsizetype>(2 * i + 1)] = static_cast<char>(bits >> 8);
  }
  return pcm;
}

}  // namespace

QtWaveDevice::QtWaveDevice(const QAudioDevice& output, const QAudioFormat& format, QByteArray pcm,
                           int64_t lengthUs)
    : output_(output), format_(format), source_(std::move(pcm)), timeline_(lengthUs) {
  source_.SetTrailingSilence(format_.bytesForDuration(2 * kSinkBufferUs + kSilenceMarginUs));
  source_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

QtWaveDevice::~QtWaveDevice() {
  DropSink();
}

void QtWaveDevice::StartSink(int64_t fromUs) {
  const qint64 frame = format_.bytesPerFrame();
  qint64 byte = format_.bytesForDuration(fromUs);
  byte = std::clamp<qint64>(byte - byte % frame, 0, source_.SoundBytes());
  source_.seek(byte);
  sink_ = std::make_unique<QAudioSink>(output_, format_);
  sink_->setBufferSize(static_cast<qsizetype>(format_.bytesForDuration(kSinkBufferUs)));
  sink_->start(&source_);
  // Now the server's buffer is known: the silence after the sound must outlast it.
  const qint64 granted = sink_->bufferSize();
  const qint64 margin = format_.bytesForDuration(kSilenceMarginUs);
  source_.SetTrailingSilence(std::max<qint64>(granted, 0) + margin - margin % frame);
}

void QtWaveDevice::DropSink() {
  if (!sink_) return;
  sink_->stop();
  sink_.reset();
}

void QtWaveDevice::Play() {
  switch (Mode()) {
    case WaveMode::Playing:
      return;
    case WaveMode::Paused:
      if (sink_) sink_->resume();
      timeline_.Play();
      mode_ = WaveMode::Playing;
      return;
    case WaveMode::Stopped:
      break;
  }
  const int64_t from = timeline_.PositionUs();
  if (from >= timeline_.LengthUs()) return;  // nothing left to play
  timeline_.Play();
  StartSink(from);
  mode_ = WaveMode::Playing;
}

void QtWaveDevice::Pause() {
  if (Mode() != WaveMode::Playing) return;
  if (sink_) sink_->suspend();
  timeline_.Pause();
  mode_ = WaveMode::Paused;
}

void QtWaveDevice::MoveTo(int64_t positionUs) {
  DropSink();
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

WaveMode QtWaveDevice::Mode() {
  if (mode_ != WaveMode::Playing) return mode_;
  const int64_t played = timeline_.UncappedPositionUs();
  const int64_t length = timeline_.LengthUs();
  if (played < length) return mode_;
  // The clock says the end has come; the sound server has the last word while it works.
  const bool drained = source_.Exhausted();
  const bool failed = !sink_ || sink_->state() == QAudio::StoppedState;
  const int64_t silenceUs =
      format_.durationForBytes(static_cast<qint32>(source_.size() - source_.SoundBytes()));
  if (drained || failed || played >= length + silenceUs + kStallGraceUs) MoveTo(length);
  return mode_;
}

int64_t QtWaveDevice::PositionUs() {
  Mode();
  return timeline_.PositionUs();
}

std::unique_ptr<IWaveDevice> QtWaveDeviceFactory::Create(WaveSound sound) {
  const QAudioDevice output = QMediaDevices::defaultAudioOutput();
  if (output.isNull()) return ClockWaveDeviceFactory().Create(std::move(sound));
  QAudioFormat format;
  format.setSampleRate(static_cast<int>(sound.format.sampleRate));
  format.setChannelCount(sound.format.channels);
  format.setSampleFormat(QAudioFormat::Int16);
  const int64_t length = sound.DurationUs();
  return std::make_unique<QtWaveDevice>(output, format, ToPcm16(sound), length);
}
