// The melody text trim written step by step, as first defined: remove one character, search
// again from the start, repeat. Quadratic; the reference that the linear trim must agree with.
#pragma once

#include <string>

inline std::string LiteralTrim(std::string strText) {
  auto isBlank = [](char chr) { return chr == ' ' || chr == '\r' || chr == '\n'; };
  while (!strText.empty() && isBlank(strText.front())) strText.erase(0, 1);
  while (!strText.empty() && isBlank(strText.back())) strText.pop_back();
  for (size_t pos; (pos = strText.find("  ")) != std::string::npos;) strText.erase(pos + 1, 1);
  for (size_t pos; (pos = strText.find('\r')) != std::string::npos;) strText.erase(pos, 1);
  bool blnHadLineFeed = false;
  for (size_t pos; (pos = strText.find('\n')) != std::string::npos;) {
    strText[pos] = ' ';
    blnHadLineFeed = true;
  }
  return blnHadLineFeed ? LiteralTrim(strText) : strText;
}
