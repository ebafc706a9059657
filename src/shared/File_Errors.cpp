/*
 * Gives the cause of a failed file operation for use in messages. Numbers found in the table get a
 * phrase translated under the "File_Errors" context, and any other number gets the C library's
 * wording, starting with a small letter.
 */
#include "shared/File_Errors.h"

#include <cctype>
#include <cerrno>
#include <cstring>

#include "shared/Translation.h"

// A linear table is searched in order. EACCES and EPERM deliberately map to the same words, so
// users see one cause for both.
const FileErrorCause kFileErrorCauses[] = {
    {ENOSPC, TR_NOOP("File_Errors", "the disk is full")},
    {EDQUOT, TR_NOOP("File_Errors", "the disk quota is used up")},
    {EFBIG, TR_NOOP("File_Errors", "file too large")},
    {EROFS, TR_NOOP("File_Errors", "the file system is read-only")},
    {EACCES, TR_NOOP("File_Errors", "no permission")},
    {EPERM, TR_NOOP("File_Errors", "no permission")},
    {ENOENT, TR_NOOP("File_Errors", "no such file or folder")},
    {ENOTDIR, TR_NOOP("File_Errors", "a file stands where a folder should be")},
    {EISDIR, TR_NOOP("File_Errors", "a folder is in the way")},
    {ELOOP, TR_NOOP("File_Errors", "a symbolic link is in the way")},
    {EEXIST, TR_NOOP("File_Errors", "a file of that name is in the way")},
    {ENAMETOOLONG, TR_NOOP("File_Errors", "the name is too long")},
    {EIO, TR_NOOP("File_Errors", "the disk reported an input/output error")},
};
const std::size_t kFileErrorCauseCount = std::size(kFileErrorCauses);

std::string FileErrorText(int errorNumber) {
  for (const FileErrorCause& cause : kFileErrorCauses) {
    if (cause.errorNumber == errorNumber) return Translate("File_Errors", cause.strCause);
  }
  std::string text = std::strerror(errorNumber);
  // Only an ASCII capital A to Z is lowered. Example: "Bad address" becomes "bad address", while
  // text that starts with a digit or a small letter is returned unchanged.
  if (!text.empty() && text.front() >= 'A' && text.front() <= 'Z')
    text.front() = static_cast<char>(std::tolower(text.front()));
  return text;
}
