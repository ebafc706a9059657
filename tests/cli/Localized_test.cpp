// tonvale-cli in the user's language: its help and the program's messages follow the locale; what
// scripts read (the standard output of a command, the machine lines, the exit codes) does not.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "CliRunner.h"

namespace {

// Runs the tests' commands under a locale, restoring the environment afterwards.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* strLang) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(name);
      if (value) saved_[name] = value;
      unsetenv(name);
    }
    setenv("LANG", strLang, 1);
  }
  ~ScopedLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  std::map<std::string, std::string> saved_;
};

struct Runs {
  CliResult help, bad, good, folder;
};

Runs RunUnder(const char* strLang) {
  const ScopedLocale locale(strLang);
  // An output that is a folder: a message of the command line's own table.
  const std::string folder = testing::TempDir();
  return {RunCli({"--help"}), RunCli({"check", "4c1 16.c2 8"}), RunCli({"check", "8C2 4.D1"}),
          RunCli({"wav", "-o", folder, "4c1"})};
}

}  // namespace

TEST(LocalizedCli, EnglishIsUnchangedUnderEveryEnglishLocale) {
  for (const char* locale : {"C.UTF-8", "en_US.UTF-8", "C", "ja_JP.UTF-8"}) {
    const Runs run = RunUnder(locale);
    EXPECT_EQ(run.help.exitCode, 0) << locale;
    EXPECT_EQ(run.help.out.rfind("Usage: tonvale-cli COMMAND [ARGUMENTS]\n\nChecks, converts "
                                 "and stores ring-tone melodies written in the handset "
                                 "composer's\nnotation",
                                 0),
              0u)
        << locale;
    EXPECT_NE(run.help.out.find("\nCommands:\n"), std::string::npos) << locale;
    EXPECT_EQ(run.bad.err, "Correct The Highlighted Tone\nselection 10 1\n") << locale;
  }
}

TEST(LocalizedCli, HelpAndMessagesSpeakTheLanguageAndMachineOutputStays) {
  const Runs english = RunUnder("C.UTF-8");
  struct Words {
    std::string commands, badTone, isFolder;
  };
  const std::map<std::string, Words> expected = {
      {"de_DE.UTF-8", {"Befehle:", "Markierten Ton korrigieren", " ist ein Ordner"}},
      {"fr_FR.UTF-8", {"Commandes :", "Corrigez la note surlignée", " est un dossier"}},
      {"es_ES.UTF-8", {"Órdenes:", "Corrija la nota resaltada", " es una carpeta"}},
      {"it_IT.UTF-8", {"Comandi:", "Correggi la nota evidenziata", " è una cartella"}},
      {"pt_BR.UTF-8", {"Comandos:", "Corrija a nota destacada", " é uma pasta"}},
      {"pl_PL.UTF-8", {"Polecenia:", "Popraw zaznaczony dźwięk", " jest folderem"}},
      {"ru_RU.UTF-8", {"Команды:", "Исправьте выделенную ноту", " — папка"}},
      {"fi_FI.UTF-8", {"Komennot:", "Korjaa korostettu sävel", " on kansio"}},
  };
  EXPECT_NE(english.folder.err.find(" is a folder"), std::string::npos) << english.folder.err;
  for (const auto& [locale, words] : expected) {
    const Runs run = RunUnder(locale.c_str());
    EXPECT_NE(run.help.out.find("\n" + words.commands + "\n"), std::string::npos) << locale;
    EXPECT_NE(run.folder.err.find(words.isFolder), std::string::npos) << run.folder.err;
    EXPECT_EQ(run.folder.exitCode, english.folder.exitCode) << locale;
    // The command lines themselves are the same in every language.
    EXPECT_NE(run.help.out.find("  tonvale-cli check [TEXT]\n"), std::string::npos) << locale;
    EXPECT_EQ(run.bad.err, words.badTone + "\nselection 10 1\n") << locale;
    EXPECT_EQ(run.bad.out, english.bad.out) << locale;
    EXPECT_EQ(run.bad.exitCode, english.bad.exitCode) << locale;
    EXPECT_EQ(run.good.out, english.good.out) << locale;
    EXPECT_EQ(run.good.err, english.good.err) << locale;
    EXPECT_EQ(run.good.exitCode, english.good.exitCode) << locale;
  }
}

// The tune readers tell what they changed, and why a file is no tune, in the user's language;
// the counts take the language's plural forms. The melody read is the same in every language.
TEST(LocalizedCli, TuneReadersReportInTheLanguageWithItsPluralForms) {
  // One setting the reader ignores, 2 sharps written "_", 5 flats and one 64th note: the counts
  // 1, 2 and 5 take three different forms in Russian.
  const std::string rtttl = "Tune:d=4,o=5,b=125,s=1:c_,d_,eb,eb,eb,eb,eb,64c";
  const std::string notMidi = "hello, not a tune";
  struct Case {
    const char* locale;
    std::vector<std::string> report;  // the lines of standard error, in order
    std::string midiError;
  };
  const Case cases[] = {
      {"C.UTF-8",
       {"The setting s=1 was ignored: only d, o and b are read.",
        "2 sharps written as \"_\" were read as \"#\".",
        "5 flats (\"db\") were read as the note a semitone lower.",
        "1 64th note lengthened to a 32nd."},
       "Not a valid MIDI file: at byte 0, the file does not begin with a MIDI header (\"MThd\")."},
      {"de_DE.UTF-8",
       {"Die Einstellung s=1 wurde ignoriert: nur d, o und b werden gelesen.",
        "2 als \"_\" geschriebene Kreuze wurden als \"#\" gelesen.",
        "5 Erniedrigungen (\"db\") wurden als die Note einen Halbton tiefer gelesen.",
        "1 Vierundsechzigstelnote auf eine Zweiunddreißigstel verlängert."},
       "Keine gültige MIDI-Datei: bei Byte 0 – die Datei beginnt nicht mit einem MIDI-Kopf "
       "(\"MThd\")."},
      {"ru_RU.UTF-8",
       {"Параметр s=1 пропущен: читаются только d, o и b.",
        "2 диеза, записанных как \"_\", прочитаны как \"#\".",
        "5 бемолей (\"db\") прочитаны как ноты на полутон ниже.",
        "1 шестьдесят четвёртая нота удлинена до тридцать второй."},
       "Недопустимый файл MIDI: в байте 0 — файл не начинается с заголовка MIDI (\"MThd\")."},
      {"fr_FR.UTF-8",
       {"Le réglage s=1 a été ignoré : seuls d, o et b sont lus.",
        "2 dièses écrits \"_\" ont été lus comme \"#\".",
        "5 bémols (\"db\") ont été lus comme la note un demi-ton plus bas.",
        "1 quadruple croche allongée en triple croche."},
       "Fichier MIDI non valide : à l’octet 0, le fichier ne commence pas par un en-tête MIDI "
       "(\"MThd\")."},
  };
  CliResult english;
  for (const Case& expected : cases) {
    const ScopedLocale locale(expected.locale);
    const CliResult read = RunCli({"rtttl-import", rtttl});
    std::string report;
    for (const std::string& line : expected.report) report += line + '\n';
    EXPECT_EQ(read.err, report) << expected.locale;
    EXPECT_EQ(read.exitCode, 0) << expected.locale;
    if (english.out.empty()) english = read;
    EXPECT_EQ(read.out, english.out) << expected.locale;

    const CliResult refused = RunCli({"midi-import", "-"}, notMidi);
    EXPECT_EQ(refused.err, expected.midiError + '\n') << expected.locale;
    EXPECT_EQ(refused.out, "") << expected.locale;
    EXPECT_NE(refused.exitCode, 0) << expected.locale;
  }
}

// A collection that cannot be opened is refused with the cause the system gave, both in the
// user's language; the exit code is the same in every language.
TEST(LocalizedCli, CollectionErrorsGiveTheirSystemCauseInTheLanguage) {
  const std::string missing = testing::TempDir() + "tonvale-no-such-folder/melodies.mcf";
  const struct {
    const char* locale;
    std::string cause;
  } cases[] = {
      {"C.UTF-8", "could not open the file: no such file or folder"},
      {"de_DE.UTF-8", "die Datei konnte nicht geöffnet werden: Datei oder Ordner nicht vorhanden"},
      {"ru_RU.UTF-8", "не удалось открыть файл: нет такого файла или папки"},
      {"fr_FR.UTF-8", "impossible d’ouvrir le fichier : aucun fichier ou dossier de ce nom"},
  };
  int englishExit = -1;
  for (const auto& expected : cases) {
    const ScopedLocale locale(expected.locale);
    const CliResult listed = RunCli({"collection", "list", missing});
    EXPECT_EQ(listed.err, "tonvale-cli: " + missing + ": " + expected.cause + "\n")
        << expected.locale;
    EXPECT_EQ(listed.out, "") << expected.locale;
    if (englishExit < 0) englishExit = listed.exitCode;
    EXPECT_EQ(listed.exitCode, englishExit) << expected.locale;
    EXPECT_NE(listed.exitCode, 0) << expected.locale;
  }
}

// A count in a message takes the form its language gives it: Russian has three (1, 2 to 4, 5
// and on), French counts one and zero alike; the melodies that were added are the same.
TEST(LocalizedCli, MessagesWithACountTakeTheLanguagesPluralForm) {
  const struct {
    const char* locale;
    int bad;  // RTTTL lines that are no tune, after one that is
    std::string summary;
  } cases[] = {
      {"C.UTF-8", 1, "1 line was not added"},
      {"C.UTF-8", 2, "2 lines were not added"},
      {"ru_RU.UTF-8", 1, "1 строка не добавлена"},
      {"ru_RU.UTF-8", 3, "3 строки не добавлены"},
      {"ru_RU.UTF-8", 5, "5 строк не добавлено"},
      {"de_DE.UTF-8", 2, "2 Zeilen wurden nicht hinzugefügt"},
      {"fr_FR.UTF-8", 1, "1 ligne n’a pas été ajoutée"},
      {"pl_PL.UTF-8", 2, "nie dodano 2 wierszy"},
  };
  const std::string collection = testing::TempDir() + "tonvale-localized-counts.mcf";
  for (const auto& expected : cases) {
    const ScopedLocale locale(expected.locale);
    ASSERT_EQ(RunCli({"collection", "new", collection}).exitCode, 0);
    std::string lines = "Good:d=4,o=5,b=100:c,d,e\n";
    for (int i = 0; i < expected.bad; ++i) lines += "no tune " + std::to_string(i) + "\n";
    const CliResult imported = RunCli({"collection", "import-rtttl", collection, "-"}, lines);
    const std::string last = "tonvale-cli: " + expected.summary + "\n";
    ASSERT_GE(imported.err.size(), last.size()) << imported.err;
    EXPECT_EQ(imported.err.substr(imported.err.size() - last.size()), last)
        << expected.locale << '\n'
        << imported.err;
    EXPECT_NE(imported.exitCode, 0) << expected.locale;
    const CliResult listed = RunCli({"collection", "list", collection});
    EXPECT_EQ(listed.out, "1\tGood\t100\t4c1 4d1 4e1\n") << expected.locale;
  }
  std::remove(collection.c_str());
}

// A command's help and its complaints about wrong use speak the language around the command
// line itself, which stays as it is typed; the exit code of wrong use does not change.
TEST(LocalizedCli, CommandHelpAndUsageSpeakTheLanguageAroundTheSameCommandLine) {
  const struct {
    const char* locale;
    std::string usage, noOutput;
  } cases[] = {
      {"C.UTF-8", "Usage:", "no output file (-o OUT)"},
      {"de_DE.UTF-8", "Aufruf:", "keine Ausgabedatei (-o OUT)"},
      {"ru_RU.UTF-8", "Использование:", "нет выходного файла (-o OUT)"},
      {"fi_FI.UTF-8", "Käyttö:", "ei tulostiedostoa (-o OUT)"},
  };
  for (const auto& expected : cases) {
    const ScopedLocale locale(expected.locale);
    const CliResult help = RunCli({"midi-import", "--help"});
    EXPECT_EQ(help.out.rfind(expected.usage + " tonvale-cli midi-import [--track N] FILE\n", 0), 0u)
        << help.out;
    EXPECT_EQ(help.exitCode, 0) << expected.locale;
    const CliResult wrong = RunCli({"wav", "4c1"});
    EXPECT_EQ(wrong.err, "tonvale-cli wav: " + expected.noOutput + "\n" + expected.usage +
                             " tonvale-cli wav [--tempo T] [--data DIR] -o OUT|- [TEXT]\n")
        << expected.locale;
    EXPECT_EQ(wrong.exitCode, 2) << expected.locale;
    const CliResult details = RunCli({"collection", "--help"});
    EXPECT_EQ(details.out.rfind(expected.usage + "\n  tonvale-cli collection new FILE\n", 0), 0u)
        << details.out;
  }
}
