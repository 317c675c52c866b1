// Builds the grammar tables HINSI_TBL, KATUYOU_TBL, CON_TBL and CON_MTR from
// the analyser grammar (its connection rules already expanded by the C
// preprocessor) and our change lists.
//
// usage: grammar_compiler GRAMMAR KATUYOU KANKEI CONNECT POS_CHANGES CONJ_CHANGES OUT_DIR
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "engine/analysis/conjugation_table.h"
#include "engine/analysis/connection_table.h"
#include "engine/analysis/pos_table.h"
#include "tools/grammar/connection_compiler.h"
#include "tools/grammar/grammar_source.h"
#include "tools/whole_file.h"

namespace {

int fail(const qvt::engine::TableError& e) {
  std::cerr << "grammar_compiler: " << e.table << ": " << e.what << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 8) {
    std::cerr << "usage: grammar_compiler GRAMMAR KATUYOU KANKEI CONNECT POS_CHANGES CONJ_CHANGES OUT_DIR\n";
    return 2;
  }
  std::string inputs[6];
  for (int i = 0; i < 6; ++i) {
    auto text = qvt::tools::ReadWholeFile(argv[i + 1]);
    if (!text) {
      std::cerr << "grammar_compiler: cannot read " << argv[i + 1] << "\n";
      return 1;
    }
    inputs[i] = std::move(*text);
  }
  auto grammar = qvt::tools::ReadGrammarSource(inputs[0], inputs[1], inputs[2], inputs[4], inputs[5]);
  if (!grammar) return fail(grammar.error());
  auto pos = qvt::tools::PosTableSource(grammar.value());
  if (!pos) return fail(pos.error());
  auto conj = qvt::tools::ConjugationTableSource(grammar.value());
  if (!conj) return fail(conj.error());
  auto connections = qvt::tools::CompileConnections(grammar.value(), inputs[3]);
  if (!connections) return fail(connections.error());

  const std::filesystem::path dir = argv[7];
  const auto& c = connections.value();
  bool ok = qvt::tools::WriteWholeFile(dir / "HINSI_TBL", qvt::engine::PartOfSpeechTable::Write(pos.value())) &&
            qvt::tools::WriteWholeFile(dir / "KATUYOU_TBL", qvt::engine::ConjugationTable::Write(conj.value())) &&
            qvt::tools::WriteWholeFile(dir / "CON_TBL",
                       qvt::engine::ConnectionTable::Write(c.classes, qvt::engine::kConnectionShape_JK)) &&
            qvt::tools::WriteWholeFile(dir / "CON_MTR", qvt::engine::ConnectionMatrix::Write(c.rows, c.columns, c.values));
  // Rule parts that name nothing of our grammar, kept for review.
  std::string notes;
  for (const auto& n : c.notes) notes += n + "\n";
  ok = ok && qvt::tools::WriteWholeFile(dir / "connect_notes.txt", notes);
  if (!ok) {
    std::cerr << "grammar_compiler: cannot write into " << dir << "\n";
    return 1;
  }
  return 0;
}
