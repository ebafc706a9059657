// One run of a QAudioSink over a sound, from a start position to the end, followed by silence as
// long as the sound server's buffer. Each run has its own read position, so a run whose sound has
// ended can play out its silence while the device starts the next one.
#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <memory>

#include "sound/qt/PcmSource.h"

class QAudioSink;

class SinkStream {
 public:
  // The sink's buffer: long enough to ride out a busy user-interface thread. It costs no delay at
  // the end, which is judged from what the server has played.
  static constexpr qint64 kBufferUs = 300'000;

  SinkStream(const QAudioDevice& output, const QAudioFormat& format, const WaveSound& sound,
             qint64 fromByte);
  // Ends the stream at once, cutting off whatever the server still holds.
  ~SinkStream();
  SinkStream(const SinkStream&) = delete;
  SinkStream& operator=(const SinkStream&) = delete;

  void Suspend();
  void Resume();
  // The sink gave up (no server, the server went away).
  bool Failed() const;
  // The sink has pulled the sound and all the silence after it: every sample has been played.
  bool AllPulled() const { return source_.Exhausted(); }
  // How much of the sound the server has played, as a byte position in the sound.
  qint64 PlayedSoundBytes() const;
  // How much of the sound the server has taken from the stream's buffer, as a byte position in
  // the sound: what the sink has mixed (and a null sink's monitor has recorded).
  qint64 TakenSoundBytes() const;
  qint64 SoundBytes() const { return source_.SoundBytes(); }

 private:
  QAudioFormat format_;
  PcmSource source_;
  std::unique_ptr<QAudioSink> sink_;
  qint64 fromByte_;
};

// Hands over a stream whose sound has ended: it plays out its silence and is then released.
void RetireStream(std::unique_ptr<SinkStream> stream);
// Releases every retired stream at once (at shutdown).
void ReleaseRetiredStreams();
