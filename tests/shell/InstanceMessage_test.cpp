/*
 * Tests the byte format in which one running instance passes an Activate or Poke request to
 * another. Encoding then decoding must return every field and report as consumed exactly the bytes
 * of one message. Any partial message must read as Incomplete, so a reader can wait for more
 * bytes, while a foreign header or announced sizes above the limit must read as Malformed.
 */
#include "shell/InstanceMessage.h"

#include <gtest/gtest.h>

namespace {

TEST(InstanceMessage, RoundTripsActivateAndPoke) {
  // Cases include empty fields and a text holding a NUL, a newline and a high byte; the
  // length-taking string constructor keeps the NUL, which a plain literal would end at.
  const InstanceMessage messages[] = {
      {InstanceRequest::Activate, "", "", ""},
      {InstanceRequest::Activate, "", "", "kwin-1234_TIME5678"},
      {InstanceRequest::Poke, "Main", "txtOpen", "/home/a/my songs (2).mcf"},
      {InstanceRequest::Poke, "Main", "txtOpen", ""},
      {InstanceRequest::Poke, "Main", "txtOpen", std::string("a\0b\n\xff", 5)},
  };
  for (const auto& message : messages) {
    const std::string bytes = EncodeInstanceMessage(message);
    const auto decoded = DecodeInstanceMessage(bytes);
    ASSERT_EQ(decoded.status, DecodeStatus::Complete);
    EXPECT_EQ(decoded.consumed, bytes.size());
    EXPECT_EQ(decoded.message.request, message.request);
    EXPECT_EQ(decoded.message.topic, message.topic);
    EXPECT_EQ(decoded.message.item, message.item);
    EXPECT_EQ(decoded.message.text, message.text);
  }
}

TEST(InstanceMessage, EveryPrefixIsIncompleteAndTwoMessagesSplitCleanly) {
  const std::string poke =
      EncodeInstanceMessage({InstanceRequest::Poke, "Main", "txtOpen", "/tmp/x.mcf"});
  const std::string activate =
      EncodeInstanceMessage({InstanceRequest::Activate, "", "", "token-1"});
  for (const std::string& message : {poke, activate}) {
    // Every strict prefix, from zero bytes up to one short of the whole, must be Incomplete, never
    // Malformed.
    for (std::size_t n = 0; n < message.size(); ++n) {
      EXPECT_EQ(DecodeInstanceMessage(message.substr(0, n)).status, DecodeStatus::Incomplete) << n;
    }
  }
  // A default message decodes as Activate, and its consumed count marks where the second message
  // begins.
  const std::string both = EncodeInstanceMessage({}) + poke;
  const auto first = DecodeInstanceMessage(both);
  ASSERT_EQ(first.status, DecodeStatus::Complete);
  EXPECT_EQ(first.message.request, InstanceRequest::Activate);
  const auto second = DecodeInstanceMessage(std::string_view(both).substr(first.consumed));
  ASSERT_EQ(second.status, DecodeStatus::Complete);
  EXPECT_EQ(second.message.text, "/tmp/x.mcf");
}

TEST(InstanceMessage, RejectsForeignOrOversizedBytes) {
  std::string oversized = "TVL1P";
  oversized += std::string("\xff\xff\xff\x7f", 4);  // a topic of 2 GB announced
  // The text alone is kMaxInstanceMessageSize bytes, so with the other fields the whole message is
  // over the limit.
  std::string tooLongTogether = EncodeInstanceMessage(
      {InstanceRequest::Poke, "Main", "txtOpen", std::string(kMaxInstanceMessageSize, 'x')});
  const std::string cases[] = {"GET / HTTP/1.1\r\n", "X", "TVL2A", "TVL1Z", oversized,
                               tooLongTogether};
  for (const auto& bytes : cases) {
    EXPECT_EQ(DecodeInstanceMessage(bytes).status, DecodeStatus::Malformed) << bytes.size();
  }
}

}  // namespace
