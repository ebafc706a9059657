#include "preview/PreviewFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "notation/TonesAndLengths.h"
#include "preview/PreviewFixture.h"
#include "shared/User_Messages.h"

namespace {

constexpr int kTableTempos[] = {40,  45,  50,  56,  63,  70,  80,  90,
                                100, 112, 125, 140, 160, 180, 200, 225};
constexpr int kDurations[] = {1, 2, 4, 8, 16, 32};
constexpr std::size_t kHeader = 44;
constexpr uint32_t kGapBytes = 574;
const char* const kUnexpected =
    "Melody Preview can't be generated due to an unexpected file error.";

// The note length worked out from its definition: milliseconds of a dotted whole note, two
// thirds of it less 10 ms for an undotted one, halved less 10 ms per halving, each value held in
// single precision; then whole samples at 22100 per second.
int32_t ExpectedSamples(int tempo, int duration, bool dotted) {
  float ms = static_cast<float>(8977.0 * 40.0 / tempo);
  if (!dotted) ms = static_cast<float>(ms * (2.0 / 3.0) - 10.0);
  for (int halvings = static_cast<int>(std::log2(duration)); halvings > 0; --halvings) {
    ms = static_cast<float>(0.5 * ms - 10.0);
  }
  return static_cast<int32_t>(std::floor(ms * 22100.0 / 1000.0));
}

void MakeFifo(const std::string& path) {
  std::filesystem::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

double RoundHalfEven(double v) {
  return std::nearbyint(v);  // the default rounding mode rounds halves to even
}

}  // namespace

TEST(ToneNumber, MapsEveryNameAndOctave) {
  const std::pair<const char*, int16_t> cases[] = {
      {"c1", 1},  {"#c1", 2}, {"d1", 3},   {"#d1", 4},  {"e1", 5},  {"f1", 6},  {"#f1", 7},
      {"g1", 8},  {"#g1", 9}, {"a1", 10},  {"#a1", 11}, {"b1", 12}, {"c2", 13}, {"#f2", 19},
      {"a2", 22}, {"c3", 25}, {"#a3", 35}, {"b3", 36},  {"-", 37},  {"x1", 0},  {"c4", 0},
      {"c0", 0},  {"c", 0},   {"", 0},     {"#e1", 0},  {"cc1", 0}, {"-1", 0}};
  for (const auto& [text, number] : cases) EXPECT_EQ(ToneNumber(text), number) << text;
}

TEST(ToneSampleCount, EveryTableTempoDurationAndDot) {
  for (int tempo : kTableTempos) {
    for (int duration : kDurations) {
      for (bool dotted : {false, true}) {
        EXPECT_EQ(
            ToneSampleCount(static_cast<uint8_t>(tempo), static_cast<uint8_t>(duration), dotted),
            ExpectedSamples(tempo, duration, dotted))
            << tempo << " " << duration << (dotted ? "." : "");
      }
    }
  }
}

TEST(ToneSampleCount, KnownValues) {
  EXPECT_EQ(ToneSampleCount(40, 1, true), 198391);  // the longest note at a table tempo
  EXPECT_EQ(ToneSampleCount(100, 4, false), 12839);
  EXPECT_EQ(ToneSampleCount(225, 32, false), 299);  // the shortest: its fades overlap
  // Single precision gives one sample more here than double precision would (116479).
  EXPECT_EQ(ToneSampleCount(34, 2, true), 116480);
  EXPECT_EQ(ToneSampleCount(34, 4, true), 58019);
  EXPECT_EQ(ToneSampleCount(0, 4, false), 0);
  // A thirty-second note is shorter than a thirty-second of a whole note.
  EXPECT_LT(ToneSampleCount(100, 32, false) * 32, ToneSampleCount(100, 1, false));
}

TEST_F(PreviewTest, LayoutOfAMultiEntryMelody) {
  bank_ = ToneBank(20000);
  bank_.SetTone(37, std::vector<int16_t>(20000, 777));  // a rest that is not silent: no fades
  WriteBank();
  const std::vector<ToneAndLength> entries = {{"e1", "8"}, {"-", "16"}, {"#f2", "4."}};
  const int32_t counts[] = {2524, 1041, 8485};  // at tempo 225
  const int16_t levels[] = {500, 777, 1900};

  ASSERT_TRUE(BuildPreviewFile(gstrMelodyWav, 225, entries));
  EXPECT_TRUE(messages_.shown.empty());
  const std::vector<char> wav = Wav();
  uint32_t data = 0;
  for (int32_t n : counts) data += static_cast<uint32_t>(2 * n) + kGapBytes;
  ASSERT_EQ(wav.size(), kHeader + data);
  EXPECT_EQ(GetLe32(wav, 40), data);
  EXPECT_EQ(GetLe32(wav, 4), data + 36);
  const std::vector<char> header = TemplateBytes();
  for (std::size_t i : {0u, 8u, 12u, 16u, 20u, 24u, 28u, 32u, 36u}) {
    EXPECT_EQ(GetLe32(wav, i), GetLe32(header, i)) << "header field at " << i;
  }

  std::size_t at = kHeader;
  for (std::size_t e = 0; e < entries.size(); ++e) {
    const auto n = static_cast<std::size_t>(counts[e]);
    const bool rest = entries[e].strTone == "-";
    EXPECT_EQ(GetSample(wav, at), rest ? levels[e] : 0) << "first sample of entry " << e;
    EXPECT_EQ(GetSample(wav, at + 2 * (n - 1)), rest ? levels[e] : 0) << "last of entry " << e;
    EXPECT_EQ(GetSample(wav, at + 2 * (n / 2)), levels[e]) << "middle of entry " << e;
    at += 2 * n;
    for (std::size_t g = 0; g < kGapBytes; g += 2) ASSERT_EQ(GetSample(wav, at + g), 0);
    at += kGapBytes;
  }
}

TEST_F(PreviewTest, FadesRoundHalvesToEven) {
  // Tone 1 holds 100 everywhere: the fade-in gives i * 100 / 200 = i / 2, so the halves show.
  ASSERT_TRUE(BuildPreviewFile(gstrMelodyWav, 225, {{"c1", "16"}}));
  const std::vector<char> wav = Wav();
  const int32_t n = 1041;
  ASSERT_EQ(wav.size(), kHeader + 2 * n + kGapBytes);
  for (int32_t i = 0; i <= 200; ++i) {
    const double expected = i < 200 ? RoundHalfEven(i * 100 / 200.0) : 100.0;
    EXPECT_EQ(GetSample(wav, kHeader + 2 * static_cast<std::size_t>(i)), expected) << i;
    const int32_t j = n - 1 - i;  // the same distance from the end
    EXPECT_EQ(GetSample(wav, kHeader + 2 * static_cast<std::size_t>(j)),
              RoundHalfEven((n - 1 - j) * 100 / 200.0))
        << j;
  }
}

TEST_F(PreviewTest, ShortNoteFadesOverlap) {
  bank_.SetTone(1, std::vector<int16_t>(2000, -1000));
  WriteBank();
  ASSERT_TRUE(BuildPreviewFile(gstrMelodyWav, 225, {{"c1", "32"}}));
  const int32_t n = 299;
  ASSERT_EQ(Wav().size(), kHeader + 2 * n + kGapBytes);
  const std::vector<char> wav = Wav();
  for (int32_t i = 0; i < n; ++i) {
    double v = -1000;
    if (i < 200) v = RoundHalfEven(i * v / 200.0);
    if (i >= n - 201) v = RoundHalfEven((n - 1 - i) * v / 200.0);
    ASSERT_EQ(GetSample(wav, kHeader + 2 * static_cast<std::size_t>(i)), v) << i;
  }
  EXPECT_EQ(GetSample(wav, kHeader + 2 * 149),
            RoundHalfEven(149 * RoundHalfEven(149 * -5.0) / 200.0));
}

TEST_F(PreviewTest, ToneShorterThanItsNoteGivesTheStoredLength) {
  // Byte lengths: even ones halve exactly, odd ones round their half to the even count.
  const std::pair<int32_t, int32_t> cases[] = {{600, 300}, {601, 300}, {603, 302}, {1000, 500}};
  for (const auto& [bytes, samples] : cases) {
    bank_ = ToneBank(2000);
    bank_.SetEntry(5, 297 + 4 * 4000, bytes);  // inside tone 5's stretch of the file
    WriteBank();
    ASSERT_TRUE(BuildPreviewFile(gstrMelodyWav, 100, {{"e1", "4"}})) << bytes;
    const std::vector<char> wav = Wav();
    EXPECT_EQ(GetLe32(wav, 40), static_cast<uint32_t>(2 * samples + 574)) << bytes;
    EXPECT_EQ(wav.size(), kHeader + 2 * static_cast<std::size_t>(samples) + kGapBytes) << bytes;
  }
}

TEST_F(PreviewTest, EachBuildStartsFromTheTemplate) {
  ASSERT_TRUE(BuildPreviewFile(gstrMelodyWav, 225, {{"c1", "8"}, {"d1", "8"}}));
  ASSERT_TRUE(BuildPreviewFile(gstrMelodyWav, 225, {{"c1", "16"}}));
  const std::vector<char> wav = Wav();
  EXPECT_EQ(wav.size(), kHeader + 2 * 1041 + kGapBytes);
  EXPECT_EQ(GetLe32(wav, 40), 2 * 1041 + kGapBytes);
}

TEST_F(PreviewTest, BuildsTheLastSplitMelody) {
  gstrTones = {};
  gstrLengths = {};
  gstrTones[1] = "c1", gstrLengths[1] = "16";
  gstrTones[2] = "-", gstrLengths[2] = "32";
  gstrTones[3] = "x9", gstrLengths[3] = "4";  // beyond the count: never read
  gbytEntriesCount = 2;
  ASSERT_TRUE(BuildPreviewFile(gstrMelodyWav, 225));
  EXPECT_EQ(GetLe32(Wav(), 40), 2 * 1041 + 574 + 2 * 299 + 574);
}

TEST_F(PreviewTest, MissingTemplate) {
  WriteBytes(gstrMelodyWav, {'o', 'l', 'd'});
  std::filesystem::remove(gstrMelodyDat);
  EXPECT_FALSE(BuildPreviewFile(gstrMelodyWav, 100, {{"c1", "4"}}));
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, "File Not Found");
  EXPECT_EQ(messages_.shown[0].text, FileNotFoundText(gstrMelodyDat));
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Error);
  EXPECT_FALSE(std::filesystem::exists(gstrMelodyWav));
}

TEST_F(PreviewTest, MissingToneBank) {
  std::filesystem::remove(gstrTonesFile);
  EXPECT_FALSE(BuildPreviewFile(gstrMelodyWav, 100, {{"c1", "4"}}));
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0].text, FileNotFoundText(gstrTonesFile));
  EXPECT_EQ(messages_.shown[1].title, "Operation Failure");
  EXPECT_EQ(messages_.shown[1].text, kPreviewInterruptedText);
  EXPECT_EQ(messages_.shown[1].icon, MessageIcon::Information);
  EXPECT_EQ(Wav(), TemplateBytes());
}

// Every damaged input and impossible request ends in the one "Unexpected Error" box and false,
// without reading or writing outside the buffers (the sanitizer build checks that). The box
// names the cause on a line of its own.
TEST_F(PreviewTest, DamagedInputsGiveTheUnexpectedErrorWithTheirCause) {
  struct Case {
    const char* name;
    std::function<void(PreviewTest&)> damage;
    int16_t tempo;
    std::vector<ToneAndLength> entries;
  };
  const std::vector<ToneAndLength> note = {{"c1", "4"}};
  auto none = [](PreviewTest&) {};
  // Points one index entry of the bank elsewhere.
  auto entry = [](int k, int32_t position, int32_t length) {
    return [=](PreviewTest& t) {
      t.bank_.SetEntry(k, position, length);
      t.WriteBank();
    };
  };
  // The same with the position counted back from the end of the file (0: just past it).
  auto entryFromEnd = [](int k, int32_t back, int32_t length) {
    return [=](PreviewTest& t) {
      t.bank_.SetEntry(k, static_cast<int32_t>(t.bank_.Size()) + 1 - back, length);
      t.WriteBank();
    };
  };
  const std::vector<Case> cases = {
      {"tempo 0", none, 0, note},
      {"tempo 256", none, 256, note},
      {"negative tempo", none, -100, note},
      {"tone text", none, 100, {{"h1", "4"}}},
      {"length text", none, 100, {{"c1", "999"}}},
      {"position past the end", entryFromEnd(1, 0, 4000), 100, note},
      {"length past the end", entryFromEnd(1, 1000, 40000), 100, note},
      {"position 0", entry(1, 0, 4000), 100, note},
      {"negative position", entry(1, -297, 4000), 100, note},
      {"negative length", entry(1, 297, -4000), 100, note},
      {"tone too short to fade", entry(1, 297, 400), 100, note},
      {"empty rest", entry(37, 297, 1), 100, {{"-", "4"}}},
      {"huge length", entry(1, 297, 0x7FFFFFFF), 1, {{"c1", "1."}}},
      {"truncated bank", [](PreviewTest&) { WriteBytes(gstrTonesFile, std::vector<char>(10, 1)); },
       100, note},
      {"bank is a folder",
       [](PreviewTest&) {
         std::filesystem::remove(gstrTonesFile);
         std::filesystem::create_directory(gstrTonesFile);
       },
       100, note},
      {"truncated template",
       [](PreviewTest&) { WriteBytes(gstrMelodyDat, std::vector<char>(20, 0)); }, 100, note},
      {"preview folder missing",
       [](PreviewTest& t) { gstrMelodyWav = (t.folder_ / "gone" / "melody.wav").string(); }, 100,
       note},
      {"bank is a FIFO", [](PreviewTest&) { MakeFifo(gstrTonesFile); }, 100, note},
      {"template is a FIFO", [](PreviewTest&) { MakeFifo(gstrMelodyDat); }, 100, note},
      {"template is not a wave",
       [](PreviewTest&) {
         const std::string text = "This is a text file of more than forty-four bytes.";
         WriteBytes(gstrMelodyDat, std::vector<char>(text.begin(), text.end()));
       },
       100, note},
      {"template holds samples",
       [](PreviewTest&) {
         std::vector<char> bytes = TemplateBytes();
         PutLe32(bytes, 40, 2);
         bytes.insert(bytes.end(), {1, 2});
         WriteBytes(gstrMelodyDat, bytes);
       },
       100, note},
      {"template of 8-bit stereo",
       [](PreviewTest&) {
         std::vector<char> bytes = TemplateBytes();
         bytes[22] = 2;  // stereo
         bytes[32] = 2;  // bytes per frame
         bytes[34] = 8;
         WriteBytes(gstrMelodyDat, bytes);
       },
       100, note},
  };
  // The cause each kind of damage is told by; the paths are those of the fixture's files.
  const auto causeOf = [](const Case& c) -> std::string {
    const std::string name = c.name;
    const auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
    if (has("tempo")) return "The tempo " + std::to_string(c.tempo) + " is not one from 1 to 255.";
    if (name == "tone text" || name == "length text")
      return "The melody holds an entry the preview cannot play (" + c.entries[0].strLength +
             c.entries[0].strTone + ").";
    if (has("bank is a")) return "The tone bank (" + gstrTonesFile + ") is not a regular file.";
    if (has("template is a FIFO"))
      return "The template (" + gstrMelodyDat + ") is not a regular file.";
    if (has("template"))
      return "The template (" + gstrMelodyDat + ") is not an empty 16-bit mono wave file.";
    if (has("preview folder missing"))
      return "The preview (" + gstrMelodyWav + ") could not be made: no such file or folder.";
    return "The tone bank (" + gstrTonesFile + ") is damaged.";
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    c.damage(*this);
    // A build that waits on a FIFO is ended by the alarm, which fails the test.
    ::alarm(20);
    EXPECT_FALSE(BuildPreviewFile(gstrMelodyWav, c.tempo, c.entries)) << c.name;
    ::alarm(0);
    EXPECT_FALSE(std::filesystem::exists(gstrMelodyWav)) << c.name << ": a failed build was left";
    ASSERT_EQ(messages_.shown.size(), 1u) << c.name;
    EXPECT_EQ(messages_.shown[0].title, "Unexpected Error") << c.name;
    const std::string text = messages_.shown[0].text;
    EXPECT_EQ(text.substr(0, text.find('\r')), kUnexpected) << c.name;
    EXPECT_EQ(text.find(std::string("\r") + causeOf(c)), std::string(kUnexpected).size())
        << c.name << ": " << text;
    EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Error) << c.name;
  }
}

TEST_F(PreviewTest, TheGapIsSilenceEveryTime) {
  gintGap.fill(1234);  // whatever was left there, the build starts by clearing it
  ASSERT_TRUE(BuildPreviewFile(gstrMelodyWav, 225, {{"c1", "32"}}));
  const std::vector<char> wav = Wav();
  for (std::size_t g = 0; g < kGapBytes; g += 2)
    ASSERT_EQ(GetSample(wav, kHeader + 2 * 299 + g), 0);
}

// The bytes of a few previews, pinned by checksums taken from the builder as it has always
// worked: faster building must not change a single byte. Every tone is a different noise-like
// signal, so a sample taken from the wrong place, a fade or a gap misplaced by one sample, or a
// stale buffer shows.
TEST_F(PreviewTest, PreviewBytesStayAsTheyWere) {
  bank_ = ToneBank(0);
  uint32_t state = 12345;
  for (int k = 1; k <= 37; ++k) {
    std::vector<int16_t> tone(k == 1 ? 200000 : 30000);
    for (int16_t& s : tone) {
      state = state * 1664525u + 1013904223u;
      s = k == 37 ? 0 : static_cast<int16_t>(state >> 16);
    }
    bank_.SetTone(k, tone);
  }
  WriteBank();
  struct Case {
    int16_t tempo;
    std::vector<ToneAndLength> entries;
    uint64_t checksum;
  };
  const std::vector<Case> cases = {
      {225, {{"c1", "4"}, {"e1", "4"}, {"g1", "4"}, {"c2", "2"}}, 5341654691151003622ull},
      {100,
       {{"#f1", "8"}, {"-", "16"}, {"b2", "4."}, {"#a3", "32"}, {"d2", "1"}},
       2505911257386356053ull},
      {40, {{"c1", "1."}, {"c1", "1."}, {"#c1", "32."}}, 10536242292371193092ull},
      // Notes so short that the fade in and the fade out meet, and one tone used again, shorter
      // and longer than before.
      {255,
       {{"c1", "32"},
        {"c1", "32"},
        {"c1", "8"},
        {"c1", "32"},
        {"e1", "1."},
        {"-", "32"},
        {"-", "4"}},
       5319484785978900851ull},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(BuildPreviewFile(gstrMelodyWav, c.tempo, c.entries));
    uint64_t hash = 14695981039346656037ull;  // FNV-1a, 64 bits
    for (char byte : Wav()) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    EXPECT_EQ(hash, c.checksum) << "tempo " << c.tempo;
  }
}

// A link planted where the preview goes (by someone who can write in that folder) is replaced by
// the preview; the file it points to is neither written nor created.
TEST_F(PreviewTest, APlantedLinkIsReplacedNeverFollowed) {
  const std::filesystem::path victim = folder_ / "private.txt";
  auto generate = [] { return BuildPreviewFile(gstrMelodyWav, 225, {{"c1", "32"}}); };
  const std::vector<std::function<bool()>> builds = {
      generate, [] { return CopyPreviewTemplate(gstrMelodyWav); }};
  for (const bool victimExists : {false, true}) {
    std::filesystem::remove(victim);
    if (victimExists) WriteBytes(victim, {'m', 'i', 'n', 'e'});
    for (const auto& build : builds) {
      std::filesystem::remove(gstrMelodyWav);
      std::filesystem::create_symlink(victim, gstrMelodyWav);
      ASSERT_TRUE(build()) << victimExists;
      EXPECT_FALSE(std::filesystem::is_symlink(gstrMelodyWav)) << victimExists;
      EXPECT_TRUE(std::filesystem::is_regular_file(gstrMelodyWav)) << victimExists;
      EXPECT_EQ(std::filesystem::exists(victim), victimExists);
      if (victimExists) {
        EXPECT_EQ(ReadBytes(victim), (std::vector<char>{'m', 'i', 'n', 'e'}));
      }
    }
  }
  // Nothing else is left in the folder: no temporary file of a build.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{"melody.dat", "melody.wav", "private.txt", "tones.dat"}));
}
