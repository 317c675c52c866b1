#pragma once
// The Korean-to-Japanese engine's grammar at start: the four CONNECT tables
// of its library, the parts of speech the Korean analysis resolves by number,
// and the open system dictionary KJMAIN. Filled once by LoadGrammarTables_KJ
// at library start and read-only afterwards (the dictionary's searches are
// serialised by the engine's system-dictionary lock); released by
// UnloadGrammarTables_KJ at library stop.
#include <optional>
#include <string>
#include <string_view>

#include "engine/analysis/grammar_tables.h"
#include "engine/common/system_dic.h"
#include "platform/resources.h"

namespace qvt::engine {

struct EngineGrammar_KJ {
  std::optional<GrammarTables> tables;
  FixedPos_KJ fixed;
  SystemDic_KJ dic;
};

// 1 when the tables are sound and systemdic_folder/KJMAIN is open, else 0
// with `problem` holding the table fault or the dictionary's own report.
int LoadGrammarTables_KJ(EngineGrammar_KJ& grammar, const platform::ResourceTable& resources,
                         std::string_view systemdic_folder, std::string& problem);
void UnloadGrammarTables_KJ(EngineGrammar_KJ& grammar);

// The first connection class of a part of speech, or -1.
inline std::int32_t FindConnectionRecord(const GrammarTables& tables, std::int32_t major, std::int32_t minor) {
  return tables.FindConnectionIndex(major, minor);
}

}  // namespace qvt::engine
