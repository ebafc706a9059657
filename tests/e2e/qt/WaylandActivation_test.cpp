// A second start brings the running program's window to the front on Wayland, where a program
// may only take the focus with a token of the compositor's (the activation protocol): on the
// private headless sway that scripts/test starts, the real program runs, another window takes the
// focus, and the program is started again, once without a token (the window stays behind) and
// once with a token asked of the compositor as a launcher asks for it and hands it over in
// XDG_ACTIVATION_TOKEN (the running window gets the focus). Which window has the focus is read
// from sway itself. Skipped unless scripts/test started sway.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <string>

#include "support/ChildProcess.h"
#include "support/Eventually.h"
#include "support/ProgramCopy.h"
#include "support/WaylandActivationToken.h"

namespace {

// ---- The second process: a window of another program, which takes the focus -------------------

const bool gblnTakesFocus = RegisterChildProcess("wayland-other-window", [] {
  if (!QGuiApplication::platformName().startsWith("wayland")) return 2;
  QWidget other;
  other.setWindowTitle("Another program");
  other.resize(300, 200);
  other.show();
  return QApplication::exec();  // until the test ends the process
});

// ---- The test ----------------------------------------------------------------------------------

QString SwaySocket() {
  return qEnvironmentVariable("TONVALE_SWAY_WAYLAND_DISPLAY");
}

// A window sway shows: the process it belongs to, its size, whether it has the focus.
struct SwayWindow {
  qint64 pid = 0;
  QSize size;
  bool focused = false;
};

void CollectWindows(const QJsonObject& node, std::vector<SwayWindow>& windows) {
  if (node.contains("pid")) {
    const QJsonObject rect = node["rect"].toObject();
    windows.push_back({static_cast<qint64>(node["pid"].toDouble()),
                       QSize(rect["width"].toInt(), rect["height"].toInt()),
                       node["focused"].toBool()});
  }
  for (const char* children : {"nodes", "floating_nodes"}) {
    for (const QJsonValue child : node[children].toArray())
      CollectWindows(child.toObject(), windows);
  }
}

std::vector<SwayWindow> SwayWindows() {
  QProcess swaymsg;
  swaymsg.start("swaymsg",
                {"-s", qEnvironmentVariable("TONVALE_SWAY_IPC"), "-t", "get_tree", "-r"});
  std::vector<SwayWindow> windows;
  if (!swaymsg.waitForFinished(10000) || swaymsg.exitCode() != 0) return windows;
  CollectWindows(QJsonDocument::fromJson(swaymsg.readAllStandardOutput()).object(), windows);
  return windows;
}

// The process whose window has the focus; 0 when none has.
qint64 FocusedPid() {
  for (const SwayWindow& window : SwayWindows()) {
    if (window.focused) return window.pid;
  }
  return 0;
}

bool ShowsWindow(qint64 pid, QSize size) {
  for (const SwayWindow& window : SwayWindows()) {
    if (window.pid == pid && window.size == size) return true;
  }
  return false;
}

class WaylandActivation : public testing::Test {
 protected:
  void SetUp() override {
    if (SwaySocket().isEmpty()) GTEST_SKIP() << "no sway (TONVALE_SWAY_WAYLAND_DISPLAY is unset)";
    ASSERT_TRUE(root.isValid());
    ASSERT_NO_FATAL_FAILURE(MakeProgramFolders(root.path(), program));
  }

  void TearDown() override {
    for (QProcess* process : {&first, &other}) {
      if (process->state() == QProcess::NotRunning) continue;
      process->kill();
      process->waitForFinished(5000);
    }
  }

  // The program's environment on sway; the token, when there is one, as a launcher hands it on.
  QProcessEnvironment Environment(const std::string& token = {}) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("XDG_ACTIVATION_TOKEN");
    environment.insert("QT_QPA_PLATFORM", "wayland");
    environment.insert("WAYLAND_DISPLAY", SwaySocket());
    environment.insert("HOME", root.path());
    environment.insert("XDG_RUNTIME_DIR", root.filePath("run"));
    if (!token.empty()) environment.insert("XDG_ACTIVATION_TOKEN", QString::fromStdString(token));
    return environment;
  }

  // Starts the program again, which hands the request to the running copy and ends.
  void StartAgain(const std::string& token) {
    QProcess second;
    second.setProcessEnvironment(Environment(token));
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(program + "/tonvale", {});
    ASSERT_TRUE(second.waitForFinished(20000)) << "the second start did not end";
    EXPECT_EQ(second.exitCode(), 0);
  }

  QTemporaryDir root;
  QString program;
  QProcess first;
  QProcess other;
};

TEST_F(WaylandActivation, ASecondStartWithTheLaunchersTokenBringsTheWindowToTheFront) {
  first.setProcessEnvironment(Environment());
  first.setProcessChannelMode(QProcess::ForwardedChannels);
  first.start(program + "/tonvale", {});
  ASSERT_TRUE(first.waitForStarted(10000));
  ASSERT_TRUE(Eventually([&] { return ShowsWindow(first.processId(), QSize(500, 400)); }))
      << "the main window never showed on sway";
  ASSERT_TRUE(Eventually([&] { return FocusedPid() == first.processId(); }));

  other.setProcessEnvironment(Environment());
  other.setProcessChannelMode(QProcess::ForwardedChannels);
  other.start(QCoreApplication::applicationFilePath(), ChildArguments("wayland-other-window"));
  ASSERT_TRUE(other.waitForStarted(10000));
  ASSERT_TRUE(Eventually([&] { return FocusedPid() == other.processId(); }))
      << "the other program's window never took the focus";

  // Without a token the compositor does not let the running copy take the focus.
  ASSERT_NO_FATAL_FAILURE(StartAgain({}));
  QTest::qWait(2000);
  EXPECT_EQ(FocusedPid(), other.processId()) << "the window took the focus without a token";

  const std::string token = RequestActivationToken(SwaySocket().toStdString());
  ASSERT_FALSE(token.empty()) << "sway gave no activation token";
  ASSERT_NO_FATAL_FAILURE(StartAgain(token));
  EXPECT_TRUE(Eventually([&] { return FocusedPid() == first.processId(); }))
      << "the running window did not come to the front";
}

}  // namespace
