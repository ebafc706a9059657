#include "shared/User_Messages.h"

#include "shared/MessageBox.h"

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';

}  // namespace

std::string FileNotFoundText(const std::string& strFileName) {
  return "Can't find the file (" + strFileName + ") ." + kCr +
         "Please, reinstall the program to correct the problem.";
}

std::string FileUnplayableText(const std::string& strFileName) {
  return "The file (" + strFileName + ") is not a sound file the program can play." + kCr +
         "Please, reinstall the program to correct the problem.";
}

std::string CollectionFormatErrorText(const std::string& strFileName) {
  return "Can not open (" + strFileName + ")." + kCr + kLf + "It's format is not understood.";
}

std::string CollectionCutShortText(const std::string& strFileName, long lngMissing) {
  return "The file (" + strFileName + ") is cut short." + kCr + kLf + std::to_string(lngMissing) +
         (lngMissing == 1 ? " melody at its end could" : " melodies at its end could") +
         " not be read; the others are shown, for reading only.";
}

std::string CauseSentence(std::string strCause) {
  if (strCause.empty()) return "The file could not be used.";
  if (strCause[0] >= 'a' && strCause[0] <= 'z') strCause[0] = static_cast<char>(strCause[0] - 32);
  if (strCause.back() != '.') strCause += '.';
  return strCause;
}

std::string CollectionReadOnlyText(const std::string& strFileName, const std::string& strCause) {
  return "The collection (" + strFileName + ") is opened as a read-only collection." + kCr + kLf +
         CauseSentence(strCause);
}

std::string CollectionGoneText(const std::string& strFileName) {
  return "The collection (" + strFileName + ") was replaced, moved or deleted by another program." +
         kCr + kLf +
         "Nothing more is written to it; the list shows the collection as it was opened.";
}

void MsgFileNotFound(const std::string& strFileName) {
  ShowMessage(MessageIcon::Error, "File Not Found", FileNotFoundText(strFileName));
}

void MsgFileUnplayable(const std::string& strFileName) {
  ShowMessage(MessageIcon::Error, "File Error", FileUnplayableText(strFileName));
}

void MsgPreviewInterrupted() {
  ShowMessage(MessageIcon::Information, "Operation Failure", kPreviewInterruptedText);
}

void MsgReadingInterrupted() {
  ShowMessage(MessageIcon::Information, "Operation Failure", kReadingInterruptedText);
}

void MsgCollectionFormatError(const std::string& strFileName) {
  ShowMessage(MessageIcon::Error, "File Error", CollectionFormatErrorText(strFileName));
}

void MsgCollectionCutShort(const std::string& strFileName, long lngMissing) {
  ShowMessage(MessageIcon::Information, "File Error",
              CollectionCutShortText(strFileName, lngMissing));
}

bool MsgCollectionReadOnly(const std::string& strFileName, const std::string& strCause,
                           bool blnOfferRetry) {
  const std::string strText = CollectionReadOnlyText(strFileName, strCause);
  if (!blnOfferRetry) {
    ShowMessage(MessageIcon::Information, kReadOnlyTitle, strText);
    return false;
  }
  return OfferMessage(MessageIcon::Information, kReadOnlyTitle, strText, kTryAgainAction);
}

bool MsgCollectionGone(const std::string& strFileName, bool blnOfferReopen) {
  const std::string strText = CollectionGoneText(strFileName);
  if (!blnOfferReopen) {
    ShowMessage(MessageIcon::Exclamation, "File Error", strText);
    return false;
  }
  return OfferMessage(MessageIcon::Exclamation, "File Error", strText, kOpenAgainAction);
}
