// The real program started where there is no graphical session: --help and --version answer as
// ever, and anything else ends with one line that says what is missing, and status 1, where Qt
// alone would abort with a hint to reinstall.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "shell/ProgramOptions.h"

namespace {

// The outcome of one run. When the program does not finish in time, the code stays -1 and the
// status stays CrashExit.
struct Ended {
  int code = -1;
  QProcess::ExitStatus status = QProcess::CrashExit;
  QString out, err;
};

// Starts the built program from TONVALE_BIN_DIR with the given environment and arguments and waits
// up to 30 seconds for it to end. Both output channels are read only once it has ended.
Ended RunProgram(const QProcessEnvironment& environment, const QStringList& arguments) {
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QString(TONVALE_BIN_DIR) + "/tonvale", arguments);
  Ended ended;
  // A program that hangs is killed and reaped, and the untouched Ended is returned. Every check on
  // code and status then fails, rather than the test waiting forever.
  if (!program.waitForFinished(30000)) {
    program.kill();
    program.waitForFinished();
    return ended;
  }
  ended.code = program.exitCode();
  ended.status = program.exitStatus();
  ended.out = QString::fromLocal8Bit(program.readAllStandardOutput());
  ended.err = QString::fromLocal8Bit(program.readAllStandardError());
  return ended;
}

}  // namespace

TEST(GraphicalSession, WithoutADisplayTheProgramSaysSoInOneLine) {
  QTemporaryDir runtime;
  // Starts from the tester's own environment but drops every variable that names a display, a
  // platform or a message language. The program then finds no session and answers in the C locale.
  QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                           "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
    bare.remove(name);
  bare.insert("LANG", "C.UTF-8");
  // Points the runtime folder at the temporary folder, so the run uses a folder of its own.
  bare.insert("XDG_RUNTIME_DIR", runtime.path());
  QProcessEnvironment nowhere = bare;
  nowhere.insert("DISPLAY", ":9753");  // a display nobody serves
  QProcessEnvironment noCompositor = bare;
  // The case where the Wayland platform is asked for but nothing answers under the named display.
  noCompositor.insert("QT_QPA_PLATFORM", "wayland");
  noCompositor.insert("WAYLAND_DISPLAY", "tonvale-no-compositor");

  const QString line = QString(kNeedsGraphicalSession) + "\n";
  const struct {
    const char* name;
    // A reference is enough here, because the three environments outlive the array.
    const QProcessEnvironment& environment;
    QStringList arguments;
  } cases[] = {
      {"no display", bare, {}},
      {"no display, a collection", bare, {"songs.mcf"}},
      {"no display, --help with more", bare, {"--help", "songs.mcf"}},
      {"a display nobody serves", nowhere, {}},
      {"no Wayland compositor", noCompositor, {}},
  };
  for (const auto& c : cases) {
    const Ended ended = RunProgram(c.environment, c.arguments);
    // Each case must end normally with status 1, exactly the one line on standard error and
    // nothing on standard output. The --help case with a file after it counts as a normal start.
    EXPECT_EQ(ended.status, QProcess::NormalExit) << c.name;
    EXPECT_EQ(ended.code, 1) << c.name;
    EXPECT_EQ(ended.err, line) << c.name;
    EXPECT_EQ(ended.out, "") << c.name;
  }

  for (const char* option : {"--help", "--version"}) {
    // Both information options must answer without a display, on the bare environment and on the
    // unserved one alike, with the same text that InformationOptionText gives.
    for (const QProcessEnvironment* environment : {&bare, &nowhere}) {
      const Ended ended = RunProgram(*environment, {option});
      EXPECT_EQ(ended.code, 0) << option;
      EXPECT_EQ(ended.err, "") << option;
      EXPECT_EQ(ended.out.toStdString(), InformationOptionText({option}).value_or("")) << option;
    }
  }
  // Pins the text itself. The check above would also pass if both sides were empty, through
  // value_or("").
  EXPECT_EQ(RunProgram(bare, {"--version"}).out, QString("tonvale ") + TONVALE_VERSION + "\n");
  EXPECT_TRUE(RunProgram(bare, {"--help"}).out.startsWith("Usage: tonvale [FILE.mcf]\n"));
}

// The help and the one line about the missing session come in the user's language, from the
// catalogue beside the program, where no display is: the words change while the program's name
// and options stay.
TEST(GraphicalSession, TheHelpAndTheMissingSessionSpeakTheUsersLanguage) {
  QTemporaryDir runtime;
  QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                           "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
    bare.remove(name);
  // LANG is left out here and set by each case.
  bare.insert("XDG_RUNTIME_DIR", runtime.path());
  const struct {
    const char* locale;
    const char* usage;
    const char* option;
    const char* noSession;
  } cases[] = {
      {"C.UTF-8", "Usage: tonvale [FILE.mcf]", "  --version  show the version and end",
       kNeedsGraphicalSession},
      {"de_DE.UTF-8", "Aufruf: tonvale [DATEI.mcf]", "  --version  die Version zeigen und beenden",
       "tonvale: braucht eine grafische Sitzung: keine X11- oder Wayland-Anzeige ließ sich öffnen "
       "(tonvale-cli funktioniert ohne)"},
      {"ru_RU.UTF-8", "Использование: tonvale [ФАЙЛ.mcf]", "  --version  показать версию и выйти",
       "tonvale: нужен графический сеанс: не удалось открыть дисплей X11 или Wayland "
       "(tonvale-cli работает и без него)"},
      {"fi_FI.UTF-8", "Käyttö: tonvale [TIEDOSTO.mcf]", "  --version  näytä versio ja lopeta",
       "tonvale: tarvitsee graafisen istunnon: X11- tai Wayland-näyttöä ei voitu avata "
       "(tonvale-cli toimii ilman)"},
  };
  for (const auto& c : cases) {
    QProcessEnvironment environment = bare;
    // LANG alone picks the language, since LANGUAGE, LC_ALL and LC_MESSAGES were removed.
    environment.insert("LANG", c.locale);
    const Ended help = RunProgram(environment, {"--help"});
    EXPECT_EQ(help.code, 0) << c.locale;
    const QStringList lines = help.out.split('\n');
    // The usage line must come first, while the option's line may stand anywhere in the help.
    EXPECT_EQ(lines.value(0), QString::fromUtf8(c.usage)) << c.locale;
    EXPECT_TRUE(lines.contains(QString::fromUtf8(c.option))) << c.locale;
    EXPECT_EQ(help.err, "") << c.locale;

    const Ended noSession = RunProgram(environment, {});
    EXPECT_EQ(noSession.code, 1) << c.locale;
    // The translated line is compared whole, with its newline, so nothing more may be written to
    // standard error.
    EXPECT_EQ(noSession.err, QString::fromUtf8(c.noSession) + "\n") << c.locale;
  }
}
