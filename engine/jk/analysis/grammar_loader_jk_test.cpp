/*
 * Runs the grammar load against the built resources and checks what each outcome leaves in the
 * grammar object: tables and an open dictionary after a success, no tables after a failure.
 */
#include "engine/jk/analysis/grammar_loader_jk.h"

#include <gtest/gtest.h>

#include "engine/jk/analysis/grammar_resources_jk.h"

namespace qvt::engine {
namespace {

TEST(LoadGrammarTables_JK, OpensTheBuiltSystemDictionary) {
  EngineGrammar_JK g;
  const GrammarLoad_JK loaded = LoadGrammarTables_JK(g, grammar_jk::resources(), QVT_BINARY_DIR "/bin/systemdic");
  ASSERT_TRUE(loaded.ok()) << loaded.problem;
  EXPECT_TRUE(g.dic.IsOpen());
  EXPECT_EQ(g.fixed.other_class, g.tables->FindConnectionIndex(15, 1));
  UnloadGrammarTables_JK(g);
  EXPECT_FALSE(g.dic.IsOpen());
}

TEST(LoadGrammarTables_JK, AMissingDictionaryFailsTheStartWithItsReport) {
  EngineGrammar_JK g;
  const GrammarLoad_JK loaded = LoadGrammarTables_JK(g, grammar_jk::resources(), "/nonexistent/systemdic");
  EXPECT_EQ(loaded.failure, GrammarLoadFailure::SystemDictionary);
  EXPECT_NE(loaded.problem.find("JKMAIN.DDB"), std::string::npos);
  // The tables had loaded before the dictionary was tried; their absence shows they are stored
  // only at the end.
  EXPECT_FALSE(g.tables.has_value());
}

TEST(LoadGrammarTables_JK, AMissingTableIsNamedAndTheDictionaryIsNotOpened) {
  const auto hinsi = grammar_jk::resources().find(kGrammarResourceType, "HINSI_TBL");
  ASSERT_TRUE(hinsi.has_value());
  // HINSI_TBL keeps its real content, so that KATUYOU_TBL is the first table found missing.
  const platform::ResourceEntry entries[] = {{kGrammarResourceType, "HINSI_TBL", *hinsi}};
  const platform::ResourceTable partial(entries, 1);
  EngineGrammar_JK g;
  const GrammarLoad_JK loaded = LoadGrammarTables_JK(g, partial, QVT_BINARY_DIR "/bin/systemdic");
  EXPECT_EQ(loaded.failure, GrammarLoadFailure::GrammarTable);
  EXPECT_EQ(loaded.table, "KATUYOU_TBL");
  // rfind limited to position 0 matches only a prefix.
  EXPECT_EQ(loaded.problem.rfind("KATUYOU_TBL: ", 0), 0u) << loaded.problem;
  EXPECT_FALSE(g.dic.IsOpen());
  EXPECT_FALSE(g.tables.has_value());
}

}  // namespace
}  // namespace qvt::engine
