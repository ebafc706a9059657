// libFuzzer target for the wave reader: any bytes must be read (or refused, with a reason)
// without a crash, a hang or undefined behaviour; what is accepted is a format the devices can
// play with whole frames inside the input; and the file reader, which leaves the samples in the
// file, must decide and read exactly as the reader of bytes in memory.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "preview/WaveFile.h"

namespace {

// The input as a file: a file in memory, rewritten for every input and read through its path.
int MemoryFile() {
  static const int fd = ::memfd_create("tonvale-fuzz-wav", MFD_CLOEXEC);
  if (fd < 0) std::abort();
  return fd;
}

std::string Rewrite(std::span<const uint8_t> bytes) {
  const int fd = MemoryFile();
  if (::ftruncate(fd, 0) != 0 ||
      ::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
    std::abort();
  return "/proc/self/fd/" + std::to_string(fd);
}

void CheckPlayable(const WaveReadResult& wave, size_t size) {
  if (!wave.ok) {
    if (wave.error.empty()) std::abort();
    return;
  }
  const WaveFormat& format = wave.sound.format;
  if (format.channels != 1 && format.channels != 2) std::abort();
  if (format.bitsPerSample != 8 && format.bitsPerSample != 16) std::abort();
  if (format.sampleRate < 1000 || format.sampleRate > 384000) std::abort();
  if (wave.sound.samples.size() % format.BytesPerFrame() != 0) std::abort();
  if (wave.sound.samples.size() + 44 > size) std::abort();  // the header takes at least 44 bytes
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const WaveReadResult memory = ParseWave(bytes);
  CheckPlayable(memory, size);
  const WaveReadResult file = ReadWaveFile(Rewrite(bytes));
  if (file.ok != memory.ok || file.error != memory.error) std::abort();
  if (!file.ok) return 0;
  if (!(file.sound.format == memory.sound.format)) std::abort();
  if (file.sound.samples.ReadAll() != memory.sound.samples.ReadAll()) std::abort();
  if (file.sound.DurationUs() != memory.sound.DurationUs()) std::abort();
  return 0;
}
