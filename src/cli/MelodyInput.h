// What the commands that take a melody share: reading it and checking it on a console.
#pragma once

#include <string>

#include "cli/CliCommand.h"
#include "notation/ConsoleTextBox.h"

namespace cli {

// The melody text of a command: its one argument, or all of standard input when it has none,
// taken as is. Returns kExitOk, or kExitUsage after writing the usage to standard error (more
// than one argument); "--help" writes the usage to standard output and returns -1.
int ReadMelodyArgument(const Args& args, const char* usage, std::string& strText);

// Runs the melody check with the default separators on box. The error message reaches standard
// error through the console main window; a bad entry adds "selection START LENGTH" (0-based).
// An empty melody, of which the checker says nothing, is said to be empty unless blnQuietEmpty
// (the check command, whose empty output line says it).
bool CheckMelodyOnConsole(ConsoleTextBox& box, bool blnQuietEmpty = false);

}  // namespace cli
