/*
 * Turns instance messages into bytes and back. Each message starts with the mark TVL1 and one
 * request letter. A is a bare activation, T is an activation followed by its token, and P is a
 * poke followed by topic, item and text. Every field is a four-byte little-endian length followed
 * by its bytes, so the decoder can tell an unfinished message from a broken one.
 */
#include "shell/InstanceMessage.h"

#include <cstdint>
#include <optional>

#include "shared/LittleEndian.h"

namespace {

constexpr std::string_view kMark = "TVL1";
constexpr char kActivate = 'A';
constexpr char kActivateWithToken = 'T';
constexpr char kPoke = 'P';

void AppendField(std::string& out, const std::string& field) {
  const auto size = static_cast<std::uint32_t>(field.size());
  AppendLittleEndian(out, size, 4);
  out += field;
}

// Reads one length-prefixed field at pos. nullopt with incomplete set: more bytes are needed;
// nullopt without it: malformed.
std::optional<std::string> ReadField(std::string_view buffer, std::size_t& pos, bool& incomplete) {
  if (buffer.size() - pos < 4) {
    incomplete = true;
    return std::nullopt;
  }
  const auto size = static_cast<std::uint32_t>(GetLittleEndian(&buffer[pos], 4));
  pos += 4;
  // A field that would end more than kMaxInstanceMessageSize bytes from the buffer start is
  // reported as Malformed at once, rather than waited for.
  if (size > kMaxInstanceMessageSize - pos) return std::nullopt;
  if (buffer.size() - pos < size) {
    incomplete = true;
    return std::nullopt;
  }
  std::string field(buffer.substr(pos, size));
  pos += size;
  return field;
}

}  // namespace

std::string EncodeInstanceMessage(const InstanceMessage& message) {
  // Example: Activate with the token "xy" encodes as TVL1, T, the bytes 02 00 00 00 and then xy,
  // 11 bytes in all. With an empty token it is just the 5 bytes TVL1A.
  std::string out(kMark);
  if (message.request == InstanceRequest::Activate) {
    if (message.text.empty()) {
      out += kActivate;
      return out;
    }
    out += kActivateWithToken;
    AppendField(out, message.text);
    return out;
  }
  out += kPoke;
  AppendField(out, message.topic);
  AppendField(out, message.item);
  AppendField(out, message.text);
  return out;
}

DecodedInstanceMessage DecodeInstanceMessage(std::string_view buffer) {
  DecodedInstanceMessage result;
  const std::size_t head = kMark.size() + 1;
  // A buffer shorter than the mark is compared only as far as it goes, so "TV" stays Incomplete
  // while "TX" is Malformed.
  const std::size_t known = buffer.size() < kMark.size() ? buffer.size() : kMark.size();
  if (buffer.substr(0, known) != kMark.substr(0, known)) {
    result.status = DecodeStatus::Malformed;
    return result;
  }
  // The mark is present but the request letter has not arrived yet, so the default status
  // Incomplete is returned.
  if (buffer.size() < head) return result;
  const char request = buffer[kMark.size()];
  if (request == kActivate) {
    result.status = DecodeStatus::Complete;
    result.message.request = InstanceRequest::Activate;
    result.consumed = head;
    return result;
  }
  std::size_t pos = head;
  bool incomplete = false;
  if (request == kActivateWithToken) {
    std::optional<std::string> token = ReadField(buffer, pos, incomplete);
    if (!token) {
      result.status = incomplete ? DecodeStatus::Incomplete : DecodeStatus::Malformed;
      return result;
    }
    result.status = DecodeStatus::Complete;
    result.message = {InstanceRequest::Activate, {}, {}, std::move(*token)};
    result.consumed = pos;
    return result;
  }
  if (request != kPoke) {
    result.status = DecodeStatus::Malformed;
    return result;
  }
  std::optional<std::string> fields[3];
  for (auto& field : fields) {
    field = ReadField(buffer, pos, incomplete);
    if (!field) {
      result.status = incomplete ? DecodeStatus::Incomplete : DecodeStatus::Malformed;
      return result;
    }
  }
  result.status = DecodeStatus::Complete;
  result.message = {InstanceRequest::Poke, std::move(*fields[0]), std::move(*fields[1]),
                    std::move(*fields[2])};
  // consumed lets the caller drop this message's bytes and decode any bytes that follow.
  result.consumed = pos;
  return result;
}
