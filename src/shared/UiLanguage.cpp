#include "shared/UiLanguage.h"

#include <cstdlib>

namespace {

bool IsSet(const char* value) {
  return value && *value;
}

// The catalogue of one locale or language name ("de_AT.UTF-8@euro", "pt_BR", "ru"); "en" for an
// English name, empty for a language the program does not carry. Every Portuguese gets the
// Brazilian catalogue, the only Portuguese one.
std::string CatalogueOf(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  const std::string_view language = name.substr(0, name.find('_'));
  if (language == "en") return "en";
  if (language == "pt") return "pt_BR";
  for (std::string_view known : kUiLanguages)
    if (known == language) return std::string(known);
  return {};
}

}  // namespace

std::string ChooseUiLanguage(const char* strLanguage, const char* strLcAll,
                             const char* strLcMessages, const char* strLang) {
  const char* locale = IsSet(strLcAll)        ? strLcAll
                       : IsSet(strLcMessages) ? strLcMessages
                       : IsSet(strLang)       ? strLang
                                              : "C";
  const std::string_view localeName(locale);
  const std::string_view bare = localeName.substr(0, localeName.find_first_of(".@"));
  // The C locale is English whatever LANGUAGE says, as with every other program.
  if (bare == "C" || bare == "POSIX") return {};
  if (IsSet(strLanguage)) {
    std::string_view list(strLanguage);
    while (!list.empty()) {
      const std::size_t colon = list.find(':');
      const std::string catalogue = CatalogueOf(list.substr(0, colon));
      if (catalogue == "en") return {};
      if (!catalogue.empty()) return catalogue;
      if (colon == std::string_view::npos) break;
      list.remove_prefix(colon + 1);
    }
  }
  const std::string catalogue = CatalogueOf(localeName);
  return catalogue == "en" ? std::string() : catalogue;
}

std::string UiLanguageFromEnvironment() {
  return ChooseUiLanguage(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                          std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}
