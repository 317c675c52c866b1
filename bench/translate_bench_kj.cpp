// Translates a Korean file line by line through the Korean-to-Japanese
// engine and reports speed, memory and the share of unknown words; the
// quality score is computed by scripts/translate-bench from the output file.
//
// usage: translate_bench_kj ENGINE_SO INPUT.kor OUTPUT.jpn
#include <algorithm>
#include <cstring>
#include <string_view>

#include "bench/translate_bench_run.h"

namespace {

constexpr int kSymbolClass = 1;    // punctuation, symbols and blanks: not words
constexpr int kUnknownClass = 16;  // pieces no dictionary knows, by character class

// The bytes of UTF-8 `text` from its character `first`, `count` characters
// long (the table counts characters when the output is UTF-8).
std::string_view Utf8Chars(std::string_view text, std::int32_t first, std::int32_t count) {
  std::size_t begin = 0;
  const auto next = [&](std::size_t p) {
    for (++p; p < text.size() && (static_cast<unsigned char>(text[p]) & 0xC0) == 0x80;) ++p;
    return p;
  };
  for (std::int32_t c = 0; c < first && begin < text.size(); ++c) begin = next(begin);
  std::size_t end = begin;
  for (std::int32_t c = 0; c < count && end < text.size(); ++c) end = next(end);
  return text.substr(begin, end - begin);
}

// The word records of the generator's word information, which run up to
// the header's running index: those of class 16 among all but class 1.
void CountKoreanWords(std::span<const qvt::engine::PosRecord> table, std::string_view line,
                      qvt::bench::WordCount& counts, std::FILE* unknown_list) {
  if (table.empty()) return;
  const int used = std::min(static_cast<int>(table.size()) - 1, table[0].target_length - 1);
  const int spans = std::min(static_cast<int>(table.size()) - 1, table[0].target_offset);
  for (int i = 1; i <= used; ++i) {
    const auto& info = table[static_cast<std::size_t>(i)].word.kj;
    if (info.word_class <= 0 || info.word_class == kSymbolClass) continue;
    ++counts.words;
    if (info.word_class != kUnknownClass) continue;
    ++counts.unknown;
    if (!unknown_list) continue;
    // The Japanese the analysis gave it, in Shift-JIS, then the Korean of
    // the output spans it fills.
    std::fprintf(unknown_list, "%.*s", static_cast<int>(strnlen(info.japanese, sizeof info.japanese)),
                 info.japanese);
    for (int s = 1; s <= spans; ++s) {
      const auto& span = table[static_cast<std::size_t>(s)];
      if (span.link != i || span.source_offset < 0 || span.source_length <= 0) continue;
      const std::string_view korean = Utf8Chars(line, span.source_offset, span.source_length);
      std::fprintf(unknown_list, "\t%.*s", static_cast<int>(korean.size()), korean.data());
    }
    std::fputc('\n', unknown_list);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return qvt::bench::RunTranslateBench({.transfer_export = "KJ_Transfer",
                                        .usage = "usage: translate_bench_kj ENGINE_SO INPUT.kor OUTPUT.jpn\n",
                                        .count_words = CountKoreanWords},
                                       argc, argv);
}
