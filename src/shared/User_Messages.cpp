/*
 * Builds the program's file-problem texts in the user's language and shows them in boxes. Each
 * Text function fills the file name into a translated English sentence with FillIn, joins a second
 * translated sentence after a line break, and returns the result. Each Msg function passes one of
 * these texts, a translated title and an icon to ShowMessage, or to OfferMessage when the box also
 * offers an action. The Text functions show nothing, so the same wording can be had without a box.
 */
#include "shared/User_Messages.h"

#include "shared/MessageBox.h"
#include "shared/Translation.h"

namespace {

// The missing-file and unplayable-file texts end their first sentence with kCr alone; the
// collection texts follow it with kLf.
constexpr char kCr = '\r';
constexpr char kLf = '\n';
// Marked with TR_NOOP so the catalogue holds it, and translated only when a text is built.
constexpr const char* kReinstall =
    TR_NOOP("User_Messages", "Please, reinstall the program to correct the problem.");

// Writes the first letter of a UTF-8 text as a capital: a Latin letter (ASCII or Latin-1, as
// "é" in a French cause) or a Cyrillic one (a Russian cause). Any other first character stays.
void CapitalizeFirstLetter(std::string& strText) {
  const auto byte = [&strText](std::size_t i) { return static_cast<unsigned char>(strText[i]); };
  const auto set = [&strText](std::size_t i, unsigned value) {
    strText[i] = static_cast<char>(value);
  };
  // An ASCII letter is one byte: 'a' (0x61) minus 0x20 gives 'A' (0x41). Byte 0 is read before any
  // size check, and the only caller, CauseSentence, never passes an empty text.
  if (byte(0) >= 'a' && byte(0) <= 'z') {
    set(0, byte(0) - 0x20U);
    return;
  }
  // The two-byte cases below need a second byte.
  if (strText.size() < 2) return;
  const unsigned lead = byte(0);
  const unsigned next = byte(1);
  // 'é' is C3 A9 in UTF-8 and becomes C3 89, which is 'É'. The range stops at 0xBE, so 'ÿ' (C3 BF)
  // stays as it is.
  if (lead == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7) {
    set(1, next - 0x20U);  // U+00E0..U+00FE to U+00C0..U+00DE, the sign U+00F7 aside
  } else if (lead == 0xD0 && next >= 0xB0 && next <= 0xBF) {
    set(1, next - 0x20U);  // U+0430..U+043F to U+0410..U+041F
  } else if (lead == 0xD1 && next >= 0x80 && next <= 0x8F) {
    set(0, 0xD0);  // U+0440..U+044F to U+0420..U+042F
    set(1, next + 0x20U);
  } else if (lead == 0xD1 && next == 0x91) {
    set(0, 0xD0);  // U+0451 to U+0401
    set(1, 0x81);
  }
}

}  // namespace

std::string FileNotFoundText(const std::string& strFileName) {
  return FillIn(Translate("User_Messages", "Can't find the file (%1) ."), {strFileName}) + kCr +
         Translate("User_Messages", kReinstall);
}

std::string FileUnplayableText(const std::string& strFileName) {
  return FillIn(
             Translate("User_Messages", "The file (%1) is not a sound file the program can play."),
             {strFileName}) +
         kCr + Translate("User_Messages", kReinstall);
}

std::string CollectionFormatErrorText(const std::string& strFileName) {
  return FillIn(Translate("User_Messages", "Can not open (%1)."), {strFileName}) + kCr + kLf +
         Translate("User_Messages", "It's format is not understood.");
}

// lngMissing is narrowed to int and passed to Translate along with both the plural and the
// singular English forms of the second sentence.
std::string CollectionCutShortText(const std::string& strFileName, long lngMissing) {
  return FillIn(Translate("User_Messages", "The file (%1) is cut short."), {strFileName}) + kCr +
         kLf +
         Translate("User_Messages",
                   "%n melodies at its end could not be read; the others are shown, for reading "
                   "only.",
                   "%n melody at its end could not be read; the others are shown, for reading "
                   "only.",
                   int(lngMissing));
}

std::string PreviewInterruptedText() {
  return Translate("User_Messages", kPreviewInterruptedText);
}

std::string ReadingInterruptedText() {
  return Translate("User_Messages", kReadingInterruptedText);
}

// Example: "no space left on device" gives "No space left on device.". A cause that already ends
// in a period gets no second one, and an empty cause gives a fixed translated sentence.
std::string CauseSentence(std::string strCause) {
  if (strCause.empty()) return Translate("User_Messages", "The file could not be used.");
  CapitalizeFirstLetter(strCause);
  if (strCause.back() != '.') strCause += '.';
  return strCause;
}

std::string CollectionReadOnlyText(const std::string& strFileName, const std::string& strCause) {
  return FillIn(
             Translate("User_Messages", "The collection (%1) is opened as a read-only collection."),
             {strFileName}) +
         kCr + kLf + CauseSentence(strCause);
}

std::string CollectionGoneText(const std::string& strFileName) {
  return FillIn(Translate("User_Messages",
                          "The collection (%1) was replaced, moved or deleted by another program."),
                {strFileName}) +
         kCr + kLf +
         Translate(
             "User_Messages",
             "Nothing more is written to it; the list shows the collection as it was opened.");
}

void MsgFileNotFound(const std::string& strFileName) {
  ShowMessage(MessageIcon::Error, Translate("User_Messages", "File Not Found"),
              FileNotFoundText(strFileName));
}

void MsgFileUnplayable(const std::string& strFileName) {
  ShowMessage(MessageIcon::Error, Translate("User_Messages", "File Error"),
              FileUnplayableText(strFileName));
}

void MsgPreviewInterrupted() {
  ShowMessage(MessageIcon::Information, Translate("User_Messages", "Operation Failure"),
              PreviewInterruptedText());
}

void MsgReadingInterrupted() {
  ShowMessage(MessageIcon::Information, Translate("User_Messages", "Operation Failure"),
              ReadingInterruptedText());
}

void MsgCollectionFormatError(const std::string& strFileName) {
  ShowMessage(MessageIcon::Error, Translate("User_Messages", "File Error"),
              CollectionFormatErrorText(strFileName));
}

void MsgCollectionCutShort(const std::string& strFileName, long lngMissing) {
  ShowMessage(MessageIcon::Information, Translate("User_Messages", "File Error"),
              CollectionCutShortText(strFileName, lngMissing));
}

// Without blnOfferRetry the box only informs and the answer is always false. With it, the function
// returns the result of OfferMessage, which carries the translated "Try Again" action.
bool MsgCollectionReadOnly(const std::string& strFileName, const std::string& strCause,
                           bool blnOfferRetry) {
  const std::string strText = CollectionReadOnlyText(strFileName, strCause);
  if (!blnOfferRetry) {
    ShowMessage(MessageIcon::Information, Translate("User_Messages", kReadOnlyTitle), strText);
    return false;
  }
  return OfferMessage(MessageIcon::Information, Translate("User_Messages", kReadOnlyTitle), strText,
                      Translate("User_Messages", kTryAgainAction));
}

// Follows the same pattern as MsgCollectionReadOnly, with an exclamation icon and the "Open Again"
// action.
bool MsgCollectionGone(const std::string& strFileName, bool blnOfferReopen) {
  const std::string strText = CollectionGoneText(strFileName);
  if (!blnOfferReopen) {
    ShowMessage(MessageIcon::Exclamation, Translate("User_Messages", "File Error"), strText);
    return false;
  }
  return OfferMessage(MessageIcon::Exclamation, Translate("User_Messages", "File Error"), strText,
                      Translate("User_Messages", kOpenAgainAction));
}
