#pragma once
// The conjugation table KATUYOU_TBL: conjugation types numbered from 1, each
// with its forms numbered from 1 (form 1 is the stem with an empty ending,
// form 2 the base form). The dimensions and text widths are format limits:
// a table that exceeds them is refused, never cut. Immutable after parsing;
// any thread may read it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common/table_error.h"

namespace qvt::engine {

struct ConjugationTableShape {
  int types;
  int forms;
};
inline constexpr ConjugationTableShape kConjugationShape{50, 50};

struct ConjugationForm {
  static constexpr std::size_t kNameWidth = 32;
  static constexpr std::size_t kEndingWidth = 22;
  char name[kNameWidth] = {};
  char ending[kEndingWidth] = {};  // empty for the ending written "*"
  // The texts' lengths up to their terminators, kept because the analysis
  // asks for endings at every word it places.
  std::uint8_t name_length = 0;
  std::uint8_t ending_length = 0;
};

// One type as the builder writes it; `forms` starts with form 1.
struct ConjugationTypeSource {
  std::string name;  // code page 932
  std::vector<std::pair<std::string, std::string>> forms;  // name, ending ("" = none)
};

class ConjugationTable {
 public:
  static Loaded<ConjugationTable> Parse(std::span<const std::uint8_t> text,
                                        ConjugationTableShape shape = kConjugationShape);
  static std::string Write(std::span<const ConjugationTypeSource> types);

  // Empty for a type or form outside the table or not filled.
  std::string_view type_name(int type) const;
  std::string_view form_name(int type, int form) const {
    const ConjugationForm* f = cell(type, form);
    return f ? std::string_view(f->name, f->name_length) : std::string_view();
  }
  std::string_view ending(int type, int form) const {
    const ConjugationForm* f = cell(type, form);
    return f ? std::string_view(f->ending, f->ending_length) : std::string_view();
  }
  // Forms 1..n of the type carry a name; 0 for an unknown type.
  int form_count(int type) const {
    return type < 0 || type >= shape_.types ? 0 : form_counts_[static_cast<std::size_t>(type)];
  }
  ConjugationTableShape shape() const { return shape_; }
  // The first of the forms from..form_count(type) whose ending begins
  // `text` (an empty ending always does), or 0.
  int MatchForm(int type, int from, std::string_view text) const {
    const int last = form_count(type);
    if (from < 1) return 0;
    const std::size_t base = static_cast<std::size_t>(type) * static_cast<std::size_t>(shape_.forms);
    const std::int32_t one = text.empty() ? -2 : Head(text.substr(0, 1));
    const std::int32_t two = text.size() < 2 ? -2 : Head(text.substr(0, 2));
    for (int form = from; form <= last; ++form) {
      const std::int32_t head = ending_heads_[base + static_cast<std::size_t>(form)];
      if (head == -1 || ((head == two || head == one) && text.starts_with(ending(type, form)))) return form;
    }
    return 0;
  }

 private:
  const ConjugationForm* cell(int type, int form) const {
    if (type < 0 || form < 0 || type >= shape_.types || form >= shape_.forms) return nullptr;
    return &cells_[static_cast<std::size_t>(type) * static_cast<std::size_t>(shape_.forms) +
                   static_cast<std::size_t>(form)];
  }

  ConjugationTableShape shape_{};
  std::vector<std::string> type_names_;
  std::vector<ConjugationForm> cells_;
  std::vector<int> form_counts_;  // per type
  // Per cell, Head of its ending's first two bytes, -1 for no ending:
  // MatchForm runs at every conjugating word the analysis places, over all
  // forms of its type, and most endings share their first byte.
  std::vector<std::int32_t> ending_heads_;
  // One or two bytes as a number; a one-byte start is marked apart.
  static std::int32_t Head(std::string_view start) {
    const auto b0 = static_cast<unsigned char>(start[0]);
    if (start.size() == 1) return 0x10000 | b0;
    return b0 << 8 | static_cast<unsigned char>(start[1]);
  }
};

inline Loaded<ConjugationTable> LoadConjugationTable(std::span<const std::uint8_t> text) {
  return ConjugationTable::Parse(text, kConjugationShape);
}

}  // namespace qvt::engine
