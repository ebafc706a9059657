// The command line in the user's language: the program's translations (translations/*.ts),
// made into tables when tonvale-cli is built (data/tscatalog.cpp), so that both speak from the
// same files.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct CatalogueText {
  const char* context;
  const char* source;
  const char* comment;   // empty when the text has none
  const char* forms[3];  // the translation, or its plural forms in the language's order
};

struct Catalogue {
  const char* language;  // a name of kUiLanguages
  std::span<const CatalogueText> texts;
};

// Every translation (generated).
const std::vector<Catalogue>& Catalogues();

// Which plural form of a language a count takes, numbered as the translations number them.
int PluralForm(std::string_view language, int n);

// Binds the core units' Translate to the catalogue of strLanguage; English (the empty name) or a
// language without a catalogue unbinds it.
void UseCatalogue(const std::string& strLanguage);

}  // namespace cli
