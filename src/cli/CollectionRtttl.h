// The RTTTL actions of "tonvale-cli collection": import-rtttl and export-rtttl.
#pragma once

#include <string>

#include "cli/CliCommand.h"

namespace cli {

// Adds one melody per RTTTL line of strText to the open collection, all as one edit. Lines that
// are not RTTTL are reported on standard error and skipped; returns the number of such lines.
int ImportRtttlLines(const std::string& strText);

// True when strText holds a line that is not blank.
bool HoldsAnyLine(const std::string& strText);

// Prints one RTTTL line per melody of the open collection; a damaged record is reported and
// left out. Returns what to say at the end about damaged melodies (empty when none was).
std::string ExportRtttlLines();

}  // namespace cli
