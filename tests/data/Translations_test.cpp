// The translations: a source file per language the program carries, complete and current.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "shared/UiLanguage.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSources = TONVALE_SOURCE_DIR;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string TsFile(std::string_view language) {
  return "tonvale_" + std::string(language) + ".ts";
}

}  // namespace

// Every text has its translation: nothing unfinished, nothing left over from texts the code no
// longer has, and each file carries the language its plural forms follow.
TEST(Translations, EachLanguageIsCompleteAndCompiled) {
  for (std::string_view language : kUiLanguages) {
    const std::string ts = ReadText(kSources / "translations" / TsFile(language));
    ASSERT_FALSE(ts.empty()) << language;
    EXPECT_EQ(ts.find("type=\"unfinished\""), std::string::npos) << language;
    EXPECT_EQ(ts.find("type=\"obsolete\""), std::string::npos) << language;
    EXPECT_EQ(ts.find("type=\"vanished\""), std::string::npos) << language;
    EXPECT_EQ(ts.find("<translation></translation>"), std::string::npos) << language;
    EXPECT_EQ(ts.find("<numerusform></numerusform>"), std::string::npos) << language;
    EXPECT_NE(ts.find("language=\"" + std::string(language)), std::string::npos) << language;
#ifndef TONVALE_CORE_ONLY
    EXPECT_TRUE(fs::is_regular_file(fs::path(TONVALE_BIN_DIR) / "translations" /
                                    ("tonvale_" + std::string(language) + ".qm")))
        << language;
#endif
  }
}

// The files hold exactly the texts the code marks: brought up to date in a copy, none changes.
TEST(Translations, SourcesHoldExactlyTheTextsTheCodeMarks) {
  const fs::path copy = fs::temp_directory_path() / ("tonvale-ts-" + std::to_string(getpid()));
  fs::create_directories(copy);
  for (std::string_view language : kUiLanguages)
    fs::copy_file(kSources / "translations" / TsFile(language), copy / TsFile(language),
                  fs::copy_options::overwrite_existing);
  const std::string command =
      (kSources / "scripts" / "update-translations").string() + " '" + copy.string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  for (std::string_view language : kUiLanguages)
    EXPECT_EQ(ReadText(copy / TsFile(language)),
              ReadText(kSources / "translations" / TsFile(language)))
        << TsFile(language) << " is not current: run scripts/update-translations";
  fs::remove_all(copy);
}
