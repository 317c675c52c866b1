#pragma once
// Romanised spellings of Hangul and the final-consonant classes built on
// them, which choose between Korean particle and ending forms.
//
// HangulSpelling reads the library's spelling table (five lower-case letters
// per engine-code Hangul character, blank-padded) in place; it copies
// nothing and owns nothing, so the table must outlive it. A missing or
// damaged table simply finds no spellings. Read-only after construction; any
// number of threads may use one object.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "engine/common/hangul_spelling_table.h"

namespace qvt::kgen {

// Five letters, blank-padded, not terminated.
using Spelling = std::array<char, 5>;

// Final-consonant class of a syllable or word.
enum FinalClass : int {
  kFinalUnknown = -1,
  kFinalOpen = 0,     // ends in a vowel
  kFinalOther = 1,    // ends in a consonant other than ㄹ
  kFinalRieul = 2,    // ends in ㄹ
};

class HangulSpelling {
 public:
  static constexpr std::size_t kTableBytes = 12240;

  HangulSpelling() = default;
  explicit HangulSpelling(std::span<const char> table);

  // Spelling of the character starting at `c` (one or two bytes); five
  // blanks for single bytes and anything without a cell.
  Spelling SpellHangul(std::string_view c) const;
  // The character spelled so (blank-padded to five); false when none is.
  bool HangulFromSpelling(std::string_view spelling, char out[2]) const;

  char LastSpellingLetter(std::string_view c) const;
  int FinalConsonantClass(std::string_view c) const;
  int HanjaFinalClass(std::string_view c) const;
  // Class of the word `word` whose last character starts at `last`.
  int WordFinalClass(std::string_view word, std::size_t last) const;

 private:
  std::optional<engine::HangulSpellingTable> table_;
};

// The class a spelling letter gives: blank unknown, a e i o r u open, l
// ㄹ, anything else another consonant.
int FinalClassOfLetter(char letter);

}  // namespace qvt::kgen
