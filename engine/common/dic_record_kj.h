#pragma once
// The Korean-to-Japanese word record: one record of a Korean-to-Japanese
// user dictionary's .DDB and of the system dictionary KJMAIN, 336 bytes on
// disk. A plain value read and written field by field in little-endian
// order; copy freely.
//
// Records of one entry may form a group of consecutive records: one main
// record (`Mark` 0) and one or two satellites (`Mark` non-zero), tied by
// `GroupLink`, the offset from a record's number to the next record of its
// group (0 ends the walk). The shapes, in record order:
//   standalone                   Mark 0            links 0
//   main, satellite              Mark 0, x         links +1, 0
//   satellite, main              Mark x, 0         links 0, -1
//   satellite, main, satellite   Mark x, 0, x      links +2, -1, 0
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/common/fixed_field.h"
#include "platform/binary_io.h"

namespace qvt::engine {

struct DicRecord_KJ {
  char Headword[202];  // Korean headword as the dictionary functions store it, the index key
  std::uint8_t PosGroup;
  std::uint8_t PosEntry;
  std::uint8_t ConjType;
  std::uint8_t ConjForm;
  char Japanese[82];  // Shift-JIS
  char Attributes[10];
  char AuxCode[6];
  std::int16_t Mark;  // 0 main or standalone, non-zero satellite
  char AuxText[14];
  std::int16_t Weight;     // 10 in records the dictionary functions make
  std::int16_t GroupLink;  // offset to the next record of the group, 0 none
  char Status;             // ' ' live, '*' deleted
  std::uint8_t Reserved[11];

  static constexpr std::size_t kSize = 336;
  static constexpr std::size_t kGroupLinkOffset = 322;
  static constexpr std::size_t kStatusOffset = 324;
  static constexpr char kLive = ' ';
  static constexpr char kDeleted = '*';

  // Nothing when `bytes` holds fewer than 336 bytes.
  static std::optional<DicRecord_KJ> parse(std::span<const std::uint8_t> bytes);
  void write(platform::ByteWriter& out) const;

  std::string_view headword() const { return field_text(Headword); }
  bool live() const { return Status == kLive; }
  bool satellite() const { return Mark != 0; }
};

// Equal as FindExact compares: headword, the four class bytes, Japanese,
// attributes, auxiliary code, mark and auxiliary text. Weight, link and
// status take no part.
bool SameEntry(const DicRecord_KJ& a, const DicRecord_KJ& b);

// What a rewritten record of a group passes on to the others: the class
// bytes except `PosEntry`, the Japanese, attributes, auxiliary code and
// text, and the weight. Each keeps its own headword, `PosEntry`, mark, link
// and status.
void CopyGroupShared(DicRecord_KJ& to, const DicRecord_KJ& from);

static_assert(sizeof(DicRecord_KJ) == DicRecord_KJ::kSize);
static_assert(std::is_trivially_copyable_v<DicRecord_KJ>);
static_assert(offsetof(DicRecord_KJ, Headword) == 0);
static_assert(offsetof(DicRecord_KJ, PosGroup) == 202);
static_assert(offsetof(DicRecord_KJ, PosEntry) == 203);
static_assert(offsetof(DicRecord_KJ, ConjType) == 204);
static_assert(offsetof(DicRecord_KJ, ConjForm) == 205);
static_assert(offsetof(DicRecord_KJ, Japanese) == 206);
static_assert(offsetof(DicRecord_KJ, Attributes) == 288);
static_assert(offsetof(DicRecord_KJ, AuxCode) == 298);
static_assert(offsetof(DicRecord_KJ, Mark) == 304);
static_assert(offsetof(DicRecord_KJ, AuxText) == 306);
static_assert(offsetof(DicRecord_KJ, Weight) == 320);
static_assert(offsetof(DicRecord_KJ, GroupLink) == DicRecord_KJ::kGroupLinkOffset);
static_assert(offsetof(DicRecord_KJ, Status) == DicRecord_KJ::kStatusOffset);
static_assert(offsetof(DicRecord_KJ, Reserved) == 325);

}  // namespace qvt::engine
