/*
 * Serves the sound bytes and then zeros up to size(). For example, with 1000 sound bytes, 500 of
 * silence, position 900 and maxSize 400, readData copies 100 bytes and zero-fills 300.
 */
#include "preview/qt/PcmSource.h"

#include <algorithm>
#include <cstring>

PcmSource::PcmSource(QByteArray pcm, QObject* parent) : QIODevice(parent), pcm_(std::move(pcm)) {}

qint64 PcmSource::bytesAvailable() const {
  return std::max<qint64>(size() - pos(), 0) + QIODevice::bytesAvailable();
}

qint64 PcmSource::readData(char* data, qint64 maxSize) {
  const qint64 at = pos();
  const qint64 count = std::clamp<qint64>(size() - at, 0, maxSize);
  const qint64 fromSound = std::clamp<qint64>(pcm_.size() - at, 0, count);
  if (fromSound > 0) std::memcpy(data, pcm_.constData() + at, static_cast<size_t>(fromSound));
  if (count > fromSound) std::memset(data + fromSound, 0, static_cast<size_t>(count - fromSound));
  return count;
}
