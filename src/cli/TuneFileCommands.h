// What the commands that read and write ring-tone files share (midi-import, midi-export,
// ott-import, ott-export, collection import and export).
#pragma once

#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "notation/TuneFormats.h"

namespace cli {

// Reads the file of an import command ("-" for standard input) into bytes. Returns kExitOk, or
// after a message on standard error kExitUsage (larger than 4 MB, or not a regular file) or
// kExitFileSystem.
int ReadTuneInput(const std::string& strPath, std::string& bytes);

// Writes bytes to strPath ("-" for standard output), never over one of strReadFiles; kExitOk
// or, after a message, kExitUsage (strPath may not be written: a link, a FIFO ...) or
// kExitFileSystem.
int WriteTuneOutput(const std::string& strPath, const std::string& bytes,
                    const std::vector<std::string>& strReadFiles = {});

// Prints an imported tune as rtttl-import does: the melody and the tempo on standard output,
// each change on standard error. A file that is not a tune gets its error and kExitInvalid.
int PrintImportedTune(const TuneImport& tune);

// The whole of an export command: [--name N] [--tempo T] -o OUT MELODY. Checks the melody as
// the editor does and writes it in format; the changes the format made go to standard error.
int RunTuneExport(const Args& args, const char* usage, TuneFormat format);

}  // namespace cli
