/*
 * Normalises the melody box's text on a local copy: it turns separators into spaces, trims, lowers
 * the case and turns underscores into rests. It then splits the text into the shared gstrEntries
 * and gbytEntriesCount and checks each entry with IsValidEntry, reporting the first bad one and
 * selecting it in the box. HighlightEntry can find an entry by summing lengths only because the
 * normal form leaves a single space between entries.
 */
#include "notation/Checking_Melody_Validity.h"

#include "notation/MelodyEntryShape.h"
#include "notation/MelodyText.h"
#include "notation/ShowMelodyError.h"
#include "shared/Translation.h"

namespace {

// Length in characters of UTF-8 text: the box counts characters, not bytes.
long CharacterCount(const std::string& strText) {
  long lngCount = 0;
  for (const char chr : strText) {
    // Only bytes of the form 10xxxxxx continue a UTF-8 character, so they are not counted: "4é" is
    // 3 bytes but 2 characters.
    if ((static_cast<unsigned char>(chr) & 0xC0) != 0x80) ++lngCount;
  }
  return lngCount;
}

}  // namespace

// The normalising steps run on a copy and the box gets the result in one write: a pasted
// megabyte is then drawn once, and a text already in normal form is not rewritten at all.
bool CheckMelody(ITextBox& txtMelody, const std::string& strSeparator) {
  const std::string strOriginal = txtMelody.GetText();
  auto writeBack = [&](const std::string& strText) {
    if (strText != strOriginal) txtMelody.SetText(strText);
  };

  std::string strText = strOriginal;
  if (strSeparator.empty()) {
    for (const char chr : {'/', '\\', '|', ','}) strText = ReplaceWithSpace(strText, chr);
  } else {
    // Only the first character of strSeparator is used.
    strText = ReplaceWithSpace(strText, strSeparator.front());
  }
  strText = TrimMelodyText(strText);
  if (strText.empty()) {
    writeBack(strText);
    return false;
  }
  strText = ConvertUnderscores(LowerCaseMelodyText(strText));

  const bool blnSplitSucceeded = SplitEntries(strText);
  if (!blnSplitSucceeded) {
    writeBack(strText);
    ReportTooManyEntries(blnSplitSucceeded);
    return false;
  }
  // The box gets a trailing space, while the entries were split from the text without it, so
  // offsets within the box still match the entries.
  writeBack(strText + ' ');
  return ValidateEntries(txtMelody);
}

bool SplitEntries(const std::string& strText) {
  size_t start = 0;
  // If the loop finishes without reaching the end of the text, 51 or more tokens remain. Slot 50
  // then holds only the 50th token, and the split fails.
  for (int i = 1; i <= kMaxEntries; ++i) {
    const size_t space = strText.find(' ', start);
    if (space == std::string::npos) {
      gstrEntries[i] = strText.substr(start);
      gbytEntriesCount = static_cast<uint8_t>(i);
      return true;
    }
    gstrEntries[i] = strText.substr(start, space - start);
    start = space + 1;
  }
  gbytEntriesCount = kMaxEntries;
  return false;
}

void ReportTooManyEntries(bool blnSplitSucceeded) {
  if (blnSplitSucceeded) return;
  ShowMelodyError(Translate("Checking_Melody_Validity", "Melody Length Exceeds") + "\r\n" +
                  FillIn(Translate("Checking_Melody_Validity", "%1 Tones Limit"),
                         {std::to_string(kMaxEntries)}));
}

bool ValidateEntries(ITextBox& txtMelody) {
  for (int i = 1; i <= gbytEntriesCount; ++i) {
    if (!IsValidEntry(gstrEntries[i])) {
      ReportBadEntry(txtMelody, i);
      return false;
    }
  }
  return true;
}

void ReportBadEntry(ITextBox& txtMelody, int intEntry) {
  ShowMelodyError(Translate("Checking_Melody_Validity", "Correct The Highlighted Tone"));
  HighlightEntry(txtMelody, intEntry);
}

void HighlightEntry(ITextBox& txtMelody, int intEntry) {
  long lngStart = 0;
  // Each earlier entry adds its length plus one space. In "4c1 8d2 16-", entry 3 starts at 3+1+3+1
  // = 8 and is 3 long.
  for (int i = 1; i < intEntry; ++i) lngStart += CharacterCount(gstrEntries[i]) + 1;
  txtMelody.SetSelStart(lngStart);
  txtMelody.SetSelLength(CharacterCount(gstrEntries[intEntry]));
  txtMelody.SetFocus();
}
