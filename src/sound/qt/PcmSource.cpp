/*
 * Serves a sound's bytes to a QAudioSink as it asks for them. readData splits each read into the
 * part inside the sound and the part past it. ReadSound fills the first part from the file,
 * widening 8-bit samples to 16 bits. Zeros fill the trailing silence and any bytes the file cannot
 * supply.
 */
#include "sound/qt/PcmSource.h"

#include <algorithm>
#include <array>
#include <cstring>

PcmSource::PcmSource(WaveSamples samples, uint16_t bitsPerSample, QObject* parent)
    : QIODevice(parent),
      samples_(std::move(samples)),
      widen_(bitsPerSample == 8),
      soundBytes_(static_cast<qint64>(samples_.size()) * (widen_ ? 2 : 1)) {}

qint64 PcmSource::bytesAvailable() const {
  return std::max<qint64>(size() - pos(), 0) + QIODevice::bytesAvailable();
}

qint64 PcmSource::readData(char* data, qint64 maxSize) {
  const qint64 at = pos();
  const qint64 count = std::clamp<qint64>(size() - at, 0, maxSize);
  // Only the bytes before soundBytes_ come from the file. For example, with soundBytes_ 100, at 90
  // and count 50, 10 bytes are sound and 40 are zeros.
  const qint64 fromSound = std::clamp<qint64>(soundBytes_ - at, 0, count);
  if (fromSound > 0) ReadSound(data, at, fromSound);
  if (count > fromSound) std::memset(data + fromSound, 0, static_cast<size_t>(count - fromSound));
  return count;
}

void PcmSource::ReadSound(char* out, qint64 at, qint64 count) const {
  qint64 done = 0;
  if (!widen_) {
    done = static_cast<qint64>(samples_.Read(
        static_cast<uint64_t>(at), reinterpret_cast<uint8_t*>(out), static_cast<size_t>(count)));
  } else {
    // 8-bit samples are unsigned around 128: each becomes a little-endian signed 16-bit one.
    std::array<uint8_t, 4096> narrow{};
    while (done < count) {
      const qint64 position = at + done;
      // This is the number of 8-bit samples that cover the remaining bytes, counting a started
      // one. From an odd position 1 with 3 bytes left, (1 + 3 + 1) / 2 = 2 samples: the high byte
      // of the first, then both bytes of the second.
      const qint64 wanted = (position % 2 + count - done + 1) / 2;
      const size_t got =
          samples_.Read(static_cast<uint64_t>(position / 2), narrow.data(),
                        static_cast<size_t>(std::min<qint64>(wanted, narrow.size())));
      if (got == 0) break;
      // A read that starts in the middle of a 16-bit sample emits only its high byte. Every later
      // sample starts again at its low byte.
      int byte = static_cast<int>(position % 2);
      for (size_t i = 0; i < got && done < count; ++i, byte = 0) {
        // For example, 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
        const auto wide = static_cast<uint16_t>(static_cast<int16_t>((int{narrow[i]} - 128) * 256));
        for (; byte < 2 && done < count; ++byte) {
          out[done++] = static_cast<char>(byte == 0 ? wide & 0xFF : wide >> 8);
        }
      }
    }
  }
  if (done < count) std::memset(out + done, 0, static_cast<size_t>(count - done));
}
