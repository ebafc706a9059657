/*
 * Translate asks the bound catalogue function first and falls back to the English source.
 * ReplaceCount turns "%n" into the count on either path, while FillIn separately substitutes "%1"
 * to "%9".
 */
#include "shared/Translation.h"

#include <vector>

namespace {

TranslateFunction gBoundTranslate = nullptr;

std::string ReplaceCount(const std::string& strText, int n) {
  std::string result;
  for (std::size_t i = 0; i < strText.size(); ++i) {
    if (strText[i] == '%' && i + 1 < strText.size() && strText[i + 1] == 'n') {
      result += std::to_string(n);
      ++i;
    } else {
      result += strText[i];
    }
  }
  return result;
}

}  // namespace

void BindTranslation(TranslateFunction translate) {
  gBoundTranslate = translate;
}

std::string Translate(const char* strContext, const char* strSource, const char* strComment,
                      int n) {
  if (gBoundTranslate) {
    if (std::optional<std::string> translated =
            gBoundTranslate(strContext, strSource, strComment, n))
      return n >= 0 ? ReplaceCount(*translated, n) : *translated;
  }
  if (n < 0) return strSource;
  // Without a translation, English uses the singular, passed as strComment, only for n = 1, and
  // its "%n" becomes "1".
  return ReplaceCount(n == 1 && strComment != nullptr ? strComment : strSource, n);
}

std::string FillIn(const std::string& strText, std::initializer_list<std::string> args) {
  const std::vector<std::string> values(args);
  std::string result;
  for (std::size_t i = 0; i < strText.size(); ++i) {
    const char next = i + 1 < strText.size() ? strText[i + 1] : '\0';
    const std::size_t number = static_cast<std::size_t>(next - '0');
    // A number above the argument count, and "%0", stays as written: with two arguments "%3" is
    // copied.
    if (strText[i] == '%' && next >= '1' && next <= '9' && number <= values.size()) {
      result += values[number - 1];
      ++i;
    } else {
      result += strText[i];
    }
  }
  return result;
}
