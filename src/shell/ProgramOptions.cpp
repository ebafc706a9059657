/*
 * Answers the information options. A command line of exactly one argument, --version or --help,
 * gives the text to print; any other command line gives nullopt.
 */
#include "shell/ProgramOptions.h"

std::optional<std::string> InformationOptionText(const std::vector<std::string>& arguments) {
  // Two options together, or an option next to a file, are not recognised.
  if (arguments.size() != 1) return std::nullopt;
  // The version line stays in English; only the usage text goes through Translate.
  if (arguments[0] == "--version") return std::string("tonvale ") + TONVALE_VERSION + "\n";
  if (arguments[0] != "--help") return std::nullopt;
  return Translate(
      "ProgramOptions",
      "Usage: tonvale [FILE.mcf]\n"
      "\n"
      "Write ring-tone melodies, hear them, and key them into a handset's melody composer.\n"
      "Opens the collection FILE.mcf when it is given; when Tonvale is already running, the\n"
      "running window comes to the front and opens it.\n"
      "\n"
      "  --help     show this help and end\n"
      "  --version  show the version and end\n"
      "\n"
      "Tonvale needs a graphical session (an X11 or Wayland display); tonvale-cli does the\n"
      "same checks and conversions without one. An installed Tonvale keeps your collections\n"
      "in $XDG_DATA_HOME/tonvale/melodies (~/.local/share/tonvale/melodies) and its preview\n"
      "in $XDG_CACHE_HOME/tonvale (~/.cache/tonvale).\n");
}
