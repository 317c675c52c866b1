#pragma once
// The Japanese-to-Korean engine's grammar at start: the four CONNECT tables
// of its library, the parts of speech the analysis resolves by number, and
// the open system dictionary JKMAIN. Filled once by LoadGrammarTables_JK at
// library start and read-only afterwards (the dictionary's searches are
// serialised by the engine's system-dictionary lock); released by
// UnloadGrammarTables_JK at library stop.
#include <optional>
#include <string>
#include <string_view>

#include "engine/analysis/grammar_tables.h"
#include "engine/common/system_dic.h"
#include "platform/resources.h"

namespace qvt::engine {

struct EngineGrammar_JK {
  std::optional<GrammarTables> tables;
  FixedPos_JK fixed;
  SystemDic_JK dic;
};

// What kept the grammar from loading.
enum class GrammarLoadFailure {
  None,
  GrammarTable,      // a table is missing, damaged or lacks a class the analysis needs
  SystemDictionary,  // the tables are sound; JKMAIN did not open
};

struct GrammarLoad_JK {
  GrammarLoadFailure failure = GrammarLoadFailure::None;
  std::string table;    // the resource at fault, for GrammarTable
  std::string problem;  // the text to show: the table fault, or the dictionary's own report
  bool ok() const { return failure == GrammarLoadFailure::None; }
};

// Loads the tables and opens the system dictionary in `systemdic_folder`.
// On failure nothing stays loaded (the dictionary has closed itself again).
GrammarLoad_JK LoadGrammarTables_JK(EngineGrammar_JK& grammar, const platform::ResourceTable& resources,
                                    std::string_view systemdic_folder);
void UnloadGrammarTables_JK(EngineGrammar_JK& grammar);

}  // namespace qvt::engine
