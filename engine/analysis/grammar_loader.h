#pragma once
// The start step both engines share: bind the four CONNECT tables of the
// engine's library, resolve the parts of speech its analysis needs by
// number, and open its system dictionary. Filled once at library start and
// read-only afterwards (the dictionary's searches are serialised by the
// engine's system-dictionary lock); released at library stop.
#include <optional>
#include <string>
#include <string_view>

#include "engine/analysis/grammar_tables.h"
#include "engine/common/dic_file_names.h"
#include "engine/common/system_dic.h"
#include "platform/resources.h"

namespace qvt::engine {

// The grammar of one engine: its tables, the parts of speech its analysis
// resolves at start (`Fixed`, with a static Resolve), and its open system
// dictionary.
template <typename Fixed, typename Dic>
struct EngineGrammar {
  std::optional<GrammarTables> tables;
  Fixed fixed;
  Dic dic;
};

// Closes the dictionary and drops the tables.
template <typename Grammar>
void UnloadEngineGrammar(Grammar& grammar) {
  grammar.dic.Close();
  grammar.tables.reset();
}

// What kept the grammar from loading.
enum class GrammarLoadFailure {
  None,
  GrammarTable,      // a table is missing, damaged or lacks a class the analysis needs
  SystemDictionary,  // the tables are sound; the system dictionary did not open
};

struct GrammarLoad {
  GrammarLoadFailure failure = GrammarLoadFailure::None;
  std::string table;    // the resource at fault, for GrammarTable
  std::string problem;  // the text to show: the table fault, or the dictionary's own report
  bool ok() const { return failure == GrammarLoadFailure::None; }
};
using GrammarLoad_JK = GrammarLoad;
using GrammarLoad_KJ = GrammarLoad;

// Loads the tables and opens systemdic_folder/stem. On failure nothing stays
// loaded (the dictionary has closed itself again).
template <typename Grammar>
GrammarLoad LoadEngineGrammar(Grammar& grammar, const platform::ResourceTable& resources, const GrammarShape& shape,
                              std::string_view systemdic_folder, std::string_view stem) {
  UnloadEngineGrammar(grammar);
  auto table_failure = [](const TableError& e) {
    return GrammarLoad{GrammarLoadFailure::GrammarTable, e.table, e.table + ": " + e.what};
  };
  auto tables = GrammarTables::Load(resources, shape);
  if (!tables) return table_failure(tables.error());
  auto fixed = decltype(grammar.fixed)::Resolve(tables.value());
  if (!fixed) return table_failure(fixed.error());
  if (auto rc = grammar.dic.Open(JoinPath(systemdic_folder, stem)))
    return {GrammarLoadFailure::SystemDictionary, {}, grammar.dic.ReportError(rc)};
  grammar.tables.emplace(tables.take());
  grammar.fixed = fixed.value();
  return {};
}

// The two engines' grammars: the Japanese analysis resolves the classes of
// katakana, alphabet, other text and the blank and opens JKMAIN; the Korean
// one those of Hanja, alphabet, Hangul, other text and the blank, and opens
// KJMAIN.
struct EngineGrammar_JK : EngineGrammar<FixedPos_JK, SystemDic_JK> {};
struct EngineGrammar_KJ : EngineGrammar<FixedPos_KJ, SystemDic_KJ> {};

inline GrammarLoad_JK LoadGrammarTables_JK(EngineGrammar_JK& grammar, const platform::ResourceTable& resources,
                                           std::string_view systemdic_folder) {
  return LoadEngineGrammar(grammar, resources, kGrammarShape_JK, systemdic_folder, kSystemDicStem_JK);
}
inline GrammarLoad_KJ LoadGrammarTables_KJ(EngineGrammar_KJ& grammar, const platform::ResourceTable& resources,
                                           std::string_view systemdic_folder) {
  return LoadEngineGrammar(grammar, resources, kGrammarShape_KJ, systemdic_folder, kSystemDicStem_KJ);
}
inline void UnloadGrammarTables_JK(EngineGrammar_JK& grammar) { UnloadEngineGrammar(grammar); }
inline void UnloadGrammarTables_KJ(EngineGrammar_KJ& grammar) { UnloadEngineGrammar(grammar); }

// The first connection class of a part of speech, or -1.
inline std::int32_t FindConnectionRecord(const GrammarTables& tables, std::int32_t major, std::int32_t minor) {
  return tables.FindConnectionIndex(major, minor);
}

}  // namespace qvt::engine
