// Installs the build into a temporary prefix, as `cmake --install` does for a user, and checks
// that the launchers reach the program folder, the data files lie beside the programs and the
// desktop recognises collection files by name and by content; and that the installed copy, run
// by root and by a user, writes nothing into its folder but only into each user's own folders.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>

#include "collections/CollectionFileError.h"
#include "collections/Melodies_Collection_File.h"
#include "notation/MelodyEntries.h"
#include "preview/PreviewFile.h"
#include "shared/DataPaths.h"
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

// Installs the build under the prefix as `cmake --install` does.
void InstallInto(const QString& prefix) {
  QProcess install;
  install.start("cmake", {"--install", QString(TONVALE_BIN_DIR) + "/..", "--prefix", prefix});
  ASSERT_TRUE(install.waitForFinished(120000));
  ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
}

TEST(Install, PutsTheProgramItsDataAndTheDesktopFilesInPlace) {
  if (!QFileInfo::exists(QString(TONVALE_BIN_DIR) + "/tonvale")) {
    GTEST_SKIP() << "the program is installed only once it is built";
  }
  QTemporaryDir prefix;
  ASSERT_NO_FATAL_FAILURE(InstallInto(prefix.path()));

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
  // Every translation: its catalogue, its painted skin, its voice clips, its help page and both
  // manual pages.
  for (const char* language : {"de", "fr", "es", "it", "pt_BR", "pl", "ru", "fi"}) {
    for (const QString& path :
         {QString("lib/tonvale/translations/tonvale_%1.qm"), QString("lib/tonvale/skin-%1.dat"),
          QString("lib/tonvale/keys/%1/s.wav"), QString("lib/tonvale/keys/%1/finish.wav"),
          QString("lib/tonvale/help-%1.htm"), QString("share/man/%1/man1/tonvale.1.gz"),
          QString("share/man/%1/man1/tonvale-cli.1.gz")})
      EXPECT_TRUE(QFileInfo::exists(root.filePath(path.arg(language))))
          << path.arg(language).toStdString();
  }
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

// Every file and folder under the folder with its size, time and mode.
using Snapshot = std::map<QString, std::tuple<qint64, qint64, int>>;
Snapshot SnapshotOf(const QString& folder) {
  Snapshot snapshot;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    struct stat status {};
    ::lstat(QFile::encodeName(info.filePath()).constData(), &status);
    snapshot[info.filePath()] = {info.size(), info.lastModified().toMSecsSinceEpoch(),
                                 static_cast<int>(status.st_mode)};
  }
  return snapshot;
}

// One who runs the installed program: a user id and a home folder of that user's own.
struct Runner {
  uid_t uid;
  QString home;
  QString Melodies() const { return home + "/.local/share/tonvale/melodies"; }
};

// Takes on the runner's identity in a child process (none to take when it is already ours).
bool BecomeRunner(const Runner& runner) {
  if (runner.uid == ::geteuid()) return true;
  return ::setgroups(0, nullptr) == 0 && ::setgid(runner.uid) == 0 && ::setuid(runner.uid) == 0;
}

QProcessEnvironment RunnerEnvironment(const Runner& runner) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "DISPLAY",
                           "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
    environment.remove(name);
  environment.insert("HOME", runner.home);
  environment.insert("XDG_RUNTIME_DIR", runner.home + "/run");
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  return environment;
}

// Starts the installed program as the runner with a shipped collection to open, lets it start
// up (until its melodies folder holds the copies, then a little longer) and ends it.
void StartInstalledProgram(const QString& prefix, const Runner& runner, const QString& collection,
                           const QStringList& expected) {
  QProcess program;
  program.setProcessEnvironment(RunnerEnvironment(runner));
  program.setChildProcessModifier([runner] {
    if (!BecomeRunner(runner)) ::_exit(126);
  });
  program.setProcessChannelMode(QProcess::MergedChannels);
  program.start(prefix + "/bin/tonvale", {collection});
  ASSERT_TRUE(program.waitForStarted(10000));
  bool started = false;
  for (int i = 0; i < 300 && !started && program.state() == QProcess::Running; ++i) {
    started = QDir(runner.Melodies()).entryList({"*.mcf"}, QDir::Files) == expected;
    QThread::msleep(100);
  }
  if (started) QThread::msleep(1500);  // the collection opens after the folders are made
  const bool running = program.state() == QProcess::Running;
  program.terminate();
  if (!program.waitForFinished(10000)) {
    program.kill();
    program.waitForFinished();
  }
  EXPECT_TRUE(running) << "the program ended early: " << program.readAll().toStdString();
  EXPECT_TRUE(started) << "no copies in " << runner.Melodies().toStdString();
}

// What the program does with its files, run as the runner in a child process: a preview built
// and deleted, a shipped collection opened, edited and replaced, and a collection made where the
// dialogs start. Exits 0 when every write went where it belongs.
int WriteAsTheProgramDoes(const Runner& runner, const std::string& strProgram) {
  if (!BecomeRunner(runner)) return 2;
  ::setenv("HOME", runner.home.toStdString().c_str(), 1);
  ::unsetenv("XDG_CACHE_HOME");
  ::unsetenv("XDG_DATA_HOME");
  InitializeDataPaths(strProgram);
  const std::string home = runner.home.toStdString();
  if (gstrMelodyWav != home + "/.cache/tonvale/melody.wav") return 3;
  if (gstrMelodiesFolder != runner.Melodies().toStdString()) return 4;
  if (!BuildPreviewFile(gstrMelodyWav, 120, {{"c1", "8"}, {"-", "4"}, {"#g2", "4."}})) return 5;
  if (!std::filesystem::exists(gstrMelodyWav)) return 6;
  const std::string shipped = strProgram + "/melodies/Classics.mcf";
  try {
    if (!OpenCollection(shipped) || !gblnCollectionReadOnly) return 7;
    try {
      RenameMelody(1, "Mine");
      return 8;
    } catch (const CollectionFileError&) {
    }
    CloseCollection();
    try {
      CreateCollectionFile(shipped);
      return 9;
    } catch (const CollectionFileError&) {
    }
    CreateCollectionFile(gstrMelodiesFolder + "/Mine.mcf");
    MelodyStrings entries;
    entries[1] = "4c1";
    AddMelody(entries, 1, "One", 100);
    CloseCollection();
  } catch (const CollectionFileError&) {
    return 10;
  }
  std::filesystem::remove(gstrMelodyWav);  // as the close button does
  return 0;
}

int RunInChild(const std::function<int()>& steps) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(steps());
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Run by root, who may write the program folder, and by an ordinary user, who may not, the
// installed copy writes nothing there: its preview and temporary files go to the user's cache,
// and the examples are copied into the user's melodies folder on the first start only, never
// over a file of the user's.
TEST(Install, AnInstalledCopyWritesOnlyIntoEachUsersOwnFolders) {
  if (!QFileInfo::exists(QString(TONVALE_BIN_DIR) + "/tonvale")) {
    GTEST_SKIP() << "the program is installed only once it is built";
  }
  QTemporaryDir prefix;
  ASSERT_NO_FATAL_FAILURE(InstallInto(prefix.path()));
  // Other users reach the installed copy as they reach /usr.
  ASSERT_TRUE(QFile::setPermissions(prefix.path(), QFile::permissions(prefix.path()) |
                                                       QFileDevice::ReadOther |
                                                       QFileDevice::ExeOther));
  const QString program = prefix.filePath("lib/tonvale");
  const QStringList examples =
      QDir(program + "/melodies").entryList({"*.mcf"}, QDir::Files, QDir::Name);
  ASSERT_TRUE(examples.contains("Classics.mcf")) << examples.join(' ').toStdString();
  const Snapshot before = SnapshotOf(program);

  std::vector<Runner> runners{{::geteuid(), prefix.filePath("home-self")}};
  if (::geteuid() == 0) runners.push_back({1, prefix.filePath("home-user")});  // daemon
  for (const Runner& runner : runners) {
    SCOPED_TRACE("uid " + std::to_string(runner.uid));
    ASSERT_TRUE(QDir().mkpath(runner.home + "/run"));
    for (const QString& folder : {runner.home, runner.home + "/run"}) {
      ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), runner.uid, runner.uid), 0);
      ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    }

    ASSERT_NO_FATAL_FAILURE(
        StartInstalledProgram(prefix.path(), runner, program + "/melodies/Classics.mcf", examples));
    for (const QString& name : examples) {
      QFile shipped(program + "/melodies/" + name);
      QFile copy(runner.Melodies() + "/" + name);
      ASSERT_TRUE(shipped.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
      EXPECT_EQ(copy.readAll(), shipped.readAll()) << name.toStdString();
    }
    for (const QString& folder : {runner.home + "/.local", runner.home + "/.local/share",
                                  runner.home + "/.local/share/tonvale", runner.Melodies()})
      EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0) << folder.toStdString();

    EXPECT_EQ(RunInChild([&] { return WriteAsTheProgramDoes(runner, program.toStdString()); }), 0);

    // A second start: an example the user changed stays changed, one removed stays removed.
    QFile changed(runner.Melodies() + "/" + examples.first());
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    changed.write("the user's own");
    changed.close();
    const QStringList kept = QDir(runner.Melodies()).entryList({"*.mcf"}, QDir::Files, QDir::Name);
    ASSERT_TRUE(QFile::remove(runner.Melodies() + "/" + examples.last()));
    QStringList left = kept;
    left.removeAll(examples.last());
    ASSERT_NO_FATAL_FAILURE(
        StartInstalledProgram(prefix.path(), runner, program + "/melodies/Classics.mcf", left));
    EXPECT_EQ(QDir(runner.Melodies()).entryList({"*.mcf"}, QDir::Files, QDir::Name), left);
    ASSERT_TRUE(changed.open(QIODevice::ReadOnly));
    EXPECT_EQ(changed.readAll(), "the user's own");
    EXPECT_TRUE(left.contains("Mine.mcf"));
  }
  EXPECT_EQ(SnapshotOf(program), before) << "the program folder changed";
}

}  // namespace
