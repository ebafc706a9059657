#include "sound/qt/SinkStream.h"

#include <QAudio>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "sound/qt/SinkKeeper.h"

namespace {

// Silence after the sound beyond the buffer the server grants.
constexpr qint64 kSilenceMarginUs = 40'000;
// A retired stream is released after this long even if its sink stopped pulling.
constexpr qint64 kLongestPlayOutMs = 3000;
constexpr int kRetiredCheckMs = 50;

struct Retired {
  std::unique_ptr<SinkStream> stream;
  QElapsedTimer age;
};

std::vector<Retired>& RetiredStreams() {
  static std::vector<Retired> streams;
  return streams;
}

QTimer*& RetiredTimer() {
  static QTimer* timer = nullptr;
  return timer;
}

void ReleaseFinishedStreams() {
  auto& streams = RetiredStreams();
  // A stream is released once the server has played its whole sound, by its own clock, and has
  // taken all the silence after it: a sink that has mixed ahead may otherwise drop the mixed but
  // unplayed tail when the stream goes.
  std::erase_if(streams, [](const Retired& r) {
    const bool played =
        r.stream->AllPulled() && r.stream->PlayedSoundBytes() >= r.stream->SoundBytes();
    return played || r.stream->Failed() || r.age.elapsed() > kLongestPlayOutMs;
  });
  if (streams.empty() && RetiredTimer()) RetiredTimer()->stop();
}

}  // namespace

SinkStream::SinkStream(const QAudioDevice& output, const QAudioFormat& format,
                       const WaveSound& sound, qint64 fromByte)
    : format_(format), source_(sound.samples, sound.format.bitsPerSample), fromByte_(fromByte) {
  const qint64 frame = format_.bytesPerFrame();
  // Enough silence for any first fill; set exactly once the server's buffer is known.
  source_.SetTrailingSilence(
      format_.bytesForDuration(2 * SinkStream::kBufferUs + kSilenceMarginUs));
  source_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  source_.seek(fromByte_);
  sink_ = std::make_unique<QAudioSink>(output, format_);
  sink_->setBufferSize(static_cast<qsizetype>(format_.bytesForDuration(SinkStream::kBufferUs)));
  sink_->start(&source_);
  const qint64 granted = std::max<qint64>(sink_->bufferSize(), 0);
  const qint64 margin = format_.bytesForDuration(kSilenceMarginUs);
  source_.SetTrailingSilence(granted - granted % frame + margin - margin % frame);
  SinkKeeper::StreamStarted();
}

SinkStream::~SinkStream() {
  sink_->stop();
  sink_.reset();
  SinkKeeper::StreamEnded();
}

void SinkStream::Suspend() {
  sink_->suspend();
}

void SinkStream::Resume() {
  sink_->resume();
}

bool SinkStream::Failed() const {
  return sink_->state() == QAudio::StoppedState || sink_->error() == QAudio::OpenError ||
         sink_->error() == QAudio::FatalError;
}

qint64 SinkStream::PlayedSoundBytes() const {
  // Qt's PulseAudio sink counts the stream's playing time here (the server's own clock), so this
  // is what has reached the sink. Where a backend counts what it handed over instead, the device
  // still waits for its clock, and the stream plays out whatever is left after it is retired.
  return fromByte_ + format_.bytesForDuration(sink_->processedUSecs());
}

qint64 SinkStream::TakenSoundBytes() const {
  // The sink has pulled up to the source's position; what it has not yet handed to the server,
  // and what the server holds in the stream's buffer, is the buffer less its free space.
  const qint64 queued = std::max<qint64>(sink_->bufferSize() - sink_->bytesFree(), 0);
  return source_.pos() - queued;
}

void RetireStream(std::unique_ptr<SinkStream> stream) {
  if (!stream) return;
  RetiredStreams().push_back({std::move(stream), {}});
  RetiredStreams().back().age.start();
  if (!RetiredTimer()) {
    RetiredTimer() = new QTimer;
    RetiredTimer()->setInterval(kRetiredCheckMs);
    QObject::connect(RetiredTimer(), &QTimer::timeout, &ReleaseFinishedStreams);
  }
  RetiredTimer()->start();
}

void ReleaseRetiredStreams() {
  RetiredStreams().clear();
  delete RetiredTimer();
  RetiredTimer() = nullptr;
  SinkKeeper::Release();
}
