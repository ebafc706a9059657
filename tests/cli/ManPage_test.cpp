// The manual page of tonvale-cli documents every command, collection action, option and exit
// code that the program itself knows.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "CliRunner.h"
#include "cli/CliCommand.h"
#include "cli/CliMessages.h"
#include "shared/File_Errors.h"

namespace {

// The page's text as a reader sees it: "\-" is "-", font changes are dropped.
std::string ManPageText() {
  std::ifstream in(std::string(TONVALE_SOURCE_DIR) + "/data/man/tonvale-cli.1");
  std::ostringstream raw;
  raw << in.rdbuf();
  std::string text = std::regex_replace(raw.str(), std::regex(R"(\\f[BIRP])"), "");
  return std::regex_replace(text, std::regex(R"(\\-)"), "-");
}

// One section of the page, from its ".SH NAME" line up to the next section.
std::string Section(const std::string& page, const std::string& name) {
  const std::size_t start = page.find(".SH " + name + "\n");
  if (start == std::string::npos) return "";
  return page.substr(start, page.find("\n.SH ", start) - start);
}

bool Mentions(const std::string& text, const std::string& word) {
  const std::regex whole("(^|[^-a-z])" + std::regex_replace(word, std::regex("-"), "\\-") +
                         "($|[^-a-z])");
  return std::regex_search(text, whole);
}

// Words of the help texts that name options ("--tempo", "-o"), wherever brackets put them.
std::set<std::string> Options(const std::string& help) {
  std::set<std::string> options;
  const std::regex option(R"((^|[\s\[(|])(--?[a-z][-a-z]*)(?=$|[\s\]|)]))");
  for (std::sregex_iterator it(help.begin(), help.end(), option), end; it != end; ++it) {
    options.insert((*it)[2]);
  }
  return options;
}

// Every command, action and option is described under COMMANDS, not only named in the synopsis.
TEST(ManPage, DocumentsEveryCommandActionAndOption) {
  const std::string page = Section(ManPageText(), "COMMANDS");
  ASSERT_NE(page, "");
  const CliResult help = RunCli({"--help"});
  ASSERT_EQ(help.exitCode, 0);
  const std::regex usage(R"(^  tonvale-cli (\S+)(?: (\S+))?)", std::regex::multiline);
  int commands = 0;
  for (std::sregex_iterator it(help.out.begin(), help.out.end(), usage), end; it != end; ++it) {
    const std::string command = (*it)[1];
    ++commands;
    EXPECT_TRUE(Mentions(page, command)) << "command " << command;
    const std::string second = (*it)[2];
    if (second.find('|') != std::string::npos && second.find('[') == std::string::npos) {
      std::istringstream actions(second);
      for (std::string action; std::getline(actions, action, '|');) {
        EXPECT_TRUE(Mentions(page, action)) << command << " action " << action;
      }
    }
    if (command.front() == '-') continue;
    const CliResult details = RunCli({command, "--help"});
    for (const std::string& option : Options(it->str() + "\n" + details.out)) {
      EXPECT_TRUE(Mentions(page, option)) << command << " option " << option;
    }
  }
  EXPECT_GE(commands, 6);
}

TEST(ManPage, ListsEveryExitCode) {
  const std::string status = Section(ManPageText(), "EXIT STATUS");
  ASSERT_NE(status, "");
  for (int code : {cli::kExitOk, cli::kExitInvalid, cli::kExitUsage, cli::kExitFileSystem}) {
    EXPECT_NE(status.find(".B " + std::to_string(code) + "\n"), std::string::npos) << code;
  }
}

// The paragraph of the EXIT STATUS section for one exit code, with its lines joined by spaces.
std::string ExitStatusOf(int code) {
  const std::string status = Section(ManPageText(), "EXIT STATUS");
  const std::string start = ".B " + std::to_string(code) + "\n";
  const std::size_t at = status.find(start);
  if (at == std::string::npos) return "";
  const std::size_t end = status.find("\n.TP", at);
  std::string text = status.substr(at + start.size(), end - at - start.size());
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// Every cause a command stops for, and every file failure it names, is listed under the exit
// code the command ends with for it.
TEST(ManPage, ListsEveryCauseUnderItsExitCode) {
  for (std::size_t i = 0; i < cli::kCauseCount; ++i) {
    const cli::CauseText& cause = cli::kCauses[i];
    EXPECT_NE(ExitStatusOf(cause.exitCode).find(cause.strManual), std::string::npos)
        << "\"" << cause.strManual << "\" is not listed under exit status " << cause.exitCode;
  }
  for (std::size_t i = 0; i < kFileErrorCauseCount; ++i) {
    EXPECT_NE(ExitStatusOf(cli::kExitFileSystem).find(kFileErrorCauses[i].strCause),
              std::string::npos)
        << "\"" << kFileErrorCauses[i].strCause << "\" is not listed under exit status 3";
  }
}

}  // namespace
