#pragma once
// The bytes that travel between programs' endpoints (platform/local_endpoint.h).
//
// A request is "QVTM", u16 version 1, u16 kind, u32 message, i64 wparam,
// i64 lparam, u32 payload length (at most 1 MiB), then the payload; all
// little-endian. The answer to a request is "QVTR" and an i64. Decoding
// checks every field and never reads past the bytes it was given.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace qvt::platform {

enum class FrameKind : std::uint16_t {
  Send = 1,      // the sender waits for the handler's answer
  Post = 2,      // queued on the receiver's loop; the answer says it was queued
  CopyData = 3,  // bytes for the receiver, answered like Send
};

struct Frame {
  FrameKind kind = FrameKind::Send;
  std::uint32_t message = 0;
  std::int64_t wparam = 0;
  std::int64_t lparam = 0;
  std::vector<std::uint8_t> payload;
};

enum class FrameError { None, TruncatedHeader, BadMagic, BadVersion, BadKind, PayloadTooLong, CutPayload };
std::string_view frame_error_text(FrameError error);

inline constexpr std::size_t kFrameHeaderSize = 32;
inline constexpr std::size_t kReplySize = 12;
inline constexpr std::uint32_t kMaxFramePayload = 1u << 20;

std::vector<std::uint8_t> encode_frame(const Frame& frame);

// Reads the header alone; its payload length is `payload_size` then. Used by
// readers that fetch the header first and then exactly the payload.
FrameError decode_frame_header(std::span<const std::uint8_t> header, Frame& frame, std::uint32_t& payload_size);

struct DecodedFrame {
  std::optional<Frame> frame;
  FrameError error = FrameError::None;
};
// A whole frame: header and exactly its payload; bytes after it are refused.
DecodedFrame decode_frame(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> encode_reply(std::int64_t result);
std::optional<std::int64_t> decode_reply(std::span<const std::uint8_t> bytes);

}  // namespace qvt::platform
