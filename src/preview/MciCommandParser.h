// Splits a wave-audio command string into its words. Words are separated by blanks; a word in
// double quotes may hold blanks, and inside it \" stands for a quote and \\ for a backslash, so
// that any file path can be named.
#pragma once

#include <string>
#include <vector>

struct MciCommandWords {
  bool ok = false;
  std::string error;               // why the text could not be split; empty when ok
  std::vector<std::string> words;  // unquoted words, in order
};

MciCommandWords SplitMciCommand(const std::string& strCommand);

// Puts a path in double quotes so that SplitMciCommand gives it back as one word.
std::string QuoteMciWord(const std::string& strWord);

// ASCII lower case, for the case-insensitive keywords and aliases.
std::string MciLowerCase(std::string strText);
