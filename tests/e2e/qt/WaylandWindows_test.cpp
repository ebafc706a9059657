// The program's shaped windows on a Wayland compositor (the private headless Weston that
// scripts/test starts): a second process of this test program, on Qt's Wayland backend, loads the
// windows as the program's start does and shows them in turn (the splash with the main window,
// then the discard question over it, then About); after each, a screenshot of the compositor
// must hold no pixel of the mask colour, and the windows must see through outside their shapes.
// Skipped unless scripts/test started Weston.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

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

// ---- The test ----------------------------------------------------------------------------------

QString WaylandSocket() {
  return qEnvironmentVariable("TONVALE_WAYLAND_DISPLAY");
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
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "wayland");
  env.insert("WAYLAND_DISPLAY", WaylandSocket());
  env.insert("XDG_RUNTIME_DIR", runtime.path());
  env.remove("DISPLAY");
  child.setProcessEnvironment(env);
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

}  // namespace
