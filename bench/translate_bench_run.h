#pragma once
// What the translation benchmarks of both directions share: loading the
// engine library, translating a file line by line as callers must (the
// output buffer grown on 333, the word-position table on 555), the figures
// printed, and the share of unknown words counted from the tables of a
// second pass that translates every line as one unit.
//
// It prints the time of the first sentence, which opens the engine, the
// sentences per second of the others on one thread, peak resident memory and
// "unknown words: U of W (P%)"; scripts/translate-bench reads these lines
// and scores the output file against the reference.
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/exchange/exchange_formats.h"
#include "engine/exchange/pos_record.h"

namespace qvt::bench {

struct WordCount {
  long words = 0;
  long unknown = 0;
};

struct TranslateBenchDirection {
  const char* transfer_export;  // "JK_Transfer" or "KJ_Transfer"
  const char* usage;            // the command line, printed when it is wrong
  // Counts the words of one unit's word-position table (header first,
  // records as the table holds them; stale records never remain, the table
  // is cleared before each call); writes each unknown word's text as the
  // table holds it to `unknown_list` when that is open, with the stretch of
  // `line` (the unit as given) it came from where the table links one.
  void (*count_words)(std::span<const engine::PosRecord> table, std::string_view line, WordCount& counts,
                      std::FILE* unknown_list);
};

// Translates `line` (UTF-8 in and out) in `mode` into `out`, growing it on
// 333 and `table` (when given; cleared before every call) on 555 to the
// sizes the engine asks for; the engine's result.
int TranslateLine(engine::TransferFn transfer, int mode, const std::string& line, std::vector<char>& out,
                  std::vector<engine::PosRecord>* table);

// The text to write for a line: the output, or nothing when the engine
// failed, so that the output stays line for line with the reference.
std::string LineOutput(int result, const std::vector<char>& out);

// usage: <program> ENGINE_SO INPUT OUTPUT. A line the engine cannot
// translate is written empty, so the output stays line for line with the
// reference. QVT_BENCH_UNKNOWN names a file that gets every unknown word.
int RunTranslateBench(const TranslateBenchDirection& direction, int argc, char** argv);

}  // namespace qvt::bench
