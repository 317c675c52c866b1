/*
 * Turns frames and replies into bytes and back. The encoder writes the fields in the order in
 * which the header decoder reads them, so a change to the layout belongs in both and in the size
 * constants. Decoding a whole frame reads the header first, then compares the total size with the
 * announced length. Errors are returned as values, and the first check that fails decides which.
 */
#include "platform/endpoint_frame.h"

#include <algorithm>

#include "platform/binary_io.h"

namespace qvt::platform {
namespace {

constexpr std::uint8_t kFrameMagic[4] = {'Q', 'V', 'T', 'M'};
constexpr std::uint8_t kReplyMagic[4] = {'Q', 'V', 'T', 'R'};
constexpr std::uint16_t kVersion = 1;

bool has_magic(ByteReader& in, const std::uint8_t (&magic)[4]) {
  // Reading the magic also moves the reader on, so the caller continues with the field after it.
  const auto bytes = in.bytes(4);
  return bytes && std::equal(bytes->begin(), bytes->end(), magic);
}

}  // namespace

std::string_view frame_error_text(FrameError error) {
  switch (error) {
    case FrameError::None: return "no error";
    case FrameError::TruncatedHeader: return "the frame header is cut short";
    case FrameError::BadMagic: return "the frame does not start with QVTM";
    case FrameError::BadVersion: return "unknown frame version";
    case FrameError::BadKind: return "unknown frame kind";
    case FrameError::PayloadTooLong: return "the payload is longer than 1 MiB";
    case FrameError::CutPayload: return "the payload is not as long as its header says";
  }
  return "unknown error";
}

std::vector<std::uint8_t> encode_frame(const Frame& frame) {
  ByteWriter out;
  out.bytes(kFrameMagic);
  out.u16(kVersion);
  out.u16(static_cast<std::uint16_t>(frame.kind));
  out.u32(frame.message);
  // Signed values travel as their two's complement bits: -5 is written as 0xFFFFFFFFFFFFFFFB, and
  // the decoder's cast gives -5 back.
  out.u64(static_cast<std::uint64_t>(frame.wparam));
  out.u64(static_cast<std::uint64_t>(frame.lparam));
  out.u32(static_cast<std::uint32_t>(frame.payload.size()));
  out.bytes(frame.payload);
  return out.take();
}

FrameError decode_frame_header(std::span<const std::uint8_t> header, Frame& frame, std::uint32_t& payload_size) {
  // The dereferences below rely on this check: 4 + 2 + 2 + 4 + 8 + 8 + 4 makes the 32 bytes they
  // read.
  if (header.size() < kFrameHeaderSize) return FrameError::TruncatedHeader;
  ByteReader in(header.first(kFrameHeaderSize));
  if (!has_magic(in, kFrameMagic)) return FrameError::BadMagic;
  if (in.u16() != kVersion) return FrameError::BadVersion;
  const std::uint16_t kind = *in.u16();
  // The range test needs the kinds to stay contiguous; a kind added after CopyData must become the
  // new upper bound.
  if (kind < static_cast<std::uint16_t>(FrameKind::Send) || kind > static_cast<std::uint16_t>(FrameKind::CopyData)) {
    return FrameError::BadKind;
  }
  // Earlier errors leave both outputs untouched, while PayloadTooLong returns with them already
  // filled in.
  frame.kind = static_cast<FrameKind>(kind);
  frame.message = *in.u32();
  frame.wparam = static_cast<std::int64_t>(*in.u64());
  frame.lparam = static_cast<std::int64_t>(*in.u64());
  payload_size = *in.u32();
  if (payload_size > kMaxFramePayload) return FrameError::PayloadTooLong;
  return FrameError::None;
}

DecodedFrame decode_frame(std::span<const std::uint8_t> bytes) {
  Frame frame;
  std::uint32_t size = 0;
  if (const FrameError error = decode_frame_header(bytes, frame, size); error != FrameError::None) {
    return {std::nullopt, error};
  }
  // The header decoder has limited size to 1 MiB, so the sum cannot overflow. A length of 3 needs
  // exactly 35 bytes; 34 and 36 both fail.
  if (bytes.size() != kFrameHeaderSize + size) return {std::nullopt, FrameError::CutPayload};
  const auto payload = bytes.subspan(kFrameHeaderSize);
  frame.payload.assign(payload.begin(), payload.end());
  return {std::move(frame), FrameError::None};
}

std::vector<std::uint8_t> encode_reply(std::int64_t result) {
  ByteWriter out;
  out.bytes(kReplyMagic);
  out.u64(static_cast<std::uint64_t>(result));
  return out.take();
}

std::optional<std::int64_t> decode_reply(std::span<const std::uint8_t> bytes) {
  // The exact size, 4 + 8, guarantees that the last read has its eight bytes.
  if (bytes.size() != kReplySize) return std::nullopt;
  ByteReader in(bytes);
  if (!has_magic(in, kReplyMagic)) return std::nullopt;
  return static_cast<std::int64_t>(*in.u64());
}

}  // namespace qvt::platform
