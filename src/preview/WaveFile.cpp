/*
 * Parses RIFF wave files, held in memory or open as a file, into a format and a source of sample
 * bytes. FindSoundData walks the chunks through a read callback, so ParseWave (a byte span) and
 * ReadWaveFile (a descriptor) share one checker. A WaveSamples holds either a copy of the sound
 * bytes or the descriptor, which a shared File closes when the last copy goes. Reads through it
 * are clipped to the sound data's size.
 */
#include "preview/WaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "preview/RegularFile.h"
#include "shared/LittleEndian.h"

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// ReadFormatChunk refuses any rate outside this range.
constexpr uint32_t kMinSampleRate = 1000;
constexpr uint32_t kMaxSampleRate = 384000;
// Larger files are refused.
constexpr uint64_t kMaxFileBytes = 1ull << 30;
// The longest format chunk body that matters: the extensible form.
constexpr size_t kFormatBytesRead = 40;

// The caller keeps at + 2 within b; the span is indexed without a check.
uint16_t ReadU16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(GetLittleEndian(&b[at], 2));
}

uint32_t ReadU32(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(GetLittleEndian(&b[at], 4));
}

// Compares the four bytes at at with the first four characters of tag, which must have at least
// four.
bool TagIs(std::span<const uint8_t> b, size_t at, const char* tag) {
  for (size_t i = 0; i < 4; ++i) {
    if (b[at + i] != static_cast<uint8_t>(tag[i])) return false;
  }
  return true;
}

WaveReadResult Refuse(std::string reason) {
  WaveReadResult result;
  result.error = std::move(reason);
  return result;
}

// Checks the "fmt " chunk body and fills format; returns an error text or "".
std::string ReadFormatChunk(std::span<const uint8_t> body, WaveFormat& format) {
  // Fields read: tag at 0, channels at 2, rate at 4, block align at 12, bits at 14; the byte rate
  // at 8 is not checked.
  if (body.size() < 16) return "The format chunk is too short.";
  uint16_t tag = ReadU16(body, 0);
  format.channels = ReadU16(body, 2);
  format.sampleRate = ReadU32(body, 4);
  uint16_t blockAlign = ReadU16(body, 12);
  format.bitsPerSample = ReadU16(body, 14);
  if (tag == kFormatExtensible) {
    // The sub-format GUID starts with the plain format tag.
    if (body.size() < 40) return "The extended format chunk is too short.";
    // Offset 24 follows the 16 base bytes and the extension's size, valid-bits and channel-mask
    // fields.
    tag = ReadU16(body, 24);
  }
  if (tag != kFormatPcm) return "Only PCM wave files can be played.";
  if (format.channels != 1 && format.channels != 2) return "Only mono and stereo can be played.";
  if (format.bitsPerSample != 8 && format.bitsPerSample != 16) {
    return "Only 8-bit and 16-bit samples can be played.";
  }
  if (format.sampleRate < kMinSampleRate || format.sampleRate > kMaxSampleRate) {
    return "The sample rate is not supported.";
  }
  if (blockAlign != format.BytesPerFrame()) return "The format chunk is inconsistent.";
  return "";
}

// Reads up to count bytes at byte position at of the file; returns how many it read.
size_t ReadAt(int fd, uint8_t* out, size_t count, uint64_t at) {
  size_t done = 0;
  while (done < count) {
    const ssize_t got = pread(fd, out + done, count - done, static_cast<off_t>(at + done));
    if (got < 0 && errno == EINTR) continue;
    // End of file or an error stops the loop; the short count tells the caller.
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  return done;
}

// Reads count bytes at a position of the file being parsed; false when they are not all there.
using ReadBytes = std::function<bool(uint64_t at, size_t count, uint8_t* out)>;

// Where a wave file keeps its sound: its format, and the byte range of its whole frames.
struct WaveLayout {
  std::string error;  // empty when the file can be played
  WaveFormat format;
  uint64_t dataAt = 0;
  uint64_t dataBytes = 0;
};

WaveLayout RefuseLayout(std::string reason) {
  WaveLayout layout;
  layout.error = std::move(reason);
  return layout;
}

// Walks the chunks of a file of fileSize bytes up to its sound data.
WaveLayout FindSoundData(uint64_t fileSize, const ReadBytes& read) {
  uint8_t head[12];
  if (fileSize < 12 || !read(0, 12, head) || !TagIs(head, 0, "RIFF") || !TagIs(head, 8, "WAVE")) {
    return RefuseLayout("The file is not a wave file.");
  }
  WaveLayout layout;
  bool haveFormat = false;
  uint64_t at = 12;
  uint8_t chunk[8];
  while (at + 8 <= fileSize) {
    if (!read(at, 8, chunk)) return RefuseLayout("The file cannot be read.");
    // Each chunk header is 8 bytes: a four-byte tag, then the body size, little-endian.
    const uint32_t size = ReadU32(chunk, 4);
    const uint64_t bodyAt = at + 8;
    const bool isData = TagIs(chunk, 0, "data");
    // Written as a subtraction so that it cannot overflow; bodyAt never exceeds fileSize because
    // the loop test keeps at + 8 within it.
    if (size > fileSize - bodyAt) {
      return RefuseLayout(isData ? "The file is truncated: its sound data is incomplete."
                                 : "The file is truncated.");
    }
    if (TagIs(chunk, 0, "fmt ")) {
      uint8_t body[kFormatBytesRead];
      // At most 40 bytes of a longer format body are read; a shorter body is passed at its own
      // length so ReadFormatChunk can refuse it.
      const size_t length = std::min<size_t>(size, kFormatBytesRead);
      if (!read(bodyAt, length, body)) return RefuseLayout("The file cannot be read.");
      std::string error = ReadFormatChunk({body, length}, layout.format);
      if (!error.empty()) return RefuseLayout(error);
      // A later format chunk overwrites the format an earlier one gave.
      haveFormat = true;
    } else if (isData) {
      if (!haveFormat) return RefuseLayout("The sound data comes before its format.");
      layout.dataAt = bodyAt;
      // Bytes of a final partial frame are dropped: with 4-byte frames a 1001-byte chunk keeps
      // 1000.
      layout.dataBytes = size - size % layout.format.BytesPerFrame();
      return layout;
    }
    // Chunks are padded to an even length.
    at = bodyAt + size + (size & 1u);
  }
  // Reached when fewer than 8 bytes are left before a data chunk has been found.
  return RefuseLayout(haveFormat ? "The file has no sound data." : "The file is truncated.");
}

}  // namespace

// Owns the descriptor and closes it when destroyed; copying is deleted so it is closed once, and
// WaveSamples copies share it through a shared pointer.
struct WaveSamples::File {
  explicit File(int descriptor) : fd(descriptor) {}
  ~File() { close(fd); }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  int fd;
  uint64_t offset = 0;
};

WaveSamples::WaveSamples(std::vector<uint8_t> bytes)
    : memory_(std::make_shared<const std::vector<uint8_t>>(std::move(bytes))),
      size_(memory_->size()) {}

// Takes ownership of fd; offset is where the sound data starts in the file and size its length.
WaveSamples::WaveSamples(int fd, uint64_t offset, uint64_t size) : size_(size) {
  auto file = std::make_shared<File>(fd);
  file->offset = offset;
  file_ = std::move(file);
}

// at is relative to the start of the sound data; returns the bytes put in out, 0 at or past the
// end or when there is no source.
size_t WaveSamples::Read(uint64_t at, uint8_t* out, size_t count) const {
  if (at >= size_) return 0;
  count = static_cast<size_t>(std::min<uint64_t>(count, size_ - at));
  if (memory_) {
    std::copy_n(memory_->begin() + static_cast<std::ptrdiff_t>(at), count, out);
    return count;
  }
  return file_ ? ReadAt(file_->fd, out, count, file_->offset + at) : 0;
}

std::vector<uint8_t> WaveSamples::ReadAll() const {
  std::vector<uint8_t> bytes(static_cast<size_t>(size_));
  // Shrinks to what was read, so a file that has since got shorter gives fewer bytes.
  bytes.resize(Read(0, bytes.data(), bytes.size()));
  return bytes;
}

uint64_t WaveSound::FrameCount() const {
  uint32_t frameBytes = format.BytesPerFrame();
  // Counts whole frames only; 0 when the format gives no frame size.
  return frameBytes == 0 ? 0 : samples.size() / frameBytes;
}

int64_t WaveSound::DurationUs() const {
  if (format.sampleRate == 0) return 0;
  // Truncates to whole microseconds: 22050 frames at 44100 per second give 500000.
  return static_cast<int64_t>(FrameCount() * 1000000ull / format.sampleRate);
}

// The span must hold the whole file; the callback copies without checks because FindSoundData asks
// only for ranges within bytes.size().
WaveReadResult ParseWave(std::span<const uint8_t> bytes) {
  const WaveLayout layout =
      FindSoundData(bytes.size(), [bytes](uint64_t at, size_t count, uint8_t* out) {
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), count, out);
        return true;
      });
  if (!layout.error.empty()) return Refuse(layout.error);
  WaveReadResult result;
  result.ok = true;
  result.sound.format = layout.format;
  const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(layout.dataAt);
  // The sound bytes are copied, so the result no longer needs bytes.
  result.sound.samples =
      WaveSamples(std::vector<uint8_t>(from, from + static_cast<std::ptrdiff_t>(layout.dataBytes)));
  return result;
}

WaveReadResult ReadWaveFile(const std::string& path) {
  const int fd = OpenRegularFileToRead(path);
  if (fd < 0)
    return Refuse(errno == EINVAL ? "The file is not a regular file."
                                  : "The file cannot be opened.");
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    close(fd);
    return Refuse("The file cannot be read.");
  }
  const auto size = static_cast<uint64_t>(info.st_size);
  // The size limit is checked before any chunk is read.
  if (size > kMaxFileBytes) {
    close(fd);
    return Refuse("The file is too large.");
  }
  // A short read counts as failure, so a file that got shorter is refused.
  const WaveLayout layout = FindSoundData(size, [fd](uint64_t at, size_t count, uint8_t* out) {
    return ReadAt(fd, out, count, at) == count;
  });
  if (!layout.error.empty()) {
    close(fd);
    return Refuse(layout.error);
  }
  WaveReadResult result;
  result.ok = true;
  result.sound.format = layout.format;
  // On success fd stays open: the WaveSamples now owns it and closes it when its last copy goes.
  result.sound.samples = WaveSamples(fd, layout.dataAt, layout.dataBytes);
  return result;
}
