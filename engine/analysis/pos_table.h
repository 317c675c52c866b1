#pragma once
// The part-of-speech table HINSI_TBL: for each (group, entry) its name, word
// cost and whether it conjugates. Each engine fixes the table's dimensions
// (a format limit, never exceeded: a table with more groups or entries, or a
// name too long for its cell, is refused). Immutable after parsing; any
// thread may read it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/table_error.h"

namespace qvt::engine {

struct PosTableShape {
  int groups;
  int entries;
};
inline constexpr PosTableShape kPosShape_JK{30, 20};
inline constexpr PosTableShape kPosShape_KJ{50, 30};

struct PosCell {
  static constexpr std::size_t kNameWidth = 32;
  char name[kNameWidth] = {};  // code page 932, zero-terminated
  std::int32_t cost = 0;
  std::int32_t conjugates = 0;  // 1 when words of this part of speech conjugate
};

// One entry line as the builder writes it.
struct PosSource {
  std::string name;  // code page 932
  std::int32_t cost;
  bool conjugates;
};

class PartOfSpeechTable {
 public:
  static Loaded<PartOfSpeechTable> Parse(std::span<const std::uint8_t> text, PosTableShape shape);
  // The table text for `groups` (group 1 first; entry 0 of a group is its
  // own line), in the format Parse reads.
  static std::string Write(std::span<const std::vector<PosSource>> groups);

  // The cell, or nullptr outside the table's dimensions. Cells the text did
  // not fill are all zero.
  const PosCell* cell(int major, int minor) const {
    if (major < 0 || minor < 0 || major >= shape_.groups || minor >= shape_.entries) return nullptr;
    return &cells_[static_cast<std::size_t>(major) * static_cast<std::size_t>(shape_.entries) +
                   static_cast<std::size_t>(minor)];
  }
  std::string_view name(int major, int minor) const;
  // Inline, as the analysis asks them for every word it places; read from
  // a copy of the cells without their names, eight bytes a cell rather
  // than forty, which the processor keeps at hand.
  std::int32_t cost(int major, int minor) const {
    const Traits* t = traits(major, minor);
    return t ? t->cost : 0;
  }
  bool conjugates(int major, int minor) const {
    const Traits* t = traits(major, minor);
    return t && t->conjugates;
  }
  PosTableShape shape() const { return shape_; }

 private:
  struct Traits {
    std::int32_t cost = 0;
    bool conjugates = false;
  };
  const Traits* traits(int major, int minor) const {
    if (major < 0 || minor < 0 || major >= shape_.groups || minor >= shape_.entries) return nullptr;
    return &traits_[static_cast<std::size_t>(major) * static_cast<std::size_t>(shape_.entries) +
                    static_cast<std::size_t>(minor)];
  }

  PosTableShape shape_{};
  std::vector<PosCell> cells_;
  std::vector<Traits> traits_;  // beside cells_, place for place
};

inline Loaded<PartOfSpeechTable> LoadPosTable_JK(std::span<const std::uint8_t> text) {
  return PartOfSpeechTable::Parse(text, kPosShape_JK);
}
inline Loaded<PartOfSpeechTable> LoadPosTable_KJ(std::span<const std::uint8_t> text) {
  return PartOfSpeechTable::Parse(text, kPosShape_KJ);
}

}  // namespace qvt::engine
