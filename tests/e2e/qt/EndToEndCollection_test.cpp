// The installed program as a new user meets it, on a private X display:
// started, a collection created and edited with the mouse and the keyboard, ended, started again
// with the file on its command line; and second starts handing their command line over.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <optional>

#include "support/Eventually.h"
#include "support/PrivateXServer.h"

namespace {

QString ShotFolder() {
  return QString(TONVALE_BIN_DIR) + "/../screenshots";
}

// Places of the controls in the main window, in pixels (the layout's twips / 15).
QPoint Centre(int leftTwips, int topTwips, int widthTwips, int heightTwips,
              bool inCollectionFrame = true) {
  const int left = (leftTwips + widthTwips / 2) / 15 + (inCollectionFrame ? 13 : 0);
  const int top = (topTwips + heightTwips / 2) / 15 + (inCollectionFrame ? 217 : 0);
  return {left, top};
}

class RealProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!QFileInfo::exists(QString(TONVALE_BIN_DIR) + "/tonvale")) GTEST_SKIP() << "no program";
    ASSERT_TRUE(xvfb.Start(1280, 1024)) << "no private X display could be started";
    display = xvfb.Name();
    ASSERT_TRUE(home.isValid());
    QDir(home.path()).mkpath("run");
    QFile::setPermissions(home.filePath("run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess install;
    install.start("cmake", {"--install", QString(TONVALE_BIN_DIR) + "/..", "--prefix",
                            home.filePath("prefix")});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    program = home.filePath("prefix/bin/tonvale");
    QDir().mkpath(ShotFolder());
  }

  void TearDown() override {
    for (auto& running : started) {
      if (running->state() != QProcess::NotRunning) {
        running->kill();
        running->waitForFinished(5000);
      }
    }
    xvfb.Stop();
  }

  QProcessEnvironment Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("XDG_CACHE_HOME");
    environment.remove("XDG_DATA_HOME");
    environment.insert("DISPLAY", display);
    environment.insert("HOME", home.path());
    environment.insert("XDG_RUNTIME_DIR", home.filePath("run"));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
  }

  QProcess* Start(const QStringList& arguments) {
    started.push_back(std::make_unique<QProcess>());
    QProcess* process = started.back().get();
    process->setProcessEnvironment(Environment());
    process->setWorkingDirectory(home.path());
    // Written to a file, so that a chatty program never waits for a full pipe.
    const QString log =
        ShotFolder() + QString("/%1-program-%2.log")
                           .arg(testing::UnitTest::GetInstance()->current_test_info()->name())
                           .arg(started.size());
    logs[process] = log;
    process->setStandardOutputFile(log);
    process->setStandardErrorFile(log, QIODevice::Append);
    process->start(program, arguments);
    EXPECT_TRUE(process->waitForStarted(5000));
    return process;
  }

  // How a started program is doing, for a failure message: running, or how it ended, and what
  // it wrote.
  std::string StateOf(QProcess* process) const {
    std::string state = process->state() == QProcess::NotRunning
                            ? "ended with " + std::to_string(process->exitCode())
                            : std::string("running");
    QFile log(logs.at(process));
    const QByteArray written = log.open(QIODevice::ReadOnly) ? log.readAll().right(2000) : "";
    return "(program " + state + "; it wrote: " + written.toStdString() + ") ";
  }

  // True once the process has ended (also when it ended already).
  static bool Ended(QProcess* process) {
    return process->state() == QProcess::NotRunning || process->waitForFinished(10000);
  }

  QString Run(const QString& tool, const QStringList& arguments) const {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
  }

  // The visible windows of a process with their geometry.
  struct Window {
    QString id;
    QRect geometry;
  };
  std::vector<Window> VisibleWindows(qint64 pid) const {
    std::vector<Window> windows;
    const QString ids =
        Run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid), "--name", ""});
    for (const QString& id : ids.split('\n', Qt::SkipEmptyParts)) {
      const QString shell = Run("xdotool", {"getwindowgeometry", "--shell", id});
      QRect r;
      for (const QString& line : shell.split('\n')) {
        const auto value = line.section('=', 1).toInt();
        if (line.startsWith("X=")) r.moveLeft(value);
        if (line.startsWith("Y=")) r.moveTop(value);
        if (line.startsWith("WIDTH=")) r.setWidth(value);
        if (line.startsWith("HEIGHT=")) r.setHeight(value);
      }
      windows.push_back({id, r});
    }
    return windows;
  }

  // Every window shown on the display.
  QStringList VisibleWindowIds() const {
    QStringList ids = Run("xdotool", {"search", "--onlyvisible", "--name", ""}).split('\n');
    ids.sort();
    return ids;
  }

  std::optional<Window> WaitForWindow(qint64 pid, QSize size, int timeoutMs = 15000) const {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
      for (const Window& w : VisibleWindows(pid)) {
        if (w.geometry.size() == size) return w;
      }
      QTest::qWait(50);
    }
    return std::nullopt;
  }

  // True once no window of that size is shown by the process.
  bool WaitUntilGone(qint64 pid, QSize size, int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
      bool shown = false;
      for (const Window& w : VisibleWindows(pid)) shown = shown || w.geometry.size() == size;
      if (!shown) return true;
      QTest::qWait(50);
    }
    return false;
  }

  void Shot(const QString& name, const QRect& area) const {
    const QString whole = ShotFolder() + "/whole.png";
    Run("import", {"-window", "root", whole});
    Run("convert",
        {whole, "-crop",
         QString("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y()),
         "+repage", ShotFolder() + "/" + name});
    QFile::remove(whole);
  }

  // A picture of the whole display for a failed step; returns where it went, for the message.
  std::string Failed(const QString& name) const {
    Run("import", {"-window", "root", ShotFolder() + "/" + name});
    return "(the display is in screenshots/" + name.toStdString() + ") ";
  }

  // Gives a window the keyboard focus and waits until the X server reports it there. There is
  // no window manager on this display to move the focus when windows come and go.
  void FocusOn(const QString& id) const {
    Run("xdotool", {"windowfocus", "--sync", id});
    QTest::qWait(100);
  }

  // A left click at a point of the main window.
  void ClickAt(int x, int y) {
    Run("xdotool",
        {"mousemove", "--sync", QString::number(main.x() + x), QString::number(main.y() + y)});
    Run("xdotool", {"click", "1"});
    QTest::qWait(250);
  }
  void Type(const QString& text) const {
    Run("xdotool", {"type", "--delay", "20", text});
    QTest::qWait(150);
  }
  void Key(const QString& key) const {
    Run("xdotool", {"key", key});
    QTest::qWait(250);
  }

  void ClickControl(QPoint at) { ClickAt(at.x(), at.y()); }
  // Row i of the collection list: the list's rows start 145 twips below its top edge and are one
  // line of its font high.
  void ClickRow(int i) {
    QFont font("Arial");
    font.setBold(true);
    font.setPixelSize(13);
    const int h = QFontMetrics(font).height();
    ClickAt(13 + 8 + 13 + 40, 217 - 2 + 145 / 15 + i * h + h / 2);
  }

  std::string ListCollection(const QString& path) const {
    return Run(QString(TONVALE_BIN_DIR) + "/tonvale-cli", {"collection", "list", path})
        .toStdString();
  }

  // True while some program holds the collection open for editing (its lock).
  static bool HeldOpen(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
  }

  PrivateXServer xvfb;  // of this test alone: no other test's windows or pointer get in the way
  QString display;
  QTemporaryDir home;
  QString program;
  QRect main;
  std::vector<std::unique_ptr<QProcess>> started;
  std::map<QProcess*, QString> logs;
};

const QSize kMainSize(500, 400);
const QPoint kEditor = Centre(450, 1020, 3510, 1365, false);
const QPoint kCollectionMode = Centre(6000, 4140, 1365, 1005, false);
const QPoint kCloseApp = Centre(7020, 120, 330, 330, false);
const QPoint kNew = Centre(4965, 75, 780, 480);
const QPoint kAdd = Centre(0, 1650, 780, 480);
const QPoint kRemove = Centre(2505, 1650, 780, 480);
const QPoint kUp = Centre(3345, 1650, 780, 480);
const QPoint kDown = Centre(4185, 1650, 780, 480);

TEST_F(RealProgramTest, ANewUserBuildsACollectionAndFindsItAgainNextTime) {
  QProcess* first = Start({});
  const auto splash = WaitForWindow(first->processId(), QSize(253, 252));
  ASSERT_TRUE(splash.has_value()) << "the splash never showed";
  QTest::qWait(100);
  Shot("splash.png", splash->geometry.adjusted(-20, -20, 20, 20));
  const auto window = WaitForWindow(first->processId(), kMainSize, 30000);
  ASSERT_TRUE(window.has_value()) << StateOf(first) << Failed("no-start.png");
  main = window->geometry;
  // The splash leaves one second after the main window is activated.
  EXPECT_TRUE(WaitUntilGone(first->processId(), QSize(253, 252), 8000));

  ClickControl(kCollectionMode);
  const QStringList before = VisibleWindowIds();
  ClickControl(kNew);
  // The save dialog opens in the user's own melodies folder (the installed program folder is
  // never written), with the focus in its file name box. Only the name is typed, as a user
  // would: a typed folder path would open the name box's completion list whenever the folder
  // listing arrives, and that list takes the Return key.
  QString dialog;
  ASSERT_TRUE(Eventually([&] {
    for (const QString& id : VisibleWindowIds()) {
      if (!before.contains(id)) dialog = id;
    }
    return !dialog.isEmpty();
  })) << Failed("no-save-dialog.png");
  QTest::qWait(500);
  FocusOn(dialog);
  Type("Ring Tones");  // the extension is added
  Key("Return");
  const QString collection = home.filePath(".local/share/tonvale/melodies/Ring Tones.mcf");
  ASSERT_TRUE(Eventually([&] { return QFileInfo::exists(collection); }))
      << Failed("no-collection.png");

  // Each step waits until the file shows its effect, so that keys are never typed into a
  // control that the program has not opened yet.
  const struct {
    const char* melody;
    const char* name;
  } melodies[] = {{"4c1 4d1 4e1", "First"}, {"8g2 8f2", "Second"}, {"2c3", "Third"}};
  std::string expected;
  for (const auto& m : melodies) {
    const std::string row = std::to_string(&m - melodies + 1) + "\t";
    FocusOn(window->id);
    ClickControl(kEditor);
    Key("ctrl+a");
    Type(m.melody);
    ClickControl(kAdd);
    const std::string added = expected + row + "Untitled\t100\t" + m.melody;
    ASSERT_TRUE(Eventually([&] { return ListCollection(collection) == added; }))
        << Failed("not-added.png") << ListCollection(collection);
    FocusOn(window->id);
    Type(m.name);  // the new row's name is open for editing, all of it selected
    Key("Return");
    expected += row + m.name + "\t100\t" + m.melody;
    ASSERT_TRUE(Eventually([&] { return ListCollection(collection) == expected; }))
        << Failed("not-named.png") << ListCollection(collection);
    expected += "\n";
  }
  const auto listed = [&](const char* wanted) {
    return Eventually([&] { return ListCollection(collection) == wanted; });
  };

  ClickControl(kUp);  // Third moves above Second
  EXPECT_TRUE(listed("1\tFirst\t100\t4c1 4d1 4e1\n2\tThird\t100\t2c3\n3\tSecond\t100\t8g2 8f2"))
      << Failed("not-up.png");
  ClickRow(0);          // First
  ClickControl(kDown);  // First moves below Third
  EXPECT_TRUE(listed("1\tThird\t100\t2c3\n2\tFirst\t100\t4c1 4d1 4e1\n3\tSecond\t100\t8g2 8f2"))
      << Failed("not-down.png");
  ClickControl(kRemove);  // First, after the question
  ASSERT_TRUE(WaitForWindow(first->processId(), QSize(354, 154)).has_value())
      << Failed("no-question.png");
  QTest::qWait(300);
  const QPoint yes(main.x() + (500 - 354) / 2 + (1545 + 525) / 15,
                   main.y() + (400 - 154) / 2 + (1515 + 300) / 15);
  Run("xdotool", {"mousemove", "--sync", QString::number(yes.x()), QString::number(yes.y())});
  Run("xdotool", {"click", "1"});
  EXPECT_TRUE(listed("1\tThird\t100\t2c3\n2\tSecond\t100\t8g2 8f2")) << Failed("not-removed.png");

  ClickControl(kCloseApp);
  ASSERT_TRUE(Ended(first));
  EXPECT_EQ(first->exitCode(), 0);

  QProcess* again = Start({collection});
  const auto reopened = WaitForWindow(again->processId(), kMainSize, 30000);
  ASSERT_TRUE(reopened.has_value()) << StateOf(again) << Failed("no-restart.png");
  main = reopened->geometry;
  EXPECT_TRUE(Eventually([&] { return HeldOpen(collection); }));
  EXPECT_TRUE(WaitUntilGone(again->processId(), QSize(253, 252), 8000));
  ClickRow(1);
  QTest::qWait(500);
  Shot("collection.png", main);
  EXPECT_EQ(ListCollection(collection), "1\tThird\t100\t2c3\n2\tSecond\t100\t8g2 8f2");
  ClickControl(kCloseApp);
  ASSERT_TRUE(Ended(again));
}

TEST_F(RealProgramTest, ASecondStartHandsItsCommandLineToTheRunningCopyAndEnds) {
  const QString collection = home.filePath("songs.mcf");
  Run(QString(TONVALE_BIN_DIR) + "/tonvale-cli", {"collection", "new", collection});
  ASSERT_TRUE(QFileInfo::exists(collection));
  QProcess* first = Start({});
  const auto window = WaitForWindow(first->processId(), kMainSize);
  ASSERT_TRUE(window.has_value());
  ASSERT_TRUE(WaitUntilGone(first->processId(), QSize(253, 252), 8000));

  const struct {
    QStringList arguments;
    bool opens;
  } starts[] = {
      {{}, false},
      {{home.filePath("missing.mcf")}, false},
      {{"\"" + collection + "\""}, true},  // one pair of quotes around the path is removed
  };
  for (const auto& s : starts) {
    const QStringList before = VisibleWindowIds();
    QProcess* second = Start(s.arguments);
    QElapsedTimer clock;
    clock.start();
    bool sawWindow = false;
    while (second->state() != QProcess::NotRunning && clock.elapsed() < 10000) {
      for (const QString& id : VisibleWindowIds()) {
        // A window that was not there before and belongs to the second start.
        if (before.contains(id)) continue;
        const qint64 owner = Run("xdotool", {"getwindowpid", id}).toLongLong();
        if (owner == second->processId()) sawWindow = true;
      }
      second->waitForFinished(20);
    }
    ASSERT_EQ(second->state(), QProcess::NotRunning) << s.arguments.join(' ').toStdString();
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_FALSE(sawWindow);
    if (s.opens) {
      EXPECT_TRUE(Eventually([&] { return HeldOpen(collection); }));
    } else {
      QTest::qWait(1000);
      EXPECT_FALSE(HeldOpen(collection)) << s.arguments.join(' ').toStdString();
    }
    EXPECT_EQ(first->state(), QProcess::Running);
  }
}

}  // namespace
