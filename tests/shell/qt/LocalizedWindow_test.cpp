// The main window in the user's language: its controls' names for screen readers, its help
// line and its message boxes. This test program is registered once per language with that
// language's locale (CMakeLists.txt), and once with the environment's own locale, where it checks
// English; the language is read from the locale as the program reads it.
#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <map>

#include "controls/qt/SkinnedWidgets.h"
#include "controls/qt/UiTranslations.h"
#include "shared/Interface_Forms.h"
#include "shared/UiLanguage.h"
#include "shared/User_Messages.h"
#include "shell/Instant_Help.h"
#include "shell/qt/OpenWithShell.h"
#include "support/MainWindowFixture.h"

namespace {

// What a user of each language reads.
struct Expected {
  const char* collection;      // btnCollection's name
  const char* generate;        // btnPreview's name
  const char* collectionHelp;  // btnCollection's description and help line
  const char* notFoundTitle;   // the "File Not Found" box
  const char* notFoundStart;   // its text up to the path
  const char* helpTitle;       // the title of the help page the help button opens
};

const std::map<std::string, Expected> kExpected = {
    {"",
     {"Collection", "Generate", "Switches to Collection mode", "File Not Found",
      "Can't find the file (", "Tonvale Help"}},
    {"de",
     {"Sammlung", "Erzeugen", "Wechselt in den Modus Sammlung", "Datei nicht gefunden",
      "Die Datei (", "Tonvale-Hilfe"}},
    {"fr",
     {"Collection", "Générer", "Passe en mode Collection", "Fichier introuvable", "Le fichier (",
      "Aide de Tonvale"}},
    {"es",
     {"Colección", "Generar", "Cambia al modo Colección", "Archivo no encontrado",
      "No se encuentra el archivo (", "Ayuda de Tonvale"}},
    {"it",
     {"Raccolta", "Genera", "Passa alla modalità Raccolta", "File non trovato",
      "Impossibile trovare il file (", "Guida di Tonvale"}},
    {"pt_BR",
     {"Coleção", "Gerar", "Muda para o modo Coleção", "Arquivo não encontrado",
      "Não foi possível encontrar o arquivo (", "Ajuda do Tonvale"}},
    {"pl",
     {"Kolekcja", "Generuj", "Przełącza do trybu Kolekcja", "Nie znaleziono pliku",
      "Nie można znaleźć pliku (", "Pomoc programu Tonvale"}},
    {"ru",
     {"Сборник", "Создать звук", "Переключает в режим «Сборник»", "Файл не найден",
      "Не удаётся найти файл (", "Справка Tonvale"}},
    {"fi",
     {"Kokoelma", "Luo", "Vaihtaa kokoelmatilaan", "Tiedostoa ei löydy", "Tiedostoa (",
      "Tonvale – ohje"}},
};

class LocalizedWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    language_ = UiLanguageFromEnvironment();
    ASSERT_TRUE(kExpected.count(language_)) << language_;
    ASSERT_TRUE(
        InstallUiTranslations(QString::fromStdString(language_), QStringLiteral(TONVALE_BIN_DIR)));
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    RemoveUiTranslations();
  }
  const Expected& Expect() const { return kExpected.at(language_); }

  std::string language_;
};

TEST_F(LocalizedWindowTest, ControlsAreNamedAndDescribedInTheLanguage) {
  EXPECT_EQ(Find<QWidget>("btnCollection")->accessibleName(), Expect().collection);
  EXPECT_EQ(Find<QWidget>("btnCollection")->accessibleDescription(), Expect().collectionHelp);
  EXPECT_EQ(Find<QWidget>("btnPreview")->accessibleName(), Expect().generate);
  MoveOver(Find<Button>("btnCollection"));
  EXPECT_EQ(HelpLine(), Expect().collectionHelp);
}

TEST_F(LocalizedWindowTest, AMessageBoxSpeaksTheLanguage) {
  QFile::remove(QString::fromStdString(gstrHelpFile));
  bool seen = false;
  QTimer::singleShot(50, [this, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen = true;
    EXPECT_EQ(box->windowTitle(), Expect().notFoundTitle);
    EXPECT_TRUE(box->text().startsWith(QString::fromUtf8(Expect().notFoundStart)))
        << box->text().toStdString();
    EXPECT_TRUE(box->text().contains(QString::fromStdString(gstrHelpFile)));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    box->button(QMessageBox::Ok)->click();
  });
  Click(Find<Button>("btnHelp"));
  EXPECT_TRUE(seen);
}

// The help button opens the help page of the user's language (the English page for English),
// and that page calls the window's buttons by the words painted on them.
TEST_F(LocalizedWindowTest, TheHelpButtonOpensThePageOfTheLanguage) {
  const QString bin = QStringLiteral(TONVALE_BIN_DIR);
  const QString own =
      language_.empty() ? "help.htm" : QString::fromStdString("help-" + language_ + ".htm");
  for (const QString& page : {QStringLiteral("help.htm"), own}) {
    if (QFile::exists(folder.filePath(page))) continue;
    ASSERT_TRUE(QFile::copy(bin + "/" + page, folder.filePath(page))) << page.toStdString();
  }
  BuildDataPaths(folder.path().toStdString(), ProgramCopy::Working, {}, language_);
  QUrl opened;
  const auto desktop = UrlOpener();
  UrlOpener() = [&opened](const QUrl& url) {
    opened = url;
    return true;
  };
  Click(Find<Button>("btnHelp"));
  UrlOpener() = desktop;
  ASSERT_EQ(opened.toLocalFile(), QFileInfo(folder.filePath(own)).absoluteFilePath());

  QFile file(opened.toLocalFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString page = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(page.contains("<title>" + QString::fromUtf8(Expect().helpTitle) + "</title>"));
  for (const char* caption :
       {"Melody Preview", "Key Presses", "Buttons\nPad", "Collection", "Generate",
        "Play",           "Stop",        "Tempo",        "Read",       "Pause",
        "Resume",         "New",         "Open",         "Close",      "Add",
        "Update",         "Rename",      "Remove",       "Up",         "Down"}) {
    // A caption painted on two lines reads as one ("Buttons Pad"), a word broken by a hyphen
    // as the whole word.
    QString painted = QCoreApplication::translate("Skin", caption);
    painted.replace("-\n", "").replace('\n', ' ');
    EXPECT_TRUE(page.contains("<b>" + painted + "</b>")) << painted.toStdString();
  }
}

TEST_F(LocalizedWindowTest, TheHelpLineShowsEveryTextWhole) {
  auto* help = Find<QLabel>("lblInstantHelp");
  const QFont own = help->font();
  for (int32_t code = 0; code <= 20; ++code) {
    ShowInstantHelp(code);
    const QString text = help->text();
    EXPECT_LE(QFontMetrics(help->font()).horizontalAdvance(text), help->contentsRect().width())
        << code << " " << text.toStdString();
    EXPECT_GE(QFontInfo(help->font()).pixelSize(), kSmallestLabelPixels) << code;
    // English keeps the strip's own font for every text.
    if (language_.empty()) {
      EXPECT_EQ(help->font(), own) << code;
    }
  }
  // So does the note that melodies play silently, said when no audio output is found.
  NotifyNoSoundOutput();
  EXPECT_EQ(help->text().toStdString(), NoSoundOutputCaption());
  EXPECT_LE(QFontMetrics(help->font()).horizontalAdvance(help->text()),
            help->contentsRect().width())
      << help->text().toStdString();
  EXPECT_GE(QFontInfo(help->font()).pixelSize(), kSmallestLabelPixels);
  if (!language_.empty()) {
    EXPECT_NE(NoSoundOutputCaption(), kNoSoundOutputHelp);
  }
  // The reading speed's names, one after the other, fit their label the same way.
  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), "4c1");
  Click(Find<Button>("btnKeyPresses"));
  auto* speed = Find<QLabel>("lblSpeed");
  const QFont speedFont = speed->font();
  for (int step = 0; step < 5; ++step) {
    Click(Find<Button>("btnSpeedUp"));
    EXPECT_LE(QFontMetrics(speed->font()).horizontalAdvance(speed->text()),
              speed->contentsRect().width())
        << speed->text().toStdString();
    EXPECT_GE(QFontInfo(speed->font()).pixelSize(), kSmallestLabelPixels);
    if (language_.empty()) {
      EXPECT_EQ(speed->font(), speedFont) << speed->text().toStdString();
    }
  }
}

TEST_F(LocalizedWindowTest, CountsTakeTheLanguagesPluralForms) {
  // Russian has three forms: one (1, 21), few (2 to 4, 22) and many (5 to 20, 11).
  const std::map<std::string, std::map<long, std::string>> forms = {
      {"", {{1, "1 melody at its end"}, {2, "2 melodies at its end"}, {21, "21 melodies"}}},
      {"de", {{1, "1 Melodie an"}, {2, "2 Melodien an"}}},
      {"ru",
       {{1, "1 мелодию"},
        {2, "2 мелодии"},
        {5, "5 мелодий"},
        {11, "11 мелодий"},
        {21, "21 мелодию"},
        {22, "22 мелодии"}}},
  };
  for (long count : {1L, 2L, 5L, 11L, 21L, 22L}) {
    const std::string text = CollectionCutShortText("/m/a.mcf", count);
    EXPECT_NE(text.find(std::to_string(count)), std::string::npos) << text;
    EXPECT_NE(text.find("/m/a.mcf"), std::string::npos) << text;
    if (!forms.count(language_)) continue;
    const auto& expected = forms.at(language_);
    if (expected.count(count)) {
      EXPECT_NE(text.find(expected.at(count)), std::string::npos) << count << ": " << text;
    }
  }
}

}  // namespace
