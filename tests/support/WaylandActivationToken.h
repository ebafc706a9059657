// Asks a Wayland compositor for an activation token, as a launcher or a dock does before it starts
// a program and hands the token over in XDG_ACTIVATION_TOKEN. Speaks the Wayland wire protocol
// itself over the compositor's socket (the tests link no Wayland library): binds the global
// xdg_activation_v1, creates a token object, commits it and reads the token the compositor sends.
#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace wayland_activation {

class Connection {
 public:
  explicit Connection(const std::string& socketPath) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd_ < 0 || socketPath.size() >= sizeof address.sun_path) return;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~Connection() {
    if (fd_ >= 0) ::close(fd_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool Open() const { return fd_ >= 0; }

  // One request: the object, the opcode and the arguments already laid out in words.
  bool Send(uint32_t object, uint16_t opcode, const std::vector<uint32_t>& arguments = {}) {
    std::vector<uint32_t> message = {
        object, static_cast<uint32_t>((8 + 4 * arguments.size()) << 16) | opcode};
    message.insert(message.end(), arguments.begin(), arguments.end());
    const auto* bytes = reinterpret_cast<const char*>(message.data());
    size_t left = message.size() * 4;
    while (left > 0) {
      const ssize_t sent = ::send(fd_, bytes, left, MSG_NOSIGNAL);
      if (sent <= 0) return false;
      bytes += sent;
      left -= static_cast<size_t>(sent);
    }
    return true;
  }

  struct Event {
    uint32_t object = 0;
    uint16_t opcode = 0;
    std::vector<char> payload;
  };

  // The next event; false when the compositor closed the connection or stayed silent 10 s.
  bool Next(Event& event) {
    while (true) {
      if (buffer_.size() >= 8) {
        uint32_t header[2];
        std::memcpy(header, buffer_.data(), 8);
        const size_t size = header[1] >> 16;
        if (size < 8) return false;
        if (buffer_.size() >= size) {
          event.object = header[0];
          event.opcode = static_cast<uint16_t>(header[1] & 0xffff);
          event.payload.assign(buffer_.begin() + 8, buffer_.begin() + static_cast<long>(size));
          buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<long>(size));
          return true;
        }
      }
      pollfd waiting{fd_, POLLIN, 0};
      if (::poll(&waiting, 1, 10000) <= 0) return false;
      char chunk[4096];
      const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
      if (got <= 0) return false;
      buffer_.insert(buffer_.end(), chunk, chunk + got);
    }
  }

 private:
  int fd_ = -1;
  std::vector<char> buffer_;
};

// A string argument: its length with the closing NUL, then the bytes padded to whole words.
inline std::vector<uint32_t> StringWords(const std::string& text) {
  const size_t length = text.size() + 1;
  std::vector<uint32_t> words(1 + (length + 3) / 4, 0);
  words[0] = static_cast<uint32_t>(length);
  std::memcpy(words.data() + 1, text.c_str(), length);
  return words;
}

// The string at the start of an event's payload.
inline std::string StringAt(const std::vector<char>& payload, size_t offset) {
  if (payload.size() < offset + 4) return {};
  uint32_t length = 0;
  std::memcpy(&length, payload.data() + offset, 4);
  if (length == 0 || payload.size() < offset + 4 + length) return {};
  return std::string(payload.data() + offset + 4, length - 1);
}

}  // namespace wayland_activation

// The token, or an empty string when the compositor offers no xdg_activation_v1 or gives none.
inline std::string RequestActivationToken(const std::string& socketPath) {
  using namespace wayland_activation;
  // Object ids: 1 the display, 2 the registry, 3 a sync callback, 4 the activation global,
  // 5 the token.
  constexpr uint32_t kDisplay = 1, kRegistry = 2, kSync = 3, kActivation = 4, kToken = 5;
  Connection wayland(socketPath);
  if (!wayland.Open() || !wayland.Send(kDisplay, 1, {kRegistry}) ||
      !wayland.Send(kDisplay, 0, {kSync})) {
    return {};
  }
  uint32_t activationName = 0;
  Connection::Event event;
  // The registry's globals arrive before the sync callback's done.
  while (wayland.Next(event) && event.object != kSync) {
    if (event.object == kRegistry && event.opcode == 0 && event.payload.size() >= 4 &&
        StringAt(event.payload, 4) == "xdg_activation_v1") {
      std::memcpy(&activationName, event.payload.data(), 4);
    }
  }
  if (event.object != kSync || activationName == 0) return {};
  std::vector<uint32_t> bind = {activationName};
  const std::vector<uint32_t> interface = StringWords("xdg_activation_v1");
  bind.insert(bind.end(), interface.begin(), interface.end());
  bind.push_back(1);  // version
  bind.push_back(kActivation);
  if (!wayland.Send(kRegistry, 0, bind) || !wayland.Send(kActivation, 1, {kToken}) ||
      !wayland.Send(kToken, 3)) {
    return {};
  }
  while (wayland.Next(event)) {
    if (event.object == kToken && event.opcode == 0) return StringAt(event.payload, 0);
    if (event.object == kDisplay && event.opcode == 0) return {};  // a protocol error
  }
  return {};
}
