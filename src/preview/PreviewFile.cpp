#include "preview/PreviewFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "notation/TonesAndLengths.h"
#include "preview/PendingFile.h"
#include "preview/RegularFile.h"
#include "preview/WaveFile.h"
#include "shared/DataPaths.h"
#include "shared/FileErrors.h"
#include "shared/LittleEndian.h"
#include "shared/MessageBox.h"
#include "shared/Translation.h"
#include "shared/User_Messages.h"

std::array<int16_t, kGapSamples> gintGap{};

namespace fs = std::filesystem;

namespace {

constexpr double kSamplesPerSecond = 22100.0;
constexpr double kBaseDuration = 8977.0;  // with kBaseBeats: ms of a dotted whole note at tempo 1
constexpr double kBaseBeats = 40.0;
constexpr double kStepMs = 10.0;  // taken off an undotted note and off every halving
constexpr int32_t kFadeSamples = 200;
constexpr int32_t kMinShapedSamples = kFadeSamples + 1;
constexpr int32_t kGapBytes = kGapSamples * 2;
constexpr off_t kRiffSizeOffset = 4;
constexpr off_t kDataSizeOffset = 40;
constexpr int32_t kFirstSamplePosition = 45;  // 1-based: right after the 44-byte header
constexpr off_t kIndexEntryBytes = 8;
constexpr std::size_t kCopyBlockBytes = 1 << 16;

void ShowUnexpectedError(const std::string& strCause) {
  ShowMessage(MessageIcon::Error, Translate("PreviewFile", "Unexpected Error"),
              PreviewFailureText(strCause));
}

std::string DamagedBank() {
  return FillIn(Translate("PreviewFile", "The tone bank (%1) is damaged."), {gstrTonesFile});
}

// A file could not be read, made, written or put in place: strText, in the user's language, with
// the file's name for %1 and the cause for %2.
std::string FileCause(const std::string& strText, const std::string& strName, int errorNumber) {
  return FillIn(strText, {strName, FileErrorText(errorNumber)});
}

// Rounds to the nearest integer, halves to the even neighbour.
double RoundHalfEven(double value) {
  const double down = std::floor(value);
  const double fraction = value - down;
  if (fraction > 0.5) return down + 1.0;
  if (fraction < 0.5) return down;
  return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

// Reads count bytes at offset; false on an error or a short read.
bool ReadAt(int fd, void* data, std::size_t count, off_t offset) {
  auto* at = static_cast<char*>(data);
  while (count > 0) {
    const ssize_t got = pread(fd, at, count, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    at += got;
    count -= static_cast<std::size_t>(got);
    offset += got;
  }
  return true;
}

// Writes the pieces one after the other at offset, in as few calls as the system allows.
bool WriteAt(int fd, std::vector<iovec> pieces, off_t offset) {
  std::size_t first = 0;
  while (first < pieces.size()) {
    const ssize_t put =
        pwritev(fd, pieces.data() + first, static_cast<int>(pieces.size() - first), offset);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    offset += put;
    auto left = static_cast<std::size_t>(put);
    while (first < pieces.size() && left >= pieces[first].iov_len) left -= pieces[first++].iov_len;
    if (first < pieces.size()) {
      pieces[first].iov_base = static_cast<char*>(pieces[first].iov_base) + left;
      pieces[first].iov_len -= left;
    }
  }
  return true;
}

bool ReadLe32(int fd, off_t offset, uint32_t& value) {
  unsigned char bytes[4];
  if (!ReadAt(fd, bytes, 4, offset)) return false;
  value = static_cast<uint32_t>(GetLittleEndian(bytes, 4));
  return true;
}

bool WriteLe32(int fd, off_t offset, uint32_t value) {
  char bytes[4];
  PutLittleEndian(bytes, value, 4);
  return WriteAt(fd, {{bytes, 4}}, offset);
}

// The files store little-endian samples; on a big-endian machine they are swapped on the way.
void SwapToHost(int16_t* samples, std::size_t count) {
  if constexpr (std::endian::native == std::endian::big) {
    for (std::size_t i = 0; i < count; ++i) {
      const auto u = static_cast<uint16_t>(samples[i]);
      samples[i] = static_cast<int16_t>(static_cast<uint16_t>((u >> 8) | (u << 8)));
    }
  }
}

// Adds lngBytes to the data size, then to the RIFF size, writing them back in that order.
bool GrowSizeFields(PreviewFiles& files, uint32_t lngBytes) {
  files.lngDataSize += lngBytes;
  files.lngRiffSize += lngBytes;
  return WriteLe32(files.wav, kDataSizeOffset, files.lngDataSize) &&
         WriteLe32(files.wav, kRiffSizeOffset, files.lngRiffSize);
}

// The leading decimal number of a length text ("16." gives 16); -1 when it does not fit a byte.
int DurationValue(const std::string& strLength) {
  int value = 0;
  for (char c : strLength) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    if (value > std::numeric_limits<uint8_t>::max()) return -1;
  }
  return value;
}

bool IsDotted(const std::string& strLength) {
  return !strLength.empty() && strLength.back() == '.';
}

// The copied template must hold the whole header (samples written past the end of a shorter
// one would leave a file without a valid header); its two size fields are the starting sums.
bool ReadHeader(PreviewFiles& files) {
  struct stat info {};
  if (fstat(files.wav, &info) != 0 || info.st_size < kFirstSamplePosition - 1) return false;
  return ReadLe32(files.wav, kDataSizeOffset, files.lngDataSize) &&
         ReadLe32(files.wav, kRiffSizeOffset, files.lngRiffSize);
}

bool AppendEntries(PreviewFiles& files, uint8_t bytTempo,
                   const std::vector<ToneAndLength>& entries) {
  if (!ReadHeader(files)) {
    files.strCause =
        FileCause(Translate("PreviewFile", "The preview (%1) could not be read back: %2."),
                  files.strPreviewName, errno);
    return false;
  }
  int32_t write = kFirstSamplePosition;
  for (const ToneAndLength& entry : entries) {
    const int duration = DurationValue(entry.strLength);
    const int16_t k = ToneNumber(entry.strTone);
    if (duration < 0 || k == 0) {
      files.strCause = FillIn(
          Translate("PreviewFile", "The melody holds an entry the preview cannot play (%1)."),
          {entry.strLength + entry.strTone});
      return false;
    }
    int32_t samples =
        ToneSampleCount(bytTempo, static_cast<uint8_t>(duration), IsDotted(entry.strLength));
    if (!AppendTone(files, k, samples, write)) return false;
  }
  return true;
}

// The template must be a 16-bit mono PCM wave holding nothing but the header of an empty file;
// anything else would give a preview that no player can play.
bool IsPreviewTemplate(int fd) {
  uint8_t header[kFirstSamplePosition - 1];
  if (!ReadAt(fd, header, sizeof header, 0)) return false;
  const WaveReadResult wave = ParseWave(header);
  return wave.ok && wave.sound.format.channels == 1 && wave.sound.format.bitsPerSample == 16;
}

bool CopyAll(int from, int to) {
  std::vector<char> buffer(kCopyBlockBytes);
  for (off_t at = 0;;) {
    const ssize_t got = pread(from, buffer.data(), buffer.size(), at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!WriteAt(to, {{buffer.data(), static_cast<std::size_t>(got)}}, at)) return false;
    at += got;
  }
}

// Copies the template into fd; false after a message when it is missing or is not one, or the
// copy fails.
bool CopyTemplateInto(int fd, const std::string& strName) {
  std::error_code error;
  if (!fs::exists(gstrMelodyDat, error)) {
    MsgFileNotFound(gstrMelodyDat);
    return false;
  }
  const int dat = OpenRegularFileToRead(gstrMelodyDat);
  std::string strCause;
  if (dat < 0) {
    strCause = errno == EINVAL
                   ? FillIn(Translate("PreviewFile", "The template (%1) is not a regular file."),
                            {gstrMelodyDat})
                   : FileCause(Translate("PreviewFile", "The template (%1) could not be read: %2."),
                               gstrMelodyDat, errno);
  } else if (!IsPreviewTemplate(dat)) {
    strCause =
        FillIn(Translate("PreviewFile", "The template (%1) is not an empty 16-bit mono wave file."),
               {gstrMelodyDat});
  } else if (!CopyAll(dat, fd)) {
    strCause = FileCause(Translate("PreviewFile", "The preview (%1) could not be written: %2."),
                         strName, errno);
  }
  if (dat >= 0) close(dat);
  if (!strCause.empty()) ShowUnexpectedError(strCause);
  return strCause.empty();
}

// Deletes the previous preview at strPath and starts the new one, not yet visible, as a copy of
// the template. False after a message when the template is missing, is not one, or the copy
// fails.
bool StartFromTemplate(PendingFile& wav, const std::string& strPath) {
  // unlink removes a link planted at the path, never what it points to.
  if (::unlink(strPath.c_str()) != 0 && errno != ENOENT) {
    ShowUnexpectedError(FileCause(
        Translate("PreviewFile", "The preview (%1) could not be replaced: %2."), strPath, errno));
    return false;
  }
  std::error_code error;
  if (!fs::exists(gstrMelodyDat, error)) {
    MsgFileNotFound(gstrMelodyDat);
    return false;
  }
  if (!wav.Create(strPath)) {
    ShowUnexpectedError(FileCause(
        Translate("PreviewFile", "The preview (%1) could not be made: %2."), strPath, errno));
    return false;
  }
  if (CopyTemplateInto(wav.Descriptor(), strPath)) return true;
  wav.Discard();
  return false;
}

// Appends the melody to the copied template in fd; false after the messages when the tone bank
// is missing or damaged or the preview cannot be written. blnMissingBank tells the first case.
bool AppendMelody(int fd, const std::string& strName, int16_t intTempo,
                  const std::vector<ToneAndLength>& entries, bool& blnMissingBank) {
  std::error_code error;
  blnMissingBank = !fs::exists(gstrTonesFile, error);
  if (blnMissingBank) {
    MsgFileNotFound(gstrTonesFile);
    MsgPreviewInterrupted();
    return false;
  }
  if (intTempo < 1 || intTempo > std::numeric_limits<uint8_t>::max()) {
    ShowUnexpectedError(FillIn(Translate("PreviewFile", "The tempo %1 is not one from 1 to 255."),
                               {std::to_string(intTempo)}));
    return false;
  }
  PreviewFiles files;
  files.strPreviewName = strName;
  files.tones = OpenRegularFileToRead(gstrTonesFile);
  files.wav = fd;
  if (files.tones < 0) {
    files.strCause =
        errno == EINVAL
            ? FillIn(Translate("PreviewFile", "The tone bank (%1) is not a regular file."),
                     {gstrTonesFile})
            : FileCause(Translate("PreviewFile", "The tone bank (%1) could not be read: %2."),
                        gstrTonesFile, errno);
  }
  const bool built =
      files.tones >= 0 && AppendEntries(files, static_cast<uint8_t>(intTempo), entries);
  if (files.tones >= 0) close(files.tones);
  if (!built) ShowUnexpectedError(files.strCause);
  return built;
}

}  // namespace

void ClearGapBuffer() {
  gintGap.fill(0);
}

int16_t ToneNumber(const std::string& strTone) {
  if (strTone == "-") return kRestTone;
  if (strTone.size() < 2) return 0;
  const char octave = strTone.back();
  if (octave < '1' || octave > '3') return 0;
  const std::string name = strTone.substr(0, strTone.size() - 1);
  for (int index = 1; index <= 12; ++index) {
    if (name == kNoteNames[index - 1]) return static_cast<int16_t>(index + 12 * (octave - '1'));
  }
  return 0;
}

int32_t ToneSampleCount(uint8_t bytTempo, uint8_t bytDuration, bool blnDotted) {
  if (bytTempo == 0) return 0;
  // c and d are kept in single precision; each step is worked out in double precision.
  float c = static_cast<float>(kBaseDuration / bytTempo * kBaseBeats);
  if (!blnDotted) c = static_cast<float>(static_cast<double>(c) * 2.0 / 3.0 - kStepMs);
  float d = c;
  int n = bytDuration;
  while (n > 1) {
    n = static_cast<int>(RoundHalfEven(n / 2.0));
    d = static_cast<float>(static_cast<double>(d) / 2.0 - kStepMs);
  }
  const double samples = std::floor(static_cast<double>(d) / 1000.0 * kSamplesPerSecond);
  if (samples < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(samples);
}

void ShapeTone(std::vector<int16_t>& x, int32_t n) {
  if (n < kMinShapedSamples || static_cast<std::size_t>(n) > x.size()) return;
  auto scale = [&x](int32_t i, int32_t factor) {
    const int32_t product = factor * x[static_cast<std::size_t>(i)];
    x[static_cast<std::size_t>(i)] = static_cast<int16_t>(RoundHalfEven(product / 200.0));
  };
  for (int32_t i = 0; i < kFadeSamples; ++i) scale(i, i);
  for (int32_t i = n - kMinShapedSamples; i < n; ++i) scale(i, n - 1 - i);
}

bool AppendTone(PreviewFiles& files, int16_t k, int32_t& lngSamples, int32_t& lngWrite) {
  files.strCause = DamagedBank();
  if (k < 1 || k > kRestTone) return false;
  uint32_t rawPosition = 0;
  uint32_t rawLength = 0;
  const off_t entry = (k - 1) * kIndexEntryBytes;
  if (!ReadLe32(files.tones, entry, rawPosition) || !ReadLe32(files.tones, entry + 4, rawLength)) {
    return false;
  }
  const auto position = static_cast<int32_t>(rawPosition);
  const auto length = static_cast<int32_t>(rawLength);
  if (position < 1 || length < 0) return false;

  if (lngSamples > length / 2) {
    int32_t half = length / 2;
    if (length % 2 == 1 && half % 2 == 1) ++half;  // 2n + 1 bytes: n + 1/2 goes to the even one
    lngSamples = half;
  }
  if (lngSamples <= 0) return false;
  if (k != kRestTone && lngSamples < kMinShapedSamples) return false;
  const int32_t bytes = 2 * lngSamples;
  const std::streamoff end = static_cast<std::streamoff>(lngWrite) - 1 + bytes + kGapBytes;
  if (lngWrite < 1 || end > std::numeric_limits<int32_t>::max()) return false;

  auto n = static_cast<std::size_t>(lngSamples);
  std::vector<int16_t>& samples = files.intSamples;
  if (files.intSamplesTone != k || files.lngSamplesHeld < n) {
    files.intSamplesTone = 0;
    if (samples.size() < n) samples.resize(n);
    if (!ReadAt(files.tones, samples.data(), 2 * n, position - 1)) return false;
    files.intSamplesTone = k;
    files.lngSamplesHeld = n;
  }

  // Shaping changes only the first kFadeSamples and the last kMinShapedSamples samples: those
  // are shaped in a small buffer of their own (ShapeTone gives each the factor it has in the
  // whole tone) and written around the rest, which goes out as the bank holds it. A tone too
  // short for the two ends to be apart is shaped whole.
  std::vector<iovec> pieces;
  std::vector<int16_t>& ends = files.intEnds;
  if (k == kRestTone) {
    pieces.push_back({samples.data(), 2 * n});
  } else if (n < static_cast<std::size_t>(kFadeSamples + kMinShapedSamples)) {
    ends.assign(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(n));
    SwapToHost(ends.data(), n);
    ShapeTone(ends, lngSamples);
    SwapToHost(ends.data(), n);
    pieces.push_back({ends.data(), 2 * n});
  } else {
    const std::size_t head = kFadeSamples;
    const std::size_t tail = kMinShapedSamples;
    ends.assign(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(head));
    ends.insert(ends.end(), samples.begin() + static_cast<std::ptrdiff_t>(n - tail),
                samples.begin() + static_cast<std::ptrdiff_t>(n));
    SwapToHost(ends.data(), ends.size());
    ShapeTone(ends, static_cast<int32_t>(ends.size()));
    SwapToHost(ends.data(), ends.size());
    pieces.push_back({ends.data(), 2 * head});
    pieces.push_back({samples.data() + head, 2 * (n - head - tail)});
    pieces.push_back({ends.data() + head, 2 * tail});
  }
  // The samples and the gap in one write; the gap is silence on every byte order.
  pieces.push_back({gintGap.data(), kGapBytes});
  const bool written = WriteAt(files.wav, std::move(pieces), lngWrite - 1) &&
                       GrowSizeFields(files, static_cast<uint32_t>(bytes + kGapBytes));
  if (!written) {
    files.strCause =
        FileCause(Translate("PreviewFile", "The preview (%1) could not be written: %2."),
                  files.strPreviewName, errno);
    return false;
  }
  lngWrite += bytes + kGapBytes;
  files.strCause.clear();
  return true;
}

std::string PreviewFailureText(const std::string& strCause) {
  return Translate("PreviewFile",
                   "Melody Preview can't be generated due to an unexpected file error.") +
         (strCause.empty() ? std::string() : "\r" + strCause);
}

bool CopyPreviewTemplate(const std::string& strPath) {
  PendingFile wav;
  if (!StartFromTemplate(wav, strPath)) return false;
  if (!wav.Publish()) {
    ShowUnexpectedError(
        FileCause(Translate("PreviewFile", "The preview (%1) could not be put in place: %2."),
                  strPath, errno));
    return false;
  }
  return true;
}

bool WritePreview(int fd, const std::string& strName, int16_t intTempo,
                  const std::vector<ToneAndLength>& entries) {
  ClearGapBuffer();
  bool blnMissingBank = false;
  return CopyTemplateInto(fd, strName) &&
         AppendMelody(fd, strName, intTempo, entries, blnMissingBank);
}

bool BuildPreviewFile(const std::string& strPath, int16_t intTempo,
                      const std::vector<ToneAndLength>& entries) {
  ClearGapBuffer();
  PendingFile wav;
  if (!StartFromTemplate(wav, strPath)) return false;
  bool blnMissingBank = false;
  if (!AppendMelody(wav.Descriptor(), strPath, intTempo, entries, blnMissingBank)) {
    if (blnMissingBank) wav.Publish();  // the preview is left a copy of the template
    return false;
  }
  // Only a complete preview takes the place of the one deleted at the start.
  if (!wav.Publish()) {
    ShowUnexpectedError(
        FileCause(Translate("PreviewFile", "The preview (%1) could not be put in place: %2."),
                  strPath, errno));
    return false;
  }
  return true;
}

std::vector<ToneAndLength> SplitMelodyEntries() {
  std::vector<ToneAndLength> entries;
  const int count = std::min<int>(gbytEntriesCount, kMaxEntries);
  for (int i = 1; i <= count; ++i) {
    entries.push_back(
        {gstrTones[static_cast<std::size_t>(i)], gstrLengths[static_cast<std::size_t>(i)]});
  }
  return entries;
}

bool BuildPreviewFile(const std::string& strPath, int16_t intTempo) {
  return BuildPreviewFile(strPath, intTempo, SplitMelodyEntries());
}
