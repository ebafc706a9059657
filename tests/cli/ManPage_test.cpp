// The manual page of tonvale-cli, in English and in every translation, documents every command,
// collection action, option and exit code that the program itself knows.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "CliRunner.h"
#include "cli/CliCommand.h"
#include "cli/CliMessages.h"
#include "shared/FileErrors.h"

namespace {

// Each page with the titles of its two sections that the tests read. Commands, options and exit
// codes stay as they are in every language.
struct Page {
  const char* language;  // the folder under data/man; empty for the English page
  const char* commands;
  const char* exitStatus;
};

constexpr Page kPages[] = {
    {"", "COMMANDS", "EXIT STATUS"},        {"de", "BEFEHLE", "EXIT-STATUS"},
    {"fr", "COMMANDES", "CODE DE RETOUR"},  {"es", "ÓRDENES", "ESTADO DE SALIDA"},
    {"it", "COMANDI", "CODICE DI USCITA"},  {"pt_BR", "COMANDOS", "STATUS DE SAÍDA"},
    {"pl", "POLECENIA", "KOD ZAKOŃCZENIA"}, {"ru", "КОМАНДЫ", "КОД ЗАВЕРШЕНИЯ"},
    {"fi", "KOMENNOT", "PALUUARVO"},
};

std::string Name(const Page& page) {
  return *page.language ? page.language + std::string("/tonvale-cli.1") : "tonvale-cli.1";
}

// The page's text as a reader sees it: "\-" is "-", font changes are dropped.
std::string ManPageText(const Page& page) {
  std::ifstream in(std::string(TONVALE_SOURCE_DIR) + "/data/man/" + Name(page));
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

// Every command, action and option is described under COMMANDS, not only named in the synopsis,
// in every language.
TEST(ManPage, DocumentsEveryCommandActionAndOption) {
  const CliResult help = RunCli({"--help"});
  ASSERT_EQ(help.exitCode, 0);
  const std::regex usage(R"(^  tonvale-cli (\S+)(?: (\S+))?)", std::regex::multiline);
  std::map<std::string, std::set<std::string>> documented;  // command: its actions and options
  for (std::sregex_iterator it(help.out.begin(), help.out.end(), usage), end; it != end; ++it) {
    const std::string command = (*it)[1];
    std::set<std::string>& words = documented[command];
    const std::string second = (*it)[2];
    if (second.find('|') != std::string::npos && second.find('[') == std::string::npos) {
      std::istringstream actions(second);
      for (std::string action; std::getline(actions, action, '|');) words.insert(action);
    }
    if (command.front() == '-') continue;
    const CliResult details = RunCli({command, "--help"});
    for (const std::string& option : Options(it->str() + "\n" + details.out)) words.insert(option);
  }
  EXPECT_GE(documented.size(), 6u);
  for (const Page& each : kPages) {
    SCOPED_TRACE(Name(each));
    const std::string page = Section(ManPageText(each), each.commands);
    ASSERT_NE(page, "");
    for (const auto& [command, words] : documented) {
      EXPECT_TRUE(Mentions(page, command)) << "command " << command;
      for (const std::string& word : words) {
        EXPECT_TRUE(Mentions(page, word)) << command << ": " << word;
      }
    }
  }
}

TEST(ManPage, ListsEveryExitCode) {
  for (const Page& each : kPages) {
    const std::string status = Section(ManPageText(each), each.exitStatus);
    ASSERT_NE(status, "") << Name(each);
    for (int code : {cli::kExitOk, cli::kExitInvalid, cli::kExitUsage, cli::kExitFileSystem}) {
      EXPECT_NE(status.find(".B " + std::to_string(code) + "\n"), std::string::npos)
          << Name(each) << ": " << code;
    }
  }
}

// The paragraph of the exit status section (status) for one exit code: its text with the lines
// joined by spaces, and the causes a translation declares in it. A translated page names each cause
// in its own words and records, in a comment line before the paragraph, which English cause they
// stand for:
//   .\" cause: an empty melody = une mélodie vide
struct ExitParagraph {
  std::string text;
  std::map<std::string, std::string> declared;  // English cause: its words on the page
};

ExitParagraph ExitStatusOf(const std::string& status, int code) {
  const std::string start = ".B " + std::to_string(code) + "\n";
  const std::size_t at = status.find(start);
  if (at == std::string::npos) return {};
  const std::size_t end = status.find("\n.TP", at);
  std::istringstream lines(status.substr(at + start.size(), end - at - start.size()));
  ExitParagraph paragraph;
  const std::string marker = ".\\\" cause: ";
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(marker, 0) == 0) {
      const std::size_t equals = line.find(" = ");
      if (equals != std::string::npos) {
        paragraph.declared[line.substr(marker.size(), equals - marker.size())] =
            line.substr(equals + 3);
      }
    } else if (line.rfind(".\\\"", 0) != 0) {
      paragraph.text += (paragraph.text.empty() ? "" : " ") + line;
    }
  }
  return paragraph;
}

// The file failures' words in a language, as the program's translation of that language
// (translations/tonvale_<language>.ts) gives them: English cause: its translation.
std::map<std::string, std::string> FileErrorWords(const std::string& language) {
  std::ifstream in(std::string(TONVALE_SOURCE_DIR) + "/translations/tonvale_" + language + ".ts");
  std::ostringstream raw;
  raw << in.rdbuf();
  const std::string ts = raw.str();
  const std::size_t start = ts.find("<name>FileErrors</name>");
  if (start == std::string::npos) return {};
  const std::string context = ts.substr(start, ts.find("</context>", start) - start);
  const std::pair<const char*, const char*> kEntities[] = {
      {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
  std::map<std::string, std::string> words;
  const std::regex message(R"(<source>([^<]*)</source>\s*<translation>([^<]*)</translation>)");
  for (std::sregex_iterator it(context.begin(), context.end(), message), end; it != end; ++it) {
    std::string text = (*it)[2];
    for (const auto& [entity, character] : kEntities) {
      text = std::regex_replace(text, std::regex(entity), character);
    }
    words[(*it)[1]] = text;
  }
  return words;
}

// Every cause a command stops for, and every file failure it names, is listed under the exit
// code the command ends with for it: in the English words of the message table, and in every
// translation in the words it declares for them; a file failure in the very words the command
// prints in that language.
TEST(ManPage, ListsEveryCauseUnderItsExitCode) {
  std::map<std::string, int> causes;  // the table's English cause: its exit code
  for (std::size_t i = 0; i < cli::kCauseCount; ++i)
    causes[cli::kCauses[i].strManual] = cli::kCauses[i].exitCode;
  for (std::size_t i = 0; i < kFileErrorCauseCount; ++i)
    causes[kFileErrorCauses[i].strCause] = cli::kExitFileSystem;
  for (const Page& each : kPages) {
    SCOPED_TRACE(Name(each));
    const std::string status = Section(ManPageText(each), each.exitStatus);
    ASSERT_NE(status, "");
    const std::map<std::string, std::string> fileErrorWords =
        *each.language ? FileErrorWords(each.language) : std::map<std::string, std::string>{};
    for (const auto& [cause, code] : causes) {
      const ExitParagraph paragraph = ExitStatusOf(status, code);
      if (!*each.language) {
        EXPECT_NE(paragraph.text.find(cause), std::string::npos)
            << "\"" << cause << "\" is not listed under exit status " << code;
        continue;
      }
      const auto declared = paragraph.declared.find(cause);
      if (declared == paragraph.declared.end()) {
        ADD_FAILURE() << "\"" << cause << "\" is not declared under exit status " << code;
        continue;
      }
      EXPECT_NE(paragraph.text.find(declared->second), std::string::npos)
          << "\"" << declared->second << "\" (" << cause << ") is not listed under exit status "
          << code;
      const auto printed = fileErrorWords.find(cause);
      if (printed != fileErrorWords.end()) {
        EXPECT_EQ(declared->second, printed->second) << "the command prints " << cause;
      }
    }
    // A declaration the table no longer holds, or holds under another code, is stale.
    for (int code : {cli::kExitInvalid, cli::kExitUsage, cli::kExitFileSystem}) {
      for (const auto& [cause, words] : ExitStatusOf(status, code).declared) {
        const auto known = causes.find(cause);
        EXPECT_TRUE(known != causes.end() && known->second == code)
            << "\"" << cause << "\" is declared under exit status " << code;
      }
    }
  }
}

}  // namespace
