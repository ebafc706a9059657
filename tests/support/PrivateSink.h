// A null sink of the test's own on the private sound server, so that what the test records is
// only what it played itself, whatever other test programs play at the same time.
//   Plain: the sink renders ahead and rewinds, as a desktop's ALSA sinks do.
//   SampleExact (norewinds=1): a rewinding sink re-renders the first milliseconds of a new stream
//   after its monitor has already recorded them as silence; without rewinds the monitor holds
//   every sample exactly once, which tests that compare the recording with the file need.
#pragma once

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QProcess>
#include <QTest>

enum class SinkKind { Plain, SampleExact };

class PrivateSink {
 public:
  explicit PrivateSink(SinkKind kind = SinkKind::SampleExact) {
    static int count = 0;
    name_ = QString("tonvale_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++count);
    QStringList arguments{"load-module", "module-null-sink", "sink_name=" + name_, "rate=44100"};
    if (kind == SinkKind::SampleExact) arguments << "norewinds=1";
    QProcess pactl;
    pactl.start("pactl", arguments);
    if (pactl.waitForFinished(10000) && pactl.exitCode() == 0) {
      module_ = QString::fromUtf8(pactl.readAllStandardOutput()).trimmed();
    }
  }
  ~PrivateSink() {
    if (module_.isEmpty()) return;
    QProcess pactl;
    pactl.start("pactl", {"unload-module", module_});
    pactl.waitForFinished(10000);
  }
  PrivateSink(const PrivateSink&) = delete;
  PrivateSink& operator=(const PrivateSink&) = delete;

  bool Loaded() const { return !module_.isEmpty(); }
  const QString& Name() const { return name_; }
  QString Monitor() const { return name_ + ".monitor"; }
  // Waits until Qt lists the sink among the audio outputs.
  bool WaitUntilQtSeesIt(int timeoutMs) const {
    return QTest::qWaitFor(
        [this] {
          for (const QAudioDevice& device : QMediaDevices::audioOutputs()) {
            if (device.id() == name_.toUtf8()) return true;
          }
          return false;
        },
        timeoutMs);
  }

 private:
  QString name_;
  QString module_;
};
