// The samples a QAudioSink pulls: the sound itself, then a stretch of silence. The silence is at
// least as long as the sound server's buffer, so once the sink has pulled everything, every
// sample of the sound has been played and closing the stream cuts off silence only.
#pragma once

#include <QByteArray>
#include <QIODevice>

class PcmSource : public QIODevice {
  Q_OBJECT

 public:
  explicit PcmSource(QByteArray pcm, QObject* parent = nullptr);

  qint64 SoundBytes() const { return pcm_.size(); }
  void SetTrailingSilence(qint64 bytes) { silence_ = bytes; }
  // True once the sound and its trailing silence have all been pulled.
  bool Exhausted() const { return pos() >= size(); }

  bool isSequential() const override { return false; }
  qint64 size() const override { return pcm_.size() + silence_; }
  qint64 bytesAvailable() const override;

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray pcm_;
  qint64 silence_ = 0;
};
