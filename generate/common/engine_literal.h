#pragma once
// Text literals in the engine code, made at compile time.
//
// The generators' rules compare and write Korean and Japanese words held in
// the engine code: Hangul syllables and letters of KS X 1001 placed in the
// Shift-JIS byte arithmetic, Japanese in code page 932. Rules are easier to
// review with the words written as they read, so "이다"_ec turns the UTF-8
// source literal into those bytes while compiling; a character that has no
// engine code stops the build. The result is a std::string_view over static
// storage, usable from any thread.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "generate/common/literal_code_tables.h"

namespace qvt::gen {

namespace literal_detail {

struct DecodedChar {
  char32_t code_point;
  std::size_t length;
};

constexpr DecodedChar decode_utf8(std::string_view s, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) return {b0, 1};
  std::size_t n = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
  if (n == 0 || i + n > s.size()) throw "literal is not UTF-8";
  char32_t cp = b0 & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return {cp, n};
}

// Shift-JIS arithmetic of a row (1-120) and cell (0-93).
constexpr std::uint16_t code_of_row_cell(int row, int cell) {
  int lead = (row - 1) / 2 + (row < 63 ? 0x81 : 0xC1);
  int trail = (row % 2 == 0) ? cell + 0x9F : cell + 0x40;
  if (row % 2 != 0 && trail >= 0x7F) ++trail;
  return static_cast<std::uint16_t>(lead << 8 | trail);
}

// Engine code of one character: a byte below 0x100 is single-byte.
constexpr std::uint16_t engine_code_of(char32_t cp) {
  if (cp < 0x80) return static_cast<std::uint16_t>(cp);
  if (cp >= 0xAC00 && cp <= 0xD7A3) {
    const auto& t = literal_tables::kHangulSyllables;
    std::size_t lo = 0, hi = std::size(t);
    while (lo < hi) {
      std::size_t mid = (lo + hi) / 2;
      if (t[mid] < cp) lo = mid + 1; else hi = mid;
    }
    if (lo == std::size(t) || t[lo] != cp) throw "Hangul syllable outside KS X 1001";
    // KS rows 16-40 keep their row number in the engine code.
    return code_of_row_cell(16 + static_cast<int>(lo / 94), static_cast<int>(lo % 94));
  }
  if (cp >= 0x3131 && cp <= 0x318E) {
    for (int cell = 0; cell < 94; ++cell)
      if (literal_tables::kHangulLetters[cell] == cp) return code_of_row_cell(41, cell);
    throw "Hangul letter outside KS X 1001";
  }
  const auto& t = literal_tables::kCp932;
  std::size_t lo = 0, hi = std::size(t);
  while (lo < hi) {
    std::size_t mid = (lo + hi) / 2;
    if (t[mid].code_point < cp) lo = mid + 1; else hi = mid;
  }
  if (lo == std::size(t) || t[lo].code_point != cp) throw "character has no engine code";
  return t[lo].bytes;
}

constexpr std::size_t engine_length(std::string_view s) {
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < s.size();) {
    auto d = decode_utf8(s, i);
    bytes += engine_code_of(d.code_point) > 0xFF ? 2 : 1;
    i += d.length;
  }
  return bytes;
}

// The bytes are keyed by the literal's characters one by one rather than
// by one object holding them: clang 14 crashes when it describes a
// constant that points into storage keyed by an object holding an array.
template <char... Utf8>
struct EngineBytes {
  static constexpr char kSource[] = {Utf8..., '\0'};
  static constexpr std::size_t kLength = engine_length({kSource, sizeof...(Utf8)});
  static constexpr std::array<char, kLength + 1> kBytes = [] {
    std::array<char, kLength + 1> out{};
    std::string_view s(kSource, sizeof...(Utf8));
    std::size_t o = 0;
    for (std::size_t i = 0; i < s.size();) {
      auto d = decode_utf8(s, i);
      std::uint16_t code = engine_code_of(d.code_point);
      if (code > 0xFF) out[o++] = static_cast<char>(code >> 8);
      out[o++] = static_cast<char>(code & 0xFF);
      i += d.length;
    }
    return out;
  }();
};

}  // namespace literal_detail

// "먹다"_ec, "ます"_ec, "|1이|0가"_ec: the literal in the engine code,
// NUL-terminated behind the view. The literal arrives as a pack of its
// characters (a form both g++ and clang accept).
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
#endif
template <typename Char, Char... Utf8>
constexpr std::string_view operator""_ec() {
  static_assert(std::is_same_v<Char, char>, "engine literals are written as plain UTF-8 strings");
  using Bytes = literal_detail::EngineBytes<Utf8...>;
  return {Bytes::kBytes.data(), Bytes::kLength};
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

}  // namespace qvt::gen
