#include "engine/jk/analysis/grammar_loader_jk.h"

#include "engine/analysis/grammar_loader.h"

namespace qvt::engine {

int LoadGrammarTables_JK(EngineGrammar_JK& grammar, const platform::ResourceTable& resources,
                         std::string_view systemdic_folder, std::string& problem) {
  return LoadEngineGrammar(grammar, resources, kGrammarShape_JK, systemdic_folder, kSystemDicStem_JK, problem);
}

void UnloadGrammarTables_JK(EngineGrammar_JK& grammar) {
  UnloadEngineGrammar(grammar);
}

}  // namespace qvt::engine
