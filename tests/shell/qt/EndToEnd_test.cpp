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

namespace {

QString BinDir() {
  return QStringLiteral(TONVALE_BIN_DIR);
}

// A private X server with a black root window, on the first free display number.
class PrivateDisplay {
 public:
  bool Start() {
    for (int number = 150; number < 200; ++number) {
      if (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number)) ||
          QFile::exists(QString("/tmp/.X%1-lock").arg(number))) {
        continue;
      }
      name_ = QString(":%1").arg(number);
      server_.start("Xvfb", {name_, "-screen", "0", "1024x768x24", "-br", "-nolisten", "tcp"});
      if (!server_.waitForStarted(5000)) return false;
      for (int i = 0; i < 100; ++i) {
        if (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number))) return true;
        QThread::msleep(50);
      }
      server_.kill();
      server_.waitForFinished();
    }
    return false;
  }
  ~PrivateDisplay() {
    if (server_.state() != QProcess::NotRunning) {
      server_.terminate();
      if (!server_.waitForFinished(3000)) server_.kill();
      server_.waitForFinished();
    }
  }
  QString Name() const { return name_; }
  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", name_);
    env.insert("QT_QPA_PLATFORM", "xcb");
    return env;
  }

 private:
  QProcess server_;
  QString name_;
};

// Runs a tool on the display and returns its standard output (empty on failure).
QString RunTool(const PrivateDisplay& display, const QString& program,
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
  PrivateDisplay display;
  ASSERT_TRUE(display.Start());

  QFile::remove(BinDir() + "/melody.wav");
  // A runtime folder of its own: no other copy of the program run by this user answers it.
  QTemporaryDir runtime;
  ASSERT_TRUE(QFile::setPermissions(
      runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  QProcessEnvironment environment = display.Environment();
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(BinDir() + "/tonvale", {});
  ASSERT_TRUE(program.waitForStarted(5000));

  QString id;
  for (int i = 0; i < 100 && id.isEmpty(); ++i) {
    id = RunTool(display, "xdotool", {"search", "--onlyvisible", "--name", "^Tonvale$"})
             .section('\n', 0, 0);
    if (id.isEmpty()) QThread::msleep(100);
  }
  ASSERT_FALSE(id.isEmpty()) << "the main window did not appear";
  QThread::msleep(1500);  // let it paint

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
