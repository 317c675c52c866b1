#pragma once
// The Japanese-to-Korean word record: one word of a user dictionary's .DDB
// and of the system dictionary's data, 176 bytes on disk. A plain value read
// and written field by field in little-endian order; copy freely.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/common/fixed_field.h"
#include "platform/binary_io.h"

namespace qvt::engine {

struct DicRecord_JK {
  char Headword[42];  // Shift-JIS stem, the index key; at most 41 bytes
  std::uint8_t PosGroup;
  std::uint8_t PosEntry;
  std::uint8_t ConjType;
  std::uint8_t ConjForm;
  char Korean[42];     // engine code
  char KoreanAlt[42];  // engine code
  char Attributes[10];
  char AuxCode[6];
  std::int16_t Mark;
  char AuxText[14];
  std::int8_t Weight;  // 10 in user records
  char Status;         // ' ' live, '*' deleted
  std::int32_t ConnNo;    // system records only
  std::int32_t RecordNo;  // system records only
  std::uint8_t Reserved[4];

  static constexpr std::size_t kSize = 176;
  static constexpr std::size_t kStatusOffset = 163;
  static constexpr char kLive = ' ';
  static constexpr char kDeleted = '*';

  // Nothing when `bytes` holds fewer than 176 bytes.
  static std::optional<DicRecord_JK> parse(std::span<const std::uint8_t> bytes);
  // The same into `out` (left unchanged on false), for readers that fill
  // records in place.
  static bool parse(std::span<const std::uint8_t> bytes, DicRecord_JK& out);
  void write(platform::ByteWriter& out) const;

  std::string_view headword() const { return field_text(Headword); }
  bool live() const { return Status == kLive; }
};

// Equal as FindExact compares: headword, the four class bytes, both Korean
// texts, attributes, auxiliary code, number and text. Weight, status and the
// system fields take no part.
bool SameEntry(const DicRecord_JK& a, const DicRecord_JK& b);

static_assert(sizeof(DicRecord_JK) == DicRecord_JK::kSize);
static_assert(std::is_trivially_copyable_v<DicRecord_JK>);
static_assert(offsetof(DicRecord_JK, Headword) == 0);
static_assert(offsetof(DicRecord_JK, PosGroup) == 42);
static_assert(offsetof(DicRecord_JK, PosEntry) == 43);
static_assert(offsetof(DicRecord_JK, ConjType) == 44);
static_assert(offsetof(DicRecord_JK, ConjForm) == 45);
static_assert(offsetof(DicRecord_JK, Korean) == 46);
static_assert(offsetof(DicRecord_JK, KoreanAlt) == 88);
static_assert(offsetof(DicRecord_JK, Attributes) == 130);
static_assert(offsetof(DicRecord_JK, AuxCode) == 140);
static_assert(offsetof(DicRecord_JK, Mark) == 146);
static_assert(offsetof(DicRecord_JK, AuxText) == 148);
static_assert(offsetof(DicRecord_JK, Weight) == 162);
static_assert(offsetof(DicRecord_JK, Status) == DicRecord_JK::kStatusOffset);
static_assert(offsetof(DicRecord_JK, ConnNo) == 164);
static_assert(offsetof(DicRecord_JK, RecordNo) == 168);
static_assert(offsetof(DicRecord_JK, Reserved) == 172);

}  // namespace qvt::engine
