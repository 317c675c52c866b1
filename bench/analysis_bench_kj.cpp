// Runs the Korean analysis and transfer alone over a UTF-8 text, one
// sentence per line, and reports sentences per second of processor time;
// with --lines it prints the intermediate lines of every sentence instead
// (see analysis_bench_run.h). --user-dic puts the user dictionary of that
// path stem in slot 0.
//
// usage: analysis_bench_kj ENGINE_FOLDER INPUT.kor [--lines] [--repeat N] [--user-dic STEM]
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench/analysis_bench_run.h"
#include "engine/common/engine_codec_kj.h"
#include "engine/kj/analysis/analyzer_kj.h"
#include "engine/kj/analysis/grammar_loader_kj.h"
#include "engine/kj/analysis/grammar_resources_kj.h"
#include "engine/kj/analysis/standalone_analysis_host_kj.h"
#include "kana/slimchar.h"
#include "platform/code_page.h"

int main(int argc, char** argv) {
  using namespace qvt;
  const auto args = bench::ParseAnalysisBenchArgs(
      argc, argv, "usage: analysis_bench_kj ENGINE_FOLDER INPUT.kor [--lines] [--repeat N] [--user-dic STEM]\n");
  if (!args) return 2;
  engine::EngineGrammar_KJ grammar;
  const engine::GrammarLoad_KJ loaded =
      engine::LoadGrammarTables_KJ(grammar, engine::grammar_kj::resources(), args->folder + "/systemdic");
  if (!loaded.ok()) {
    std::cerr << "cannot load the grammar and KJMAIN: " << loaded.problem << "\n";
    return 1;
  }
  std::string problem;
  const auto codec = engine::EngineCodec_KJ::LoadBuiltin(&problem);
  if (!codec) {
    std::cerr << "cannot load the Korean code tables: " << problem << "\n";
    return 1;
  }
  platform::StderrNotifier notifier;
  kj::StandaloneAnalysisHost_KJ host(grammar, notifier);
  host.set_order_folder(args->folder + "/systemdic");
  host.set_system_dic_folder(args->folder + "/systemdic");
  if (!args->user_dic.empty()) host.set_user_dic(0, args->user_dic);

  // The sentences as the engine hands them to the analysis: in the engine
  // code, runs of blanks collapsed, in the jamo form.
  std::vector<std::string> sentences;
  std::ifstream in(args->input);
  std::string line, collapsed, jamo;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::string text = platform::convert(line, platform::CodePage::Utf8, platform::CodePage::Cp949).bytes;
    codec->KsToEngine(text);
    engine::EngineCodec_KJ::CollapseBlanks_KJ(collapsed, text);
    codec->HangulToJamoInput_KJ(jamo, collapsed);
    if (!jamo.empty() && jamo.size() <= kj::Analyzer_KJ::kMaxTextLength) sentences.push_back(jamo);
  }
  if (sentences.empty()) {
    std::cerr << "no sentences in " << args->input << "\n";
    return 1;
  }

  const kj::AnalysisModel_KJ model{*grammar.tables, grammar.fixed, *codec, &KNChange};
  kj::Analyzer_KJ analyzer(model, host);
  return bench::RunAnalysisBench(analyzer, sentences, *args);
}
