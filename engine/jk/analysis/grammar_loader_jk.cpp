#include "engine/jk/analysis/grammar_loader_jk.h"

#include "engine/common/dic_file_names.h"

namespace qvt::engine {

int LoadGrammarTables_JK(EngineGrammar_JK& grammar, const platform::ResourceTable& resources,
                         std::string_view systemdic_folder, std::string& problem) {
  UnloadGrammarTables_JK(grammar);
  auto tables = GrammarTables::Load(resources, kGrammarShape_JK);
  if (!tables) {
    problem = tables.error().table + ": " + tables.error().what;
    return 0;
  }
  auto fixed = FixedPos_JK::Resolve(tables.value());
  if (!fixed) {
    problem = fixed.error().table + ": " + fixed.error().what;
    return 0;
  }
  if (std::int32_t rc = grammar.dic.Open(JoinPath(systemdic_folder, kSystemDicStem_JK))) {
    problem = grammar.dic.ReportError(rc);
    return 0;
  }
  grammar.tables.emplace(tables.take());
  grammar.fixed = fixed.value();
  return 1;
}

void UnloadGrammarTables_JK(EngineGrammar_JK& grammar) {
  grammar.dic.Close();
  grammar.tables.reset();
}

}  // namespace qvt::engine
