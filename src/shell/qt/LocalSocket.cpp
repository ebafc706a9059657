#include "shell/qt/LocalSocket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

constexpr int kBacklog = 16;
constexpr auto kQueueFullRetry = std::chrono::milliseconds(10);

// The address of a path; false when the path does not fit into one.
bool AddressOf(const std::string& strPath, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (strPath.empty() || strPath.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, strPath.c_str(), strPath.size() + 1);
  return true;
}

int NewSocket() {
  return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

}  // namespace

int ConnectLocalSocket(const std::string& strPath, int intTimeoutMs) {
  sockaddr_un address;
  if (!AddressOf(strPath, address)) return -1;
  const int descriptor = NewSocket();
  if (descriptor < 0) return -1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(intTimeoutMs);
  for (;;) {
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      return descriptor;
    }
    // A local socket connects at once or not at all; EAGAIN means the server's queue is full.
    const bool retry =
        errno == EINTR || (errno == EAGAIN && std::chrono::steady_clock::now() < deadline);
    if (!retry) break;
    if (errno == EAGAIN) std::this_thread::sleep_for(kQueueFullRetry);
  }
  ::close(descriptor);
  return -1;
}

int ListenLocalSocket(const std::string& strPath) {
  sockaddr_un address;
  if (!AddressOf(strPath, address)) return -1;
  ::unlink(strPath.c_str());
  const int descriptor = NewSocket();
  if (descriptor < 0) return -1;
  // The socket file takes its permissions from the umask; it is closed to everyone else before
  // anyone is listened to (and the folder it lies in admits nobody else anyway).
  const bool served =
      ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      ::chmod(strPath.c_str(), S_IRUSR | S_IWUSR) == 0 && ::listen(descriptor, kBacklog) == 0;
  if (served) return descriptor;
  ::close(descriptor);
  ::unlink(strPath.c_str());
  return -1;
}

int AcceptLocalSocket(int intListener) {
  for (;;) {
    const int descriptor = ::accept4(intListener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (descriptor >= 0 || errno != EINTR) return descriptor;
  }
}

bool PeerIsThisUser(int intDescriptor) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (::getsockopt(intDescriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return false;
  return credentials.uid == ::geteuid();
}

bool SendByte(int intDescriptor, char chrByte) {
  for (;;) {
    const ssize_t sent = ::send(intDescriptor, &chrByte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent == 1) return true;
    if (sent < 0 && errno == EINTR) continue;
    return false;
  }
}
