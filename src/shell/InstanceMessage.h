// The small messages a second start of the program sends to the running copy over the per-user
// local socket: "bring yourself to the front" (with the desktop's activation token when the start
// had one), or a poke of a text into an item of a topic.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class InstanceRequest { Activate, Poke };

struct InstanceMessage {
  InstanceRequest request = InstanceRequest::Activate;
  std::string topic;  // Poke only
  std::string item;   // Poke only
  // Poke: the poked text. Activate: the desktop's activation token the second start was given
  // (XDG_ACTIVATION_TOKEN), with which a Wayland compositor lets the running copy come to the
  // front; empty without one.
  std::string text;
};

// No message, and no buffer of unread bytes, is ever larger than this.
inline constexpr std::size_t kMaxInstanceMessageSize = 64 * 1024;

std::string EncodeInstanceMessage(const InstanceMessage& message);

enum class DecodeStatus { Incomplete, Complete, Malformed };

struct DecodedInstanceMessage {
  DecodeStatus status = DecodeStatus::Incomplete;
  InstanceMessage message;   // valid when Complete
  std::size_t consumed = 0;  // bytes of the buffer the message took, when Complete
};

// Reads the message at the start of the buffer. Incomplete: more bytes are needed. Malformed: the
// bytes cannot be, or cannot become, a message (wrong mark, unknown request, oversized field).
DecodedInstanceMessage DecodeInstanceMessage(std::string_view buffer);
