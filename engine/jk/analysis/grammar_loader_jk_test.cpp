#include "engine/jk/analysis/grammar_loader_jk.h"

#include <gtest/gtest.h>

#include "engine/jk/analysis/grammar_resources_jk.h"

namespace qvt::engine {
namespace {

TEST(LoadGrammarTables_JK, OpensTheBuiltSystemDictionary) {
  EngineGrammar_JK g;
  std::string problem;
  ASSERT_EQ(LoadGrammarTables_JK(g, grammar_jk::resources(), QVT_BINARY_DIR "/bin/systemdic", problem), 1) << problem;
  EXPECT_TRUE(g.dic.IsOpen());
  EXPECT_EQ(g.fixed.other_class, g.tables->FindConnectionIndex(15, 1));
  UnloadGrammarTables_JK(g);
  EXPECT_FALSE(g.dic.IsOpen());
}

TEST(LoadGrammarTables_JK, AMissingDictionaryFailsTheStartWithItsReport) {
  EngineGrammar_JK g;
  std::string problem;
  EXPECT_EQ(LoadGrammarTables_JK(g, grammar_jk::resources(), "/nonexistent/systemdic", problem), 0);
  EXPECT_NE(problem.find("JKMAIN.DDB"), std::string::npos);
  EXPECT_FALSE(g.tables.has_value());
}

}  // namespace
}  // namespace qvt::engine
