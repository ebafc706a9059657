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
