#pragma once
// DicEntry_KJ: one Korean-to-Japanese dictionary entry as the analysis and
// the word look-up receive it, 340 bytes: a system-dictionary search writes
// the stored record (its first 336 bytes, which carry the connection number
// at 324) with the record number at 328; a user record is copied in field
// by field. A plain value; copy freely.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/common/dic_record_kj.h"
#include "engine/common/fixed_field.h"

namespace qvt::engine {

struct DicEntry_KJ {
  char Headword[202] = {};  // jamo form
  std::uint8_t PosGroup = 0;  // 'c' (99) for a compound head
  std::uint8_t PosEntry = 0;  // for a compound head: the number of parts that follow
  std::uint8_t ConjType = 0;  // the phonological condition of a particle or ending
  std::uint8_t ConjForm = 0;  // the fourth code, carried unchanged
  char Japanese[82] = {};
  char Attributes[10] = {};
  char AuxCode[6] = {};
  std::int16_t Mark = 0;
  char AuxText[14] = {};
  std::int16_t Weight = 0;  // the node keeps its low byte
  std::uint8_t Unused1[2] = {};
  std::int32_t ConnNo = -1;
  std::int32_t RecordNo = 0;  // system record number; 0 for a user word
  std::uint8_t Unused2[8] = {};

  static constexpr std::size_t kSize = 340;

  // An entry from a search's output entry (or a stored record of at least
  // 336 bytes: the bytes beyond it read as zero). False when `bytes` is
  // shorter than 336 bytes.
  static bool parse(std::span<const std::uint8_t> bytes, DicEntry_KJ& out);
  // The fields of the same names of a user record; RecordNo 0, ConnNo -1
  // until the analysis sets it.
  static DicEntry_KJ FromUserRecord(const DicRecord_KJ& record);

  std::string_view headword() const { return field_text(Headword); }
};

static_assert(sizeof(DicEntry_KJ) == DicEntry_KJ::kSize);
static_assert(std::is_standard_layout_v<DicEntry_KJ> && std::is_trivially_copyable_v<DicEntry_KJ>);
static_assert(offsetof(DicEntry_KJ, Headword) == 0);
static_assert(offsetof(DicEntry_KJ, PosGroup) == 202);
static_assert(offsetof(DicEntry_KJ, PosEntry) == 203);
static_assert(offsetof(DicEntry_KJ, ConjType) == 204);
static_assert(offsetof(DicEntry_KJ, ConjForm) == 205);
static_assert(offsetof(DicEntry_KJ, Japanese) == 206);
static_assert(offsetof(DicEntry_KJ, Attributes) == 288);
static_assert(offsetof(DicEntry_KJ, AuxCode) == 298);
static_assert(offsetof(DicEntry_KJ, Mark) == 304);
static_assert(offsetof(DicEntry_KJ, AuxText) == 306);
static_assert(offsetof(DicEntry_KJ, Weight) == 320);
static_assert(offsetof(DicEntry_KJ, ConnNo) == 324);
static_assert(offsetof(DicEntry_KJ, RecordNo) == 328);

}  // namespace qvt::engine
