// Paints the program's skin into the file the program maps at its start (skin.dat, or
// skin-<language>.dat with the words of a translation): the skin is painted once, here, instead
// of at every start.
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

#include "controls/qt/SkinFileWriter.h"
#include "controls/qt/UiTranslations.h"

int main(int argc, char** argv) {
  // Painting needs fonts, not a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: tonvale_skinbake SKIN_FILE [LANGUAGE PROGRAM_FOLDER]\n");
    return 2;
  }
  // A translated skin: its words come from the program's catalogue of that language.
  if (argc == 4 &&
      !InstallUiTranslations(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]))) {
    std::fprintf(stderr, "The translation %s cannot be read.\n",
                 qPrintable(UiCatalogueFile(QString::fromLocal8Bit(argv[2]),
                                            QString::fromLocal8Bit(argv[3]))));
    return 1;
  }
  // The buttons' words are part of the pictures: without a font they would be left out.
  if (QFontDatabase::families().isEmpty()) {
    std::fprintf(stderr,
                 "No fonts are installed, so the skin's words cannot be painted. Install "
                 "fonts-liberation (scripts/run and scripts/test do this).\n");
    return 1;
  }
  QString error;
  if (!SkinFile::Write(QString::fromLocal8Bit(argv[1]), error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  return 0;
}
