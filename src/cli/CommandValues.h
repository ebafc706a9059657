// Values that several tonvale-cli commands read from their arguments or their surroundings.
#pragma once

#include <string>

namespace cli {

// A tempo of 1 to 255 written as plain digits, or -1.
int ParseTempo(const std::string& text);

// The folder that holds this executable, where the data files lie beside it ("." when unknown).
std::string ExecutableFolder();

}  // namespace cli
