// tonvale-cli: the program's core units behind a command line, for scripting and batch work.
#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstring>
#include <iostream>
#include <iterator>

#include "cli/CliCatalogue.h"
#include "cli/CliCommand.h"
#include "cli/ConsoleMainWindow.h"
#include "shared/Translation.h"
#include "shared/UiLanguage.h"

namespace cli {

std::vector<Command>& Registry() {
  static std::vector<Command> commands;
  return commands;
}

std::string ReadAllCapped(std::istream& in, const std::string& strWhat) {
  std::string text;
  std::string block(1 << 16, '\0');
  while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
    text.append(block.data(), static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxInputBytes)
      throw RefusedInput(
          FillIn(Translate("tonvale-cli", "%1 holds more than %2 MB; nothing was read"),
                 {strWhat, std::to_string(kMaxInputBytes >> 20)}));
  }
  return text;
}

std::string ReadAllStdin() {
  return ReadAllCapped(std::cin, Translate("tonvale-cli", "standard input"));
}

}  // namespace cli

namespace {

void PrintHelp(std::ostream& out) {
  std::vector<cli::Command> commands = cli::Registry();
  std::sort(commands.begin(), commands.end(), [](const cli::Command& a, const cli::Command& b) {
    return std::strcmp(a.usage, b.usage) < 0;
  });
  out << Translate("tonvale-cli", "Usage: tonvale-cli COMMAND [ARGUMENTS]") << "\n\n"
      << Translate("tonvale-cli",
                   "Checks, converts and stores ring-tone melodies written in the handset "
                   "composer's\nnotation (for example \"8#c2 4.d1 16-\").")
      << "\n\n"
      << Translate("tonvale-cli", "Commands:") << '\n';
  for (const cli::Command& command : commands) out << "  tonvale-cli " << command.usage << '\n';
  out << "  tonvale-cli --help\n  tonvale-cli --version\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // Under a file size limit a write past it fails with EFBIG, which the commands report as
  // "file too large", instead of the signal ending the program without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::string strLanguage = UiLanguageFromEnvironment();
  cli::UseCatalogue(strLanguage);
  // In a translated language the system's own error texts (those the file-error table has no
  // words for) come in it too, where the system has that locale; only the messages follow the
  // locale, so numbers are written as ever. In English they stay English.
  if (!strLanguage.empty()) std::setlocale(LC_MESSAGES, "");
  BindConsoleServices();
  if (argc < 2) {
    PrintHelp(std::cerr);
    return cli::kExitUsage;
  }
  const std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintHelp(std::cout);
    return cli::kExitOk;
  }
  if (name == "--version") {
    std::cout << "tonvale-cli " << TONVALE_VERSION << '\n';
    return cli::kExitOk;
  }
  for (const cli::Command& command : cli::Registry()) {
    if (name != command.name) continue;
    try {
      return command.run(cli::Args(argv + 2, argv + argc));
    } catch (const cli::RefusedInput& refused) {
      std::cerr << "tonvale-cli: " << refused.what() << '\n';
      return cli::kExitUsage;
    }
  }
  std::cerr << "tonvale-cli: "
            << FillIn(Translate("tonvale-cli", "unknown command \"%1\" (see tonvale-cli --help)"),
                      {name})
            << '\n';
  return cli::kExitUsage;
}
