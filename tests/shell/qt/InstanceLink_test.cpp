#include "shell/qt/InstanceLink.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "shell/InstanceMessage.h"
#include "support/ChildProcess.h"

namespace {

// The second process: claims the link in the folder it is given and exits 0 when it found the
// running copy.
const bool gblnSecondStart = RegisterChildProcess("second-start", [] {
  InstanceLink link(qEnvironmentVariable("TONVALE_TEST_LINK_FOLDER"), nullptr);
  const auto role = link.Claim(qEnvironmentVariable("TONVALE_TEST_LINK_TEXT"));
  return role == InstanceLink::Role::Second ? 0 : 7;
});

// token: the activation token the desktop gave the second start (none when empty).
int RunSecondStart(const QString& folder, const QString& text, const QString& workingFolder,
                   const QString& token = QString()) {
  QProcess child;
  auto environment = QProcessEnvironment::systemEnvironment();
  environment.insert("TONVALE_TEST_LINK_FOLDER", folder);
  environment.insert("TONVALE_TEST_LINK_TEXT", text);
  environment.remove("XDG_ACTIVATION_TOKEN");
  if (!token.isEmpty()) environment.insert("XDG_ACTIVATION_TOKEN", token);
  child.setProcessEnvironment(environment);
  child.setWorkingDirectory(workingFolder);
  child.start(QCoreApplication::applicationFilePath(), ChildArguments("second-start"));
  // The running copy must keep answering while the second start waits: wait in the event loop.
  QSignalSpy finished(&child, &QProcess::finished);
  if (!finished.wait(20000)) return -1;
  return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -2;
}

TEST(InstanceLink, ASecondProcessRaisesTheFirstAndPokesItsText) {
  QTemporaryDir folder;
  QTemporaryDir elsewhere;
  QFile relative(elsewhere.filePath("songs.mcf"));
  ASSERT_TRUE(relative.open(QIODevice::WriteOnly));
  relative.close();

  InstanceLink first(folder.path(), nullptr);
  ASSERT_EQ(first.Claim("ignored"), InstanceLink::Role::First);
  ASSERT_TRUE(first.IsServing());
  const struct {
    QString text;
    QString poked;  // empty: no poke expected
  } cases[] = {
      {"", ""},
      {"/no such/dir/my \"songs\" (2).mcf", "/no such/dir/my \"songs\" (2).mcf"},
      {"songs.mcf", elsewhere.filePath("songs.mcf")},  // made absolute for the running copy
      {"missing.mcf", "missing.mcf"},                  // not a file here: handed over as it is
  };
  for (const auto& c : cases) {
    QSignalSpy activated(&first, &InstanceLink::ActivateRequested);
    QSignalSpy poked(&first, &InstanceLink::Poked);
    EXPECT_EQ(RunSecondStart(folder.path(), c.text, elsewhere.path()), 0) << c.text.toStdString();
    QTest::qWait(50);
    EXPECT_EQ(activated.count(), 1) << c.text.toStdString();
    if (c.poked.isEmpty()) {
      EXPECT_EQ(poked.count(), 0);
      continue;
    }
    ASSERT_EQ(poked.count(), 1) << c.text.toStdString();
    EXPECT_EQ(poked[0][0].toString(), "Main");
    EXPECT_EQ(poked[0][1].toString(), "txtOpen");
    EXPECT_EQ(poked[0][2].toString(), c.poked);
  }
}

// On Wayland a window comes to the front only with a token of the desktop's: the one the desktop
// gave the second start travels with its request to come to the front.
TEST(InstanceLink, TheSecondStartsActivationTokenTravelsWithItsRequest) {
  QTemporaryDir folder;
  InstanceLink first(folder.path(), nullptr);
  ASSERT_EQ(first.Claim(""), InstanceLink::Role::First);
  for (const QString& token : {QString("weston-42_TIME7"), QString()}) {
    QSignalSpy activated(&first, &InstanceLink::ActivateRequested);
    EXPECT_EQ(RunSecondStart(folder.path(), "", folder.path(), token), 0);
    QTest::qWait(50);
    ASSERT_EQ(activated.count(), 1) << token.toStdString();
    EXPECT_EQ(activated[0][0].toString(), token);
  }
}

TEST(InstanceLink, AFirstStartServesOverWhatACrashedCopyLeft) {
  QTemporaryDir folder;
  InstanceLink probe(folder.path(), nullptr);
  QFile leftover(probe.SocketPath());
  ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
  leftover.close();
  EXPECT_EQ(probe.Claim(""), InstanceLink::Role::First);
  EXPECT_TRUE(probe.IsServing());
  EXPECT_EQ(RunSecondStart(folder.path(), "", folder.path()), 0);
}

// A non-blocking connection to the socket at path as this user; -1 when it fails.
int ConnectTo(const QString& socketPath) {
  const QByteArray path = QFile::encodeName(socketPath);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Sends bytes while the running copy's event loop runs (it serves from this thread). It may hang
// up before it has read everything: the rest is then not sent.
void SendWhileServing(int fd, const QByteArray& bytes) {
  qsizetype sent = 0;
  for (int i = 0; i < 100 && sent < bytes.size(); ++i) {
    const ssize_t count = ::send(fd, bytes.constData() + sent,
                                 static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
    if (count > 0) {
      sent += count;
    } else if (errno != EAGAIN) {
      return;
    } else {
      QTest::qWait(10);
    }
  }
}

// What the other end sends until it hangs up, read while the running copy's event loop runs;
// "(still connected)" when it has not hung up within a second.
std::string ReadUntilHangUp(int fd) {
  std::string received;
  for (int i = 0; i < 100; ++i) {
    pollfd wait{fd, POLLIN, 0};
    if (::poll(&wait, 1, 0) == 1) {
      char bytes[256];
      const ssize_t count = ::read(fd, bytes, sizeof bytes);
      if (count <= 0) return received;  // hung up (or reset)
      received.append(bytes, static_cast<size_t>(count));
      continue;
    }
    QTest::qWait(10);
  }
  return received + "(still connected)";
}

TEST(InstanceLink, MalformedAndOversizedMessagesAreDroppedUnanswered) {
  QTemporaryDir folder;
  InstanceLink first(folder.path(), nullptr);
  ASSERT_EQ(first.Claim(""), InstanceLink::Role::First);
  QSignalSpy activated(&first, &InstanceLink::ActivateRequested);
  QSignalSpy poked(&first, &InstanceLink::Poked);

  std::string growing = "TVL1P";
  growing += std::string("\xf0\xff\x00\x00", 4);  // a topic just under the limit ...
  growing += std::string(0xfff0, 't');
  growing += std::string("\xf0\xff\x00\x00", 4);  // ... and an item that passes it
  const QByteArray sendings[] = {"hello, who is there?\n", QByteArray(100000, 'T'),
                                 QByteArray::fromStdString(growing)};
  for (const QByteArray& bytes : sendings) {
    const int fd = ConnectTo(first.SocketPath());
    ASSERT_GE(fd, 0);
    SendWhileServing(fd, bytes);
    EXPECT_EQ(ReadUntilHangUp(fd), "") << bytes.left(20).toStdString();
    ::close(fd);
  }
  EXPECT_EQ(activated.count(), 0);
  EXPECT_EQ(poked.count(), 0);
}

// Connects to the socket as the user "nobody" in a forked child; the child sends an activation
// request when it gets in. Returns the errno of the refused connect, or 0 when it got in.
int ConnectAsAnotherUser(const QString& socketPath) {
  const QByteArray path = QFile::encodeName(socketPath);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      ::_exit(errno == 0 ? 101 : errno);
    }
    const std::string request = EncodeInstanceMessage({});
    if (::write(fd, request.data(), request.size()) < 0) ::_exit(102);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 103;
}

TEST(InstanceLink, AnotherUserCannotReachTheRunningCopy) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  QTemporaryDir folder;
  // Even in a folder everybody may enter, the socket itself admits only its owner.
  ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
  InstanceLink first(folder.path(), nullptr);
  ASSERT_EQ(first.Claim(""), InstanceLink::Role::First);
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(first.SocketPath()).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 077, 0u);
  EXPECT_EQ(ConnectAsAnotherUser(first.SocketPath()), EACCES);

  // With the permissions opened behind its back, the copy still ignores a stranger.
  QSignalSpy activated(&first, &InstanceLink::ActivateRequested);
  ASSERT_EQ(::chmod(QFile::encodeName(first.SocketPath()).constData(), 0777), 0);
  EXPECT_EQ(ConnectAsAnotherUser(first.SocketPath()), 0);
  QTest::qWait(200);
  EXPECT_EQ(activated.count(), 0);
}

// Sets environment variables for one test and puts the former values back after it.
class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        qputenv(name.c_str(), *value);
      } else {
        qunsetenv(name.c_str());
      }
    }
  }
  void Set(const char* name, const QString& value) {
    Save(name);
    qputenv(name, QFile::encodeName(value));
  }
  void Unset(const char* name) {
    Save(name);
    qunsetenv(name);
  }

 private:
  void Save(const char* name) {
    if (saved_.count(name) == 0) {
      saved_[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
  }
  std::map<std::string, std::optional<QByteArray>> saved_;
};

TEST(InstanceLink, TheSocketFolderIsPrivateOrNotUsed) {
  QTemporaryDir temp;
  ScopedEnvironment environment;
  environment.Set("TMPDIR", temp.path());
  environment.Set("XDG_CACHE_HOME", temp.path() + "/cache");
  const QString own = temp.path() + "/tonvale-" + QString::number(::geteuid());
  const QString cached = temp.path() + "/cache/tonvale/instance";
  auto mode = [](const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 0777;
  };

  const QString runtime = temp.path() + "/runtime";
  ASSERT_EQ(::mkdir(QFile::encodeName(runtime).constData(), 0700), 0);
  environment.Set("XDG_RUNTIME_DIR", runtime);
  EXPECT_EQ(InstanceLink::PrivateSocketFolder(), runtime);

  ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0755), 0);  // others may enter
  EXPECT_EQ(InstanceLink::PrivateSocketFolder(), own);
  EXPECT_EQ(mode(own), 0700u);

  // A temporary folder someone else could have made or changed: the one in the user's cache
  // folder takes its place, and every copy finds the same one.
  environment.Unset("XDG_RUNTIME_DIR");
  ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0777), 0);
  EXPECT_EQ(InstanceLink::PrivateSocketFolder(), cached);
  EXPECT_EQ(mode(cached), 0700u);
  EXPECT_EQ(InstanceLink::PrivateSocketFolder(), cached);
  ASSERT_EQ(::rmdir(QFile::encodeName(own).constData()), 0);
  ASSERT_EQ(::symlink(QFile::encodeName(runtime).constData(), QFile::encodeName(own).constData()),
            0);  // someone's link in its place
  EXPECT_EQ(InstanceLink::PrivateSocketFolder(), cached);
  InstanceLink served(InstanceLink::PrivateSocketFolder(), nullptr);
  EXPECT_EQ(served.Claim(""), InstanceLink::Role::First);
  EXPECT_TRUE(served.IsServing());
  EXPECT_TRUE(served.SocketPath().startsWith(cached + "/"));
  EXPECT_EQ(mode(own), 0777u);  // the link was left alone, and nothing was made through it
  EXPECT_FALSE(QFileInfo::exists(runtime + "/Tonvale." + QString::number(::geteuid())));

  // The user's own cache folder, opened up to others, is closed again rather than given up.
  ASSERT_EQ(::chmod(QFile::encodeName(cached).constData(), 0777), 0);
  EXPECT_EQ(InstanceLink::PrivateSocketFolder(), cached);
  EXPECT_EQ(mode(cached), 0700u);
}

// As another user, "nobody" makes the user's temporary socket folder first.
TEST(InstanceLink, AFolderAnotherUserMadeIsNotUsed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  QTemporaryDir temp;
  ScopedEnvironment environment;
  environment.Unset("XDG_RUNTIME_DIR");
  environment.Set("TMPDIR", temp.path());
  environment.Set("XDG_CACHE_HOME", temp.path() + "/cache");
  const QByteArray own =
      QFile::encodeName(temp.path() + "/tonvale-" + QString::number(::geteuid()));
  ASSERT_EQ(::mkdir(own.constData(), 0700), 0);
  ASSERT_EQ(::chown(own.constData(), 65534, 65534), 0);
  EXPECT_EQ(InstanceLink::PrivateSocketFolder(), temp.path() + "/cache/tonvale/instance");
}

// With no runtime folder and no usable home, another user squats both the user's folders in the
// shared temporary folder: every start still finds the same private folder, so a second start
// hands over to the first instead of opening a second window.
TEST(InstanceLink, SquattedTemporaryFoldersStillGiveOneInstance) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  QTemporaryDir temp;
  ScopedEnvironment environment;
  environment.Unset("XDG_RUNTIME_DIR");
  environment.Unset("XDG_CACHE_HOME");
  environment.Set("HOME", temp.path() + "/home");  // a file: no folder can be made in it
  QFile(temp.path() + "/home").open(QIODevice::WriteOnly);
  environment.Set("TMPDIR", temp.path());
  for (const QString& name : {QString("tonvale-%1"), QString("tonvale-cache-%1")}) {
    const QByteArray path = QFile::encodeName(temp.path() + "/" + name.arg(::geteuid()));
    ASSERT_EQ(::mkdir(path.constData(), 0777), 0);
    ASSERT_EQ(::chown(path.constData(), 65534, 65534), 0);
  }
  const QString folder = InstanceLink::PrivateSocketFolder();
  ASSERT_FALSE(folder.isEmpty());
  EXPECT_EQ(InstanceLink::PrivateSocketFolder(), folder);
  InstanceLink first(InstanceLink::PrivateSocketFolder(), nullptr);
  ASSERT_EQ(first.Claim(""), InstanceLink::Role::First);
  InstanceLink second(InstanceLink::PrivateSocketFolder(), nullptr);
  EXPECT_EQ(second.Claim(""), InstanceLink::Role::Second);
  // The two squatted folders and the one private folder; nothing more.
  EXPECT_EQ(QDir(temp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).size(),
            3);
}

}  // namespace
