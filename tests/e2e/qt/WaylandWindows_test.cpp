// The program's shaped windows on a Wayland compositor (the private headless Weston that
// scripts/test starts): a second process of this test program, on Qt's Wayland backend, loads the
// windows as the program's start does and shows them in turn (the splash with the main window,
// then the discard question over it, then About); after each, a screenshot of the compositor
// must hold no pixel of the mask colour, and the windows must see through outside their shapes.
// The questions must also be tied to the main window in what the program tells the compositor
// (each question's xdg_toplevel names the main window's as its parent, read from the Wayland
// messages the second process logs), the first question of the run as much as later ones: a
// compositor cannot place a window of its own accord over one it is not told of.
// Skipped unless scripts/test started Weston.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "shell/qt/ConfirmationWindows.h"
#include "shell/qt/Initialization.h"
#include "shell/qt/ProgramBindings.h"
#include "shell/qt/frmAboutGraphics.h"
#include "shell/qt/frmMainGraphics.h"
#include "shell/qt/frmSplashScreenGraphics.h"
#include "support/ChildProcess.h"

namespace {

constexpr QRgb kMaskBlue = 0xff0000ffu;
constexpr int kStages = 3;

// ---- The second process: the windows on Wayland ------------------------------------------------

// Tells the test that stage n is on screen, then runs the event loop until the test answers
// with a line on standard input.
void ShownAndWait(int n) {
  std::printf("shown %d\n", n);
  std::fflush(stdout);
  QEventLoop loop;
  QSocketNotifier input(0, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &loop, [&loop] {
    char line[16];
    if (std::fgets(line, sizeof line, stdin) == nullptr) std::exit(0);
    loop.quit();
  });
  loop.exec();
}

// Waits until a window is on screen and the compositor has had time to show its first frame;
// ends the process with a failure when it never shows.
void Exposed(QWidget* window) {
  if (!QTest::qWaitForWindowExposed(window, 10000)) {
    std::fprintf(stderr, "%s never showed\n", qPrintable(window->objectName()));
    std::exit(3);
  }
  QTest::qWait(500);
}

const bool gblnShowsWindows = RegisterChildProcess("wayland-windows", [] {
  if (!QGuiApplication::platformName().startsWith("wayland")) return 2;

  // As the program starts: the splash, then the main window and the hidden windows. The splash
  // is not handed to the main window, which would unload it a second after it is activated.
  frmSplashScreenGraphics splash;
  splash.SetWindowRegion();
  splash.ShowNow();
  ProgramBindings bindings;
  frmMainGraphics main;
  const PlayerWindows players = InitializeProgram(main, bindings);
  main.show();
  Exposed(&main);
  Exposed(&splash);
  ShownAndWait(1);

  // The discard question over the main window, modal as the program asks it; About over it.
  QTimer::singleShot(0, [&main] {
    Exposed(&frmConfirmDiscard::Instance());
    ShownAndWait(2);
    frmAboutGraphics about(&main);
    QTimer::singleShot(0, [&about] {
      Exposed(&about);
      ShownAndWait(3);
      about.btnOk_Click();
    });
    about.exec();
    frmConfirmDiscard::Instance().btnYes_Click();
  });
  AskConfirmDiscard(&main);
  bindings.UnbindWindows();
  return 0;
});

// The questions asked in turn over the main window, each answered once it is on screen; before
// each, a line "asking <n>" among the Wayland messages on standard error.
const bool gblnAsksQuestions = RegisterChildProcess("wayland-questions", [] {
  if (!QGuiApplication::platformName().startsWith("wayland")) return 2;
  ProgramBindings bindings;
  frmMainGraphics main;
  const PlayerWindows players = InitializeProgram(main, bindings);
  main.show();
  Exposed(&main);
  const std::vector<ConfirmationWindow*> questions = {&frmConfirmDiscard::Instance(),
                                                      &frmConfirmDiscard::Instance(),
                                                      &frmConfirmRemove::Instance()};
  for (size_t n = 0; n < questions.size(); ++n) {
    std::fprintf(stderr, "asking %zu\n", n + 1);
    ConfirmationWindow* question = questions[n];
    QTimer::singleShot(0, [question] {
      Exposed(question);
      question->btnYes_Click();
    });
    question->AskOver(&main);
  }
  bindings.UnbindWindows();
  return 0;
});

// ---- The test ----------------------------------------------------------------------------------

QString WaylandSocket() {
  return qEnvironmentVariable("TONVALE_WAYLAND_DISPLAY");
}

// The second process's environment: Qt's Wayland backend on Weston, with a runtime folder of its
// own (runtime, made owner-only by the caller).
QProcessEnvironment ChildEnvironment(const QString& runtime) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "wayland");
  env.insert("WAYLAND_DISPLAY", WaylandSocket());
  env.insert("XDG_RUNTIME_DIR", runtime);
  env.remove("DISPLAY");
  return env;
}

// A screenshot of the whole compositor output; a null image when none could be taken.
QImage Screenshot() {
  QTemporaryDir folder;
  QProcess shooter;
  shooter.setWorkingDirectory(folder.path());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("WAYLAND_DISPLAY", WaylandSocket());
  shooter.setProcessEnvironment(env);
  shooter.start("weston-screenshooter", {});
  if (!shooter.waitForFinished(20000) || shooter.exitCode() != 0) return {};
  const QStringList shots = QDir(folder.path()).entryList({"*.png"}, QDir::Files);
  if (shots.size() != 1) return {};
  return QImage(folder.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
}

struct ScreenCount {
  int maskPixels = 0;
  int windowPixels = 0;  // not the background
  QRect windows;         // the box around them
};

ScreenCount Count(const QImage& screen, QRgb background) {
  ScreenCount count;
  for (int y = 0; y < screen.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
    for (int x = 0; x < screen.width(); ++x) {
      const QRgb pixel = line[x] | 0xff000000u;
      if (pixel == kMaskBlue) ++count.maskPixels;
      if (pixel == background) continue;
      ++count.windowPixels;
      count.windows |= QRect(x, y, 1, 1);
    }
  }
  return count;
}

// Reads lines of the second process until "shown n"; false when it ended or stayed silent.
bool WaitForStage(QProcess& child, int n) {
  const QByteArray wanted = "shown " + QByteArray::number(n);
  while (true) {
    while (child.canReadLine()) {
      if (child.readLine().trimmed() == wanted) return true;
    }
    if (child.state() != QProcess::Running || !child.waitForReadyRead(30000)) return false;
  }
}

TEST(WaylandEndToEnd, ShapedWindowsShowNoMaskColourAndSeeThroughOutsideTheirShapes) {
  if (WaylandSocket().isEmpty()) GTEST_SKIP() << "no Weston (TONVALE_WAYLAND_DISPLAY is unset)";
  ASSERT_FALSE(QStandardPaths::findExecutable("weston-screenshooter").isEmpty());

  // The empty desktop: one colour, not the mask colour.
  const QImage empty = Screenshot();
  ASSERT_FALSE(empty.isNull()) << "no screenshot from weston-screenshooter";
  const QRgb background = empty.pixel(0, 0) | 0xff000000u;
  ASSERT_NE(background, kMaskBlue);
  ASSERT_EQ(Count(empty, background).windowPixels, 0) << "the desktop is not empty";

  QTemporaryDir runtime;  // the second process's own runtime folder
  ASSERT_TRUE(QFile::setPermissions(
      runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  QProcess child;
  child.setProcessEnvironment(ChildEnvironment(runtime.path()));
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), ChildArguments("wayland-windows"));
  ASSERT_TRUE(child.waitForStarted(10000));

  // Stage 1: the main window (500 x 400) and the splash (a disc of 250); 2: the question;
  // 3: About. Each adds its window, so at least the main window's body is always on screen.
  const QString shotDir = QStringLiteral(TONVALE_BIN_DIR) + "/../screenshots";
  QDir().mkpath(shotDir);
  for (int stage = 1; stage <= kStages; ++stage) {
    SCOPED_TRACE(stage);
    ASSERT_TRUE(WaitForStage(child, stage)) << "the windows of stage " << stage << " never showed";
    const QImage screen = Screenshot();
    ASSERT_FALSE(screen.isNull());
    screen.save(shotDir + QString("/wayland-stage-%1.png").arg(stage));
    const ScreenCount count = Count(screen, background);
    EXPECT_EQ(count.maskPixels, 0) << "mask-colour pixels on screen";
    EXPECT_GT(count.windowPixels, 500 * 400 * 9 / 10) << "the main window is not on screen";
    // Every window is cut to a rounded shape: the corners of the box around them all show the
    // desktop, which only see-through parts can.
    const QRect box = count.windows;
    for (const QPoint corner :
         {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
      EXPECT_EQ(screen.pixel(corner) | 0xff000000u, background)
          << "not see-through at " << corner.x() << "," << corner.y();
    }
    child.write("next\n");
  }
  EXPECT_TRUE(child.waitForFinished(20000));
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0);
}

// What the second process told the compositor about the windows it made: for each window, in the
// order made, the part of the run it was made in ("main" before the first question, then
// "asking n") and the window it named as its parent (0 for none).
struct TopLevel {
  QString part;
  int id = 0;
  int parent = 0;
};

std::vector<TopLevel> TopLevelsIn(const QString& log) {
  static const QRegularExpression made(
      R"(-> xdg_surface@\d+\.get_toplevel\(new id xdg_toplevel@(\d+)\))");
  static const QRegularExpression parented(
      R"(-> xdg_toplevel@(\d+)\.set_parent\(xdg_toplevel@(\d+)\))");
  static const QRegularExpression asking(R"(^asking (\d+)$)");
  std::vector<TopLevel> windows;
  QString part = "main";
  for (const QString& line : log.split('\n')) {
    if (const auto m = asking.match(line); m.hasMatch()) part = "asking " + m.captured(1);
    if (const auto m = made.match(line); m.hasMatch())
      windows.push_back({part, m.captured(1).toInt(), 0});
    if (const auto m = parented.match(line); m.hasMatch()) {
      // Ids are used again once freed: the parent is told to the window made last with the id.
      for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        if (window->id != m.captured(1).toInt()) continue;
        window->parent = m.captured(2).toInt();
        break;
      }
    }
  }
  return windows;
}

TEST(WaylandEndToEnd, EveryQuestionIsMadeAChildOfTheMainWindowForTheCompositor) {
  if (WaylandSocket().isEmpty()) GTEST_SKIP() << "no Weston (TONVALE_WAYLAND_DISPLAY is unset)";
  QTemporaryDir runtime;
  ASSERT_TRUE(QFile::setPermissions(
      runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  QProcess child;
  QProcessEnvironment env = ChildEnvironment(runtime.path());
  env.insert("WAYLAND_DEBUG", "client");  // every message of the program's, on standard error
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), ChildArguments("wayland-questions"));
  ASSERT_TRUE(child.waitForFinished(60000)) << "the questions were not all asked and answered";
  ASSERT_EQ(child.exitCode(), 0);
  const QString log = QString::fromUtf8(child.readAllStandardError());

  const std::vector<TopLevel> windows = TopLevelsIn(log);
  std::vector<TopLevel> mains, questions;
  for (const TopLevel& window : windows)
    (window.part == "main" ? mains : questions).push_back(window);
  ASSERT_EQ(mains.size(), 1u) << "one main window before the questions";
  ASSERT_EQ(questions.size(), 3u) << "one window for each question shown";
  for (size_t n = 0; n < questions.size(); ++n) {
    SCOPED_TRACE(questions[n].part.toStdString());
    EXPECT_EQ(questions[n].part, QString("asking %1").arg(n + 1));
    EXPECT_EQ(questions[n].parent, mains.front().id) << "the question names no parent, or another";
  }
}

}  // namespace
