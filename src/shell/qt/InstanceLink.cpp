#include "shell/qt/InstanceLink.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "shared/Data_Paths.h"
#include "shared/Private_Folder.h"
#include "shell/InstanceMessage.h"

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kAnswerTimeoutMs = 3000;
constexpr int kIdleConnectionMs = 5000;
constexpr int kLockTimeoutMs = 5000;
constexpr int kLockRetryMs = 10;
constexpr char kAcknowledge = 'K';

// A folder of this user's that no one else may even enter.
bool IsClosedFolder(const QByteArray& path) {
  struct stat info {};
  if (::lstat(path.constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// True when the process at the other end of the socket runs as this user.
bool PeerIsThisUser(qintptr descriptor) {
  struct ucred credentials {};
  socklen_t size = sizeof credentials;
  if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) !=
      0) {
    return false;
  }
  return credentials.uid == ::geteuid();
}

// A relative path that names an existing file from this copy's working folder means nothing in
// the running copy, whose working folder may differ: hand over the absolute path instead.
QString AsSeenFromAnywhere(const QString& strText) {
  if (strText.isEmpty()) return strText;
  const QFileInfo file(strText);
  if (file.isRelative() && file.exists()) return file.absoluteFilePath();
  return strText;
}

// An exclusive lock on a file of the private folder, held while this object lives. The kernel
// drops it when the process ends however it ends, so no stale lock is ever left behind, and
// taking it writes nothing to disk.
class FolderLock {
 public:
  FolderLock(const QString& strPath, int intTimeoutMs) {
    descriptor_ = ::open(QFile::encodeName(strPath).constData(),
                         O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor_ < 0) return;
    QElapsedTimer clock;
    clock.start();
    while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
      if ((errno != EWOULDBLOCK && errno != EINTR) || clock.elapsed() >= intTimeoutMs) {
        ::close(descriptor_);
        descriptor_ = -1;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(kLockRetryMs));
    }
  }
  ~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool Locked() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
};

}  // namespace

InstanceLink::InstanceLink(QObject* parent) : InstanceLink(PrivateSocketFolder(), parent) {}

InstanceLink::InstanceLink(const QString& strFolder, QObject* parent)
    : QObject(parent), folder_(strFolder) {
  if (!folder_.isEmpty()) {
    socketPath_ = folder_ + "/Tonvale." + QString::number(::geteuid());
  }
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &InstanceLink::Accept);
}

QString InstanceLink::PrivateSocketFolder() {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && IsClosedFolder(runtime)) return QFile::decodeName(runtime);
  const QString own = QDir::tempPath() + "/tonvale-" + QString::number(::geteuid());
  const QByteArray ownPath = QFile::encodeName(own);
  ::mkdir(ownPath.constData(), 0700);
  if (IsClosedFolder(ownPath)) return own;
  // Someone else made (or opened up) the folder in the shared temporary place first. The
  // user's cache folder lies in the user's home, where no one else can have made it; failing
  // that, the private folder the preview would fall back to.
  const std::string cache = UserPlacesFromEnvironment().strCacheFolder;
  const std::string folder = PrivateFolder(cache.empty() ? cache : cache + "/instance");
  return IsPrivateFolder(folder) ? QFile::decodeName(QByteArray::fromStdString(folder)) : QString();
}

InstanceLink::Role InstanceLink::Claim(const QString& strCommandLine) {
  if (socketPath_.isEmpty()) return Role::First;
  // Two copies started at the same moment must not both decide they are the first.
  const FolderLock lock(folder_ + "/Tonvale.lock", kLockTimeoutMs);
  if (HandToRunningCopy(strCommandLine)) return Role::Second;
  if (lock.Locked()) Serve();
  return Role::First;
}

bool InstanceLink::HandToRunningCopy(const QString& strCommandLine) {
  QLocalSocket socket;
  socket.connectToServer(socketPath_);
  if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
  // A socket served by anybody else is not a running copy of ours; ignore it, as the folder
  // is private this only happens when permissions were changed behind our back.
  if (!PeerIsThisUser(socket.socketDescriptor())) return false;

  QByteArray request = QByteArray::fromStdString(EncodeInstanceMessage({}));
  int expected = 1;
  const QString text = AsSeenFromAnywhere(strCommandLine);
  if (!text.isEmpty()) {
    request += QByteArray::fromStdString(EncodeInstanceMessage(
        {InstanceRequest::Poke, "Main", "txtOpen", QFile::encodeName(text).toStdString()}));
    ++expected;
  }
  socket.write(request);
  QElapsedTimer clock;
  clock.start();
  int answers = 0;
  while (answers < expected && socket.state() == QLocalSocket::ConnectedState &&
         clock.elapsed() < kAnswerTimeoutMs) {
    if (socket.bytesToWrite() > 0) socket.waitForBytesWritten(50);
    if (socket.waitForReadyRead(50))
      answers += static_cast<int>(socket.readAll().count(kAcknowledge));
  }
  socket.disconnectFromServer();
  return true;
}

bool InstanceLink::Serve() {
  // Whatever is left at the path answers no one (a crashed copy's socket): clear it.
  QLocalServer::removeServer(socketPath_);
  return server_.listen(socketPath_);
}

void InstanceLink::Accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!PeerIsThisUser(socket->socketDescriptor())) {
      socket->abort();
      continue;
    }
    QTimer::singleShot(kIdleConnectionMs, socket, &QLocalSocket::abort);
    auto buffer = std::make_shared<std::string>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
      buffer->append(socket->readAll().toStdString());
      while (!buffer->empty()) {
        const DecodedInstanceMessage decoded = DecodeInstanceMessage(*buffer);
        if (decoded.status == DecodeStatus::Incomplete &&
            buffer->size() <= kMaxInstanceMessageSize) {
          return;
        }
        if (decoded.status != DecodeStatus::Complete) {
          socket->abort();
          return;
        }
        buffer->erase(0, decoded.consumed);
        socket->write(&kAcknowledge, 1);
        const InstanceMessage message = decoded.message;
        // Delivered from the event loop, so a question the delivery raises never runs inside
        // this socket's handler.
        QTimer::singleShot(0, this, [this, message] {
          if (message.request == InstanceRequest::Activate) {
            emit ActivateRequested();
          } else {
            emit Poked(QString::fromStdString(message.topic), QString::fromStdString(message.item),
                       QFile::decodeName(QByteArray::fromStdString(message.text)));
          }
        });
      }
    });
  }
}
