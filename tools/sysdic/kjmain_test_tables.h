#pragma once
// The Korean grammar tables and code converter that the tests of the KJMAIN
// builder read the built dictionary with, loaded once per test program.
#include "engine/common/engine_codec_kj.h"
#include "engine/kj/analysis/grammar_resources_kj.h"

namespace qvt::tools::testing_kj {

inline const engine::GrammarTables& grammar() {
  static const engine::GrammarTables g =
      engine::GrammarTables::Load(engine::grammar_kj::resources(), engine::kGrammarShape_KJ).take();
  return g;
}

inline const engine::EngineCodec_KJ& codec() {
  static const engine::EngineCodec_KJ c = *engine::EngineCodec_KJ::LoadBuiltin();
  return c;
}

}  // namespace qvt::tools::testing_kj
