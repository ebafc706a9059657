#include "shell/qt/InstanceLink.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "shared/DataPaths.h"
#include "shared/PrivateFolder.h"
#include "shell/InstanceMessage.h"
#include "shell/qt/LocalSocket.h"

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kAnswerTimeoutMs = 3000;
constexpr int kIdleConnectionMs = 5000;
constexpr int kLockTimeoutMs = 5000;
constexpr int kLockRetryMs = 10;
constexpr char kAcknowledge = 'K';
constexpr size_t kReadChunk = 16 * 1024;

// A folder of this user's that no one else may even enter.
bool IsClosedFolder(const QByteArray& path) {
  struct stat info {};
  if (::lstat(path.constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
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

// A descriptor closed when this object goes.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

// One accepted connection of the running copy: reads the messages as they arrive, acknowledges
// each complete one and hands it on. Malformed or oversized input, the peer hanging up, or a
// connection left idle too long ends the connection.
class PeerConnection : public QObject {
 public:
  PeerConnection(int descriptor, std::function<void(const InstanceMessage&)> deliver,
                 QObject* parent)
      : QObject(parent),
        descriptor_(descriptor),
        deliver_(std::move(deliver)),
        notifier_(new QSocketNotifier(descriptor, QSocketNotifier::Read, this)) {
    connect(notifier_, &QSocketNotifier::activated, this, &PeerConnection::ReadWaiting);
    QTimer::singleShot(kIdleConnectionMs, this, &PeerConnection::Close);
  }
  ~PeerConnection() override { CloseDescriptor(); }
  PeerConnection(const PeerConnection&) = delete;
  PeerConnection& operator=(const PeerConnection&) = delete;

 private:
  void ReadWaiting() {
    char chunk[kReadChunk];
    while (descriptor_ >= 0) {
      const ssize_t count = ::read(descriptor_, chunk, sizeof chunk);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      if (count <= 0) {
        Close();
        return;
      }
      buffer_.append(chunk, static_cast<size_t>(count));
      TakeMessages();
    }
  }

  void TakeMessages() {
    while (!buffer_.empty()) {
      const DecodedInstanceMessage decoded = DecodeInstanceMessage(buffer_);
      if (decoded.status == DecodeStatus::Incomplete && buffer_.size() <= kMaxInstanceMessageSize) {
        return;
      }
      if (decoded.status != DecodeStatus::Complete) {
        Close();
        return;
      }
      buffer_.erase(0, decoded.consumed);
      SendByte(descriptor_, kAcknowledge);
      deliver_(decoded.message);
    }
  }

  void Close() {
    CloseDescriptor();
    deleteLater();
  }

  void CloseDescriptor() {
    if (descriptor_ < 0) return;
    // The notifier lets go of the descriptor before it is closed.
    notifier_->setEnabled(false);
    ::close(descriptor_);
    descriptor_ = -1;
  }

  int descriptor_;
  std::function<void(const InstanceMessage&)> deliver_;
  QSocketNotifier* notifier_;
  std::string buffer_;
};

}  // namespace

InstanceLink::InstanceLink(QObject* parent) : InstanceLink(PrivateSocketFolder(), parent) {}

InstanceLink::InstanceLink(const QString& strFolder, QObject* parent)
    : QObject(parent), folder_(strFolder) {
  if (!folder_.isEmpty()) {
    socketPath_ = folder_ + "/Tonvale." + QString::number(::geteuid());
  }
}

InstanceLink::~InstanceLink() {
  if (listener_ < 0) return;
  listenerNotifier_->setEnabled(false);
  ::close(listener_);
  ::unlink(QFile::encodeName(socketPath_).constData());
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
  const Descriptor socket(
      ConnectLocalSocket(QFile::encodeName(socketPath_).toStdString(), kConnectTimeoutMs));
  if (socket.Get() < 0) return false;
  // A socket served by anybody else is not a running copy of ours; ignore it, as the folder
  // is private this only happens when permissions were changed behind our back.
  if (!PeerIsThisUser(socket.Get())) return false;

  // The token is the desktop's consent to this start's activation: handed on, it is spent there.
  std::string request = EncodeInstanceMessage(
      {InstanceRequest::Activate, {}, {}, qgetenv("XDG_ACTIVATION_TOKEN").toStdString()});
  int expected = 1;
  const QString text = AsSeenFromAnywhere(strCommandLine);
  if (!text.isEmpty()) {
    request += EncodeInstanceMessage(
        {InstanceRequest::Poke, "Main", "txtOpen", QFile::encodeName(text).toStdString()});
    ++expected;
  }
  // Sends the request and counts the acknowledgements until every message is answered, the
  // running copy hangs up, or the time is up.
  QElapsedTimer clock;
  clock.start();
  size_t sent = 0;
  int answers = 0;
  while (answers < expected && clock.elapsed() < kAnswerTimeoutMs) {
    pollfd wait{socket.Get(), static_cast<short>(POLLIN | (sent < request.size() ? POLLOUT : 0)),
                0};
    const int ready = ::poll(&wait, 1, static_cast<int>(kAnswerTimeoutMs - clock.elapsed()));
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    if ((wait.revents & POLLOUT) != 0) {
      const ssize_t count = ::send(socket.Get(), request.data() + sent, request.size() - sent,
                                   MSG_NOSIGNAL | MSG_DONTWAIT);
      if (count > 0) sent += static_cast<size_t>(count);
    }
    if ((wait.revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      char answer[64];
      const ssize_t count = ::read(socket.Get(), answer, sizeof answer);
      if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) break;
      for (ssize_t i = 0; i < count; ++i) answers += answer[i] == kAcknowledge ? 1 : 0;
    }
  }
  return true;
}

bool InstanceLink::Serve() {
  listener_ = ListenLocalSocket(QFile::encodeName(socketPath_).toStdString());
  if (listener_ < 0) return false;
  listenerNotifier_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
  connect(listenerNotifier_, &QSocketNotifier::activated, this, &InstanceLink::Accept);
  return true;
}

void InstanceLink::Accept() {
  for (int descriptor = AcceptLocalSocket(listener_); descriptor >= 0;
       descriptor = AcceptLocalSocket(listener_)) {
    if (!PeerIsThisUser(descriptor)) {
      ::close(descriptor);
      continue;
    }
    new PeerConnection(
        descriptor, [this](const InstanceMessage& message) { Deliver(message); }, this);
  }
}

void InstanceLink::Deliver(const InstanceMessage& message) {
  // Delivered from the event loop, so a question the delivery raises never runs inside the
  // connection's handler.
  QTimer::singleShot(0, this, [this, message] {
    if (message.request == InstanceRequest::Activate) {
      emit ActivateRequested(QString::fromStdString(message.text));
    } else {
      emit Poked(QString::fromStdString(message.topic), QString::fromStdString(message.item),
                 QFile::decodeName(QByteArray::fromStdString(message.text)));
    }
  });
}
