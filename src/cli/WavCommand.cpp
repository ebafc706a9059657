// tonvale-cli wav: builds the preview WAV file of a melody, as the Generate button does.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "cli/CliCommand.h"
#include "notation/Checking_Melody_Validity.h"
#include "notation/ConsoleTextBox.h"
#include "notation/Tones_And_Lengths.h"
#include "preview/Preview_File.h"
#include "shell/Data_Paths.h"
#include "shell/Interface_Forms.h"

namespace {

constexpr int kDefaultTempo = 100;

// Keeps the melody error the checker shows over the editor, so it can be printed.
class MelodyErrorCatcher : public IMainWindow {
 public:
  void IntrfcMelodyPreviewFinished() override {}
  void IntrfcPreviewOpeningComplete() override {}
  void IntrfcMelodyGenerationError() override {}
  void IntrfcShowMelodyError() override {}
  void IntrfcHideMelodyError() override {}
  void IntrfcPronounceKeysSeqFinished() override {}
  void IntrfcNewKeyPronounced(bool&) override {}
  void SetMelodyErrorsCaption(const std::string& strCaption) override { caption = strCaption; }
  std::string caption;
};

std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  std::string joined;
  for (char c : text) {
    if (c == ' ' && !joined.empty() && joined.back() == ' ') continue;
    joined += c;
  }
  return joined;
}

// The folder that holds this executable.
std::string ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return ".";
  return exe.parent_path().string();
}

int Usage(const std::string& problem) {
  std::cerr << "tonvale-cli wav: " << problem
            << "\nusage: tonvale-cli wav [--tempo T] [--data DIR] -o OUT MELODY\n";
  return cli::kExitUsage;
}

// 1 to 255 from a whole decimal number; 0 for anything else.
int ParseTempo(const std::string& text) {
  if (text.empty() || text.size() > 3) return 0;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value <= 255 ? value : 0;
}

// Checks the melody and splits it into tones and lengths. Prints why when it is not valid.
bool CheckAndSplit(const std::string& strMelody) {
  ConsoleTextBox box(strMelody);
  MelodyErrorCatcher catcher;
  IMainWindow* previous = gfrmMain;
  gfrmMain = &catcher;
  const bool valid = CheckMelody(box);
  gfrmMain = previous;
  if (valid) {
    PrepareTonesAndLengths();
    return true;
  }
  if (box.Text().empty()) {
    std::cerr << "tonvale-cli wav: the melody is empty\n";
  } else if (box.SelLength() > 0) {
    const auto start = static_cast<std::size_t>(box.SelStart());
    const std::string entry = box.Text().substr(start, static_cast<std::size_t>(box.SelLength()));
    const auto number =
        std::count(box.Text().begin(), box.Text().begin() + static_cast<long>(start), ' ') + 1;
    std::cerr << "tonvale-cli wav: " << OneLine(catcher.caption) << ": entry " << number << " \""
              << entry << "\"\n";
  } else {
    std::cerr << "tonvale-cli wav: " << OneLine(catcher.caption) << '\n';
  }
  return false;
}

int RunWav(const cli::Args& args) {
  int tempo = kDefaultTempo;
  std::string dataFolder;
  std::string output;
  std::string melody;
  bool melodyGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--tempo" || arg == "-t") {
      if (!hasValue) return Usage("--tempo needs a value");
      tempo = ParseTempo(args[++i]);
      if (tempo == 0) return Usage("the tempo must be a whole number from 1 to 255");
    } else if (arg == "--data") {
      if (!hasValue) return Usage("--data needs a folder");
      dataFolder = args[++i];
    } else if (arg == "-o" || arg == "--output") {
      if (!hasValue) return Usage("-o needs a file name");
      output = args[++i];
    } else if (arg.size() > 1 && arg.front() == '-') {  // entries start with a digit
      return Usage("unknown option " + arg);
    } else {
      melody += (melodyGiven ? " " : "") + arg;
      melodyGiven = true;
    }
  }
  if (output.empty()) return Usage("no output file (-o OUT)");
  if (!melodyGiven) return Usage("no melody");
  if (melody == "-") melody = cli::ReadAllStdin();

  if (!CheckAndSplit(melody)) return cli::kExitInvalid;

  BuildDataPaths(dataFolder.empty() ? ExecutableFolder() : dataFolder, true, UserPlaces{});
  gstrMelodyWav = output;
  if (!BuildPreviewFile(static_cast<int16_t>(tempo))) return cli::kExitFileSystem;
  return cli::kExitOk;
}

}  // namespace

TONVALE_CLI_COMMAND("wav", "wav [--tempo T] [--data DIR] -o OUT MELODY", RunWav);
