// Conversion between Smart Messaging ringing tones (.ott: the binary ringing tone that handsets
// take by cable or SMS) and the composer's notation, with a report of everything the conversion
// had to change. The composer's octaves 1 to 3 are the format's scales with a at 880, 1760 and
// 3520 Hz.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "notation/TuneConversion.h"

using OttImport = TuneImport;

// Reads a ringing tone: its title, its patterns in order (each once, however often it loops)
// and its first tempo. Never
// throws; bad input gives ok == false and a clear error naming the byte.
OttImport ImportOtt(std::string_view bytes);

struct OttExport {
  std::string bytes;
  std::vector<std::string> report;  // the tempo or the name when they had to change
};

// Writes checked entries (at most 50) as a ringing tone with one pattern: the name (Latin-1, at
// most 15 characters) as title, the format's tempo nearest to tempo, natural style, and a scale
// instruction wherever the octave changes.
OttExport ExportOtt(std::string_view name, int tempo, const std::vector<std::string>& entries);

// The format's tempo values, beats per minute, by their 5-bit code.
inline constexpr int kOttTempos[32] = {25,  28,  31,  35,  40,  45,  50,  56,  63,  70,  80,
                                       90,  100, 112, 125, 140, 160, 180, 200, 225, 250, 285,
                                       320, 355, 400, 450, 500, 565, 635, 715, 800, 900};
