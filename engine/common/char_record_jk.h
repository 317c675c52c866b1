#pragma once
// The one-character record of the character pair (.DB1), 144 bytes on disk:
// a copy of the fields of a word record whose headword is a single
// double-byte character. A plain value; copy freely.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/common/dic_record_jk.h"
#include "engine/common/fixed_field.h"
#include "platform/binary_io.h"

namespace qvt::engine {

struct CharRecord_JK {
  char Headword[4];  // one double-byte character and NUL, the index key
  std::uint8_t PosGroup;
  std::uint8_t PosEntry;
  std::uint8_t ConjType;
  std::uint8_t ConjForm;
  char Korean[42];
  char KoreanAlt[42];
  char Attributes[10];
  char AuxCode[6];
  std::int16_t Mark;
  char AuxText[14];
  std::int16_t Weight;
  char Status;  // ' ' live, '*' deleted
  std::uint8_t Reserved[17];

  static constexpr std::size_t kSize = 144;
  static constexpr std::size_t kStatusOffset = 126;

  // Built field by field from a word record; Weight keeps its sign.
  static CharRecord_JK FromWord(const DicRecord_JK& w);
  static std::optional<CharRecord_JK> parse(std::span<const std::uint8_t> bytes);
  void write(platform::ByteWriter& out) const;

  std::string_view headword() const { return field_text(Headword); }
  bool live() const { return Status == ' '; }
};

// Equal as FindExact compares: headword, the four class bytes, both Korean
// texts, attributes, auxiliary code, number and text.
bool SameEntry(const CharRecord_JK& a, const CharRecord_JK& b);

static_assert(sizeof(CharRecord_JK) == CharRecord_JK::kSize);
static_assert(offsetof(CharRecord_JK, Headword) == 0);
static_assert(offsetof(CharRecord_JK, PosGroup) == 4);
static_assert(offsetof(CharRecord_JK, PosEntry) == 5);
static_assert(offsetof(CharRecord_JK, ConjType) == 6);
static_assert(offsetof(CharRecord_JK, ConjForm) == 7);
static_assert(offsetof(CharRecord_JK, Korean) == 8);
static_assert(offsetof(CharRecord_JK, KoreanAlt) == 50);
static_assert(offsetof(CharRecord_JK, Attributes) == 92);
static_assert(offsetof(CharRecord_JK, AuxCode) == 102);
static_assert(offsetof(CharRecord_JK, Mark) == 108);
static_assert(offsetof(CharRecord_JK, AuxText) == 110);
static_assert(offsetof(CharRecord_JK, Weight) == 124);
static_assert(offsetof(CharRecord_JK, Status) == CharRecord_JK::kStatusOffset);
static_assert(offsetof(CharRecord_JK, Reserved) == 127);

}  // namespace qvt::engine
