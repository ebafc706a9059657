// The ring-tone file formats side by side: telling them apart by content, reading a file of any
// of them, and writing a melody in any of them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "notation/TuneConversion.h"

enum class TuneFormat { Rtttl, Midi, Ott };

// Files larger than this are refused before they are read: no ring tone comes near it.
inline constexpr std::size_t kLargestTuneFile = 4 * 1024 * 1024;

// MIDI by its header, a Smart Messaging ringing tone by its command part, RTTTL otherwise.
TuneFormat DetectTuneFormat(std::string_view bytes);

// Reads bytes in the format its content shows (a MIDI file from its track most like a tune).
TuneImport ImportTune(std::string_view bytes);

struct TuneFileRead {
  bool ok = false;
  std::string bytes;
  std::string error;  // a sentence naming the file: not readable, or too large
  bool tooLarge = false;
  bool notAFile = false;  // a folder, a FIFO, a device or a socket
};

// The whole file, or why not; refuses anything but a regular file (without waiting on a FIFO or
// opening a device for more than a look) and files over kLargestTuneFile (reading no more than
// one byte past it).
TuneFileRead ReadTuneFile(const std::string& path);

struct TuneExport {
  std::string bytes;
  std::vector<std::string> report;  // what the format made change
};

// Checked entries as a file of the format.
TuneExport ExportTune(TuneFormat format, std::string_view name, int tempo,
                      const std::vector<std::string>& entries);

// The file name extension of a format, with its dot: ".rtttl", ".mid", ".ott".
const char* TuneExtension(TuneFormat format);
