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

// 1 when the tables are sound and the system dictionary in `systemdic_folder`
// is open, else 0 with `problem` holding the text to show: the table fault,
// or the dictionary's own report (which has closed it again).
int LoadGrammarTables_JK(EngineGrammar_JK& grammar, const platform::ResourceTable& resources,
                         std::string_view systemdic_folder, std::string& problem);
void UnloadGrammarTables_JK(EngineGrammar_JK& grammar);

}  // namespace qvt::engine
