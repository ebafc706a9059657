/*
 * Turns an errno value into a short cause for messages. A fixed table maps common file errors to
 * phrases marked for translation under the "FileErrors" context, and any other number falls back
 * to the C library's text with its first letter lowered.
 */
#include "shared/FileErrors.h"

#include <cctype>
#include <cerrno>
#include <cstring>

#include "shared/Translation.h"

// EACCES and EPERM share one phrase. The lookup stops at the first entry that matches, so the
// order only matters if a number appears twice.
const FileErrorCause kFileErrorCauses[] = {
    {ENOSPC, TR_NOOP("FileErrors", "the disk is full")},
    {EDQUOT, TR_NOOP("FileErrors", "the disk quota is used up")},
    {EFBIG, TR_NOOP("FileErrors", "file too large")},
    {EROFS, TR_NOOP("FileErrors", "the file system is read-only")},
    {EACCES, TR_NOOP("FileErrors", "no permission")},
    {EPERM, TR_NOOP("FileErrors", "no permission")},
    {ENOENT, TR_NOOP("FileErrors", "no such file or folder")},
    {ENOTDIR, TR_NOOP("FileErrors", "a file stands where a folder should be")},
    {EISDIR, TR_NOOP("FileErrors", "a folder is in the way")},
    {ELOOP, TR_NOOP("FileErrors", "a symbolic link is in the way")},
    {EEXIST, TR_NOOP("FileErrors", "a file of that name is in the way")},
    {ENAMETOOLONG, TR_NOOP("FileErrors", "the name is too long")},
    {EIO, TR_NOOP("FileErrors", "the disk reported an input/output error")},
};
const std::size_t kFileErrorCauseCount = std::size(kFileErrorCauses);

std::string FileErrorText(int errorNumber) {
  for (const FileErrorCause& cause : kFileErrorCauses) {
    if (cause.errorNumber == errorNumber) return Translate("FileErrors", cause.strCause);
  }
  std::string text = std::strerror(errorNumber);
  // A system text that begins with a capital, such as "Invalid argument", becomes "invalid
  // argument"; an empty text or one that begins otherwise is left alone.
  if (!text.empty() && text.front() >= 'A' && text.front() <= 'Z')
    text.front() = static_cast<char>(std::tolower(text.front()));
  return text;
}
