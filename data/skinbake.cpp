// Paints the program's skin into the file the program maps at its start (skin.dat): the skin is
// painted once, here, instead of at every start.
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

#include "controls/qt/SkinFileWriter.h"

int main(int argc, char** argv) {
  // Painting needs fonts, not a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: tonvale_skinbake SKIN_FILE\n");
    return 2;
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
