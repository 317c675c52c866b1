#pragma once
// What the two analysis benchmarks share: their command line and the timed
// loop over the sentences, which reports sentences per second of processor
// time (one thread; processor rather than wall-clock time, so that other
// work on a shared machine sways the figure less), or with --lines prints
// the intermediate lines of every sentence instead.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/code_page.h"

namespace qvt::bench {

struct AnalysisBenchArgs {
  std::string folder;  // the engine folder, with systemdic/ in it
  std::string input;   // UTF-8, one sentence per line
  bool print_lines = false;
  int repeat = 1;
  std::string user_dic;  // path stem of a user dictionary for slot 0
};

inline std::optional<AnalysisBenchArgs> ParseAnalysisBenchArgs(int argc, char** argv, const char* usage) {
  if (argc < 3) {
    std::cerr << usage;
    return std::nullopt;
  }
  AnalysisBenchArgs a;
  a.folder = argv[1];
  a.input = argv[2];
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--lines") a.print_lines = true;
    else if (arg == "--repeat" && i + 1 < argc) a.repeat = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--user-dic" && i + 1 < argc) a.user_dic = argv[++i];
  }
  return a;
}

// Analyses and transfers every sentence `repeat` times with one analyser,
// as one translation call keeps one.
template <typename Analyzer>
int RunAnalysisBench(Analyzer& analyzer, const std::vector<std::string>& sentences, const AnalysisBenchArgs& args) {
  std::size_t analysed = 0, bytes_out = 0;
  std::string lines;
  const auto processor_seconds = [] {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  };
  const double begin = processor_seconds();
  for (int r = 0; r < args.repeat; ++r) {
    for (const std::string& s : sentences) {
      lines.clear();
      if (analyzer.AnalyzeSentence(s) == 1 && analyzer.TransferSentence(lines) == 1) ++analysed;
      bytes_out += lines.size();
      if (args.print_lines) {
        const auto utf8 = platform::convert(lines, platform::CodePage::Cp932, platform::CodePage::Utf8);
        std::cout << utf8.bytes << "E\n";
      }
    }
  }
  const double seconds = processor_seconds() - begin;
  const double total = static_cast<double>(sentences.size()) * args.repeat;
  std::fprintf(stderr, "sentences: %zu x %d, analysed: %zu, output bytes: %zu\n", sentences.size(), args.repeat,
               analysed, bytes_out);
  std::printf("%.0f\n", total / seconds);
  return 0;
}

}  // namespace qvt::bench
