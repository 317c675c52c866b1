/*
 * Builds the tables and the fixed classes in locals and stores them in the grammar only once the
 * dictionary has opened, so the first failure ends the load and leaves the grammar without tables.
 */
#include "engine/jk/analysis/grammar_loader_jk.h"

#include "engine/common/dic_file_names.h"

namespace qvt::engine {

namespace {

GrammarLoad_JK TableFailure(const TableError& error) {
  return {GrammarLoadFailure::GrammarTable, error.table, error.table + ": " + error.what};
}

}  // namespace

GrammarLoad_JK LoadGrammarTables_JK(EngineGrammar_JK& grammar, const platform::ResourceTable& resources,
                                    std::string_view systemdic_folder) {
  UnloadGrammarTables_JK(grammar);
  auto tables = GrammarTables::Load(resources, kGrammarShape_JK);
  if (!tables) return TableFailure(tables.error());
  auto fixed = FixedPos_JK::Resolve(tables.value());
  if (!fixed) return TableFailure(fixed.error());
  // Any non-zero code counts as a failure.
  if (std::int32_t rc = grammar.dic.Open(JoinPath(systemdic_folder, kSystemDicStem_JK)))
    return {GrammarLoadFailure::SystemDictionary, {}, grammar.dic.ReportError(rc)};
  grammar.tables.emplace(tables.take());
  grammar.fixed = fixed.value();
  return {};
}

// grammar.fixed keeps its old values, so read it only while tables is set.
void UnloadGrammarTables_JK(EngineGrammar_JK& grammar) {
  grammar.dic.Close();
  grammar.tables.reset();
}

}  // namespace qvt::engine
