#include "notation/TuneFormats.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "notation/Midi.h"
#include "notation/Ott.h"
#include "notation/Rtttl.h"
#include "shared/FileErrors.h"
#include "shared/Translation.h"

TuneFormat DetectTuneFormat(std::string_view bytes) {
  // A MIDI header's length follows its tag in four bytes, the first ones zero. Text after the tag
  // is an RTTTL tune whose name begins with the same four letters when its line holds the colon
  // every RTTTL tune has, and otherwise a damaged MIDI file.
  if (bytes.substr(0, 4) == "MThd") {
    const std::string_view line = bytes.substr(0, bytes.find('\n'));
    const bool text = bytes.size() > 4 && static_cast<unsigned char>(bytes[4]) >= 0x20;
    if (!text || line.find(':') == std::string_view::npos) return TuneFormat::Midi;
  }
  // A command count, then the ringing tone programming command (0100101) and a filler bit.
  if (bytes.size() >= 2 && bytes[0] >= 1 && bytes[0] <= 3 &&
      (static_cast<unsigned char>(bytes[1]) >> 1) == 0b0100101) {
    return TuneFormat::Ott;
  }
  return TuneFormat::Rtttl;
}

TuneImport ImportTune(std::string_view bytes) {
  switch (DetectTuneFormat(bytes)) {
    case TuneFormat::Midi:
      return ImportMidi(bytes);
    case TuneFormat::Ott:
      return ImportOtt(bytes);
    case TuneFormat::Rtttl:
      break;
  }
  return ImportRtttl(bytes);
}

namespace {

std::string CannotReadText(const std::string& path, int errorNumber) {
  return FillIn(Translate("TuneFormats", "Cannot read %1: %2."),
                {path, FileErrorText(errorNumber)});
}

}  // namespace

TuneFileRead ReadTuneFile(const std::string& path) {
  TuneFileRead result;
  // Opened without waiting and read only when it is a regular file, at most one byte past the
  // cap: neither a FIFO whose writer never ends nor a device can make the reader wait or run on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    result.error = CannotReadText(path, errno);
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    result.notAFile = true;
    result.error = FillIn(S_ISDIR(info.st_mode)
                              ? Translate("TuneFormats", "Cannot read %1: it is a folder.")
                              : Translate("TuneFormats",
                                          "Cannot read %1: it is not a regular file (a FIFO, a "
                                          "device or a socket); pass it on standard input with -."),
                          {path});
    return result;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::string bytes(kLargestTuneFile + 1, '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.error = CannotReadText(path, errno);
      ::close(fd);
      return result;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (done > kLargestTuneFile) {
    result.tooLarge = true;
    result.error =
        FillIn(Translate("TuneFormats", "%1 is larger than 4 MB: it is not a ring tone."), {path});
    return result;
  }
  bytes.resize(done);
  result.bytes = std::move(bytes);
  result.ok = true;
  return result;
}

TuneExport ExportTune(TuneFormat format, std::string_view name, int tempo,
                      const std::vector<std::string>& entries) {
  switch (format) {
    case TuneFormat::Midi: {
      TuneExport midi{ExportMidi(name, tempo, entries), {}};
      if (tempo < kSlowestMidiTempo) {
        midi.report.push_back(FillIn(Translate("TuneFormats",
                                               "A MIDI file can be no slower than 4 beats per "
                                               "minute: the tempo %1 was written as 4."),
                                     {std::to_string(tempo)}));
      }
      return midi;
    }
    case TuneFormat::Ott: {
      OttExport ott = ExportOtt(name, tempo, entries);
      return {std::move(ott.bytes), std::move(ott.report)};
    }
    case TuneFormat::Rtttl:
      break;
  }
  return {ExportRtttl(name, tempo, entries) + "\n", {}};
}

const char* TuneExtension(TuneFormat format) {
  switch (format) {
    case TuneFormat::Midi:
      return ".mid";
    case TuneFormat::Ott:
      return ".ott";
    case TuneFormat::Rtttl:
      break;
  }
  return ".rtttl";
}
