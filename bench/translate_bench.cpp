// Translates a Japanese file line by line through the Japanese-to-Korean
// engine and reports speed, memory and the share of unknown words; the
// quality score is computed by scripts/translate-bench from the output file.
//
// usage: translate_bench ENGINE_SO INPUT.jpn OUTPUT.kor
#include <dlfcn.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/exchange/pos_record.h"

namespace {

using TransferFn = int (*)(int, int, int, const char*, char*, int*, void*, int*);

constexpr int kModeOneUnit = 0;
constexpr int kModeSentences = 1;
constexpr int kTableCapacity = 600;
constexpr int kSymbolGroup = 1;    // punctuation and symbols: not words
constexpr int kUnknownGroup = 15;  // words no dictionary knows
constexpr int kCodePageUtf8 = 65001;

long peak_rss_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Translates one line, growing the output buffer on 333 as callers must.
std::string translate(TransferFn transfer, const std::string& line, int& result) {
  std::vector<char> out(line.size() * 4 + 64);
  for (int attempt = 0; attempt < 4; ++attempt) {
    int size = static_cast<int>(out.size());
    result = transfer(kModeSentences, kCodePageUtf8, kCodePageUtf8, line.c_str(), out.data(), &size,
                      nullptr, nullptr);
    if (result == 333 && size > static_cast<int>(out.size())) {
      out.resize(static_cast<std::size_t>(size));
      continue;
    }
    break;
  }
  if (result != 0 && result != 1 && result != 555) return {};
  return std::string(out.data());
}

struct WordCounts {
  long words = 0;
  long unknown = 0;
  long source_chars = 0;         // characters of the sentences that were analysed
  long transliterated_chars = 0;  // characters of the sentences that came back transliterated
};

// Characters of a UTF-8 line (bytes that do not continue a sequence).
long utf8_chars(const std::string& text) {
  return static_cast<long>(std::count_if(text.begin(), text.end(),
                                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Translates one line as one unit with a word-position table and counts the
// words the analysis did not find in any dictionary. A line that comes back
// transliterated as a whole has no words in the table; its characters are
// kept so that its words count as unknown.
void count_words(TransferFn transfer, const std::string& line, WordCounts& counts,
                 std::FILE* unknown_list) {
  std::vector<char> out(line.size() * 8 + 1024);
  std::vector<qvt::engine::PosRecord> table(kTableCapacity);
  int size = static_cast<int>(out.size());
  int capacity = kTableCapacity;
  int result = transfer(kModeOneUnit, kCodePageUtf8, kCodePageUtf8, line.c_str(), out.data(), &size,
                        table.data(), &capacity);
  if (result != 0 && result != 1) return;
  if (result == 1) {
    counts.transliterated_chars += utf8_chars(line);
    return;
  }
  counts.source_chars += utf8_chars(line);
  int used = std::min(kTableCapacity - 1, std::max(table[0].target_offset, table[0].target_length));
  for (int i = 1; i <= used; ++i) {
    const auto& info = table[static_cast<std::size_t>(i)].word.jk;
    int group = info.part_of_speech[0];
    if (info.is_phrase != 0 || group <= 0 || group == kSymbolGroup) continue;
    ++counts.words;
    if (group != kUnknownGroup) continue;
    ++counts.unknown;
    if (unknown_list) std::fprintf(unknown_list, "%.*s\n", static_cast<int>(sizeof info.surface), info.surface);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: translate_bench ENGINE_SO INPUT.jpn OUTPUT.kor\n";
    return 2;
  }
  void* engine = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!engine) {
    std::cerr << "cannot load " << argv[1] << ": " << dlerror() << "\n";
    return 1;
  }
  auto transfer = reinterpret_cast<TransferFn>(dlsym(engine, "JK_Transfer"));
  if (!transfer) {
    std::cerr << "JK_Transfer is missing from " << argv[1] << "\n";
    return 1;
  }
  std::ifstream in(argv[2]);
  std::ofstream out(argv[3]);
  if (!in || !out) {
    std::cerr << "cannot open " << (in ? argv[3] : argv[2]) << "\n";
    return 1;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);

  int failures = 0;
  auto start = std::chrono::steady_clock::now();
  for (const std::string& line : lines) {
    int result = 0;
    out << translate(transfer, line, result) << "\n";
    if (result != 0) ++failures;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("sentences: %zu (not translated: %d)\n", lines.size(), failures);
  std::printf("sentences per second (one thread): %.0f\n", seconds > 0 ? lines.size() / seconds : 0.0);
  std::printf("peak resident memory: %.1f MB\n", peak_rss_kib() / 1024.0);

  WordCounts counts;
  // QVT_BENCH_UNKNOWN names a file that gets the surface of every unknown
  // word (engine code, short surfaces cut as the table stores them).
  const char* unknown_path = std::getenv("QVT_BENCH_UNKNOWN");
  std::FILE* unknown_list = unknown_path ? std::fopen(unknown_path, "w") : nullptr;
  for (const std::string& line : lines) count_words(transfer, line, counts, unknown_list);
  if (unknown_list) std::fclose(unknown_list);
  // Transliterated lines: as many unknown words as the analysed lines have
  // words per character.
  if (counts.transliterated_chars > 0) {
    const double words_per_char =
        counts.source_chars > 0 ? static_cast<double>(counts.words) / counts.source_chars : 0.5;
    const long estimate = std::max(1L, static_cast<long>(counts.transliterated_chars * words_per_char + 0.5));
    counts.words += estimate;
    counts.unknown += estimate;
  }
  std::printf("unknown words: %ld of %ld (%.2f%%)\n", counts.unknown, counts.words,
              counts.words ? 100.0 * counts.unknown / counts.words : 0.0);
  return 0;
}
