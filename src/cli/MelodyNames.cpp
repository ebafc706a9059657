/*
 * Turns the names of imported tunes into one-line names. Control characters become spaces,
 * characters the collection cannot store are reported, and a name left blank is replaced by a
 * fallback.
 */
#include "cli/MelodyNames.h"

#include <algorithm>
#include <iostream>

#include "collections/CollectionFormat.h"
#include "shared/Translation.h"

namespace cli {

namespace {

bool IsControl(char c) {
  // The unsigned cast keeps UTF-8 bytes of 0x80 and above, which are negative as char, from being
  // taken for control characters.
  return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

}  // namespace

bool HoldsControlCharacter(const std::string& strName) {
  return std::any_of(strName.begin(), strName.end(), IsControl);
}

std::string ImportedName(const std::string& strName, const std::string& strFallback,
                         const std::string& strWhere) {
  std::string name = strName;
  if (HoldsControlCharacter(name)) {
    std::replace_if(name.begin(), name.end(), IsControl, ' ');
    std::cerr << strWhere
              << Translate("MelodyNames",
                           "the name's tabs, line breaks and other control characters became "
                           "spaces")
              << '\n';
  }
  // Unstorable characters are only reported here; name is returned without changing them.
  if (const std::string unstorable = UnstorableCharacters(name); !unstorable.empty()) {
    std::cerr << strWhere
              << FillIn(Translate("MelodyNames", "the name's \"%1\" became \"?\": %2"),
                        {unstorable, UnstorableNameMessage(unstorable)})
              << '\n';
  }
  // A name of "\t\t" becomes two spaces above and so yields strFallback.
  return name.find_first_not_of(' ') == std::string::npos ? strFallback : name;
}

}  // namespace cli
