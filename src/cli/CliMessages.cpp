/*
 * Each message is the cause's kCauses row, translated under "CliMessages", with its "{}" markers
 * filled in order; a cause missing from the table takes the first row.
 */
#include "cli/CliMessages.h"

namespace cli {

namespace {

const CauseText& Row(Cause cause) {
  for (const CauseText& row : kCauses) {
    if (row.cause == cause) return row;
  }
  return kCauses[0];
}

std::string PutValues(std::string text, std::initializer_list<std::string> values) {
  std::size_t at = 0;
  for (const std::string& value : values) {
    // Searching resumes after each inserted value, so a value holding "{}" is never filled again;
    // "{} is {}" with a and b gives "a is b".
    at = text.find("{}", at);
    if (at == std::string::npos) break;
    text.replace(at, 2, value);
    at += value.size();
  }
  return text;
}

}  // namespace

std::string Message(Cause cause, std::initializer_list<std::string> values) {
  return PutValues(Translate("CliMessages", Row(cause).strMessage), values);
}

std::string MessageWithCount(Cause cause, int count, std::initializer_list<std::string> values) {
  const CauseText& row = Row(cause);
  return PutValues(Translate("CliMessages", row.strMessage, row.strOne, count), values);
}

std::string UsageLine(const char* usage) {
  return PutValues(Translate("CliMessages", "Usage: tonvale-cli {}"), {usage});
}

int ExitCodeOf(Cause cause) {
  return Row(cause).exitCode;
}

}  // namespace cli
