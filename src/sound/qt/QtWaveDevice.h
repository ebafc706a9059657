// The audible wave-audio device: plays a sound through QAudioSink streams (PulseAudio or
// PipeWire underneath), reading its samples from the file as the stream asks for them. It
// reports the end once the server has taken the last sample into its sink, judged from what the
// sink handed over and what the server still holds in the stream's buffer; the stream then plays
// out its trailing silence by itself, so nothing audible is cut. A sound starts once the sink is
// low (SinkKeeper), so that it does not wait behind what an idle sink rendered ahead. A clock time
// line keeps the position and ends playing on time when the sound server stalls or fails.
#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QTimer>
#include <memory>

#include "preview/ClockWaveDevice.h"
#include "sound/qt/SinkStream.h"

class QtWaveDevice : public IWaveDevice {
 public:
  QtWaveDevice(const QAudioDevice& output, WaveSound sound);
  ~QtWaveDevice() override;

  void Play() override;
  void Pause() override;
  void Stop() override;
  void SeekToStart() override;
  void SeekToEnd() override;
  WaveMode Mode() override;
  int64_t LengthUs() const override { return timeline_.LengthUs(); }
  int64_t PositionUs() override;

 private:
  bool SoundHasEnded() const;
  void MoveTo(int64_t positionUs);
  // Starts the stream once the sink is low (SinkKeeper), looking again shortly until it is.
  void StartWhenSinkIsLow();

  QAudioDevice output_;
  QAudioFormat format_;
  WaveSound sound_;
  std::unique_ptr<SinkStream> stream_;
  ClockWaveDevice timeline_;
  WaveMode mode_ = WaveMode::Stopped;
  bool waiting_ = false;  // playing, its stream not yet started
  std::unique_ptr<QTimer> wait_;
};

// Makes audible devices on the default audio output (or the output with the given id, while it
// exists); silent clock-paced devices when there is no audio output.
class QtWaveDeviceFactory : public IWaveDeviceFactory {
 public:
  explicit QtWaveDeviceFactory(QByteArray outputId = {}) : outputId_(std::move(outputId)) {}
  std::unique_ptr<IWaveDevice> Create(WaveSound sound) override;

 private:
  QAudioDevice Output() const;

  QByteArray outputId_;
};
