// Runs the Japanese analysis and transfer alone over a UTF-8 text, one
// sentence per line, and reports sentences per second of processor time
// (one thread; processor rather than wall-clock time, so that other work on
// a shared machine sways the figure less). With --lines it prints the
// intermediate lines of every sentence instead. --user-dic puts the user
// dictionary of that path stem in slot 0.
//
// usage: analysis_bench ENGINE_FOLDER INPUT.jpn [--lines] [--repeat N] [--user-dic STEM]
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench/analysis_bench_run.h"
#include "engine/common/engine_codec.h"
#include "engine/jk/analysis/analyzer_jk.h"
#include "engine/jk/analysis/grammar_loader_jk.h"
#include "engine/jk/analysis/grammar_resources_jk.h"
#include "engine/jk/analysis/kana_hangul.h"
#include "engine/jk/analysis/standalone_analysis_host.h"
#include "platform/code_page.h"

int main(int argc, char** argv) {
  using namespace qvt;
  const auto args = bench::ParseAnalysisBenchArgs(
      argc, argv, "usage: analysis_bench ENGINE_FOLDER INPUT.jpn [--lines] [--repeat N] [--user-dic STEM]\n");
  if (!args) return 2;
  engine::EngineGrammar_JK grammar;
  const engine::GrammarLoad_JK loaded =
      engine::LoadGrammarTables_JK(grammar, engine::grammar_jk::resources(), args->folder + "/systemdic");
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
  host.set_order_folder(args->folder + "/systemdic");
  host.set_system_dic_folder(args->folder + "/systemdic");
  if (!args->user_dic.empty()) host.set_user_dic(0, args->user_dic);

  // The sentences as the engine hands them to the analysis.
  std::vector<std::string> sentences;
  std::ifstream in(args->input);
  std::string line, engine_text, widened;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const auto sjis = platform::convert(line, platform::CodePage::Utf8, platform::CodePage::Cp932);
    engine::EngineCodec_JK::ShiftJisToEngine(engine_text, sjis.bytes);
    engine::EngineCodec_JK::WidenToDoubleByte(widened, engine_text);
    if (!widened.empty() && widened.size() <= jk::Analyzer_JK::kMaxTextLength) sentences.push_back(widened);
  }
  if (sentences.empty()) {
    std::cerr << "no sentences in " << args->input << "\n";
    return 1;
  }

  const jk::AnalysisModel_JK model{*grammar.tables, grammar.fixed, *kana};
  jk::Analyzer_JK analyzer(model, host);
  return bench::RunAnalysisBench(analyzer, sentences, *args);
}
