// The audible wave-audio device: streams the decoded samples through a QAudioSink (PulseAudio
// or PipeWire underneath). The sound is followed by silence as long as the server's buffer, so
// the end is reported once the sink has pulled everything: by then the last sample has been
// played. A clock time line keeps the position, and ends playing on time when the sound server
// stalls or fails.
#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <memory>

#include "preview/ClockWaveDevice.h"
#include "preview/qt/PcmSource.h"

class QAudioSink;

class QtWaveDevice : public IWaveDevice {
 public:
  QtWaveDevice(const QAudioDevice& output, const QAudioFormat& format, QByteArray pcm,
               int64_t lengthUs);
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
  void StartSink(int64_t fromUs);
  void DropSink();
  void MoveTo(int64_t positionUs);

  QAudioDevice output_;
  QAudioFormat format_;
  PcmSource source_;
  std::unique_ptr<QAudioSink> sink_;
  ClockWaveDevice timeline_;
  WaveMode mode_ = WaveMode::Stopped;
};

// Makes audible devices on the default audio output; silent clock-paced devices when there is
// no audio output.
class QtWaveDeviceFactory : public IWaveDeviceFactory {
 public:
  std::unique_ptr<IWaveDevice> Create(WaveSound sound) override;
};
