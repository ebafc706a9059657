/*
 * Keeps this run's command-line text in one function-local static string, and turns argument lists
 * into that form by joining them and removing one outer pair of quotes.
 */
#include "shared/CommandLine.h"

namespace {
std::string& StoredCommandLine() {
  static std::string text;
  return text;
}
}  // namespace

std::string StripSurroundingQuotes(const std::string& strText) {
  if (strText.size() >= 2 && strText.front() == '"' && strText.back() == '"') {
    // For "\"a b\"" this gives "a b"; a lone "\"" (size 1) is kept as it is.
    return strText.substr(1, strText.size() - 2);
  }
  return strText;
}

std::string CommandLineText(const std::vector<std::string>& arguments) {
  std::string joined;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) joined += ' ';
    joined += arguments[i];
  }
  return StripSurroundingQuotes(joined);
}

void SetProgramCommandLine(const std::string& strText) {
  StoredCommandLine() = strText;
}

const std::string& ProgramCommandLine() {
  return StoredCommandLine();
}
