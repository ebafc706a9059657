/*
 * Turns a WaveSound into 16-bit PCM and plays it through a sink stream, while a ClockWaveDevice
 * keeps the position. Play, Pause and the seeks move the stream and the clock together. Mode and
 * PositionUs check on each call whether the sound has ended; if it has, they hand the stream off
 * and move to the end. So an ending is noticed only when the owner asks.
 */
#include "preview/qt/QtWaveDevice.h"

#include <QMediaDevices>
#include <algorithm>

namespace {

// How long past the end the device waits for a stalled sound server before it ends by the
// clock alone.
constexpr int64_t kStallGraceUs = 1'000'000;

QByteArray ToPcm16(const WaveSound& sound) {
  if (sound.format.bitsPerSample == 16) {
    return QByteArray(reinterpret_cast<const char*>(sound.samples.data()),
                      static_cast<qsizetype>(sound.samples.size()));
  }
  // 8-bit samples are unsigned around 128; widen them to signed 16-bit.
  QByteArray pcm(static_cast<qsizetype>(sound.samples.size() * 2), Qt::Uninitialized);
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    // Maps 0 to -32768, 128 to 0 and 255 to 32512; each result is stored low byte first.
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
    : output_(output), format_(format), pcm_(std::move(pcm)), timeline_(lengthUs) {}

QtWaveDevice::~QtWaveDevice() = default;

void QtWaveDevice::Play() {
  switch (Mode()) {
    case WaveMode::Playing:
      return;
    case WaveMode::Paused:
      if (stream_) stream_->Resume();
      timeline_.Play();
      mode_ = WaveMode::Playing;
      return;
    case WaveMode::Stopped:
      break;
  }
  const int64_t from = timeline_.PositionUs();
  // After a natural end the position sits at the length, so Play does nothing until a seek moves
  // it back.
  if (from >= timeline_.LengthUs()) return;  // nothing left to play
  const qint64 frame = format_.bytesPerFrame();
  qint64 byte = format_.bytesForDuration(from);
  // Rounds down to a whole frame so the stream never starts mid-frame; with 4-byte frames, 1002
  // becomes 1000.
  byte = std::clamp<qint64>(byte - byte % frame, 0, pcm_.size());
  timeline_.Play();
  stream_ = std::make_unique<SinkStream>(output_, format_, pcm_, byte);
  mode_ = WaveMode::Playing;
}

void QtWaveDevice::Pause() {
  if (Mode() != WaveMode::Playing) return;
  if (stream_) stream_->Suspend();
  timeline_.Pause();
  mode_ = WaveMode::Paused;
}

void QtWaveDevice::MoveTo(int64_t positionUs) {
  stream_.reset();
  timeline_.SetPositionUs(positionUs);
  mode_ = WaveMode::Stopped;
}

void QtWaveDevice::Stop() {
  // Calling Mode first lets a sound that has already ended be handed off and placed at the end,
  // instead of being cut by MoveTo's reset.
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
  const int64_t played = timeline_.UncappedPositionUs();
  const int64_t length = timeline_.LengthUs();
  // The clock starts before the server does: before it says so, the sound cannot have ended.
  if (played < length) return false;
  if (!stream_ || stream_->Failed() || stream_->AllPulled()) return true;
  if (stream_->PlayedSoundBytes() >= stream_->SoundBytes()) return true;
  // Otherwise the server is behind: for a 2 s sound the device waits until the clock reads 3 s.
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
  // An empty id, or one that matches no current output, falls back to the default output.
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
  QAudioFormat format;
  format.setSampleRate(static_cast<int>(sound.format.sampleRate));
  format.setChannelCount(sound.format.channels);
  // Always 16-bit, since ToPcm16 widens 8-bit samples.
  format.setSampleFormat(QAudioFormat::Int16);
  const int64_t length = sound.DurationUs();
  return std::make_unique<QtWaveDevice>(output, format, ToPcm16(sound), length);
}
