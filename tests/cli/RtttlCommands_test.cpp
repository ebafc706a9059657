#include <gtest/gtest.h>

#include "CliRunner.h"

namespace {

TEST(RtttlCommands, ImportPrintsMelodyAndTempoAndReportsChanges) {
  const CliResult result = RunCli({"rtttl-import"}, "Tune:d=4,o=5,b=130:8g#,8e,p\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "8#g1 8e1 4-\n125\n");
  EXPECT_EQ(result.err, "Tempo 130 became 125, the nearest tempo available.\n");

  const CliResult bad = RunCli({"rtttl-import", "Tune:d=4:8x"});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err.find("position 11"), std::string::npos) << bad.err;
}

TEST(RtttlCommands, ExportChecksTheMelodyAndTakesNameAndTempo) {
  const CliResult result =
      RunCli({"rtttl-export", "--name", "Hi", "--tempo", "140", "8#C2 4.d1/16_"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "Hi:d=4,o=5,b=140:8c#6,d.,16p\n");

  EXPECT_EQ(RunCli({"rtttl-export", "4c1"}).out, "Tonvale:d=4,o=5,b=100:c\n");

  const CliResult invalid = RunCli({"rtttl-export", "8#c2 x"});
  EXPECT_EQ(invalid.exitCode, 1);
  EXPECT_EQ(invalid.err, "Correct The Highlighted Tone\nselection 5 1\n");

  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"rtttl-export", "--tempo", "0", "4c1"},
                                             {"rtttl-export", "--tempo", "256", "4c1"},
                                             {"rtttl-export", "4c1", "--name"},
                                             {"rtttl-export", "4c1", "4d1"}}) {
    EXPECT_EQ(RunCli(args).exitCode, 2) << args[1] << ' ' << args.back();
  }
}

}  // namespace
