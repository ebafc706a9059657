// The program's fixed message boxes for file problems. Each shows its box through ShowMessage
// and returns when it has been closed.
#pragma once

#include <string>

#include "shared/Translation.h"

// The texts in the user's language, for callers that need them without showing a box (and for
// tests).
std::string FileNotFoundText(const std::string& strFileName);
std::string FileUnplayableText(const std::string& strFileName);
std::string CollectionFormatErrorText(const std::string& strFileName);
std::string CollectionCutShortText(const std::string& strFileName, long lngMissing);
// A cause given in a few words ("no space left on device") as a sentence of its own.
std::string CauseSentence(std::string strCause);
std::string CollectionReadOnlyText(const std::string& strFileName, const std::string& strCause);
std::string CollectionGoneText(const std::string& strFileName);
// The English title and button words of the two questions about a collection.
inline constexpr const char* kReadOnlyTitle = TR_NOOP("User_Messages", "Read-only collection");
inline constexpr const char* kTryAgainAction = TR_NOOP("User_Messages", "Try Again");
inline constexpr const char* kOpenAgainAction = TR_NOOP("User_Messages", "Open Again");
// The English texts of the two "Operation Failure" boxes, and the texts in the user's language.
inline constexpr const char* kPreviewInterruptedText = TR_NOOP(
    "User_Messages", "Melody Preview generation process has been interrupted due to file error.");
inline constexpr const char* kReadingInterruptedText =
    TR_NOOP("User_Messages", "Reading Keys Sequence has been interrupted due to file error.");
std::string PreviewInterruptedText();
std::string ReadingInterruptedText();

// A file the program needs is missing (a data file, a voice clip, the help page).
void MsgFileNotFound(const std::string& strFileName);
// A sound file the program needs is there but is not a wave file it can play (nor a file at all).
void MsgFileUnplayable(const std::string& strFileName);
// Follows MsgFileNotFound when a preview build stops.
void MsgPreviewInterrupted();
// Follows MsgFileNotFound when the reading of the key presses stops.
void MsgReadingInterrupted();
// A file given to be opened as a collection is not one.
void MsgCollectionFormatError(const std::string& strFileName);
// A collection file ends before the last of the melodies its header counts: the complete ones
// can be read, the file cannot be edited.
void MsgCollectionCutShort(const std::string& strFileName, long lngMissing);
// A collection the user did not ask to open for reading only could only be opened so: says why
// (strCause, a few words, never naming a file kept beside it). When another program holds it
// for editing, offers to try again; true when the user chose to.
bool MsgCollectionReadOnly(const std::string& strFileName, const std::string& strCause,
                           bool blnOfferRetry);
// The open collection's path no longer names the file that was opened: another program replaced,
// moved or deleted it. Offers to open the path again when something is there; true when the
// user chose to.
bool MsgCollectionGone(const std::string& strFileName, bool blnOfferReopen);
