// Runs the Japanese analysis and transfer alone over a UTF-8 text, one
// sentence per line, and reports sentences per second of processor time
// (one thread; processor rather than wall-clock time, so that other work on
// a shared machine sways the figure less). With --lines it prints the
// intermediate lines of every sentence instead. --user-dic puts the user
// dictionary of that path stem in slot 0.
//
// usage: analysis_bench ENGINE_FOLDER INPUT.jpn [--lines] [--repeat N] [--user-dic STEM]
#include <ctime>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/common/engine_codec.h"
#include "engine/jk/analysis/analyzer_jk.h"
#include "engine/jk/analysis/grammar_loader_jk.h"
#include "engine/jk/analysis/grammar_resources_jk.h"
#include "engine/jk/analysis/kana_hangul.h"
#include "engine/jk/analysis/standalone_analysis_host.h"
#include "platform/code_page.h"

int main(int argc, char** argv) {
  using namespace qvt;
  if (argc < 3) {
    std::cerr << "usage: analysis_bench ENGINE_FOLDER INPUT.jpn [--lines] [--repeat N] [--user-dic STEM]\n";
    return 2;
  }
  bool print_lines = false;
  int repeat = 1;
  std::string user_dic;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--lines") print_lines = true;
    else if (arg == "--repeat" && i + 1 < argc) repeat = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--user-dic" && i + 1 < argc) user_dic = argv[++i];
  }
  engine::EngineGrammar_JK grammar;
  const engine::GrammarLoad_JK loaded =
      engine::LoadGrammarTables_JK(grammar, engine::grammar_jk::resources(), std::string(argv[1]) + "/systemdic");
  if (!loaded.ok()) {
    std::cerr << "cannot load the grammar and JKMAIN: " << loaded.problem << "\n";
    return 1;
  }
  std::string problem;
  auto kana = engine::KanaHangulConverter::LoadBuiltin(&problem);
  if (!kana) {
    std::cerr << "cannot load the kana tables: " << problem << "\n";
    return 1;
  }
  platform::StderrNotifier notifier;
  jk::StandaloneAnalysisHost host(grammar, notifier);
  host.set_order_folder(std::string(argv[1]) + "/systemdic");
  host.set_system_dic_folder(std::string(argv[1]) + "/systemdic");
  if (!user_dic.empty()) host.set_user_dic(0, user_dic);

  // The sentences as the engine hands them to the analysis.
  std::vector<std::string> sentences;
  std::ifstream in(argv[2]);
  std::string line, engine_text, widened;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const auto sjis = platform::convert(line, platform::CodePage::Utf8, platform::CodePage::Cp932);
    engine::EngineCodec_JK::ShiftJisToEngine(engine_text, sjis.bytes);
    engine::EngineCodec_JK::WidenToDoubleByte(widened, engine_text);
    if (!widened.empty() && widened.size() <= jk::Analyzer_JK::kMaxTextLength) sentences.push_back(widened);
  }
  if (sentences.empty()) {
    std::cerr << "no sentences in " << argv[2] << "\n";
    return 1;
  }

  const jk::AnalysisModel_JK model{*grammar.tables, grammar.fixed, *kana};
  std::size_t analysed = 0, bytes_out = 0;
  std::string lines;
  const auto processor_seconds = [] {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  };
  const double begin = processor_seconds();
  // One analyzer for the whole text, as one translation call keeps one.
  jk::Analyzer_JK analyzer(model, host);
  for (int r = 0; r < repeat; ++r) {
    for (const std::string& s : sentences) {
      lines.clear();
      if (analyzer.AnalyzeSentence(s) == 1 && analyzer.TransferSentence(lines) == 1) ++analysed;
      bytes_out += lines.size();
      if (print_lines) {
        const auto utf8 = platform::convert(lines, platform::CodePage::Cp932, platform::CodePage::Utf8);
        std::cout << utf8.bytes << "E\n";
      }
    }
  }
  const double seconds = processor_seconds() - begin;
  const double total = static_cast<double>(sentences.size()) * repeat;
  std::fprintf(stderr, "sentences: %zu x %d, analysed: %zu, output bytes: %zu\n", sentences.size(), repeat, analysed,
               bytes_out);
  std::printf("%.0f\n", total / seconds);
  return 0;
}
