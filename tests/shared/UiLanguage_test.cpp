#include "shared/UiLanguage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LocaleCase {
  const char* language;  // LANGUAGE
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  const char* chosen;
};

}  // namespace

TEST(UiLanguageTest, TheLocaleNamesTheLanguageAsDesktopProgramsRead) {
  const LocaleCase cases[] = {
      // Nothing set, the C locale and POSIX: English, whatever LANGUAGE asks for.
      {nullptr, nullptr, nullptr, nullptr, ""},
      {"de", nullptr, nullptr, "C.UTF-8", ""},
      {"de", "POSIX", nullptr, "fr_FR.UTF-8", ""},
      {"", "", "", "C", ""},
      // LANG alone, with and without its encoding and modifier.
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
      {nullptr, nullptr, nullptr, "de_AT@euro", "de"},
      {nullptr, nullptr, nullptr, "ru_RU.UTF-8", "ru"},
      {nullptr, nullptr, nullptr, "fi_FI.UTF-8", "fi"},
      {nullptr, nullptr, nullptr, "pl_PL", "pl"},
      {nullptr, nullptr, nullptr, "it_CH.UTF-8", "it"},
      {nullptr, nullptr, nullptr, "es_MX.UTF-8", "es"},
      {nullptr, nullptr, nullptr, "fr_CA.UTF-8", "fr"},
      // Portuguese of any country reads the one Portuguese translation, the Brazilian one.
      {nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt_BR"},
      {nullptr, nullptr, nullptr, "pt_PT.UTF-8", "pt_BR"},
      // English and languages without a translation: English.
      {nullptr, nullptr, nullptr, "en_US.UTF-8", ""},
      {nullptr, nullptr, nullptr, "en_GB.UTF-8", ""},
      {nullptr, nullptr, nullptr, "ja_JP.UTF-8", ""},
      {nullptr, nullptr, nullptr, "german", ""},
      // LC_ALL before LC_MESSAGES before LANG; an empty value counts as unset.
      {nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "ru_RU.UTF-8", "fr"},
      {nullptr, nullptr, "de_DE.UTF-8", "ru_RU.UTF-8", "de"},
      {nullptr, "", "", "ru_RU.UTF-8", "ru"},
      // LANGUAGE goes first once the locale is not C: its first known language wins, an English
      // one included; unknown ones are passed over; none known leaves the locale's language.
      {"fi:de", nullptr, nullptr, "de_DE.UTF-8", "fi"},
      {"ja:pt_BR:de", nullptr, nullptr, "de_DE.UTF-8", "pt_BR"},
      {"en_GB:de", nullptr, nullptr, "de_DE.UTF-8", ""},
      {"ja:zh", nullptr, nullptr, "pl_PL.UTF-8", "pl"},
      {"", nullptr, nullptr, "es_ES.UTF-8", "es"},
      {"it", nullptr, nullptr, "en_US.UTF-8", "it"},
      {"::ru::", nullptr, nullptr, "en_US.UTF-8", "ru"},
  };
  for (const LocaleCase& c : cases) {
    EXPECT_EQ(ChooseUiLanguage(c.language, c.lcAll, c.lcMessages, c.lang), c.chosen)
        << "LANGUAGE=" << (c.language ? c.language : "(unset)")
        << " LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)")
        << " LC_MESSAGES=" << (c.lcMessages ? c.lcMessages : "(unset)")
        << " LANG=" << (c.lang ? c.lang : "(unset)");
  }
}

TEST(UiLanguageTest, EveryLanguageItCarriesIsChosenByItsOwnLocale) {
  for (std::string_view language : kUiLanguages) {
    const std::string locale =
        std::string(language) +
        (language.find('_') == std::string_view::npos ? "_XX.UTF-8" : ".UTF-8");
    EXPECT_EQ(ChooseUiLanguage(nullptr, nullptr, nullptr, locale.c_str()), language);
  }
}
