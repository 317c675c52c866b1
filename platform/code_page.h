#pragma once
// Conversion between the code pages the system speaks, through glibc iconv.
// Text inside the system stays in its own code page; conversion happens only
// where text enters or leaves. A character with no counterpart in the target
// is replaced by an explicit default character and counted, never dropped
// silently and never cutting the rest of the text. All functions are
// thread-safe (each thread keeps its own iconv descriptors).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qvt::platform {

enum class CodePage {
  Cp932,      // Japanese, Windows code page 932 (0x8160 is U+FF5E)
  Cp949,      // Korean, KS X 1001 with the unified Hangul extension
  EucKr,      // KS X 1001 alone
  EucJp,
  Iso2022Jp,
  Utf8,
};

// Maps the system's code-page numbers (932, 949, 65001, 51949, 20932, 50220)
// to a CodePage; nothing for numbers we do not convert.
std::optional<CodePage> code_page_from_number(int number);

struct Decoded {
  std::u16string text;
  std::size_t substitutions = 0;  // input sequences that were not valid
};

struct Encoded {
  std::string bytes;
  std::size_t substitutions = 0;  // characters with no counterpart
};

// Bytes -> UTF-16. Invalid or unmapped input sequences become `replacement`.
Decoded to_utf16(std::string_view bytes, CodePage from, char16_t replacement = u'\uFFFD');

// UTF-16 -> bytes. Characters without a counterpart (and lone surrogates)
// become `default_char`, which must itself be valid in the target.
Encoded from_utf16(std::u16string_view text, CodePage to, std::string_view default_char = "?");

// Bytes -> bytes through UTF-16, with the same substitution rules.
Encoded convert(std::string_view bytes, CodePage from, CodePage to, std::string_view default_char = "?");

// UTF-16LE byte order helpers for files and buffers that carry UTF-16 as bytes.
std::string utf16_to_le_bytes(std::u16string_view text);
std::u16string utf16_from_le_bytes(std::string_view bytes);  // a trailing odd byte is dropped

// Strict UTF-8 check: continuation bytes must be 10xxxxxx, no overlong forms,
// no surrogates; the check stops at the first NUL.
bool is_valid_utf8(std::string_view bytes);

}  // namespace qvt::platform
