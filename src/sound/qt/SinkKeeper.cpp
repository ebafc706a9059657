#include "sound/qt/SinkKeeper.h"

#include <QAudioSink>
#include <QElapsedTimer>
#include <QIODevice>
#include <QTimer>
#include <cstring>
#include <memory>

namespace {

// How long the keeper stays after the last stream has ended: longer than the longest pause of a
// reading (1.4 s) with the end's notice, so that a reading keeps the sink low throughout.
constexpr int kLingerMs = 4000;
// A sink has rendered at most its longest latency ahead (2 s on PulseAudio): after that long a
// sound goes ahead even if the keeper's silence has not been seen to flow.
constexpr qint64 kLongestWaitMs = 2500;
// The keeper's silence: 16-bit mono at a low rate (what it holds is never heard).
constexpr int kRate = 8000;

// Endless silence, as much as the sink asks for.
class Silence : public QIODevice {
 public:
  Silence() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return 1 << 20; }
  qint64 Pulled() const { return pulled_; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    std::memset(data, 0, static_cast<size_t>(maxSize));
    pulled_ += maxSize;
    return maxSize;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  qint64 pulled_ = 0;
};

struct Keeper {
  QAudioDevice output;
  qint64 bufferUs = 0;
  QAudioFormat format;
  std::unique_ptr<Silence> source;
  std::unique_ptr<QAudioSink> sink;
  QElapsedTimer connected;
  bool low = false;
  QTimer* linger = nullptr;
  int streams = 0;  // streams started and not yet ended
};

// Never destroyed: its stream must not be taken down after the application object is gone (the
// program lets go of it before, through Release).
Keeper& TheKeeper() {
  static Keeper* keeper = new Keeper;
  return *keeper;
}

void LetGo() {
  Keeper& k = TheKeeper();
  if (k.sink) k.sink->stop();
  k.sink.reset();
  k.source.reset();
  k.output = {};
  k.low = false;
}

void Linger() {
  Keeper& k = TheKeeper();
  if (!k.linger) {
    k.linger = new QTimer;
    k.linger->setSingleShot(true);
    k.linger->setInterval(kLingerMs);
    QObject::connect(k.linger, &QTimer::timeout, [] {
      if (TheKeeper().streams == 0) LetGo();
    });
  }
  k.linger->start();
}

}  // namespace

bool SinkKeeper::Ready(const QAudioDevice& output, qint64 bufferUs) {
  Keeper& k = TheKeeper();
  const bool held = k.sink && k.output == output && k.bufferUs == bufferUs &&
                    k.sink->state() != QAudio::StoppedState;
  if (!held) {
    LetGo();
    k.output = output;
    k.bufferUs = bufferUs;
    k.format.setSampleRate(kRate);
    k.format.setChannelCount(1);
    k.format.setSampleFormat(QAudioFormat::Int16);
    k.source = std::make_unique<Silence>();
    k.sink = std::make_unique<QAudioSink>(output, k.format);
    k.sink->setBufferSize(static_cast<qsizetype>(k.format.bytesForDuration(bufferUs)));
    k.sink->start(k.source.get());
    k.connected.start();
    if (k.streams == 0) Linger();
  }
  if (!k.low) {
    const qint64 granted = std::max<qint64>(k.sink->bufferSize(), 0);
    k.low = k.sink->state() == QAudio::StoppedState ||
            k.source->Pulled() > granted ||  // the server has taken silence beyond the first fill
            k.connected.elapsed() >= kLongestWaitMs;
  }
  return k.low;
}

void SinkKeeper::StreamStarted() {
  Keeper& k = TheKeeper();
  ++k.streams;
  if (k.linger) k.linger->stop();
}

void SinkKeeper::StreamEnded() {
  Keeper& k = TheKeeper();
  if (k.streams > 0) --k.streams;
  if (k.streams == 0 && k.sink) Linger();
}

void SinkKeeper::Release() {
  Keeper& k = TheKeeper();
  LetGo();
  delete k.linger;
  k.linger = nullptr;
  k.streams = 0;
}
