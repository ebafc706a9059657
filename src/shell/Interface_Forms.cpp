/*
 * Holds the three window pointers and routes calls through them. The Notify functions forward
 * events to the main window, and the two Command functions turn a command number into a call on a
 * player window. Each call checks its pointer first, so nothing happens before a window is bound.
 * ArgumentNumber turns a command's text argument into a 16-bit number.
 */
#include "shell/Interface_Forms.h"

#include <cmath>
#include <cstdlib>
#include <limits>

IMainWindow* gfrmMain = nullptr;
IPreviewPlayer* gfrmPreviewMelodyAMovie = nullptr;
IKeyStrokeReader* gfrmPronounceKeyStrokesAMovie = nullptr;

void NotifyMelodyPreviewFinished() {
  if (gfrmMain) gfrmMain->IntrfcMelodyPreviewFinished();
}
void NotifyPreviewOpeningComplete() {
  if (gfrmMain) gfrmMain->IntrfcPreviewOpeningComplete();
}
void NotifyMelodyGenerationError() {
  if (gfrmMain) gfrmMain->IntrfcMelodyGenerationError();
}
void NotifyShowMelodyError() {
  if (gfrmMain) gfrmMain->IntrfcShowMelodyError();
}
void NotifyHideMelodyError() {
  if (gfrmMain) gfrmMain->IntrfcHideMelodyError();
}
void NotifyPronounceKeysSeqFinished() {
  if (gfrmMain) gfrmMain->IntrfcPronounceKeysSeqFinished();
}
void NotifyNewKeyPronounced(bool& blnInitialize) {
  if (gfrmMain) gfrmMain->IntrfcNewKeyPronounced(blnInitialize);
}

void PreviewMelodyCommand(int32_t lngCommand) {
  IPreviewPlayer* player = gfrmPreviewMelodyAMovie;
  if (!player) return;
  switch (lngCommand) {
    case 0:
      player->LoadMelody();
      break;
    case 1:
      player->UnloadMelody();
      break;
    case 2:
      player->PlayMelody();
      break;
    case 3:
      player->StopMelody();
      break;
    default:
      break;
  }
}

void PronounceKeyStrokesCommand(int32_t lngCommand, const std::string& strArgument) {
  IKeyStrokeReader* reader = gfrmPronounceKeyStrokesAMovie;
  if (!reader) return;
  // Number 4 has no case and falls to default, so it does nothing.
  switch (lngCommand) {
    case 0:
      reader->PlayPronouncing(ArgumentNumber(strArgument));
      break;
    case 1:
      reader->ResumePronouncing();
      break;
    case 2:
      reader->PasuePronouncing();
      break;
    case 3:
      reader->StopPronouncing();
      break;
    case 5:
      reader->PronouncingSpeed(ArgumentNumber(strArgument));
      break;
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
  // Examples: "12.5e3x" gives 7 and "-.5" gives 3. "1e" gives 1, because an exponent without
  // digits is not taken. "." or "+" alone gives 0.
  size_t i = start;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    size_t j = i + 1;
    size_t fraction = 0;
    while (j < text.size() && IsDigit(text[j])) ++j, ++fraction;
    // A lone point with no digits on either side is not part of a number.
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
  // strtod sees only the measured span, so trailing text cannot change the value.
  const double value = std::strtod(strArgument.substr(start, length).c_str(), nullptr);
  const double rounded = std::nearbyint(value);  // default rounding: halves to even
  constexpr double kMin = std::numeric_limits<int16_t>::min();
  constexpr double kMax = std::numeric_limits<int16_t>::max();
  // Examples: " 2.5" gives 2 and "3.5" gives 4. "40000" gives 0, and so does "1e999", which strtod
  // reads as infinity.
  if (!(rounded >= kMin && rounded <= kMax)) return 0;  // out of range or not a number
  return static_cast<int16_t>(rounded);
}
