// Translates a Korean file line by line through the Korean-to-Japanese
// engine and reports speed, memory and the share of unknown words; the
// quality score is computed by scripts/translate-bench from the output file.
//
// usage: translate_bench_kj ENGINE_SO INPUT.kor OUTPUT.jpn
#include <algorithm>
#include <cstring>

#include "bench/translate_bench_run.h"

namespace {

constexpr int kSymbolClass = 1;    // punctuation, symbols and blanks: not words
constexpr int kUnknownClass = 16;  // pieces no dictionary knows, by character class

// The word records of the generator's word information, which run up to
// the header's running index: those of class 16 among all but class 1.
void CountKoreanWords(std::span<const qvt::engine::PosRecord> table, qvt::bench::WordCount& counts,
                      std::FILE* unknown_list) {
  if (table.empty()) return;
  const int used = std::min(static_cast<int>(table.size()) - 1, table[0].target_length - 1);
  for (int i = 1; i <= used; ++i) {
    const auto& info = table[static_cast<std::size_t>(i)].word.kj;
    if (info.word_class <= 0 || info.word_class == kSymbolClass) continue;
    ++counts.words;
    if (info.word_class != kUnknownClass) continue;
    ++counts.unknown;
    // The Japanese the analysis gave it, in Shift-JIS.
    if (unknown_list)
      std::fprintf(unknown_list, "%.*s\n", static_cast<int>(strnlen(info.japanese, sizeof info.japanese)),
                   info.japanese);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return qvt::bench::RunTranslateBench({.transfer_export = "KJ_Transfer",
                                        .usage = "usage: translate_bench_kj ENGINE_SO INPUT.kor OUTPUT.jpn\n",
                                        .count_words = CountKoreanWords},
                                       argc, argv);
}
