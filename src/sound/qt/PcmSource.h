// The samples a QAudioSink pulls: the sound itself as signed 16-bit samples, read from its file as
// the sink asks for them (8-bit samples widened on the way), then a stretch of silence. The
// silence is at least as long as the sound server's buffer, so once the sink has pulled
// everything, every sample of the sound has been played and closing the stream cuts off silence
// only.
#pragma once

#include <QIODevice>

#include "preview/WaveFile.h"

class PcmSource : public QIODevice {
  Q_OBJECT

 public:
  PcmSource(WaveSamples samples, uint16_t bitsPerSample, QObject* parent = nullptr);

  // The length of the sound as the sink receives it (16-bit samples).
  qint64 SoundBytes() const { return soundBytes_; }
  void SetTrailingSilence(qint64 bytes) { silence_ = bytes; }
  // True once the sound and its trailing silence have all been pulled.
  bool Exhausted() const { return pos() >= size(); }

  bool isSequential() const override { return false; }
  qint64 size() const override { return soundBytes_ + silence_; }
  qint64 bytesAvailable() const override;

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  // Fills out with count bytes of the 16-bit sound from byte position at; where the file ends
  // early, with silence.
  void ReadSound(char* out, qint64 at, qint64 count) const;

  WaveSamples samples_;
  bool widen_;  // 8-bit samples, widened to 16 bits
  qint64 soundBytes_;
  qint64 silence_ = 0;
};
