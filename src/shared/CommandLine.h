// The program's command-line text: the path of a collection to open, handed to the running copy
// by a second start.
#pragma once

#include <string>
#include <vector>

// The arguments (without the program name) joined by single spaces; when the whole text is
// enclosed in one pair of double quotes, that pair is removed.
std::string CommandLineText(const std::vector<std::string>& arguments);

// The text without one pair of double quotes around all of it; any other text unchanged.
std::string StripSurroundingQuotes(const std::string& strText);

// The command-line text of this run, kept at start-up for the main window's load.
void SetProgramCommandLine(const std::string& strText);
const std::string& ProgramCommandLine();
