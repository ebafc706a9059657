/*
 * Routes numbered reader commands to the bound reader window and parses their text argument into a
 * 16-bit number. ArgumentNumber first measures the longest leading number by hand and then hands
 * only that slice to strtod, so any trailing text is ignored.
 */
#include <cmath>
#include <cstdlib>
#include <limits>

#include "keypresses/IKeyStrokeReader.h"

IKeyStrokeReader* gfrmPronounceKeyStrokesAMovie = nullptr;

void PronounceKeyStrokesCommand(int32_t lngCommand, const std::string& strArgument) {
  IKeyStrokeReader* reader = gfrmPronounceKeyStrokesAMovie;
  if (!reader) return;
  switch (lngCommand) {
    case kReaderPlay:
      reader->PlayPronouncing(ArgumentNumber(strArgument));
      break;
    case kReaderResume:
      reader->ResumePronouncing();
      break;
    case kReaderPause:
      reader->PasuePronouncing();
      break;
    case kReaderStop:
      reader->StopPronouncing();
      break;
    case kReaderSpeed:
      reader->PronouncingSpeed(ArgumentNumber(strArgument));
      break;
    // Number 4, and any other number not listed, lands here.
    default:
      break;
  }
}

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Length of the longest leading decimal number of text from position start.
size_t NumberLength(const std::string& text, size_t start) {
  size_t i = start;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    size_t j = i + 1;
    size_t fraction = 0;
    while (j < text.size() && IsDigit(text[j])) ++j, ++fraction;
    // A point joins the number only with a digit on at least one side: "5." and ".5" count, but
    // "." alone does not.
    if (digits + fraction > 0) {
      i = j;
      digits += fraction;
    }
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    size_t exponent = 0;
    while (j < text.size() && IsDigit(text[j])) ++j, ++exponent;
    // An exponent needs at least one digit: "1e3" is read whole, while "1e" is read only as "1".
    if (exponent > 0) i = j;
  }
  return i - start;
}

}  // namespace

int16_t ArgumentNumber(const std::string& strArgument) {
  size_t start = 0;
  while (start < strArgument.size() && (strArgument[start] == ' ' || strArgument[start] == '\t')) {
    ++start;
  }
  const size_t length = NumberLength(strArgument, start);
  if (length == 0) return 0;
  const double value = std::strtod(strArgument.substr(start, length).c_str(), nullptr);
  // For example, "2.5" gives 2 and "3.5" gives 4.
  const double rounded = std::nearbyint(value);  // default rounding: halves to even
  constexpr double kMin = std::numeric_limits<int16_t>::min();
  constexpr double kMax = std::numeric_limits<int16_t>::max();
  // The negated test also rejects the infinity that strtod gives for "1e999"; that text and
  // "40000" both give 0.
  if (!(rounded >= kMin && rounded <= kMax)) return 0;  // out of range or not a number
  return static_cast<int16_t>(rounded);
}
