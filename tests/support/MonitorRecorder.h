// Records a monitor source of the private sound server with parec while a test plays, keeping for
// every block that arrives the time it arrived, so that the time at which any sample reached the
// sink can be estimated.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <cstdint>
#include <vector>

class MonitorRecorder {
 public:
  // latencyMs is the latency the recorder asks of the server. A recorder is a client of the sink
  // like any other: a low latency pulls the whole sink's latency down with it.
  MonitorRecorder(const QString& monitor, int rate, int channels, const QElapsedTimer& clock,
                  int latencyMs = 5)
      : rate_(rate), channels_(channels), clock_(clock) {
    QObject::connect(&parec_, &QProcess::readyReadStandardOutput, [this] { Drain(); });
    parec_.start("parec", {"--device=" + monitor, "--format=s16le", "--raw",
                           QString("--rate=%1").arg(rate), QString("--channels=%1").arg(channels),
                           QString("--latency-msec=%1").arg(latencyMs)});
  }
  // Records the default sink of the private daemon, "tonvale_null".
  MonitorRecorder(int rate, int channels, const QElapsedTimer& clock)
      : MonitorRecorder("tonvale_null.monitor", rate, channels, clock) {}
  ~MonitorRecorder() {
    parec_.kill();
    parec_.waitForFinished(2000);
  }

  // Waits until the recorder delivers sound data (the stream is up).
  bool WaitUntilRecording(int timeoutMs) {
    return QTest::qWaitFor([this] { return Frames() > static_cast<size_t>(rate_ / 20); },
                           timeoutMs);
  }

  size_t Frames() const { return bytes_.size() / (2u * static_cast<size_t>(channels_)); }
  int16_t Sample(size_t frame, int channel) const {
    const size_t at = (frame * static_cast<size_t>(channels_) + static_cast<size_t>(channel)) * 2;
    const auto low = static_cast<uint8_t>(bytes_[at]);
    const auto high = static_cast<uint8_t>(bytes_[at + 1]);
    return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
  }
  // When (ms on the shared clock) the frame reached the sink: the arrival time of its block,
  // less the playing time of the frames that came after it in the same block.
  double FrameTimeMs(size_t frame) const {
    for (const Block& block : blocks_) {
      if (frame < block.endFrame) {
        return block.arrivedMs - 1000.0 * static_cast<double>(block.endFrame - frame) / rate_;
      }
    }
    return -1;
  }

 private:
  struct Block {
    size_t endFrame;
    double arrivedMs;
  };
  void Drain() {
    const QByteArray data = parec_.readAllStandardOutput();
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    blocks_.push_back({Frames(), static_cast<double>(clock_.nsecsElapsed()) / 1e6});
  }

  int rate_;
  int channels_;
  const QElapsedTimer& clock_;
  QProcess parec_;
  std::vector<char> bytes_;
  std::vector<Block> blocks_;
};
