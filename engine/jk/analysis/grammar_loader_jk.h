#pragma once
// The Japanese-to-Korean engine's grammar at start: EngineGrammar_JK,
// LoadGrammarTables_JK and UnloadGrammarTables_JK of the loader both engines
// share.
#include "engine/analysis/grammar_loader.h"
