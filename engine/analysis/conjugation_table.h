#pragma once
// The conjugation table KATUYOU_TBL: conjugation types numbered from 1, each
// with its forms numbered from 1 (form 1 is the stem with an empty ending,
// form 2 the base form). The dimensions and text widths are format limits:
// a table that exceeds them is refused, never cut. Immutable after parsing;
// any thread may read it.
#include <cstddef>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/table_error.h"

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
  // ending(type, form).size(), from a table of the lengths alone (a byte
  // a form rather than a cell of 56), as the analysis asks it for every
  // form of a word it places.
  std::size_t ending_length(int type, int form) const {
    if (type < 0 || form < 0 || type >= shape_.types || form >= shape_.forms) return 0;
    return ending_lengths_[static_cast<std::size_t>(type) * static_cast<std::size_t>(shape_.forms) +
                           static_cast<std::size_t>(form)];
  }
  // Forms 1..n of the type carry a name; 0 for an unknown type.
  int form_count(int type) const {
    return type < 0 || type >= shape_.types ? 0 : form_counts_[static_cast<std::size_t>(type)];
  }
  ConjugationTableShape shape() const { return shape_; }
  // The forms 1..form_count(type) whose ending begins `text` (an empty
  // ending always does), as bit `form` of the result.
  std::uint64_t MatchingForms(int type, std::string_view text) const {
    if (type < 0 || type >= shape_.types) return 0;
    std::uint64_t found = endless_forms_[static_cast<std::size_t>(type)];
    if (!text.empty() && one_byte_types_[static_cast<std::size_t>(type)])
      found |= FormsAt(type, text, Find(type, Head(text.substr(0, 1))));
    if (text.size() >= 2) found |= FormsAt(type, text, Find(type, Head(text.substr(0, 2))));
    return found;
  }
  // Forms are numbered below this, so that a set of them fits one word.
  static constexpr int kMaxForms = 64;

 private:
  const ConjugationForm* cell(int type, int form) const {
    if (type < 0 || form < 0 || type >= shape_.types || form >= shape_.forms) return nullptr;
    return &cells_[static_cast<std::size_t>(type) * static_cast<std::size_t>(shape_.forms) +
                   static_cast<std::size_t>(form)];
  }

  ConjugationTableShape shape_{};
  std::vector<std::string> type_names_;
  std::vector<ConjugationForm> cells_;
  std::vector<std::uint8_t> ending_lengths_;  // beside cells_, place for place
  std::vector<int> form_counts_;  // per type
  // Per type, the forms without an ending; and the forms grouped by type
  // and the start of their ending (Head of its first two bytes), in one
  // table open-addressed by both: the analysis asks for the forms at every
  // conjugating word it meets, and a look-up finds the few endings that
  // can follow in a step or two. `whole`: the endings that are the start
  // itself; `longer`: those that go on past it, compared with the text.
  struct FormsByStart {
    std::uint32_t key = 0;  // 0: an empty place
    std::uint64_t whole = 0;
    std::uint64_t longer = 0;
  };
  std::vector<std::uint64_t> endless_forms_;
  std::vector<bool> one_byte_types_;  // per type: some ending is one byte long
  std::vector<FormsByStart> forms_by_start_;  // a power of two long
  static std::uint32_t StartKey(int type, std::int32_t head) {
    return static_cast<std::uint32_t>(type + 1) << 17 | static_cast<std::uint32_t>(head);
  }
  static std::size_t StartSlot(std::uint32_t key, std::size_t size) {
    return (key * 0x9E3779B1u >> 7) & (size - 1);
  }
  const FormsByStart* Find(int type, std::int32_t head) const {
    const std::uint32_t key = StartKey(type, head);
    const std::size_t size = forms_by_start_.size();
    for (std::size_t i = StartSlot(key, size);; i = (i + 1) & (size - 1)) {
      const FormsByStart& s = forms_by_start_[i];
      if (s.key == key) return &s;
      if (s.key == 0) return nullptr;
    }
  }
  FormsByStart& Place(int type, std::int32_t head);
  // The forms of `start` (none when null) whose ending begins `text`.
  [[gnu::always_inline]] std::uint64_t FormsAt(int type, std::string_view text, const FormsByStart* start) const {
    if (start == nullptr) return 0;
    std::uint64_t found = start->whole;
    for (std::uint64_t rest = start->longer; rest != 0; rest &= rest - 1) {
      const int form = std::countr_zero(rest);
      if (text.starts_with(ending(type, form))) found |= std::uint64_t{1} << form;
    }
    return found;
  }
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
