// The two options the tonvale program answers by itself, before it looks for a display: --help
// and --version, each given alone. Any other command line is the path of a collection to open.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/Translation.h"

// The text to print for the arguments (without the program name), or nothing when they are not
// one of the two options. The help is in the language of the bound translation.
std::optional<std::string> InformationOptionText(const std::vector<std::string>& arguments);

// The one line said on standard error when no window can be shown (in English; its translations
// are in the catalogues under the same context as the help).
inline constexpr const char* kNeedsGraphicalSession =
    TR_NOOP("ProgramOptions",
            "tonvale: needs a graphical session: no X11 or Wayland display could be opened "
            "(tonvale-cli works without one)");
