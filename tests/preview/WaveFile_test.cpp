#include "preview/WaveFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/WaveFixture.h"

namespace {

using wave_fixture::MakeWave;
using wave_fixture::PutTag;
using wave_fixture::PutU16;
using wave_fixture::PutU32;

struct FormatCase {
  uint16_t channels;
  uint32_t rate;
  uint16_t bits;
  size_t frames;
  int64_t durationUs;
};

TEST(WaveFileTest, ReadsEveryPlayableFormat) {
  const std::vector<FormatCase> cases = {
      {1, 22100, 16, 22100, 1'000'000}, {2, 44100, 16, 4410, 100'000}, {1, 8000, 8, 800, 100'000},
      {2, 11025, 8, 11025, 1'000'000},  {1, 48000, 16, 0, 0},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.channels << "ch " << c.rate << "Hz " << c.bits << "bit");
    const size_t bytes = c.frames * c.channels * (c.bits / 8u);
    std::vector<uint8_t> samples(bytes);
    for (size_t i = 0; i < bytes; ++i) samples[i] = static_cast<uint8_t>(i * 7);
    const WaveReadResult read = ParseWave(MakeWave(c.channels, c.rate, c.bits, samples));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.sound.format, (WaveFormat{c.channels, c.rate, c.bits}));
    EXPECT_EQ(read.sound.samples.ReadAll(), samples);
    EXPECT_EQ(read.sound.FrameCount(), c.frames);
    EXPECT_EQ(read.sound.DurationUs(), c.durationUs);
  }
}

// Files from other writers carry more chunks, odd-sized ones padded to an even length, and may
// use the extensible format header.
TEST(WaveFileTest, SkipsOtherChunksAndReadsTheExtensibleHeader) {
  std::vector<uint8_t> file;
  PutTag(file, "RIFF");
  PutU32(file, 0);
  PutTag(file, "WAVE");
  PutTag(file, "LIST");
  PutU32(file, 3);
  file.insert(file.end(), {'a', 'b', 'c', 0});  // 3 bytes and a pad byte
  PutTag(file, "fmt ");
  PutU32(file, 40);
  PutU16(file, 0xFFFE);
  PutU16(file, 2);
  PutU32(file, 22050);
  PutU32(file, 22050 * 4);
  PutU16(file, 4);
  PutU16(file, 16);
  PutU16(file, 22);  // extension size
  PutU16(file, 16);  // valid bits
  PutU32(file, 3);   // channel mask
  PutU16(file, 1);   // sub-format: PCM
  file.insert(file.end(), 14, 0);
  PutTag(file, "data");
  PutU32(file, 10);  // two whole frames and half of a third
  file.insert(file.end(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  const WaveReadResult read = ParseWave(file);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.sound.format, (WaveFormat{2, 22050, 16}));
  EXPECT_EQ(read.sound.samples.ReadAll(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}))
      << "a partial frame at the end is left out";
}

TEST(WaveFileTest, RefusesWhatCannotBePlayed) {
  const std::vector<uint8_t> good = MakeWave(1, 22050, 16, std::vector<uint8_t>(400, 0));
  auto patched = [&](size_t at, std::vector<uint8_t> bytes) {
    std::vector<uint8_t> file = good;
    std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
    return file;
  };
  std::vector<uint8_t> truncatedData = good;
  truncatedData.resize(good.size() - 100);
  std::vector<uint8_t> truncatedHeader = good;
  truncatedHeader.resize(30);
  std::vector<uint8_t> noData = good;
  noData.resize(36);
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"empty", {}, "not a wave file"},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a wave file"},
      {"RIFF but not WAVE", patched(8, {'A', 'V', 'I', ' '}), "not a wave file"},
      {"sound data cut short", truncatedData, "truncated"},
      {"header cut short", truncatedHeader, "truncated"},
      {"no data chunk", noData, "no sound data"},
      {"compressed (ADPCM)", patched(20, {2, 0}), "PCM"},
      {"floating point", patched(20, {3, 0}), "PCM"},
      {"three channels", patched(22, {3, 0}), "mono and stereo"},
      {"24-bit samples", patched(34, {24, 0}), "8-bit and 16-bit"},
      {"sample rate 0", patched(24, {0, 0, 0, 0}), "sample rate"},
      {"wrong block size", patched(32, {4, 0}), "inconsistent"},
      {"data before format", patched(12, {'d', 'a', 't', 'a'}), "before its format"},
  };
  wave_fixture::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WaveReadResult read = ParseWave(c.file);
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    // The file reader, which reads only the header, refuses it for the same reason.
    const WaveReadResult fromFile = ReadWaveFile(folder.Write("bad.wav", c.file));
    EXPECT_FALSE(fromFile.ok);
    EXPECT_EQ(fromFile.error, read.error);
  }
}

TEST(WaveFileTest, ReadsFilesAndRefusesMissingOnesAndFolders) {
  wave_fixture::TempFolder folder;
  const std::vector<uint8_t> samples = {0, 1, 2, 3};
  const std::string path = folder.Write("a file (1).wav", MakeWave(1, 22050, 8, samples));
  const WaveReadResult read = ReadWaveFile(path);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.sound.samples.ReadAll(), samples);
  // The samples are read from the open file as they are needed, so a part can be read alone, and
  // they stay readable when the file is deleted meanwhile.
  std::filesystem::remove(path);
  uint8_t part[8] = {};
  EXPECT_EQ(read.sound.samples.Read(1, part, sizeof part), 3u);
  EXPECT_EQ(std::vector<uint8_t>(part, part + 3), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(read.sound.samples.Read(4, part, sizeof part), 0u);

  EXPECT_FALSE(ReadWaveFile(folder.Path("missing.wav").string()).ok);
  const WaveReadResult folderRead = ReadWaveFile(folder.Path("").string());
  EXPECT_FALSE(folderRead.ok);
  EXPECT_FALSE(folderRead.error.empty());

  // A FIFO in a sound file's place is refused at once: opening it to read would wait for a
  // writer for ever (the alarm ends a test that waits, failing it).
  const std::string fifo = folder.Path("fifo.wav").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ::alarm(20);
  const WaveReadResult fifoRead = ReadWaveFile(fifo);
  ::alarm(0);
  EXPECT_FALSE(fifoRead.ok);
  EXPECT_EQ(fifoRead.error, "The file is not a regular file.");
}

}  // namespace
