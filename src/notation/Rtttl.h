// Conversion between RTTTL ring-tone texts ("name:d=4,o=5,b=125:8g#,8e,p") and the composer's
// notation ("8#g1 8e1 4-"), with a report of everything the conversion had to change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "notation/TuneConversion.h"

using RtttlImport = TuneImport;

// Reads one RTTTL text. Never throws; bad input gives ok == false and a clear error.
RtttlImport ImportRtttl(std::string_view text);

// Writes checked entries (e.g. "8#c2", "4.d1", "16-") as RTTTL, choosing the defaults d and o
// that make the text shortest. An empty name, or one with nothing printable, becomes "Tonvale".
std::string ExportRtttl(std::string_view name, int tempo, const std::vector<std::string>& entries);

// Splits a checked melody text at blanks into its entries.
std::vector<std::string> SplitMelodyText(std::string_view melody);
