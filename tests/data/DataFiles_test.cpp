// The data files the build puts beside the program: voice clips, help page, example collections.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "shared/UiLanguage.h"

namespace fs = std::filesystem;

namespace {

const std::string kBin = TONVALE_BIN_DIR;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

uint32_t Le32(const std::string& b, std::size_t at) {
  uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i)
    v |= static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
  return v;
}

uint16_t Le16(const std::string& b, std::size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                               (static_cast<unsigned char>(b[at + 1]) << 8));
}

// Runs a shell command and returns its exit code and standard output.
std::pair<int, std::string> Shell(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, out};
  char buffer[4096];
  std::size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string Quoted(const std::string& text) {
  std::string q = "'";
  for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// A 16-bit mono PCM WAV file of speech that starts and ends in silence; a sentence may be longer
// than a key's word.
void CheckClip(const std::string& wav, const std::string& name, bool blnSentence) {
  ASSERT_GE(wav.size(), 44u) << name;
  EXPECT_EQ(wav.substr(0, 4), "RIFF") << name;
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ") << name;
  EXPECT_EQ(Le16(wav, 20), 1) << name << ": PCM";
  EXPECT_EQ(Le16(wav, 22), 1) << name << ": mono";
  EXPECT_EQ(Le16(wav, 34), 16) << name << ": 16 bits";
  EXPECT_EQ(wav.substr(36, 4), "data") << name;
  ASSERT_EQ(Le32(wav, 40), wav.size() - 44) << name;
  EXPECT_EQ(Le32(wav, 4), wav.size() - 8) << name;

  const uint32_t rate = Le32(wav, 24);
  const std::size_t count = (wav.size() - 44) / 2;
  const double seconds = static_cast<double>(count) / rate;
  EXPECT_GT(seconds, 0.2) << name;
  EXPECT_LT(seconds, blnSentence ? 2.5 : 1.5) << name;
  double energy = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double s = static_cast<int16_t>(Le16(wav, 44 + 2 * i));
    energy += s * s;
  }
  EXPECT_GT(std::sqrt(energy / static_cast<double>(count)), 1500.0) << name << " is too quiet";
  EXPECT_EQ(static_cast<int16_t>(Le16(wav, 44)), 0) << name;
  EXPECT_EQ(static_cast<int16_t>(Le16(wav, wav.size() - 2)), 0) << name;
}

}  // namespace

// Every key the reader can meet has its clip: a 16-bit mono PCM WAV file the media device can
// play, holding speech that starts and ends in silence (so clips do not click when they cut).
// English in keys/, each translation in keys/<language>/ with clips of its own.
TEST(VoiceClips, EveryKeyHasASpokenClipInEveryLanguage) {
  const char* names[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7", "8", "9",
                         "1l", "2l", "3l", "4l", "5l", "6l", "7l", "s", "#", "finish"};
  std::vector<std::string> folders = {"/keys/"};
  for (std::string_view language : kUiLanguages)
    folders.push_back("/keys/" + std::string(language) + "/");
  for (const std::string& folder : folders) {
    for (const char* key : names) {
      const std::string name = folder + key;
      const std::string wav = ReadText(kBin + name + ".wav");
      if (folder != folders.front()) {
        EXPECT_NE(wav, ReadText(kBin + folders.front() + key + ".wav")) << name;
      }
      CheckClip(wav, name, key == std::string("finish"));
    }
  }
}

TEST(HelpPage, DescribesNotationKeysCollectionsAndButtons) {
  const std::string page = ReadText(kBin + "/help.htm");
  ASSERT_FALSE(page.empty());
  EXPECT_NE(page.find("<title>Tonvale Help</title>"), std::string::npos);
  for (const char* topic : {"Writing a melody", "Key Presses", "Collections", "Buttons Pad",
                            "Melody Preview", "Window buttons", "50 entries", "Tempo"}) {
    EXPECT_NE(page.find(topic), std::string::npos) << topic;
  }
  EXPECT_EQ(page.find("TODO"), std::string::npos);
}

// Every language has its help page (help-<language>.htm): the English page in that language, the
// same sections in the same order, the page's language named.
TEST(HelpPage, EveryLanguageHasTheSectionsOfTheEnglishPage) {
  const auto sections = [](const std::string& page) {
    std::vector<std::string> ids;
    for (std::size_t at = page.find(" id=\""); at != std::string::npos;
         at = page.find(" id=\"", at + 1))
      ids.push_back(page.substr(at + 5, page.find('"', at + 5) - at - 5));
    return ids;
  };
  const std::vector<std::string> english = sections(ReadText(kBin + "/help.htm"));
  ASSERT_GE(english.size(), 10u);
  for (std::string_view language : kUiLanguages) {
    const fs::path path = kBin + "/help-" + std::string(language) + ".htm";
    EXPECT_TRUE(fs::exists(path)) << path;
    const std::string page = ReadText(path);
    EXPECT_NE(page.find("<html lang=\"" + std::string(language.substr(0, 2))), std::string::npos)
        << path;
    EXPECT_EQ(sections(page), english) << path;
    EXPECT_EQ(page.find("TODO"), std::string::npos) << path;
  }
}

// The example collections open as collections, and every melody in them passes the check.
TEST(ExampleCollections, OpenAndHoldValidMelodies) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(kBin + "/melodies")) {
    if (entry.path().extension() == ".mcf") files.push_back(entry.path());
  }
  ASSERT_GE(files.size(), 2u);
  for (const fs::path& file : files) {
    const auto [code, listing] =
        Shell(Quoted(kBin + "/tonvale-cli") + " collection list " + Quoted(file.string()));
    ASSERT_EQ(code, 0) << file;
    std::istringstream lines(listing);
    std::string line;
    int melodies = 0;
    while (std::getline(lines, line)) {
      const std::size_t tab = line.rfind('\t');
      ASSERT_NE(tab, std::string::npos) << line;
      const auto [valid, normal] =
          Shell(Quoted(kBin + "/tonvale-cli") + " check " + Quoted(line.substr(tab + 1)));
      EXPECT_EQ(valid, 0) << file << ": " << line;
      ++melodies;
    }
    EXPECT_GE(melodies, 3) << file;
  }
}
