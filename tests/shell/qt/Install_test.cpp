// Installs the build into a temporary prefix, as `cmake --install` does for a user, and checks
// that the launchers reach the program folder, the data files lie beside the programs and the
// desktop recognises collection files by name and by content.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>

#include "support/ChildProcess.h"

namespace {

// Run in a second process, so that the MIME database is read from the installed prefix only.
const bool gblnNamesTypes = RegisterChildProcess("mime-types", [] {
  const QMimeDatabase database;
  for (const QString& path : qEnvironmentVariable("TONVALE_TEST_MIME_FILES").split('\n')) {
    printf("TYPE:%s\n", qPrintable(database.mimeTypeForFile(path).name()));
  }
  return 0;
});

QByteArray CollectionBytes() {
  QByteArray bytes(300, ' ');
  bytes.replace(290, 6, "mcfLNG");
  bytes.replace(296, 4, QByteArray(4, '\0'));
  return bytes;
}

TEST(Install, PutsTheProgramItsDataAndTheDesktopFilesInPlace) {
  if (!QFileInfo::exists(QString(TONVALE_BIN_DIR) + "/tonvale")) {
    GTEST_SKIP() << "the program is installed only once it is built";
  }
  QTemporaryDir prefix;
  QProcess install;
  install.start("cmake",
                {"--install", QString(TONVALE_BIN_DIR) + "/..", "--prefix", prefix.path()});
  ASSERT_TRUE(install.waitForFinished(120000));
  ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

  const QDir root(prefix.path());
  for (const char* path :
       {"lib/tonvale/tonvale", "lib/tonvale/tonvale-cli", "lib/tonvale/libtonvale-sound.so",
        "lib/tonvale/tones.dat", "lib/tonvale/melody.dat", "lib/tonvale/help.htm",
        "lib/tonvale/skin.dat", "lib/tonvale/keys/1l.wav", "lib/tonvale/keys/finish.wav",
        "share/applications/tonvale.desktop", "share/mime/packages/tonvale.xml",
        "share/icons/hicolor/scalable/apps/tonvale.svg",
        "share/icons/hicolor/scalable/mimetypes/application-x-tonvale-collection.svg",
        "share/metainfo/org.example.tonvale.metainfo.xml", "share/man/man1/tonvale.1.gz",
        "share/man/man1/tonvale-cli.1.gz", "share/bash-completion/completions/tonvale-cli"}) {
    EXPECT_TRUE(QFileInfo::exists(root.filePath(path))) << path;
  }
  EXPECT_TRUE(QFileInfo(root.filePath("lib/tonvale/melodies")).isDir());
  // Every translation: its catalogue, its painted skin, its voice clips and its manual page.
  for (const char* language : {"de", "fr", "es", "it", "pt_BR", "pl", "ru", "fi"}) {
    for (const QString& path :
         {QString("lib/tonvale/translations/tonvale_%1.qm"), QString("lib/tonvale/skin-%1.dat"),
          QString("lib/tonvale/keys/%1/s.wav"), QString("lib/tonvale/keys/%1/finish.wav"),
          QString("share/man/%1/man1/tonvale.1.gz")})
      EXPECT_TRUE(QFileInfo::exists(root.filePath(path.arg(language))))
          << path.arg(language).toStdString();
  }
  for (const char* page : {"lib/tonvale/help-de.htm", "lib/tonvale/help-ru.htm"})
    EXPECT_TRUE(QFileInfo::exists(root.filePath(page))) << page;
  for (const char* program : {"tonvale", "tonvale-cli"}) {
    const QFileInfo launcher(root.filePath(QString("bin/") + program));
    EXPECT_TRUE(launcher.isSymLink()) << program;
    EXPECT_EQ(launcher.canonicalFilePath(),
              QFileInfo(root.filePath(QString("lib/tonvale/") + program)).canonicalFilePath());
    EXPECT_TRUE(launcher.isExecutable()) << program;
  }
  // No test program or build tool travels along.
  EXPECT_EQ(QDir(root.filePath("lib/tonvale")).entryList({"*_tests", "tonvale_*"}, QDir::Files),
            QStringList());

  // A collection is known by its name (any case) and by its signature at byte 290.
  QTemporaryDir files;
  const QByteArray collection = CollectionBytes();
  const struct {
    const char* name;
    QByteArray bytes;
    bool ours;
  } cases[] = {
      {"songs.mcf", collection, true},
      {"SONGS.MCF", collection, true},
      {"renamed.bin", collection, true},
      {"plain.bin", QByteArray(300, ' '), false},
      {"nearly.bin", QByteArray(collection).replace(290, 3, "mcg"), false},
  };
  QStringList paths;
  for (const auto& c : cases) {
    QFile file(files.filePath(c.name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.bytes);
    paths << file.fileName();
  }
  QProcess child;
  auto environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_DATA_DIRS", root.filePath("share") + ":/usr/share");
  environment.insert("XDG_DATA_HOME", files.filePath("no-data-home"));
  environment.insert("TONVALE_TEST_MIME_FILES", paths.join('\n'));
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(), ChildArguments("mime-types"));
  ASSERT_TRUE(child.waitForFinished(30000));
  QStringList types;
  for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n')) {
    if (line.startsWith("TYPE:")) types << line.mid(5);
  }
  ASSERT_EQ(types.size(), static_cast<int>(std::size(cases)));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(types[static_cast<int>(i)] == "application/x-tonvale-collection", cases[i].ours)
        << cases[i].name << " " << types[static_cast<int>(i)].toStdString();
  }
}

}  // namespace
