// The ring-tone file actions of "tonvale-cli collection": import (RTTTL, MIDI and Smart
// Messaging files, told apart by content) and export (one file per melody, named after it).
#pragma once

#include <string>
#include <vector>

#include "notation/TuneFormats.h"

namespace cli {

// Adds the tunes of the files to the open collection: a MIDI file's track most like a tune, a
// ringing tone, or each line of an RTTTL file; a path "-" stands for strStandardInput (read
// before the collection was opened). A tune without a name takes its file's name. Files and
// lines that are not tunes, and files that hold none, are reported on standard error and
// skipped; returns how many were skipped.
int ImportTuneFiles(const std::vector<std::string>& paths, const std::string& strStandardInput);

// The formats of "collection export": the tune formats, and the preview as a WAV file.
enum class ExportFormat { Rtttl, Midi, Ott, Wav };

// How many melodies an export left out: not valid (a damaged record), or not written.
struct ExportCounts {
  bool blnNoFolder = false;  // the folder could not be made (already reported): nothing written
  int invalid = 0;
  int unwritten = 0;
};

// Writes every melody of the open collection into strFolder (made when missing) as NAME.EXT,
// replacing a file of that name; names that repeat get " (2)", " (3)" ... Prints each file
// written; a melody that cannot be written is reported on standard error and the rest are
// written all the same.
ExportCounts ExportTuneFiles(const std::string& strFolder, ExportFormat format);

}  // namespace cli
