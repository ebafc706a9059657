// Watches the sound server's own events (pactl subscribe) and keeps the time at which each new
// stream appeared on one sink: the server's view of when each sound started, taken without
// connecting anything to the sink. Other programs' streams on other sinks are left out: each new
// stream's sink is looked up (asynchronously, so that the watched program is not held up).
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

class SinkInputWatch {
 public:
  SinkInputWatch(const QString& sinkName, const QElapsedTimer& clock) : clock_(clock) {
    sinkIndex_ = SinkIndex(sinkName);
    QObject::connect(&subscribe_, &QProcess::readyReadStandardOutput, [this] { Drain(); });
    subscribe_.start("pactl", {"subscribe"});
    subscribe_.waitForStarted(5000);
    // pactl reports nothing until an event comes: give it time to subscribe.
    QTest::qWait(300);
  }
  ~SinkInputWatch() {
    subscribe_.kill();
    subscribe_.waitForFinished(2000);
    for (auto& [index, lookup] : lookups_) {
      lookup->kill();
      lookup->waitForFinished(2000);
    }
  }
  SinkInputWatch(const SinkInputWatch&) = delete;
  SinkInputWatch& operator=(const SinkInputWatch&) = delete;

  bool Ready() const { return sinkIndex_ >= 0 && subscribe_.state() == QProcess::Running; }

  // Waits until every new stream seen so far has been placed on its sink.
  bool Settle(int timeoutMs) {
    return QTest::qWaitFor([this] { return pending_ == 0; }, timeoutMs);
  }

  // When (ms on the shared clock) each stream of the sink appeared, in order; only those whose
  // sample format names the given rate (as "22050Hz"), when one is given.
  std::vector<double> NewOnSink(const QString& rate = {}) const {
    std::vector<double> times;
    for (const auto& [index, seen] : seen_)
      if (seen.sink == sinkIndex_ && (rate.isEmpty() || seen.format.contains(rate)))
        times.push_back(seen.atMs);
    std::sort(times.begin(), times.end());
    return times;
  }

 private:
  struct Seen {
    double atMs = 0;
    int sink = -1;
    QString format;  // as "s16le 1ch 22050Hz"
  };

  static int SinkIndex(const QString& sinkName) {
    QProcess pactl;
    pactl.start("pactl", {"list", "sinks", "short"});
    if (!pactl.waitForFinished(10000)) return -1;
    for (const QString& line : QString::fromUtf8(pactl.readAllStandardOutput()).split('\n')) {
      const QStringList fields = line.split('\t');
      if (fields.size() > 1 && fields[1] == sinkName) return fields[0].toInt();
    }
    return -1;
  }

  void Drain() {
    const double now = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
    buffer_ += QString::fromUtf8(subscribe_.readAllStandardOutput());
    static const QRegularExpression newInput("'new' on sink-input #(\\d+)");
    qsizetype end = 0;
    while ((end = buffer_.indexOf('\n')) >= 0) {
      const QString line = buffer_.left(end);
      buffer_.remove(0, end + 1);
      const QRegularExpressionMatch match = newInput.match(line);
      if (match.hasMatch()) LookUp(match.captured(1).toInt(), now);
    }
  }

  void LookUp(int input, double atMs) {
    seen_[input].atMs = atMs;
    ++pending_;
    auto lookup = std::make_unique<QProcess>();
    QProcess* process = lookup.get();
    QObject::connect(process, &QProcess::finished, [this, input, process] {
      for (const QString& line : QString::fromUtf8(process->readAllStandardOutput()).split('\n')) {
        const QStringList fields = line.split('\t');
        if (fields.size() > 4 && fields[0].toInt() == input) {
          seen_[input].sink = fields[1].toInt();
          seen_[input].format = fields[4];
        }
      }
      --pending_;
    });
    QObject::connect(process, &QProcess::errorOccurred, [this](QProcess::ProcessError error) {
      if (error == QProcess::FailedToStart) --pending_;
    });
    process->start("pactl", {"list", "sink-inputs", "short"});
    lookups_[input] = std::move(lookup);
  }

  const QElapsedTimer& clock_;
  int sinkIndex_ = -1;
  QProcess subscribe_;
  QString buffer_;
  std::map<int, Seen> seen_;
  std::map<int, std::unique_ptr<QProcess>> lookups_;
  int pending_ = 0;
};
