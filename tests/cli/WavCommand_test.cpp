// tonvale-cli wav, run as the user runs it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string kBin = TONVALE_BIN_DIR;

class WavCommandTest : public ::testing::Test {
 protected:
  TempFolder temp_{"tonvale-cli-wav"};
  fs::path dir_ = temp_.Path();
  // out_ is only a path, and each test expects the program to create it. These fields must keep
  // their order because each is built from the one above it.
  std::string out_ = (dir_ / "out.wav").string();
};

}  // namespace

TEST_F(WavCommandTest, BuildsThePreviewAtTheTempo) {
  // Two quarter notes at tempo 100 (12839 samples each), each followed by the 287-sample gap.
  CliResult run = RunCli({"wav", "-o", out_, "4c1 4a1"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The header is 44 bytes, plus 2 bytes per 16-bit sample. Each note gives 2 × 12839 bytes and
  // its gap 574 bytes, so the file is 44 + 2 × 26252 = 52548 bytes.
  EXPECT_EQ(fs::file_size(out_), 44u + 2 * (2 * 12839 + 574));

  // The melody is checked and normalised first: any case, other separators.
  run = RunCli({"wav", "--tempo", "225", "-o", out_, "8E1 16_,4.#F2"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Each of the three tones, the rest 16_ included, adds its samples at tempo 225 (2524, 1041 and
  // 8485) plus the 574-byte gap.
  EXPECT_EQ(fs::file_size(out_), 44u + (2 * 2524 + 574) + (2 * 1041 + 574) + (2 * 8485 + 574));

  // Tempos 1 and 255 are the two ends of the range.
  run = RunCli({"wav", "--tempo", "1", "-o", out_, "32c1"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  run = RunCli({"wav", "--tempo", "255", "-o", out_}, "32c1\n");  // the melody from standard input
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // At tempo 255 a 32nd note lasts 213 samples, so the file is 44 + 426 + 574 = 1044 bytes.
  EXPECT_EQ(fs::file_size(out_), 44u + 2 * 213 + 574);
}

TEST_F(WavCommandTest, InvalidMelodyExitsWithOneAndSaysWhere) {
  // 8h2 starts at index 4 and is three characters long, which is what selection 4 3 reports.
  CliResult run = RunCli({"wav", "-o", out_, "4c1 8h2 4d1"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "Correct The Highlighted Tone\nselection 4 3\n");
  EXPECT_FALSE(fs::exists(out_));

  run = RunCli({"wav", "-o", out_, "  "});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "tonvale-cli: the melody is empty\n");

  std::string tooLong;
  // 51 tones, one over the limit the message names.
  for (int i = 0; i < 51; ++i) tooLong += "4c1 ";
  run = RunCli({"wav", "-o", out_, tooLong});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "Melody Length Exceeds\n50 Tones Limit\n");
}

TEST_F(WavCommandTest, UsageErrorsExitWithTwo) {
  // Every case must print the usage text and exit with 2, and none may create out_.
  const std::vector<std::vector<std::string>> cases = {
      {"wav", "4c1"},                                // no output
      {"wav", "--tempo", "0", "-o", out_, "4c1"},    // tempo below the range
      {"wav", "--tempo", "256", "-o", out_, "4c1"},  // and above it
      {"wav", "--tempo", "fast", "-o", out_, "4c1"},
      {"wav", "-o", out_, "--tempo"},
      {"wav", "--speed", "3", "-o", out_, "4c1"},
      {"wav", "-o", out_, "4c1", "4d1"},  // an unquoted melody
  };
  for (const std::vector<std::string>& args : cases) {
    const CliResult run = RunCli(args);
    EXPECT_EQ(run.exitCode, 2) << args[1] << " " << args.back();
    EXPECT_NE(run.err.find("Usage: tonvale-cli wav"), std::string::npos) << run.err;
  }
  EXPECT_FALSE(fs::exists(out_));
}

TEST_F(WavCommandTest, MissingOrDamagedDataExitsWithThreeAndTheMessage) {
  // The folder does not exist, so melody.dat is the file the message names first.
  const std::string nowhere = (dir_ / "nowhere").string();
  CliResult run = RunCli({"wav", "--data", nowhere, "-o", out_, "4c1"});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.err, "File Not Found: Can't find the file (" + nowhere +
                         "/melody.dat) .\nPlease, reinstall the program to correct the problem.\n");

  const fs::path data = dir_ / "data";
  fs::create_directories(data);
  // With only melody.dat present, the message names the missing tones.dat and adds a second line
  // saying the preview was interrupted.
  fs::copy_file(kBin + "/melody.dat", data / "melody.dat");
  run = RunCli({"wav", "--data", data.string(), "-o", out_, "4c1"});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.err.find("(" + (data / "tones.dat").string() + ") ."), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("Operation Failure: Melody Preview generation process has been "
                         "interrupted due to file error.\n"),
            std::string::npos)
      << run.err;

  // The message names the cause of the failure on a line of its own.
  const std::string unexpected =
      "Unexpected Error: Melody Preview can't be generated due to an unexpected file error.\n";
  // A tones.dat that exists but holds no tone bank gives the Unexpected Error line plus a line
  // naming the bank.
  std::ofstream(data / "tones.dat") << "not a tone bank";
  run = RunCli({"wav", "--data", data.string(), "-o", out_, "4c1"});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.err,
            unexpected + "The tone bank (" + (data / "tones.dat").string() + ") is damaged.\n");

  // Data files that are no wave or no file: refused at once, never waited on, nothing written.
  const std::string dat = (data / "melody.dat").string();
  const std::string bank = (data / "tones.dat").string();
  // Each case names the data file it damages, the change made to it, and the line expected after
  // the Unexpected Error line.
  const struct {
    const char* name;
    std::function<void()> damage;
    std::string cause;
  } damaged[] = {
      {"template not a wave", [&] { std::ofstream(data / "melody.dat") << std::string(60, 'x'); },
       "The template (" + dat + ") is not an empty 16-bit mono wave file."},
      {"template a FIFO", [&] { ASSERT_EQ(::mkfifo((data / "melody.dat").c_str(), 0600), 0); },
       "The template (" + dat + ") is not a regular file."},
      {"bank a FIFO", [&] { ASSERT_EQ(::mkfifo((data / "tones.dat").c_str(), 0600), 0); },
       "The tone bank (" + bank + ") is not a regular file."},
  };
  // Every case starts from fresh copies of both files. It then removes the one it damages
  // (tones.dat when the name begins with bank), so a FIFO can be made at that path.
  for (const auto& [name, damage, cause] : damaged) {
    fs::remove_all(data);
    fs::create_directories(data);
    for (const char* file : {"melody.dat", "tones.dat"})
      fs::copy_file(kBin + "/" + file, data / file);
    fs::remove(data / (std::string(name).find("bank") == 0 ? "tones.dat" : "melody.dat"));
    damage();
    // Runs under timeout 20, so a program that blocks on a FIFO is stopped and fails the exit-code
    // check instead of hanging the test.
    run = RunProgram("/usr/bin/timeout", {"20", kBin + "/tonvale-cli", "wav", "--data",
                                          data.string(), "-o", out_, "4c1"});
    EXPECT_EQ(run.exitCode, 3) << name << ": " << run.err;
    EXPECT_EQ(run.err, unexpected + cause + "\n") << name;
    EXPECT_FALSE(fs::exists(out_)) << name;
  }

  // Without --data, the only fault is an output folder that does not exist, and that also gives
  // exit code 3.
  run = RunCli({"wav", "-o", (dir_ / "no" / "such" / "folder.wav").string(), "4c1"});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.err, "tonvale-cli wav: could not write in " + (dir_ / "no" / "such").string() +
                         ": no such file or folder\n");
}

namespace {

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// OUT is replaced only by a complete WAV and is never one of the data files the build reads;
// "-" writes the WAV to standard output.
TEST_F(WavCommandTest, OutputIsReplacedOnlyByACompleteWav) {
  const fs::path data = dir_ / "data";
  fs::create_directories(data);
  fs::copy_file(kBin + "/melody.dat", data / "melody.dat");
  fs::copy_file(kBin + "/tones.dat", data / "tones.dat");
  const std::string tones = Contents(data / "tones.dat");
  const std::string melodyDat = Contents(data / "melody.dat");
  // A link whose target is the template, so that refusing it shows OUT is judged by the file the
  // link reaches.
  fs::create_symlink(data / "melody.dat", dir_ / "template-link.wav");
  for (const fs::path& out :
       {data / "tones.dat", data / "melody.dat", dir_ / "template-link.wav", dir_}) {
    // Each refused OUT is a usage error with code 2, and both data files keep their bytes
    // afterwards.
    const CliResult run = RunCli({"wav", "--data", data.string(), "-o", out.string(), "4c1"});
    EXPECT_EQ(run.exitCode, 2) << out;
  }
  EXPECT_EQ(Contents(data / "tones.dat"), tones);
  EXPECT_EQ(Contents(data / "melody.dat"), melodyDat);

  // A complete build replaces OUT, keeping its mode; a failed one leaves the previous OUT.
  std::ofstream(out_) << "the previous preview";
  ::chmod(out_.c_str(), 0600);
  CliResult run = RunCli({"wav", "--data", data.string(), "-o", out_, "4c1 4a1"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string built = Contents(out_);
  EXPECT_EQ(built.size(), 44u + 2 * (2 * 12839 + 574));
  struct stat info {};
  ASSERT_EQ(::stat(out_.c_str(), &info), 0);
  // The 0600 mode set before the build is still on the new file.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  std::ofstream(data / "tones.dat", std::ios::trunc) << "not a tone bank";
  // With the bank damaged, the build fails with code 3, and the earlier 4c1 4a1 preview stays in
  // OUT untouched.
  run = RunCli({"wav", "--data", data.string(), "-o", out_, "4d1"});
  EXPECT_EQ(run.exitCode, 3);
  // The three entries counted next are data, template-link.wav and out.wav, so any temporary file
  // left over would make four.
  EXPECT_EQ(Contents(out_), built);
  // Nothing of the failed build is left beside OUT.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3);

  // Standard output gets the same bytes a file gets.
  run = RunCli({"wav", "-o", "-", "4c1 4a1"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, built);
}
