#pragma once
// The start step both engines share: bind the four CONNECT tables of the
// engine's library, resolve the parts of speech its analysis needs by
// number, and open its system dictionary. `Grammar` holds `tables`
// (std::optional<GrammarTables>), `fixed` (a FixedPos_* with a static
// Resolve) and `dic` (a SystemDic).
#include <string>
#include <string_view>

#include "engine/analysis/grammar_tables.h"
#include "engine/common/dic_file_names.h"
#include "platform/resources.h"

namespace qvt::engine {

// Closes the dictionary and drops the tables.
template <typename Grammar>
void UnloadEngineGrammar(Grammar& grammar) {
  grammar.dic.Close();
  grammar.tables.reset();
}

// 1 when the tables are sound and the dictionary `systemdic_folder`/`stem`
// is open, else 0 with `problem` holding the text to show: the table fault,
// or the dictionary's own report (which has closed it again).
template <typename Grammar>
int LoadEngineGrammar(Grammar& grammar, const platform::ResourceTable& resources, const GrammarShape& shape,
                      std::string_view systemdic_folder, std::string_view stem, std::string& problem) {
  UnloadEngineGrammar(grammar);
  auto tables = GrammarTables::Load(resources, shape);
  if (!tables) {
    problem = tables.error().table + ": " + tables.error().what;
    return 0;
  }
  auto fixed = decltype(grammar.fixed)::Resolve(tables.value());
  if (!fixed) {
    problem = fixed.error().table + ": " + fixed.error().what;
    return 0;
  }
  if (auto rc = grammar.dic.Open(JoinPath(systemdic_folder, stem))) {
    problem = grammar.dic.ReportError(rc);
    return 0;
  }
  grammar.tables.emplace(tables.take());
  grammar.fixed = fixed.value();
  return 1;
}

}  // namespace qvt::engine
