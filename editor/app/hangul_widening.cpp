/*
 * Widens single bytes to full-width codes: widen_single_byte handles punctuation itself and hands
 * half-width kana, with the byte after it, to HalfKanaToFull.
 */
#include "editor/app/hangul_widening.h"

#include "editor/app/hangul_conv.h"
#include "engine/common/engine_codec.h"

namespace qvt::editor {

using engine::Code;

namespace {

constexpr Code kGetaMark = 0x81AC;  // "〓", the full-width form of 0xA0

}  // namespace

FullWidthKana HalfKanaToFull(unsigned char kana, unsigned char next) {
  // The pair is tried before the kana alone: 0xB6 0xDE merges into 0x834B, while 0xB1 0xDE does
  // not combine and gives 0x8341, leaving the mark for the next call.
  if (auto voiced = engine::voiced_double_byte_form(kana, next)) return {*voiced, true};
  if (kana == 0xA0) return {kGetaMark, false};
  return {engine::double_byte_form(kana).value_or(engine::kFullWidthBlank), false};
}

WideChar widen_single_byte(std::string_view text, std::size_t i, Code backslash) {
  const auto b = static_cast<unsigned char>(text[i]);
  if (b >= 0xA6 && b <= 0xDF) {
    // Zero stands for the end of the text, where there is no mark to merge.
    const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    const auto full = HalfKanaToFull(b, next);
    return {full.code, full.merged ? 2u : 1u};
  }
  switch (b) {
    case '"': return {0x818D, 1};              // double prime
    case '\'': case '`': return {0x818C, 1};   // prime
    case '~': return {0x8160, 1};              // full-width tilde
    case '\\': return {backslash, 1};
    case 0xA0: return {kGetaMark, 1};
    default: return {engine::double_byte_form(b).value_or(engine::kFullWidthBlank), 1};
  }
}

}  // namespace qvt::editor
