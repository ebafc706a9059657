#include "cli/CliMessages.h"

namespace cli {

namespace {

const CauseText& Row(Cause cause) {
  for (const CauseText& row : kCauses) {
    if (row.cause == cause) return row;
  }
  return kCauses[0];
}

}  // namespace

std::string Message(Cause cause, std::initializer_list<std::string> values) {
  std::string text = Translate("CliMessages", Row(cause).strMessage);
  std::size_t at = 0;
  for (const std::string& value : values) {
    at = text.find("{}", at);
    if (at == std::string::npos) break;
    text.replace(at, 2, value);
    at += value.size();
  }
  return text;
}

int ExitCodeOf(Cause cause) {
  return Row(cause).exitCode;
}

}  // namespace cli
