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

struct Ended {
  int code = -1;
  QProcess::ExitStatus status = QProcess::CrashExit;
  QString out, err;
};

Ended RunProgram(const QProcessEnvironment& environment, const QStringList& arguments) {
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QString(TONVALE_BIN_DIR) + "/tonvale", arguments);
  Ended ended;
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
  QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
    bare.remove(name);
  bare.insert("XDG_RUNTIME_DIR", runtime.path());
  QProcessEnvironment nowhere = bare;
  nowhere.insert("DISPLAY", ":9753");  // a display nobody serves
  QProcessEnvironment noCompositor = bare;
  noCompositor.insert("QT_QPA_PLATFORM", "wayland");
  noCompositor.insert("WAYLAND_DISPLAY", "tonvale-no-compositor");

  const QString line = QString(kNeedsGraphicalSession) + "\n";
  const struct {
    const char* name;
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
    EXPECT_EQ(ended.status, QProcess::NormalExit) << c.name;
    EXPECT_EQ(ended.code, 1) << c.name;
    EXPECT_EQ(ended.err, line) << c.name;
    EXPECT_EQ(ended.out, "") << c.name;
  }

  for (const char* option : {"--help", "--version"}) {
    for (const QProcessEnvironment* environment : {&bare, &nowhere}) {
      const Ended ended = RunProgram(*environment, {option});
      EXPECT_EQ(ended.code, 0) << option;
      EXPECT_EQ(ended.err, "") << option;
      EXPECT_EQ(ended.out.toStdString(), InformationOptionText({option}).value_or("")) << option;
    }
  }
  EXPECT_EQ(RunProgram(bare, {"--version"}).out, QString("tonvale ") + TONVALE_VERSION + "\n");
  EXPECT_TRUE(RunProgram(bare, {"--help"}).out.startsWith("Usage: tonvale [FILE.mcf]\n"));
}
