// Melody names as the program's name box keeps them: one line of text, so that every name is
// one line of "collection list".
#pragma once

#include <string>

namespace cli {

// True when strName holds a tab, a line break or another control character.
bool HoldsControlCharacter(const std::string& strName);

// The name under which an imported tune is stored: strName with every control character made a
// space (said on standard error after strWhere), or strFallback when nothing but blanks is left.
std::string ImportedName(const std::string& strName, const std::string& strFallback,
                         const std::string& strWhere);

}  // namespace cli
