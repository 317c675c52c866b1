#pragma once
// One word of a Japanese sentence under generation: the first candidate of
// an intermediate line of the Korean-to-Japanese engine, with the state the
// passes give it.
//
// Every text field has the width of its line field plus its terminator, and
// is written only through FixedText, so a rule can never write past it or
// cut a double-byte character. A plain value; not synchronised.
#include <cstdint>

#include "engine/exchange/exchange_formats.h"
#include "generate/common/fixed_text.h"

namespace qvt::jgen {

using gen::FixedText;

// Values of JapaneseWord::state.
inline constexpr std::int32_t kWordNormal = 0;
inline constexpr std::int32_t kWordFixed = -1;   // later rules leave the word alone
inline constexpr std::int32_t kWordAbsorbed = 2;  // above 1: the word writes nothing

struct JapaneseWord {
  // Capitalised romanised spelling; lower-case letters first when the word
  // begins inside a syllable, other characters double-byte.
  FixedText<engine::kMaxKoreanField_KJ + 1> korean;
  std::int32_t wordClass = 0;
  std::int32_t subClass = 0;
  std::int32_t code3 = 0;
  // Code page 932; "||" is carried by the neighbour, "#" and "$" separate
  // alternatives.
  FixedText<engine::kMaxJapaneseField_KJ + 1> japanese;
  FixedText<engine::kMaxFormField_KJ + 1> form;
  FixedText<engine::kMaxMarkerField_KJ + 1> marker;
  FixedText<engine::kMaxExpressionKeyField_KJ + 1> expressionKey;  // "1": none
  std::int32_t state = kWordNormal;
  FixedText<8> prefix;  // written before the word: a comma, の, こと
  std::int32_t sourceOffset = 0;  // Korean characters before the word

  bool Is(int cls, int sub) const { return wordClass == cls && subClass == sub; }
};

static_assert(sizeof(JapaneseWord::korean) == 204 && sizeof(JapaneseWord::japanese) == 201);
static_assert(sizeof(JapaneseWord::form) == 9 && sizeof(JapaneseWord::marker) == 5);
static_assert(sizeof(JapaneseWord::expressionKey) == 13 && sizeof(JapaneseWord::prefix) == 8);

}  // namespace qvt::jgen
