// Builds the Korean-to-Japanese grammar tables HINSI_TBL, KATUYOU_TBL,
// CON_TBL and CON_MTR from data/grammar_kj/korean.grammar.
//
// usage: korean_grammar_compiler SOURCE OUT_DIR
#include <iostream>

#include "engine/analysis/conjugation_table.h"
#include "tools/grammar/korean_grammar.h"
#include "tools/whole_file.h"
#include "tools/sysdic/korean_text.h"

namespace {

// UTF-8 -> engine code; empty when a character has no KS X 1001 form.
std::string to_engine(std::string_view utf8) { return qvt::tools::KoreanToEngineCode(utf8).value_or(""); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: korean_grammar_compiler SOURCE OUT_DIR\n";
    return 2;
  }
  auto text = qvt::tools::ReadWholeFile(argv[1]);
  if (!text) {
    std::cerr << "korean_grammar_compiler: cannot read " << argv[1] << "\n";
    return 1;
  }
  auto grammar = qvt::tools::ReadKoreanGrammar(*text, to_engine);
  if (!grammar) {
    std::cerr << "korean_grammar_compiler: " << grammar.error().table << ": " << grammar.error().what << "\n";
    return 1;
  }
  const auto& g = grammar.value();
  const std::filesystem::path dir = argv[2];
  const auto classes = static_cast<std::int32_t>(g.classes.size());
  // Korean stems and endings are words of their own: no conjugation types.
  const bool ok =
      qvt::tools::WriteWholeFile(dir / "HINSI_TBL", qvt::engine::PartOfSpeechTable::Write(g.groups)) &&
      qvt::tools::WriteWholeFile(dir / "KATUYOU_TBL", qvt::engine::ConjugationTable::Write({})) &&
      qvt::tools::WriteWholeFile(dir / "CON_TBL",
                                 qvt::engine::ConnectionTable::Write(g.classes, qvt::engine::kConnectionShape_KJ)) &&
      qvt::tools::WriteWholeFile(dir / "CON_MTR", qvt::engine::ConnectionMatrix::Write(classes, classes, g.matrix));
  if (!ok) {
    std::cerr << "korean_grammar_compiler: cannot write into " << dir << "\n";
    return 1;
  }
  return 0;
}
