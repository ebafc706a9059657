// The bash completion of tonvale-cli, run in bash against the built program: it offers the
// commands, collection actions and options that the program's own help lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"

namespace {

// The completion script is read from the source tree, while the program whose help it must match
// is the built one.
const std::string kCompletion = std::string(TONVALE_SOURCE_DIR) + "/data/completion/tonvale-cli";
const std::string kCli = std::string(TONVALE_BIN_DIR) + "/tonvale-cli";

// What bash offers for the command line `program words...`, the last word being completed.
std::vector<std::string> Complete(const std::string& program,
                                  const std::vector<std::string>& words) {
  // Inside bash -c, "bash" becomes $0 and the script path becomes $1, which is sourced and shifted
  // off. The program and words then fill COMP_WORDS, and COMP_CWORD points at the last word: for
  // {"collection", "sw"} it holds (program collection sw) with COMP_CWORD=2. The "|| exit 9" turns
  // a failing completion function into a nonzero exit code.
  std::vector<std::string> args{"-c",
                                "source \"$1\"; shift\n"
                                "COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1))\n"
                                "_tonvale_cli || exit 9\n"
                                "printf '%s\\n' \"${COMPREPLY[@]}\"",
                                "bash", kCompletion, program};
  args.insert(args.end(), words.begin(), words.end());
  const CliResult result = RunProgram("/bin/bash", args);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  std::vector<std::string> offered;
  std::istringstream lines(result.out);
  // Blank lines are dropped and the rest sorted, so a comparison ignores the order in which bash
  // offers the words.
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) offered.push_back(line);
  }
  std::sort(offered.begin(), offered.end());
  return offered;
}

using Words = std::vector<std::string>;

TEST(Completion, OffersWhatTheHelpLists) {
  const struct {
    Words line;
    Words offered;
  } cases[] = {
      {{"k"}, {"keys"}},
      {{"rtttl-"}, {"rtttl-export", "rtttl-import"}},
      {{"--v"}, {"--version"}},
      {{"collection", "sw"}, {"swap"}},
      {{"collection", "ren"}, {"rename"}},
      {{"wav", "--t"}, {"--tempo"}},
      {{"wav", "--d"}, {"--data"}},
      {{"rtttl-export", "--n"}, {"--name"}},
      {{"check", "-"}, {"--help"}},
      // Melodies, files and values are left to the shell's file name completion.
      {{"check", "4c"}, {}},
      {{"collection", "list", "son"}, {}},
      {{"wav", "--tempo", ""}, {}},
      {{"no-such-command", "-"}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Complete(kCli, c.line), c.offered) << ::testing::PrintToString(c.line);
  }
}

TEST(Completion, OffersEveryCommandActionAndOption) {
  const Words commands = Complete(kCli, {""});
  for (const char* command : {"check", "keys", "wav", "collection", "--help", "--version"}) {
    EXPECT_NE(std::find(commands.begin(), commands.end(), command), commands.end()) << command;
  }
  const Words actions = Complete(kCli, {"collection", ""});
  for (const char* action : {"new", "list", "add", "update", "rename", "remove", "swap"}) {
    EXPECT_NE(std::find(actions.begin(), actions.end(), action), actions.end()) << action;
  }
  // A top-level command must not be offered as a collection action.
  EXPECT_EQ(std::find(actions.begin(), actions.end(), "check"), actions.end());
  const Words options = Complete(kCli, {"wav", "-"});
  for (const char* option : {"-o", "--tempo", "--data", "--help"}) {
    EXPECT_NE(std::find(options.begin(), options.end(), option), options.end()) << option;
  }
}

// A program that cannot be run still yields exit 0 with nothing on standard error, because
// Complete checks both, and it offers nothing at all.
TEST(Completion, OffersNothingWhenTheProgramCannotRun) {
  EXPECT_EQ(Complete("/nonexistent/tonvale-cli", {""}), Words{});
  EXPECT_EQ(Complete("/nonexistent/tonvale-cli", {"wav", "-"}), Words{});
}

}  // namespace
