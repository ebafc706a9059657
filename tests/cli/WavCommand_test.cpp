// tonvale-cli wav, run as the user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kBin = TONVALE_BIN_DIR;

struct CliRun {
  int exitCode;
  std::string err;
};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class WavCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tonvale-cli-wav-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    out_ = dir_ / "out.wav";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs tonvale-cli with the arguments (already quoted for the shell).
  CliRun Cli(const std::string& arguments, const std::string& input = "") {
    const fs::path err = dir_ / "stderr.txt";
    std::string command = "'" + kBin + "/tonvale-cli' " + arguments + " 2>'" + err.string() + "'";
    if (!input.empty()) command = "printf '%s' '" + input + "' | " + command;
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(err)};
  }
  std::string Out() const { return "-o '" + out_.string() + "'"; }

  fs::path dir_;
  fs::path out_;
};

}  // namespace

TEST_F(WavCommandTest, BuildsThePreviewAtTheTempo) {
  // Two quarter notes at tempo 100 (12839 samples each), each followed by the 287-sample gap.
  CliRun run = Cli("wav " + Out() + " '4c1 4a1'");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(fs::file_size(out_), 44u + 2 * (2 * 12839 + 574));

  // The melody may come in several arguments, in any case and with other separators.
  run = Cli("wav --tempo 225 " + Out() + " 8E1 '16-,4.#F2'");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(fs::file_size(out_), 44u + (2 * 2524 + 574) + (2 * 1041 + 574) + (2 * 8485 + 574));

  run = Cli("wav --tempo 1 " + Out() + " 32c1");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  run = Cli("wav --tempo 255 " + Out() + " -", "32c1");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(fs::file_size(out_), 44u + 2 * 213 + 574);
}

TEST_F(WavCommandTest, InvalidMelodyExitsWithOneAndSaysWhere) {
  CliRun run = Cli("wav " + Out() + " '4c1 8h2 4d1'");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("entry 2 \"8h2\""), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(out_));

  run = Cli("wav " + Out() + " '  '");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("empty"), std::string::npos) << run.err;

  std::string tooLong;
  for (int i = 0; i < 51; ++i) tooLong += "4c1 ";
  run = Cli("wav " + Out() + " '" + tooLong + "'");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("50"), std::string::npos) << run.err;
}

TEST_F(WavCommandTest, UsageErrorsExitWithTwo) {
  for (const std::string& arguments : std::vector<std::string>{
           std::string("wav '4c1'"), "wav " + Out(), "wav --tempo 0 " + Out() + " 4c1",
           "wav --tempo 256 " + Out() + " 4c1", "wav --tempo fast " + Out() + " 4c1", "wav --tempo",
           "wav --speed 3 " + Out() + " 4c1"}) {
    const CliRun run = Cli(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments;
    EXPECT_NE(run.err.find("usage: tonvale-cli wav"), std::string::npos) << arguments;
  }
}

TEST_F(WavCommandTest, MissingOrDamagedDataExitsWithThreeAndTheMessage) {
  CliRun run = Cli("wav --data '" + (dir_ / "nowhere").string() + "' " + Out() + " 4c1");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.err.find("File Not Found: Can't find the file (" + (dir_ / "nowhere").string() +
                         "/melody.dat) .\nPlease, reinstall"),
            std::string::npos)
      << run.err;

  fs::create_directories(dir_ / "data");
  fs::copy_file(kBin + "/melody.dat", dir_ / "data" / "melody.dat");
  run = Cli("wav --data '" + (dir_ / "data").string() + "' " + Out() + " 4c1");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.err.find("tones.dat) ."), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Operation Failure"), std::string::npos) << run.err;

  std::ofstream(dir_ / "data" / "tones.dat") << "not a tone bank";
  run = Cli("wav --data '" + (dir_ / "data").string() + "' " + Out() + " 4c1");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.err.find("Unexpected Error"), std::string::npos) << run.err;

  run = Cli("wav -o '" + (dir_ / "no" / "such" / "folder.wav").string() + "' 4c1");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.err.find("Unexpected Error"), std::string::npos) << run.err;
}
