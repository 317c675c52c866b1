#include "bench/translate_bench_run.h"

#include <dlfcn.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace qvt::bench {
namespace {

constexpr int kModeOneUnit = 0;
constexpr int kModeSentences = 1;
constexpr int kCodePageUtf8 = 65001;
constexpr std::size_t kFirstTableCapacity = 600;
// Enough rounds for the output and the table to reach the sizes asked for.
constexpr int kMaxCalls = 6;

long peak_rss_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Characters of a UTF-8 line (bytes that do not continue a sequence).
long utf8_chars(const std::string& text) {
  return static_cast<long>(std::count_if(text.begin(), text.end(),
                                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

struct Counts {
  WordCount words;
  long source_chars = 0;          // characters of the lines that were analysed
  long transliterated_chars = 0;  // characters of the lines that came back transliterated
};

// Translates one line as one unit with a table and counts its words. A line
// that comes back transliterated as a whole has no words in the table; its
// characters are kept so that its words count as unknown.
void CountWords(const TranslateBenchDirection& direction, engine::TransferFn transfer, const std::string& line,
                std::vector<char>& out, std::vector<engine::PosRecord>& table, Counts& counts,
                std::FILE* unknown_list) {
  const int result = TranslateLine(transfer, kModeOneUnit, line, out, &table);
  if (result == engine::kResultTransliterated) {
    counts.transliterated_chars += utf8_chars(line);
    return;
  }
  if (result != engine::kResultOk) return;
  counts.source_chars += utf8_chars(line);
  direction.count_words(table, line, counts.words, unknown_list);
}

}  // namespace

int TranslateLine(engine::TransferFn transfer, int mode, const std::string& line, std::vector<char>& out,
                  std::vector<engine::PosRecord>* table) {
  out.resize(std::max(out.size(), line.size() * 4 + 64));
  int result = engine::kResultNoMemory;
  for (int call = 0; call < kMaxCalls; ++call) {
    auto size = static_cast<std::int32_t>(out.size());
    std::int32_t capacity = 0;
    if (table != nullptr) {
      std::fill(table->begin(), table->end(), engine::PosRecord{});
      capacity = static_cast<std::int32_t>(table->size());
    }
    result = transfer(mode, kCodePageUtf8, kCodePageUtf8, line.c_str(), out.data(), &size,
                      table != nullptr ? table->data() : nullptr, table != nullptr ? &capacity : nullptr);
    if (result == engine::kResultOutputTooSmall && size > static_cast<std::int32_t>(out.size())) {
      out.resize(static_cast<std::size_t>(size));
    } else if (result == engine::kResultTableTooSmall && table != nullptr &&
               capacity > static_cast<std::int32_t>(table->size())) {
      table->resize(static_cast<std::size_t>(capacity));
    } else {
      break;
    }
  }
  return result;
}

std::string LineOutput(int result, const std::vector<char>& out) {
  if (result != engine::kResultOk && result != engine::kResultTransliterated) return {};
  return std::string(out.data(), strnlen(out.data(), out.size()));
}

int RunTranslateBench(const TranslateBenchDirection& direction, int argc, char** argv) {
  if (argc != 4) {
    std::cerr << direction.usage;
    return 2;
  }
  void* engine = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!engine) {
    std::cerr << "cannot load " << argv[1] << ": " << dlerror() << "\n";
    return 1;
  }
  auto transfer = reinterpret_cast<engine::TransferFn>(dlsym(engine, direction.transfer_export));
  if (!transfer) {
    std::cerr << direction.transfer_export << " is missing from " << argv[1] << "\n";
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

  // The first call opens the engine (dictionaries, grammar, generator); it is
  // timed apart, so that the rate says what every further sentence costs
  // however short the set.
  int failures = 0;
  std::vector<char> buffer;
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  auto rest_start = start;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int result = TranslateLine(transfer, kModeSentences, lines[i], buffer, nullptr);
    out << LineOutput(result, buffer) << "\n";
    if (result != engine::kResultOk) ++failures;
    if (i == 0) rest_start = Clock::now();
  }
  const auto end = Clock::now();
  const double opening = std::chrono::duration<double>(rest_start - start).count();
  const double rest = std::chrono::duration<double>(end - rest_start).count();
  const std::size_t rest_lines = lines.empty() ? 0 : lines.size() - 1;
  std::printf("sentences: %zu (not translated: %d)\n", lines.size(), failures);
  std::printf("first sentence, opening the engine: %.0f ms\n", opening * 1000.0);
  std::printf("sentences per second (one thread): %.0f\n",
              rest > 0 ? static_cast<double>(rest_lines) / rest : 0.0);
  std::printf("peak resident memory: %.1f MB\n", static_cast<double>(peak_rss_kib()) / 1024.0);

  Counts counts;
  const char* unknown_path = std::getenv("QVT_BENCH_UNKNOWN");
  std::FILE* unknown_list = unknown_path ? std::fopen(unknown_path, "w") : nullptr;
  std::vector<engine::PosRecord> table(kFirstTableCapacity);
  for (const std::string& line : lines) CountWords(direction, transfer, line, buffer, table, counts, unknown_list);
  if (unknown_list) std::fclose(unknown_list);
  // Transliterated lines: as many unknown words as the analysed lines have
  // words per character.
  WordCount& words = counts.words;
  if (counts.transliterated_chars > 0) {
    const double words_per_char =
        counts.source_chars > 0 ? static_cast<double>(words.words) / static_cast<double>(counts.source_chars) : 0.5;
    const long estimate =
        std::max(1L, static_cast<long>(static_cast<double>(counts.transliterated_chars) * words_per_char + 0.5));
    words.words += estimate;
    words.unknown += estimate;
  }
  std::printf("unknown words: %ld of %ld (%.2f%%)\n", words.unknown, words.words,
              words.words ? 100.0 * static_cast<double>(words.unknown) / static_cast<double>(words.words) : 0.0);
  return 0;
}

}  // namespace qvt::bench
