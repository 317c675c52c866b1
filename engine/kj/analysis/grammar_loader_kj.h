#pragma once
// The Korean-to-Japanese engine's grammar at start: EngineGrammar_KJ,
// LoadGrammarTables_KJ, UnloadGrammarTables_KJ and FindConnectionRecord of
// the loader both engines share.
#include "engine/analysis/grammar_loader.h"
