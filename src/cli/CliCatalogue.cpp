/*
 * UseCatalogue keeps the catalogue whose language equals the requested name in gCatalogue and
 * binds FromCatalogue as the translation hook, or unbinds it when none matches. Each lookup then
 * matches context, source and comment exactly and picks the plural form through PluralForm.
 */
#include "cli/CliCatalogue.h"

#include <cstring>

#include "shared/Translation.h"

namespace cli {

namespace {

const Catalogue* gCatalogue = nullptr;

bool Same(const char* a, const char* b) {
  return std::strcmp(a, b) == 0;
}

std::optional<std::string> FromCatalogue(const char* strContext, const char* strSource,
                                         const char* strComment, int n) {
  const char* comment = strComment != nullptr ? strComment : "";
  // A null comment matches only rows whose comment is empty; a negative n means no count and takes
  // form 0, and a missing plural form falls back to forms[0].
  for (const CatalogueText& text : gCatalogue->texts) {
    if (!Same(text.context, strContext) || !Same(text.source, strSource) ||
        !Same(text.comment, comment))
      continue;
    const int form = n >= 0 ? PluralForm(gCatalogue->language, n) : 0;
    const char* chosen = text.forms[form] != nullptr ? text.forms[form] : text.forms[0];
    return std::string(chosen);
  }
  return std::nullopt;
}

}  // namespace

int PluralForm(std::string_view language, int n) {
  const int tens = n % 100;
  const int ones = n % 10;
  const bool few = ones >= 2 && ones <= 4 && !(tens >= 12 && tens <= 14);
  // Russian: 21 gives form 0, 23 gives 1, and 12 or 25 give 2, since tens of 12 to 14 never take
  // the few form.
  if (language == "ru") return ones == 1 && tens != 11 ? 0 : few ? 1 : 2;
  if (language == "pl") return n == 1 ? 0 : few ? 1 : 2;
  // French and Brazilian Portuguese count zero with one.
  if (language == "fr" || language == "pt_BR") return n <= 1 ? 0 : 1;
  return n == 1 ? 0 : 1;
}

void UseCatalogue(const std::string& strLanguage) {
  gCatalogue = nullptr;
  for (const Catalogue& catalogue : Catalogues())
    if (strLanguage == catalogue.language) gCatalogue = &catalogue;
  BindTranslation(gCatalogue != nullptr ? FromCatalogue : nullptr);
}

}  // namespace cli
