/*
 * Exercises the expression reader, the grammar reader with its change lists, and the connection
 * compiler on a grammar small enough to count by hand. The expected numbers follow from the order
 * of the groups, types and forms in the three text constants, so an edit to those constants shifts
 * the indices checked further down. The connection tests go through a fixture that compiles rules
 * and looks classes up by their key instead of by position.
 */
#include <gtest/gtest.h>

#include "tools/grammar/connection_compiler.h"
#include "tools/grammar/grammar_source.h"
#include "tools/grammar/sexpr.h"

namespace qvt::tools {
namespace {

// The result failed, naming `table` and the fault `what`.
template <typename T>
void ExpectTableError(const engine::Loaded<T>& result, std::string_view table, std::string_view what) {
  // The assertion leaves this helper before error() is read from a successful result; the calling
  // test itself carries on.
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().table, table);
  EXPECT_EQ(result.error().what, what);
}

// Groups are numbered 1 to 3 in this order. With entry 0 for the group itself, the first and third
// groups have entries 0 to 2 and the verb group has entry 0 alone.
constexpr std::string_view kGrammar = R"(
((特殊) ((句点) (読点)))
((動詞 %))
((助詞) ((格助詞) (終助詞)))   ; comment
)";
// Type 1 has four forms and type 2 has three; the class indices expected below rest on these
// counts.
constexpr std::string_view kKatuyou = R"(
(母音動詞 ((語幹 *) (基本形 る) (省略形 よ) (タ形 た)))
(子音動詞マ行 ((語幹 *) (基本形 む) (タ形 んだ くんだ)))
)";
constexpr std::string_view kKankei = "((動詞) (母音動詞 子音動詞マ行))";

// Uses EXPECT because a fatal assertion needs a function returning void. An empty change list
// leaves the grammar as read.
GrammarSource tiny(std::string_view pos_changes = "", std::string_view conj_changes = "") {
  auto g = ReadGrammarSource(kGrammar, kKatuyou, kKankei, pos_changes, conj_changes);
  EXPECT_TRUE(g.ok()) << g.error().table << ": " << g.error().what;
  return g.take();
}

TEST(SExpr, ReadsNestedListsAndSkipsComments) {
  auto e = ParseSExprs("(a (b c) ; x ) y\n d)", "t");
  ASSERT_TRUE(e.ok());
  ASSERT_EQ(e.value().size(), 1u);
  ASSERT_EQ(e.value()[0].list.size(), 3u);
  EXPECT_EQ(e.value()[0].list[1].list[1].atom, "c");
  EXPECT_EQ(e.value()[0].list[2].atom, "d");
  ExpectTableError(ParseSExprs("(a (b)", "t"), "t", "line 1: unclosed '('");
  ExpectTableError(ParseSExprs("a)", "t"), "t", "line 1: unbalanced ')'");
}

// After the rename, the later lines of the same list must use the new group name, while the lookup
// by source name still finds group 3. The insertion puts the new form third, and dropping the form
// after it moves タ形 to fourth place.
TEST(GrammarSource, ChangeListsShapeTheTables) {
  auto g = tiny("rename 助詞 助詞類\nadd 動詞 他動詞\ndrop 助詞類 終助詞\ncost 助詞類 格助詞 10\n",
                "drop 省略*\ninsert 母音動詞 基本形 命令形 ろ\ntype 得る型\n  form 語幹 *\n  form 基本形 得る\n"
                "alias 得る型 母音動詞\nkankei 動詞 得る型\n");
  ASSERT_EQ(g.groups.size(), 3u);
  EXPECT_EQ(g.groups[2].entries[0].name, "助詞類");
  EXPECT_EQ(g.group_by_source_name("助詞"), 3);
  ASSERT_EQ(g.groups[2].entries.size(), 2u);
  EXPECT_EQ(g.groups[2].entries[1].cost, 10);
  EXPECT_TRUE(g.conjugates(2, 1));  // an added verb entry conjugates as its group
  const auto& ichidan = g.types[0].forms;
  ASSERT_EQ(ichidan.size(), 4u);
  EXPECT_EQ(ichidan[2].first, "命令形");
  EXPECT_EQ(ichidan[3].first, "タ形");
  EXPECT_EQ(g.types[1].forms[2].second, "んだ");  // the reading column is not an ending
  EXPECT_EQ(g.type_by_name("得る型"), 3);
  // Types 1 and 2 come from the base text, and 3 is the type defined by the change list and linked
  // by its last line.
  EXPECT_EQ(g.types_of(2, 0), (std::vector<int>{1, 2, 3}));
  ExpectTableError(ReadGrammarSource(kGrammar, kKatuyou, kKankei, "cost 無い 1\n", ""), "pos_changes", "line 1: no group 無い");
  ExpectTableError(ReadGrammarSource(kGrammar, kKatuyou, kKankei, "", "frobnicate\n"), "conjugation_changes",
                   "line 1: unknown change frobnicate");
}

// Dropping one form leaves three, and moving 基本形 to the end lets タ形 take number 2. The order of
// the two change lines does not matter, because both are applied after the list has been read.
TEST(GrammarSource, FormsMovedLastKeepTheNumbersOfTheRest) {
  auto g = tiny("", "last 基本形\ndrop 省略*\n");
  const auto& ichidan = g.types[0].forms;
  ASSERT_EQ(ichidan.size(), 3u);
  EXPECT_EQ(ichidan[1].first, "タ形");
  EXPECT_EQ(ichidan[2].first, "基本形");
  EXPECT_EQ(ichidan[2].second, "る");
  EXPECT_EQ(g.types[1].forms.back().first, "基本形");
}

TEST(GrammarSource, GlobMatchesRuns) {
  EXPECT_TRUE(GlobMatch("*省略*", "タ系省略推量形"));
  EXPECT_TRUE(GlobMatch("ヤ列*", "ヤ列基本形"));
  EXPECT_FALSE(GlobMatch("ヤ列*", "デス列基本形"));
  EXPECT_TRUE(GlobMatch("タ形", "タ形"));
  EXPECT_FALSE(GlobMatch("タ形", "タ形２"));
}

// The grammar member is declared first and initialised before the constructor body compiles the
// rules against it. On failure the result stays empty and the test is marked as failed.
struct Compiled {
  GrammarSource grammar = tiny();
  CompiledConnections c;
  explicit Compiled(std::string_view rules) {
    auto r = CompileConnections(grammar, rules);
    EXPECT_TRUE(r.ok()) << r.error().what;
    if (r.ok()) c = r.take();
  }
  // Compares the word in code page 932, as stored in the classes. The default empty word finds the
  // general class, not a word-specific one.
  int find(int major, int minor, int type, int form, std::string_view word_utf8 = "") const {
    std::string word = ToCp932(word_utf8).value();
    for (std::size_t i = 0; i < c.classes.size(); ++i) {
      const auto& k = c.classes[i];
      if (k.major == major && k.minor == minor && k.conj_type == type && k.conj_form == form && k.word == word)
        return static_cast<int>(i);
    }
    return -1;
  }
  // Follows the path a reader of the tables takes: the left class gives the row, the right class
  // the column. Both arguments must be indices that find returned, not its -1.
  int value(int left, int right) const {
    return c.values[static_cast<std::size_t>(c.classes[static_cast<std::size_t>(left)].row) *
                        static_cast<std::size_t>(c.columns) +
                    static_cast<std::size_t>(c.classes[static_cast<std::size_t>(right)].column)];
  }
};

TEST(ConnectionCompiler, ClassesFollowTheTableOrder) {
  Compiled x("(((動詞 * 母音動詞 * いる)) ((特殊 句点)))");
  const auto& k = x.c.classes;
  EXPECT_EQ(k[0].major, 0);
  EXPECT_EQ(k[0].row, 0);
  EXPECT_EQ(k[0].column, 0);
  // (1,0) (1,1) (1,2), then verbs with minor 0 only: the word class of いる
  // before the general one, each with forms 1..4; then the godan verbs.
  EXPECT_EQ(x.find(1, 2, 0, 0), 3);
  int iru = x.find(2, 0, 1, 1, "いる");
  // One boundary class and three for the first group take 0 to 3, so いる starts at 4. Its four
  // forms end at 7, the general class takes 8 to 11, and type 2 takes 12 to 14.
  EXPECT_EQ(iru, 4);
  EXPECT_EQ(x.find(2, 0, 1, 3, "いる"), 6);
  EXPECT_EQ(x.find(2, 0, 1, 1), 8);
  EXPECT_EQ(x.find(2, 0, 2, 1), 12);
  EXPECT_EQ(x.find(3, 2, 0, 0), 17);
  EXPECT_EQ(k.size(), 18u);
}

// The second rule gives both verb types 20 and the third raises type 2 alone to 30. Likewise the
// "*" rule allows every class before 格助詞 until the next rule sets one pair back to 0.
TEST(ConnectionCompiler, LaterRulesWinAndZeroForbids) {
  Compiled x(R"(
    (((文頭)) ((動詞)))
    (((動詞 * * タ形)) ((特殊 句点)) 20)
    (((動詞 * 子音動詞マ行 タ形)) ((特殊 句点)) 30)
    (((* *)) ((助詞 格助詞)))
    (((特殊 読点)) ((助詞 格助詞)) 0)
    (((特殊 句点)) ((文末)))
    (((連語 * * * もの)) ((特殊)))
  )");
  int start = 0;
  int ichidan_ta = x.find(2, 0, 1, 4);
  int godan_ta = x.find(2, 0, 2, 3);
  int kuten = x.find(1, 1, 0, 0);
  int touten = x.find(1, 2, 0, 0);
  int kaku = x.find(3, 1, 0, 0);
  EXPECT_EQ(x.value(start, x.find(2, 0, 1, 1)), 10);  // default cost
  EXPECT_EQ(x.value(ichidan_ta, kuten), 20);
  EXPECT_EQ(x.value(godan_ta, kuten), 30);
  // The end of the sentence is the boundary class used as a column, so the index that serves as
  // the start serves here too.
  EXPECT_EQ(x.value(kuten, start), 10);
  EXPECT_EQ(x.value(start, kaku), 0);  // "*" does not take in the sentence boundary
  EXPECT_EQ(x.value(kuten, kaku), 10);
  EXPECT_EQ(x.value(touten, kaku), 0);
  // No rule pairs these two, so the initial zero remains.
  EXPECT_EQ(x.value(kuten, kuten), 0);
  // The grammar has no group 連語, so the last rule leaves a note instead of failing the
  // compilation.
  ASSERT_EQ(x.c.notes.size(), 1u);
}

TEST(ConnectionCompiler, EqualRowsAndColumnsAreMerged) {
  Compiled x("(((特殊 句点)) ((助詞)))");
  // Rows: the boundary and every class but 句点 are all zero; 句点 has its own.
  EXPECT_EQ(x.c.rows, 2);
  EXPECT_EQ(x.c.columns, 2);
  EXPECT_EQ(x.c.values.size(), 4u);
  EXPECT_EQ(x.c.classes[static_cast<std::size_t>(x.find(1, 2, 0, 0))].row, 0);
  // All three classes of the third group share the second column, so entry 2 gets the cost
  // although the rule names the group alone.
  EXPECT_EQ(x.value(x.find(1, 1, 0, 0), x.find(3, 2, 0, 0)), 10);
}

TEST(ConnectionCompiler, BadRulesAreRefused) {
  GrammarSource g = tiny();
  ExpectTableError(CompileConnections(g, "((a) (b)"), "JUMAN.connect", "line 1: unclosed '('");
  // The text parses, but the two items are atoms where lists are needed, so the refusal comes from
  // the shape check and carries no line number.
  ExpectTableError(CompileConnections(g, "(x y)"), "JUMAN.connect", "a rule is ((left) (right) [cost])");
}

}  // namespace
}  // namespace qvt::tools
