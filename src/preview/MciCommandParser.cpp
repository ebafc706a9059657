/*
 * Splits command text into words, quotes a word for it, and lower-cases keywords. QuoteMciWord
 * escapes exactly the two characters that SplitMciCommand unescapes, so a quoted word comes back
 * unchanged.
 */
#include "preview/MciCommandParser.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

MciCommandWords SplitMciCommand(const std::string& strCommand) {
  MciCommandWords result;
  size_t i = 0;
  const size_t n = strCommand.size();
  while (true) {
    while (i < n && IsBlank(strCommand[i])) ++i;
    if (i >= n) break;
    std::string word;
    if (strCommand[i] == '"') {
      ++i;
      bool closed = false;
      while (i < n) {
        char c = strCommand[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash is an escape only before '"' or '\'; elsewhere it is kept, so C:\dir stays
        // as it is. For example, "a\"b" gives a"b.
        if (c == '\\' && i < n && (strCommand[i] == '"' || strCommand[i] == '\\'))
          c = strCommand[i++];
        word += c;
      }
      if (!closed) {
        result.error = "A quoted name is not closed.";
        return result;
      }
      // A closing quote followed by something other than a blank, as in "a"b, is an error; the two
      // parts are not joined.
      if (i < n && !IsBlank(strCommand[i])) {
        result.error = "A quoted name must be followed by a blank.";
        return result;
      }
    } else {
      while (i < n && !IsBlank(strCommand[i])) word += strCommand[i++];
    }
    result.words.push_back(std::move(word));
  }
  result.ok = true;
  return result;
}

std::string QuoteMciWord(const std::string& strWord) {
  std::string quoted = "\"";
  for (char c : strWord) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string MciLowerCase(std::string strText) {
  for (char& c : strText) {
    // Only ASCII A to Z change; the bytes of UTF-8 names are left as they are.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return strText;
}
