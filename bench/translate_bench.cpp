// Translates a Japanese file line by line through the Japanese-to-Korean
// engine and reports speed, memory and the share of unknown words; the
// quality score is computed by scripts/translate-bench from the output file.
//
// usage: translate_bench ENGINE_SO INPUT.jpn OUTPUT.kor
#include <algorithm>

#include "bench/translate_bench_run.h"

namespace {

constexpr int kSymbolGroup = 1;    // punctuation and symbols: not words
constexpr int kUnknownGroup = 15;  // words no dictionary knows

// Morpheme records of the generator's word information (phrase records are
// not words); the records run to the larger of the header's two counts.
void CountJapaneseWords(std::span<const qvt::engine::PosRecord> table, std::string_view /*line*/,
                        qvt::bench::WordCount& counts, std::FILE* unknown_list) {
  if (table.empty()) return;
  const int used = std::min(static_cast<int>(table.size()) - 1,
                            std::max(table[0].target_offset, table[0].target_length));
  for (int i = 1; i <= used; ++i) {
    const auto& info = table[static_cast<std::size_t>(i)].word.jk;
    const int group = info.part_of_speech[0];
    if (info.is_phrase != 0 || group <= 0 || group == kSymbolGroup) continue;
    ++counts.words;
    if (group != kUnknownGroup) continue;
    ++counts.unknown;
    // The surface in engine code, long ones cut as the table stores them.
    if (unknown_list) std::fprintf(unknown_list, "%.*s\n", static_cast<int>(sizeof info.surface), info.surface);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return qvt::bench::RunTranslateBench({.transfer_export = "JK_Transfer",
                                        .usage = "usage: translate_bench ENGINE_SO INPUT.jpn OUTPUT.kor\n",
                                        .count_words = CountJapaneseWords},
                                       argc, argv);
}
