#include "shared/Translation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "shared/User_Messages.h"

namespace {

// A small catalogue: one plain text and one with plural forms (a German-like rule).
std::optional<std::string> FakeCatalogue(const char* strContext, const char* strSource,
                                         const char* strComment, int n) {
  const std::string context(strContext), source(strSource);
  if (context == "User_Messages" && source == "File Not Found") return "Datei nicht gefunden";
  if (context == "User_Messages" && source == "Can't find the file (%1) .")
    return "Die Datei (%1) wurde nicht gefunden.";
  if (context == "Test" && source == "%n keys" && strComment != nullptr && n >= 0)
    return n == 1 ? "%n Taste" : "%n Tasten";
  return std::nullopt;
}

class TranslationTest : public ::testing::Test {
 protected:
  void TearDown() override { BindTranslation(nullptr); }
};

}  // namespace

TEST_F(TranslationTest, UnboundEveryTextStaysEnglishWithItsCount) {
  EXPECT_EQ(Translate("User_Messages", "File Not Found"), "File Not Found");
  // A text with plural forms: the English singular (the comment) for one, the plural else.
  EXPECT_EQ(Translate("Test", "%n keys", "%n key", 1), "1 key");
  EXPECT_EQ(Translate("Test", "%n keys", "%n key", 0), "0 keys");
  EXPECT_EQ(Translate("Test", "%n keys", "%n key", 21), "21 keys");
  // Without a count, a "%n" is left as it is.
  EXPECT_EQ(Translate("Test", "100%n"), "100%n");
}

TEST_F(TranslationTest, BoundTheCatalogueAnswersAndEnglishFillsItsGaps) {
  BindTranslation(FakeCatalogue);
  EXPECT_EQ(Translate("User_Messages", "File Not Found"), "Datei nicht gefunden");
  // The same text in another context is another text.
  EXPECT_EQ(Translate("Elsewhere", "File Not Found"), "File Not Found");
  EXPECT_EQ(Translate("Test", "%n keys", "%n key", 1), "1 Taste");
  EXPECT_EQ(Translate("Test", "%n keys", "%n key", 3), "3 Tasten");
}

TEST_F(TranslationTest, FillInReplacesEachNumberOnceInOnePass) {
  EXPECT_EQ(FillIn("Can't find the file (%1) .", {"/a b (c)/x.dat"}),
            "Can't find the file (/a b (c)/x.dat) .");
  // An argument holding a marker stays as it is; markers without an argument stay too.
  EXPECT_EQ(FillIn("%1 and %2", {"%2", "two"}), "%2 and two");
  EXPECT_EQ(FillIn("%2 before %1", {"one", "two"}), "two before one");
  EXPECT_EQ(FillIn("%3 %", {"one"}), "%3 %");
  EXPECT_EQ(FillIn("100%", {}), "100%");
}

TEST_F(TranslationTest, TheCoreMessagesTakeTheBoundCatalogue) {
  const std::string english = FileNotFoundText("/x/tones.dat");
  BindTranslation(FakeCatalogue);
  // The translated sentence holds the path; the untranslated second sentence stays English.
  EXPECT_EQ(FileNotFoundText("/x/tones.dat"),
            "Die Datei (/x/tones.dat) wurde nicht gefunden.\r"
            "Please, reinstall the program to correct the problem.");
  BindTranslation(nullptr);
  EXPECT_EQ(FileNotFoundText("/x/tones.dat"), english);
  // The English count takes the singular for one melody only.
  EXPECT_EQ(CollectionCutShortText("/m/a.mcf", 1),
            "The file (/m/a.mcf) is cut short.\r\n1 melody at its end could not be read; the "
            "others are shown, for reading only.");
  EXPECT_EQ(CollectionCutShortText("/m/a.mcf", 2),
            "The file (/m/a.mcf) is cut short.\r\n2 melodies at its end could not be read; the "
            "others are shown, for reading only.");
}
