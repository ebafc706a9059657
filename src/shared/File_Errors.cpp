#include "shared/File_Errors.h"

#include <cctype>
#include <cerrno>
#include <cstring>

const FileErrorCause kFileErrorCauses[] = {
    {ENOSPC, "the disk is full"},
    {EDQUOT, "the disk quota is used up"},
    {EFBIG, "file too large"},
    {EROFS, "the file system is read-only"},
    {EACCES, "no permission"},
    {EPERM, "no permission"},
    {ENOENT, "no such file or folder"},
    {ENOTDIR, "a file stands where a folder should be"},
    {EISDIR, "a folder is in the way"},
    {ELOOP, "a symbolic link is in the way"},
    {EEXIST, "a file of that name is in the way"},
    {ENAMETOOLONG, "the name is too long"},
    {EIO, "the disk reported an input/output error"},
};
const std::size_t kFileErrorCauseCount = std::size(kFileErrorCauses);

std::string FileErrorText(int errorNumber) {
  for (const FileErrorCause& cause : kFileErrorCauses) {
    if (cause.errorNumber == errorNumber) return cause.strCause;
  }
  std::string text = std::strerror(errorNumber);
  if (!text.empty()) text.front() = static_cast<char>(std::tolower(text.front()));
  return text;
}
