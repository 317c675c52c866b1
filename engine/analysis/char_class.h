#pragma once
// The character classes by which both analyses cut text that no dictionary
// holds into unknown-word pieces, read from the engine code: one byte
// classes, then the double-byte rows up to katakana, which both engines
// share; what lies beyond katakana each engine divides its own way
// (`beyond(code)`). And the run of one class from a position, which an
// unknown piece covers. Pure functions; any thread.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/text_bounds.h"

namespace qvt::engine {

enum class CharClass { End, Blank, SingleByte, FullStop, LongVowel, Symbol, Digit, Letter, Hiragana, Katakana,
                       OtherRow, Ideograph, Jamo };

// The class of the character at q and its width in bytes.
template <typename Beyond>
CharClass ClassifyChar(std::string_view text, std::int32_t q, std::int32_t& width, Beyond&& beyond) {
  width = 1;
  if (q >= static_cast<std::int32_t>(text.size())) return CharClass::End;
  const auto b = static_cast<unsigned char>(text[static_cast<std::size_t>(q)]);
  if (b == 0) return CharClass::End;
  if (b == 0x20) return CharClass::Blank;
  if (b < 0x80 || !platform::is_sjis_lead(b) || q + 1 >= static_cast<std::int32_t>(text.size()))
    return CharClass::SingleByte;
  width = 2;
  const unsigned c = b * 256u + static_cast<unsigned char>(text[static_cast<std::size_t>(q) + 1]);
  if (c == 0x8144) return CharClass::FullStop;
  if (c == 0x815B) return CharClass::LongVowel;
  if (c < 0x824F) return CharClass::Symbol;
  if (c < 0x8260) return CharClass::Digit;
  if (c < 0x829F) return CharClass::Letter;
  if (c < 0x8340) return CharClass::Hiragana;
  if (c <= 0x839E) return CharClass::Katakana;
  return beyond(c);
}

// The bytes of the run of class `cls` (of a first character `width` bytes
// wide) at p, at most `max_bytes`: katakana also takes "ー", letters also
// take "．". `classify(q, width)` is the engine's ClassifyChar.
template <typename Classify>
std::int32_t ClassRunLength(Classify&& classify, std::int32_t p, std::int32_t width, CharClass cls,
                            std::size_t max_bytes) {
  std::int32_t length = width;
  for (;;) {
    std::int32_t w = 0;
    const CharClass next = classify(p + length, w);
    const bool same = next == cls || (cls == CharClass::Katakana && next == CharClass::LongVowel) ||
                      (cls == CharClass::Letter && next == CharClass::FullStop);
    if (!same || next == CharClass::End || static_cast<std::size_t>(length + w) > max_bytes) break;
    length += w;
  }
  return length;
}

}  // namespace qvt::engine
