#include "collections/CollectionSiblings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace {

constexpr std::size_t kNameMax = 255;

// A name too long for prefix and suffix is cut and given a hash of the whole name, so that two
// long names with the same beginning still get different siblings.
std::string SiblingName(std::string name, std::string_view prefix, std::string_view suffix) {
  if (prefix.size() + name.size() + suffix.size() > kNameMax) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    std::string hex(16, '0');
    for (std::size_t i = 0; i < 16; ++i) hex[15 - i] = "0123456789abcdef"[(hash >> (4 * i)) & 15];
    name.resize(kNameMax - prefix.size() - suffix.size() - hex.size() - 1);
    name += '~';
    name += hex;
  }
  std::string sibling(prefix);
  sibling += name;
  sibling += suffix;
  return sibling;
}

std::string SiblingPath(const std::string& strPath, std::string_view prefix,
                        std::string_view suffix) {
  const std::filesystem::path path(strPath);
  return (path.parent_path() / SiblingName(path.filename().string(), prefix, suffix)).string();
}

}  // namespace

std::string JournalPathOf(const std::string& strPath) {
  return SiblingPath(strPath, "", "-journal");
}

std::string TemporaryPathOf(const std::string& strPath) {
  return SiblingPath(strPath, ".", ".tonvale-new");
}

void SyncFolderOf(const std::string& strPath) {
  std::filesystem::path folder = std::filesystem::path(strPath).parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
