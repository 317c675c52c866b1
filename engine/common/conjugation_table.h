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
};

inline Loaded<ConjugationTable> LoadConjugationTable(std::span<const std::uint8_t> text) {
  return ConjugationTable::Parse(text, kConjugationShape);
}

}  // namespace qvt::engine
