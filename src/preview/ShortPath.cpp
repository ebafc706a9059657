/*
 * Gives the quoted path when something exists there, else an empty text; a failed existence check
 * counts as nothing there.
 */
#include "preview/ShortPath.h"

#include <filesystem>
#include <system_error>

#include "preview/MciCommandParser.h"

std::string GetShortPath(const std::string& strPath) {
  if (strPath.empty()) return "";
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::path(strPath), error)) return "";
  return QuoteMciWord(strPath);
}
