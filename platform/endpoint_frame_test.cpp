/*
 * Checks frames and replies in both directions: values survive a round trip, damaged bytes give
 * the expected error, and a payload at the limit is accepted. The damage is done at fixed byte
 * offsets in a good frame, so these tests depend on the field order and must follow any change to
 * it.
 */
#include "platform/endpoint_frame.h"

#include <gtest/gtest.h>

namespace qvt::platform {
namespace {

TEST(EndpointFrame, RoundTripsEveryField) {
  // The negative wparam would expose a lost sign, and the lparam, which needs more than 32 bits, a
  // narrowed field.
  const Frame frame{FrameKind::CopyData, 0x4A, -5, 1LL << 40, {1, 2, 3, 0, 255}};
  const auto bytes = encode_frame(frame);
  ASSERT_EQ(bytes.size(), kFrameHeaderSize + 5);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "QVTM");
  const DecodedFrame decoded = decode_frame(bytes);
  ASSERT_TRUE(decoded.frame) << frame_error_text(decoded.error);
  EXPECT_EQ(decoded.frame->kind, FrameKind::CopyData);
  EXPECT_EQ(decoded.frame->message, 0x4Au);
  EXPECT_EQ(decoded.frame->wparam, -5);
  EXPECT_EQ(decoded.frame->lparam, 1LL << 40);
  EXPECT_EQ(decoded.frame->payload, frame.payload);

  EXPECT_EQ(decode_reply(encode_reply(-1)), -1);
  EXPECT_EQ(decode_reply(encode_reply(INT64_MAX)), INT64_MAX);
}

TEST(EndpointFrame, DamagedFramesAreRefusedWithTheirError) {
  // With three payload bytes the frame is 35 long. The version starts at offset 4, the kind at 6
  // and the payload length at 28; the low byte comes first, so changing one byte is enough to
  // alter the version or kind.
  const auto good = encode_frame(Frame{FrameKind::Post, 1, 2, 3, {'a', 'b', 'c'}});
  using Damage = void (*)(std::vector<std::uint8_t>&);
  // For the length just over the limit, the bytes 1, 0, 0x10, 0 read as 0x00100001, or 1048577.
  // The header alone is enough to refuse it, so no payload of that size is needed.
  struct Case {
    const char* what;
    Damage damage;
    FrameError error;
  } const cases[] = {
      {"empty", [](auto& b) { b.clear(); }, FrameError::TruncatedHeader},
      {"header cut", [](auto& b) { b.resize(kFrameHeaderSize - 1); }, FrameError::TruncatedHeader},
      {"wrong magic", [](auto& b) { b[3] = 'R'; }, FrameError::BadMagic},
      {"version 2", [](auto& b) { b[4] = 2; }, FrameError::BadVersion},
      {"kind 0", [](auto& b) { b[6] = 0; }, FrameError::BadKind},
      {"kind 4", [](auto& b) { b[6] = 4; }, FrameError::BadKind},
      {"length 1 MiB + 1", [](auto& b) { b[28] = 1, b[29] = 0, b[30] = 0x10, b[31] = 0; }, FrameError::PayloadTooLong},
      {"length 4 GiB - 1", [](auto& b) { b[28] = b[29] = b[30] = b[31] = 0xFF; }, FrameError::PayloadTooLong},
      {"payload cut", [](auto& b) { b.pop_back(); }, FrameError::CutPayload},
      {"bytes after the payload", [](auto& b) { b.push_back(0); }, FrameError::CutPayload},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = good;
    c.damage(bytes);
    // An exact-size copy, so the sanitizer sees any read past the end.
    const std::vector<std::uint8_t> exact(bytes.begin(), bytes.end());
    const DecodedFrame decoded = decode_frame(exact);
    EXPECT_FALSE(decoded.frame) << c.what;
    EXPECT_EQ(decoded.error, c.error) << c.what << ": " << frame_error_text(decoded.error);
  }
  // Five bytes fail on size before the magic is compared; the altered reply below has the right
  // size and fails on its magic.
  EXPECT_EQ(decode_reply(std::vector<std::uint8_t>{'Q', 'V', 'T', 'R', 0}), std::nullopt);
  auto reply = encode_reply(1);
  reply[0] = 'X';
  EXPECT_EQ(decode_reply(reply), std::nullopt);
}

TEST(EndpointFrame, TheLargestPayloadPasses) {
  // The limit is inclusive: 1048576 bytes pass because only a greater length is refused.
  Frame frame{FrameKind::Send, 1, 0, 0, std::vector<std::uint8_t>(kMaxFramePayload, 7)};
  const DecodedFrame decoded = decode_frame(encode_frame(frame));
  ASSERT_TRUE(decoded.frame);
  EXPECT_EQ(decoded.frame->payload.size(), kMaxFramePayload);
}

}  // namespace
}  // namespace qvt::platform
