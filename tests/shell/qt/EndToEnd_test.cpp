// The real tonvale program on a private X server: its window appears centred with its rounded
// shape, a screenshot is kept for a person to look at, and its close button ends it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "support/PrivateXServer.h"

namespace {

QString BinDir() {
  return QStringLiteral(TONVALE_BIN_DIR);
}

// Runs a tool on the display and returns its standard output (empty on failure).
QString RunTool(const PrivateXServer& display, const QString& program,
                const QStringList& arguments) {
  QProcess tool;
  tool.setProcessEnvironment(display.Environment());
  tool.start(program, arguments);
  if (!tool.waitForFinished(10000) || tool.exitCode() != 0) return {};
  return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

bool IsBlack(QRgb pixel) {
  return qRed(pixel) < 8 && qGreen(pixel) < 8 && qBlue(pixel) < 8;
}

}  // namespace

TEST(EndToEnd, TheProgramShowsItsRoundedWindowAndItsCloseButtonEndsIt) {
  for (const char* tool : {"Xvfb", "xdotool", "import"}) {
    ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << tool << " is not installed";
  }
  PrivateXServer display;
  ASSERT_TRUE(display.Start(1024, 768));

  QFile::remove(BinDir() + "/melody.wav");
  // A runtime folder of its own: no other copy of the program run by this user answers it.
  QTemporaryDir runtime;
  ASSERT_TRUE(QFile::setPermissions(
      runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  QProcessEnvironment environment = display.Environment();
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  QProcess program;
  program.setProcessEnvironment(environment);
  // Written to a file, so that a chatty program never waits for a full pipe; shown on failure.
  const QString log = runtime.filePath("program.log");
  program.setStandardOutputFile(log);
  program.setStandardErrorFile(log, QIODevice::Append);
  program.start(BinDir() + "/tonvale", {});
  ASSERT_TRUE(program.waitForStarted(5000));

  // Up to twenty seconds: the program starts beside a busy test run.
  QString id;
  for (int i = 0; i < 200 && id.isEmpty(); ++i) {
    id = RunTool(display, "xdotool", {"search", "--onlyvisible", "--name", "^Tonvale$"})
             .section('\n', 0, 0);
    if (id.isEmpty()) QThread::msleep(100);
  }
  if (id.isEmpty()) {
    QFile written(log);
    written.open(QIODevice::ReadOnly);
    FAIL() << "the main window did not appear; the program is "
           << (program.state() == QProcess::NotRunning
                   ? "ended with " + std::to_string(program.exitCode())
                   : std::string("running"))
           << " and wrote: " << written.readAll().right(2000).toStdString();
  }
  QThread::msleep(1500);  // let it paint

  // A start that has played nothing has loaded no sound output, sound-server or network library:
  // the sound output is loaded at the first sound.
  QFile maps(QString("/proc/%1/maps").arg(program.processId()));
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  const QByteArray mapped = maps.readAll();
  for (const char* library :
       {"libtonvale-sound", "libQt6Multimedia", "libQt6Network", "libcanberra", "libpulse"}) {
    EXPECT_FALSE(mapped.contains(library)) << library << " is loaded at start";
  }

  const QString geometry = RunTool(display, "xdotool", {"getwindowgeometry", id});
  const QRegularExpressionMatch place =
      QRegularExpression(R"(Position: (-?\d+),(-?\d+).*Geometry: (\d+)x(\d+))",
                         QRegularExpression::DotMatchesEverythingOption)
          .match(geometry);
  ASSERT_TRUE(place.hasMatch()) << geometry.toStdString();
  const int left = place.captured(1).toInt();
  const int top = place.captured(2).toInt();
  EXPECT_EQ(place.captured(3).toInt(), 500);
  EXPECT_EQ(place.captured(4).toInt(), 400);
  EXPECT_NEAR(left, (1024 - 500) / 2, 1);  // centred on the screen
  EXPECT_NEAR(top, (768 - 400) / 2, 1);

  const QString shotDir = BinDir() + "/../screenshots";
  QDir().mkpath(shotDir);
  const QString shot = shotDir + "/main-window.png";
  RunTool(display, "import", {"-window", "root", shot});
  const QImage screen(shot);
  ASSERT_FALSE(screen.isNull()) << "no screenshot at " << shot.toStdString();
  auto at = [&](int x, int y) { return screen.pixel(left + x, top + y); };
  // Each rounded corner (a 40-pixel ellipse): just inside belongs to the window, just outside
  // shows the black root window.
  const struct {
    int insideX, insideY, outsideX, outsideY;
  } corners[] = {
      {8, 392, 2, 397},      // bottom left
      {492, 392, 497, 397},  // bottom right
      {493, 12, 497, 2},     // top right
      {6, 24, 1, 2},         // top left, beside the About button
  };
  for (const auto& c : corners) {
    EXPECT_FALSE(IsBlack(at(c.insideX, c.insideY))) << c.insideX << "," << c.insideY;
    EXPECT_TRUE(IsBlack(at(c.outsideX, c.outsideY))) << c.outsideX << "," << c.outsideY;
  }
  EXPECT_FALSE(IsBlack(at(250, 2)));  // the middle of the top edge is not cut away
  EXPECT_TRUE(IsBlack(screen.pixel(left - 3, top + 200)));

  // The close button (a jewel at the top right) ends the program; no preview is left behind.
  RunTool(display, "xdotool",
          {"mousemove", QString::number(left + 479), QString::number(top + 19)});
  RunTool(display, "xdotool", {"click", "1"});
  const bool finished = program.waitForFinished(10000);
  if (!finished) {
    program.kill();
    program.waitForFinished();
  }
  EXPECT_TRUE(finished);
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_FALSE(QFile::exists(BinDir() + "/melody.wav"));
}
