// Which of the program's languages the user reads, taken from the locale as desktop programs take
// it: LC_ALL, else LC_MESSAGES, else LANG names the locale; a locale other than "C" or "POSIX"
// lets LANGUAGE, a list of languages separated by colons, go first. The first language of those
// the program has a translation for wins; none (or an English one first) gives English.
#pragma once

#include <array>
#include <string>
#include <string_view>

// The translations the program carries, by their catalogue names (language, and the country
// where the language's written form depends on it). English is the source language and none of
// these.
inline constexpr std::array<std::string_view, 8> kUiLanguages = {"de",    "fr", "es", "it",
                                                                 "pt_BR", "pl", "ru", "fi"};

// The environment's values (null or empty when unset). Returns a name of kUiLanguages, or the
// empty text for English.
std::string ChooseUiLanguage(const char* strLanguage, const char* strLcAll,
                             const char* strLcMessages, const char* strLang);

// ChooseUiLanguage with this process's environment.
std::string UiLanguageFromEnvironment();
