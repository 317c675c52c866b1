/*
 * Hands the Korean-to-Japanese table shape and system dictionary stem to the loader both engines
 * share; loading and unloading are each one call into it.
 */
#include "engine/kj/analysis/grammar_loader_kj.h"

#include "engine/analysis/grammar_loader.h"

namespace qvt::engine {

int LoadGrammarTables_KJ(EngineGrammar_KJ& grammar, const platform::ResourceTable& resources,
                         std::string_view systemdic_folder, std::string& problem) {
  return LoadEngineGrammar(grammar, resources, kGrammarShape_KJ, systemdic_folder, kSystemDicStem_KJ, problem);
}

void UnloadGrammarTables_KJ(EngineGrammar_KJ& grammar) {
  UnloadEngineGrammar(grammar);
}

}  // namespace qvt::engine
