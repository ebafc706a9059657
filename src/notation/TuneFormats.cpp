#include "notation/TuneFormats.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "notation/Midi.h"
#include "notation/Ott.h"
#include "notation/Rtttl.h"

TuneFormat DetectTuneFormat(std::string_view bytes) {
  if (bytes.substr(0, 4) == "MThd") return TuneFormat::Midi;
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

TuneFileRead ReadTuneFile(const std::string& path) {
  TuneFileRead result;
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) {
    result.error = "Cannot read " + path + ": it is a folder.";
    return result;
  }
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) {
    result.error = "Cannot read " + path + ": " + std::strerror(errno) + ".";
    return result;
  }
  const std::streamoff size = file.tellg();
  if (size < 0 || static_cast<unsigned long long>(size) > kLargestTuneFile) {
    result.tooLarge = size >= 0;
    result.error = size < 0 ? "Cannot read " + path + "."
                            : path + " is larger than 4 MB: it is not a ring tone.";
    return result;
  }
  file.seekg(0);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (file.bad()) {
    result.error = "Cannot read " + path + ".";
    return result;
  }
  result.bytes = bytes.str();
  result.ok = true;
  return result;
}

TuneExport ExportTune(TuneFormat format, std::string_view name, int tempo,
                      const std::vector<std::string>& entries) {
  switch (format) {
    case TuneFormat::Midi:
      return {ExportMidi(name, tempo, entries), {}};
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
