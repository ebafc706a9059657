#include "notation/MelodyText.h"

#include <algorithm>

namespace {

bool IsBlank(char chr) {
  return chr == ' ' || chr == '\r' || chr == '\n';
}

// One pass of the trim: returns the trimmed text and whether it held a line feed.
std::string TrimOnce(const std::string& strText, bool& blnHadLineFeed) {
  blnHadLineFeed = false;
  const auto first = std::find_if_not(strText.begin(), strText.end(), IsBlank);
  const auto last = std::find_if_not(strText.rbegin(), strText.rend(), IsBlank).base();
  std::string strResult;
  if (first >= last) return strResult;
  strResult.reserve(static_cast<size_t>(last - first));
  char chrPrevious = '\0';
  for (auto it = first; it != last; ++it) {
    const char chr = *it;
    // A space directly after a space goes; a carriage return does not count as a space here,
    // so " \r " keeps both of its spaces.
    if (chr == ' ') {
      if (chrPrevious != ' ') strResult += ' ';
    } else if (chr == '\n') {
      strResult += ' ';
      blnHadLineFeed = true;
    } else if (chr != '\r') {
      strResult += chr;
    }
    chrPrevious = chr;
  }
  return strResult;
}

}  // namespace

std::string ReplaceWithSpace(const std::string& strText, char chrFind) {
  std::string strResult = strText;
  std::replace(strResult.begin(), strResult.end(), chrFind, ' ');
  return strResult;
}

std::string TrimMelodyText(const std::string& strText) {
  bool blnHadLineFeed = false;
  std::string strResult = TrimOnce(strText, blnHadLineFeed);
  // Line feeds turned into spaces may have made new leading, trailing or doubled spaces.
  if (blnHadLineFeed) strResult = TrimOnce(strResult, blnHadLineFeed);
  return strResult;
}

std::string LowerCaseMelodyText(const std::string& strText) {
  std::string strResult = strText;
  for (char& chr : strResult) {
    if (chr >= 'A' && chr <= 'Z') chr = static_cast<char>(chr - 'A' + 'a');
  }
  return strResult;
}

std::string ConvertUnderscores(const std::string& strText) {
  std::string strResult = strText;
  std::replace(strResult.begin(), strResult.end(), '_', '-');
  return strResult;
}
