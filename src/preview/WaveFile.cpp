#include "preview/WaveFile.h"

#include <fstream>
#include <iterator>

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr uint32_t kMinSampleRate = 1000;
constexpr uint32_t kMaxSampleRate = 384000;
// Larger files are refused rather than read whole into memory.
constexpr uint64_t kMaxFileBytes = 1ull << 30;

uint16_t ReadU16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

uint32_t ReadU32(std::span<const uint8_t> b, size_t at) {
  return uint32_t{b[at]} | (uint32_t{b[at + 1]} << 8) | (uint32_t{b[at + 2]} << 16) |
         (uint32_t{b[at + 3]} << 24);
}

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
  if (body.size() < 16) return "The format chunk is too short.";
  uint16_t tag = ReadU16(body, 0);
  format.channels = ReadU16(body, 2);
  format.sampleRate = ReadU32(body, 4);
  uint16_t blockAlign = ReadU16(body, 12);
  format.bitsPerSample = ReadU16(body, 14);
  if (tag == kFormatExtensible) {
    // The sub-format GUID starts with the plain format tag.
    if (body.size() < 40) return "The extended format chunk is too short.";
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

}  // namespace

uint64_t WaveSound::FrameCount() const {
  uint32_t frameBytes = format.BytesPerFrame();
  return frameBytes == 0 ? 0 : samples.size() / frameBytes;
}

int64_t WaveSound::DurationUs() const {
  if (format.sampleRate == 0) return 0;
  return static_cast<int64_t>(FrameCount() * 1000000ull / format.sampleRate);
}

WaveReadResult ParseWave(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) {
    return Refuse("The file is not a wave file.");
  }
  WaveFormat format;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    uint32_t size = ReadU32(bytes, at + 4);
    size_t bodyAt = at + 8;
    bool isData = TagIs(bytes, at, "data");
    if (size > bytes.size() - bodyAt) {
      return Refuse(isData ? "The file is truncated: its sound data is incomplete."
                           : "The file is truncated.");
    }
    std::span<const uint8_t> body = bytes.subspan(bodyAt, size);
    if (TagIs(bytes, at, "fmt ")) {
      std::string error = ReadFormatChunk(body, format);
      if (!error.empty()) return Refuse(error);
      haveFormat = true;
    } else if (isData) {
      if (!haveFormat) return Refuse("The sound data comes before its format.");
      WaveReadResult result;
      result.ok = true;
      result.sound.format = format;
      size_t whole = body.size() - body.size() % format.BytesPerFrame();
      result.sound.samples.assign(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(whole));
      return result;
    }
    // Chunks are padded to an even length.
    at = bodyAt + size + (size & 1u);
  }
  return Refuse(haveFormat ? "The file has no sound data." : "The file is truncated.");
}

WaveReadResult ReadWaveFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return Refuse("The file cannot be opened.");
  std::streamoff size = in.tellg();
  if (size < 0) return Refuse("The file cannot be read.");
  if (static_cast<uint64_t>(size) > kMaxFileBytes) return Refuse("The file is too large.");
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
    return Refuse("The file cannot be read.");
  }
  return ParseWave(bytes);
}
