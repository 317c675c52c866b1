/*
 * Checks the grammar tables from two sides. The first tests load the built resources once, through
 * shipped(), and pin the part-of-speech, conjugation and connection numbers that other code uses
 * directly. The later ones build small images by hand, damage a line or a field, and compare the
 * table name and the exact fault text through ExpectRefused. Text tables go through Parse, which
 * reports faults by line; the connection table and matrix go through Bind, which reports them by
 * size or record. Class indices are checked against the matrix once both are bound.
 */
#include "engine/analysis/grammar_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/jk/analysis/grammar_resources_jk.h"
#include "platform/binary_io.h"
#include "platform/code_page.h"

namespace qvt::engine {
namespace {

// The shipped tables hold their text in code page 932 while this source is UTF-8, so a Japanese
// literal has to be converted before it can equal a table's name, ending or word.
std::string sjis(std::string_view utf8) {
  return platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::Cp932).bytes;
}

// The span does not own its bytes: the string has to outlive every use of it. A temporary argument
// lives only to the end of the full expression.
std::span<const std::uint8_t> bytes_of(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// The load failed on `table` with the fault `what`.
template <typename T>
void ExpectRefused(const Loaded<T>& result, std::string_view table, std::string_view what) {
  // ASSERT leaves this helper only, not the calling test, so a table that loads when it should not
  // is reported once and the caller's remaining cases still run.
  ASSERT_FALSE(result.ok()) << what;
  EXPECT_EQ(result.error().table, table);
  EXPECT_EQ(result.error().what, what);
}

const GrammarTables& shipped() {
  // A function-local static: the tables are loaded at the first call and shared by reference with
  // the later tests, which therefore must not change them.
  static const GrammarTables tables = [] {
    auto t = GrammarTables::Load(grammar_jk::resources(), kGrammarShape_JK);
    // EXPECT rather than ASSERT, because a fatal assertion returns void and this lambda returns
    // the tables.
    EXPECT_TRUE(t.ok()) << t.error().table << ": " << t.error().what;
    return t.take();
  }();
  return tables;
}

TEST(ShippedGrammar, PartsOfSpeechTheAnalysisNames) {
  struct Case {
    int major, minor;
    const char* name;
    int cost;
    bool conjugates;
  } cases[] = {
      {1, 0, "特殊", 100, false},         {1, 3, "括弧始", 100, false},   {1, 4, "括弧終", 100, false},
      {1, 6, "空白", 100, false},         {2, 0, "動詞", 100, true},      {2, 3, "他動詞／自動詞", 100, true},
      {3, 0, "形容詞", 100, true},        {4, 0, "判定詞", 11, true},     {5, 0, "助動詞", 10, true},
      {6, 2, "サ変名詞", 100, false},     {6, 7, "数詞", 40, false},      {6, 8, "形式名詞", 70, false},
      {6, 9, "副詞的名詞", 70, false},    {7, 3, "副詞形態指示詞", 60, false}, {8, 0, "副詞", 100, false},
      {9, 1, "格助詞", 10, false},        {9, 3, "接続助詞", 10, false},  {9, 4, "終助詞", 10, false},
      {10, 0, "接続詞", 100, false},      {11, 0, "連体詞", 100, false},  {12, 0, "感動詞等", 100, false},
      {12, 3, "成句", 100, false},        {13, 1, "名詞接頭辞", 50, false}, {14, 0, "接尾辞", 10, false},
      {14, 1, "名詞性述語接尾辞", 14, false}, {14, 4, "名詞性特殊接尾辞", 35, false},
      {14, 7, "動詞性接尾辞", 14, true},  {15, 0, "未定義語", 10, false}, {15, 1, "その他", 5000, false},
      {15, 2, "カタカナ", 300, false},    {15, 3, "アルファベット", 110, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shipped().pos.name(c.major, c.minor), sjis(c.name));
    EXPECT_EQ(shipped().pos.cost(c.major, c.minor), c.cost);
    EXPECT_EQ(shipped().pos.conjugates(c.major, c.minor), c.conjugates);
  }
  // Both positions lie within the 30 groups of 20 entries that the shape allows, but no line fills
  // them, and such a cell reads as an empty name.
  EXPECT_EQ(shipped().pos.name(8, 9), "");  // eight adverb kinds
  EXPECT_EQ(shipped().pos.name(16, 0), "");  // 15 groups
}

TEST(ShippedGrammar, ConjugationTypesInTheirNumbering) {
  const char* names[] = {"母音動詞", "子音動詞カ行", "子音動詞カ行促音便形", "子音動詞ガ行", "子音動詞サ行",
                         "子音動詞タ行", "子音動詞ナ行", "子音動詞バ行", "子音動詞マ行", "子音動詞ラ行",
                         "子音動詞ラ行イ形", "子音動詞ワ行", "子音動詞ワ行文語音便形", "カ変動詞", "カ変動詞来",
                         "サ変動詞", "ザ変動詞", "イ形容詞アウオ段", "イ形容詞イ段", "イ形容詞イ段特殊",
                         "ナ形容詞", "ナノ形容詞", "ナ形容詞特殊", "タル形容詞", "判定詞", "無活用型",
                         "助動詞ぬ型", "助動詞だろう型", "助動詞そうだ型", "助動詞く型", "動詞性接尾辞ます型",
                         "動詞性接尾辞うる型", "動詞性接尾辞得る型"};
  // Types and forms are numbered from 1, hence names[t - 1]. Form 1 is the bare stem, with no
  // ending.
  for (int t = 1; t <= 33; ++t) {
    EXPECT_EQ(shipped().conjugation.type_name(t), sjis(names[t - 1])) << t;
    EXPECT_EQ(shipped().conjugation.form_name(t, 1), sjis("語幹")) << t;
    EXPECT_EQ(shipped().conjugation.ending(t, 1), "") << t;
    // Form 2 matters to the dictionary look-up: SetConnectionIds appends its ending to a
    // conjugating entry's stem before comparing the result with a class's word.
    EXPECT_EQ(shipped().conjugation.form_name(t, 2), sjis("基本形")) << t;
    EXPECT_GE(shipped().conjugation.form_count(t), 2);
    // The longest type, 22, has exactly 34 forms; form_count is checked for it by name in the next
    // test.
    EXPECT_LE(shipped().conjugation.form_count(t), 34);
  }
  EXPECT_EQ(shipped().conjugation.type_name(34), "");
  EXPECT_EQ(shipped().conjugation.ending(1, 2), sjis("る"));
}

// Every conjugation form that the analysis, the word look-up and the Korean
// generator address by number, with the form they mean.
TEST(ShippedGrammar, FormNumbersNameTheFormsTheirUsersMean) {
  struct Case {
    // In the lists shared by several types the type is 0 and only a placeholder; the loops below
    // put in the real one.
    int type, form;
    const char* name;
    const char* ending;  // nullptr: not checked
  };
  std::vector<Case> cases;
  const Case verb_forms[] = {
      {0, 2, "基本形", nullptr},        {0, 3, "未然形", nullptr},       {0, 4, "意志形", nullptr},
      {0, 5, "命令形", nullptr},        {0, 6, "基本条件形", nullptr},   {0, 7, "基本連用形", nullptr},
      {0, 8, "タ形", nullptr},          {0, 9, "タ系推量形", nullptr},   {0, 10, "タ系条件形", nullptr},
      {0, 11, "タ系連用テ形", nullptr}, {0, 12, "タ系連用タリ形", nullptr}, {0, 13, "タ系連用チャ形", nullptr},
  };
  // Verb types share the meaning of forms 2 to 13 but not the endings, which follow the verb's
  // row, so only the names are checked here.
  for (int t = 1; t <= 17; ++t)
    for (Case c : verb_forms) cases.push_back({t, c.form, c.name, nullptr});
  const Case adjective_forms[] = {
      {0, 3, "命令形", nullptr},          {0, 4, "基本推量形", nullptr},    {0, 5, "基本条件形", nullptr},
      {0, 6, "基本連用形", "く"},         {0, 7, "タ形", "かった"},         {0, 8, "タ系推量形", nullptr},
      {0, 9, "タ系条件形", nullptr},      {0, 10, "タ系連用テ形", "くて"},  {0, 11, "タ系連用タリ形", nullptr},
      {0, 16, "文語基本形", nullptr},     {0, 18, "文語連用形", nullptr},   {0, 19, "文語連体形", "き"},
      {0, 20, "文語命令形", nullptr},
  };
  // These three types do share their endings where one is given, so the ending is passed on as
  // well.
  for (int t = 18; t <= 20; ++t)
    for (Case c : adjective_forms) cases.push_back({t, c.form, c.name, c.ending});
  // Type 21; types 22 and 23 carry ダ列特殊連体形 at 5 and the same forms one higher from there.
  const Case na_forms[] = {
      {0, 3, "ダ列命令形", nullptr},            {0, 4, "ダ列基本連体形", "な"},
      {0, 5, "ダ列基本推量形", "だろう"},       {0, 6, "ダ列基本条件形", nullptr},
      {0, 7, "ダ列基本連用形", "に"},           {0, 8, "ダ列タ形", "だった"},
      {0, 9, "ダ列タ系推量形", nullptr},        {0, 11, "ダ列タ系連用テ形", "で"},
      {0, 12, "ダ列タ系連用タリ形", nullptr},   {0, 13, "ダ列タ系連用ジャ形", "じゃ"},
      {0, 14, "ダ列文語連体形", nullptr},       {0, 16, "デアル列基本形", "である"},
      {0, 17, "デアル列命令形", nullptr},       {0, 18, "デアル列基本推量形", nullptr},
      {0, 20, "デアル列基本連用形", "であり"},  {0, 21, "デアル列タ形", nullptr},
      {0, 24, "デアル列タ系連用テ形", "であって"}, {0, 25, "デアル列タ系連用タリ形", nullptr},
      {0, 26, "デス列基本形", "です"},          {0, 27, "デス列基本推量形", "でしょう"},
      {0, 28, "デス列基本省略推量形", "でしょ"}, {0, 29, "デス列タ形", "でした"},
      {0, 30, "デス列タ系推量形", nullptr},     {0, 31, "デス列タ系条件形", nullptr},
      {0, 32, "デス列タ系連用テ形", nullptr},   {0, 33, "デス列タ系連用タリ形", nullptr},
  };
  for (Case c : na_forms) {
    cases.push_back({21, c.form, c.name, c.ending});
    // Form 4 stays at 4 in all three types, while form 7 of type 21 becomes form 8 in types 22 and
    // 23.
    for (int t : {22, 23}) cases.push_back({t, c.form >= 5 ? c.form + 1 : c.form, c.name, c.ending});
  }
  cases.push_back({22, 5, "ダ列特殊連体形", "の"});
  cases.push_back({23, 5, "ダ列特殊連体形", ""});
  const Case others[] = {
      {1, 14, "音便条件形", nullptr},         {1, 15, "文語命令形", nullptr},
      {16, 15, "文語基本形", "す"},           {16, 16, "文語未然形", nullptr},   {16, 17, "文語命令形", nullptr},
      {17, 15, "文語基本形", nullptr},        {17, 17, "文語命令形", nullptr},
      {24, 3, "基本連用形", "と"},
      {25, 3, "ダ列命令形", nullptr},         {25, 4, "ダ列基本連体形", "な"},   {25, 5, "ダ列特殊連体形", "の"},
      {25, 6, "ダ列基本推量形", nullptr},     {25, 8, "ダ列タ形", "だった"},     {25, 11, "ダ列タ系連用テ形", "で"},
      {25, 13, "ダ列タ系連用ジャ形", "じゃ"}, {25, 14, "デアル列基本形", "である"},
      {25, 18, "デアル列基本連用形", "であり"}, {25, 19, "デアル列タ形", nullptr},
      {25, 22, "デアル列タ系連用テ形", "であって"}, {25, 24, "デス列基本形", "です"},
      {25, 25, "デス列基本推量形", nullptr},  {25, 27, "デス列タ形", "でした"},
      {25, 28, "デス列タ系推量形", nullptr},  {25, 31, "デス列タ系連用タリ形", nullptr},
      {27, 3, "基本条件形", nullptr},         {27, 4, "基本連用形", "ず"},       {27, 6, "タ形", nullptr},
      {27, 8, "タ系連用テ形", "ないで"},      {27, 10, "音便基本形", "ん"},      {27, 12, "文語連体形", "ざる"},
      {27, 14, "文語音便条件形", nullptr},
      {28, 4, "デアル列基本推量形", "であろう"}, {28, 5, "デス列基本推量形", "でしょう"},
      {28, 6, "デス列基本省略推量形", "でしょ"},
      {29, 3, "ダ列タ系連用テ形", "で"},      {29, 4, "デアル列基本形", nullptr}, {29, 5, "デス列基本形", nullptr},
      {30, 3, "基本連用形", "く"},            {30, 4, "文語連体形", "き"},
      {31, 2, "基本形", "ます"},              {31, 3, "未然形", "ませ"},         {31, 4, "意志形", "ましょう"},
      {31, 5, "タ形", "ました"},              {31, 6, "タ系条件形", "ましたら"}, {31, 7, "タ系連用テ形", "まして"},
      {31, 8, "タ系連用タリ形", "ましたり"},
  };
  cases.insert(cases.end(), std::begin(others), std::end(others));
  // The list is built inside the loop because t is part of each row; no placeholder type is needed
  // here.
  for (int t : {32, 33}) {
    const Case suffix_forms[] = {{t, 4, "基本条件形", nullptr}, {t, 5, "タ形", nullptr},
                                 {t, 6, "タ系推量形", nullptr}, {t, 7, "タ系条件形", nullptr},
                                 {t, 8, "タ系連用テ形", nullptr}, {t, 9, "タ系連用タリ形", nullptr}};
    cases.insert(cases.end(), std::begin(suffix_forms), std::end(suffix_forms));
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.form));
    EXPECT_EQ(shipped().conjugation.form_name(c.type, c.form), sjis(c.name));
    // The pointer is tested, not the text: an empty ending is still compared, as for type 23 form
    // 5, and only nullptr skips the comparison.
    if (c.ending) {
      EXPECT_EQ(shipped().conjugation.ending(c.type, c.form), sjis(c.ending));
    }
  }
  // The type-31 forms the polite rules stop at, and the longest types.
  EXPECT_EQ(shipped().conjugation.form_count(31), 8);
  EXPECT_EQ(shipped().conjugation.form_count(21), 33);
  // One form more than type 21: the one inserted at 5, which moves the later forms up by one.
  EXPECT_EQ(shipped().conjugation.form_count(22), 34);
  EXPECT_EQ(shipped().conjugation.form_count(25), 31);
}

TEST(ShippedGrammar, ConnectionClassesKeepTheirLayout) {
  const auto& t = shipped();
  // Record 0 is the sentence boundary: all zero.
  auto boundary = t.classes.at(0);
  EXPECT_EQ(boundary.row, 0);
  EXPECT_EQ(boundary.column, 0);
  EXPECT_EQ(boundary.major + boundary.minor + boundary.conj_type + boundary.conj_form, 0);
  EXPECT_EQ(boundary.word, "");

  // The loader turns a failure to resolve these classes into a failed start, so the shipped tables
  // have to contain every one of them.
  EXPECT_TRUE(FixedPos_JK::Resolve(t).ok());
  EXPECT_EQ(t.FindConnectionIndex(2, 1), -1);   // verbs connect with minor 0
  EXPECT_EQ(t.FindConnectionIndex(99, 0), -1);
  EXPECT_GE(t.FindConnectionIndex(6, 7), 0);

  // Every conjugating class runs through forms 1..N of its type in order.
  for (std::int32_t i = 1; i < t.classes.count(); ++i) {
    auto c = t.classes.at(i);
    // Classes without a conjugation type stand alone and take no part in a run of forms.
    if (c.conj_type == 0) continue;
    auto prev = t.classes.at(i - 1);
    // A run opens with form 1 and then rises by one with part of speech, type and word unchanged.
    // This lets code reach form f of a class by adding f - 1 to the index of its first record; a
    // gap or a swapped record would silently give another form's connections.
    bool starts = c.conj_form == 1;
    bool continues = prev.major == c.major && prev.minor == c.minor && prev.conj_type == c.conj_type &&
                     prev.word == c.word && prev.conj_form + 1 == c.conj_form;
    ASSERT_TRUE(starts || continues) << "record " << i;
    // The run ends at the last record, or where the next record has another word or not the next
    // form number. It must then have reached the type's last form: a run of type 31 that stops at
    // 7 fails, as that type has 8 forms. The count is tested first so that at(i + 1) is not asked
    // past the end.
    if (i + 1 == t.classes.count() || t.classes.at(i + 1).conj_form != c.conj_form + 1 ||
        t.classes.at(i + 1).word != c.word) {
      EXPECT_EQ(c.conj_form, t.conjugation.form_count(c.conj_type)) << "record " << i;
    }
  }
}

// The look-up the analysis makes for a dictionary entry: the first class of
// the part of speech and type whose word is empty or the entry's own.
std::int32_t ClassFor(const GrammarTables& t, int major, int minor, int type, std::string_view word) {
  for (std::int32_t i = 0; i < t.classes.count(); ++i) {
    auto c = t.classes.at(i);
    // This repeats the condition in SetConnectionIds and has to change with it. The caller passes
    // the minor number and the full word in its base form, which the analysis works out from the
    // entry first. For a conjugating class the first match is the record of form 1.
    if (c.major == major && c.minor == minor && c.conj_type == type && (c.word.empty() || c.word == word)) return i;
  }
  return -1;
}

TEST(ShippedGrammar, WordClassesComeBeforeTheirGeneralClass) {
  const auto& t = shipped();
  // The search stops at the first match and an empty class word matches anything, so a class for
  // one word must precede the general one. Were the general class first, する would get it too and
  // its own class would never be chosen.
  std::int32_t suru = ClassFor(t, 2, 0, 16, sjis("する"));
  std::int32_t other = ClassFor(t, 2, 0, 16, sjis("勉強する"));
  ASSERT_GE(suru, 0);
  EXPECT_EQ(t.classes.word(suru), sjis("する"));
  EXPECT_EQ(t.classes.word(other), "");
  EXPECT_LT(suru, other);
  std::int32_t wo = ClassFor(t, 9, 1, 0, sjis("を"));
  EXPECT_EQ(t.classes.word(wo), sjis("を"));
}

TEST(ShippedGrammar, TheMatrixLetsASimpleSentenceConnect) {
  const auto& t = shipped();
  auto value = [&](std::int32_t left, std::int32_t right) {
    // The left word's class picks the row and the right word's class the column. Zero means the
    // two may not stand side by side; the tests ask only whether a value is zero, not how large it
    // is.
    return t.matrix.value(t.classes.row(left), t.classes.column(right));
  };
  std::int32_t noun = ClassFor(t, 6, 1, 0, "");
  std::int32_t wo = ClassFor(t, 9, 1, 0, sjis("を"));
  // ClassFor gives the record of form 1, the stem 読; adding 1 below moves to form 2, the base form
  // 読む. Class 0, the sentence boundary, serves as left neighbour at the start and as right
  // neighbour at the end.
  std::int32_t godan_ma = ClassFor(t, 2, 0, 9, sjis("読む"));
  std::int32_t period = ClassFor(t, 1, 1, 0, sjis("。"));
  ASSERT_GE(noun, 0);
  ASSERT_GE(godan_ma, 0);
  EXPECT_NE(value(0, noun), 0);                     // sentence start, 本
  EXPECT_NE(value(noun, wo), 0);                    // 本を
  EXPECT_NE(value(wo, godan_ma), 0);                // を読
  EXPECT_NE(value(godan_ma + 1, period), 0);        // 読む。 (form 2)
  EXPECT_NE(value(period, 0), 0);                   // 。 sentence end
  EXPECT_EQ(value(godan_ma, period), 0);            // the bare stem cannot end a sentence
}

// --- Loading: corrupted tables are refused, never read past. ---

std::string pos_text(const std::vector<std::string>& lines) {
  std::string s = "//c\r\n\r\n";
  for (const auto& l : lines) s += l + "\r\n";
  // The end byte 0x1A is required; without it the parser refuses the whole text.
  return s + "\x1A";
}

TEST(PosTableLoad, GroupsCountEmptyLinesAndLinesBeforeTheFirstGoToGroupZero) {
  // "stray" goes to group 0; one empty line opens group 1 for A and B, and two more lead to group
  // 3 for C, leaving group 2 empty. The comment line opens no group. The literal is split after
  // \x1A because the D that follows would otherwise be read as another hex digit.
  std::string text = "stray 7 0\r\n//c\r\n\r\nA 1 0\r\nB 2 1\r\n\r\n\r\nC 3 0\r\n\x1A" "D 9 9\r\n";
  auto t = PartOfSpeechTable::Parse(bytes_of(text), kPosShape_JK);
  ASSERT_TRUE(t.ok()) << t.error().what;
  EXPECT_EQ(t.value().name(0, 0), "stray");
  EXPECT_EQ(t.value().cost(1, 1), 2);
  EXPECT_TRUE(t.value().conjugates(1, 1));
  EXPECT_EQ(t.value().name(3, 0), "C");
  EXPECT_EQ(t.value().name(4, 0), "");  // after the end byte
  // Outside the shape, which ends at group 29 and entry 19, cell gives a null pointer, for
  // negative numbers as well.
  EXPECT_EQ(t.value().cell(30, 0), nullptr);
  EXPECT_EQ(t.value().cell(0, 20), nullptr);
  EXPECT_EQ(t.value().cell(-1, 0), nullptr);
}

TEST(PosTableLoad, TheOtherEngineHasRoomForMoreEntries) {
  std::vector<std::string> lines;
  // Thirty entries in one group: the Japanese shape refuses the 21st, while the other shape keeps
  // all of them, the last at index 29.
  for (int i = 0; i < 30; ++i) lines.push_back("E" + std::to_string(i) + " 100 0");
  std::string text = pos_text(lines);
  ExpectRefused(PartOfSpeechTable::Parse(bytes_of(text), kPosShape_JK), "HINSI_TBL",
                "line 23: more than 20 entries in a group");
  auto kj = PartOfSpeechTable::Parse(bytes_of(text), kPosShape_KJ);
  ASSERT_TRUE(kj.ok());
  EXPECT_EQ(kj.value().name(1, 29), "E29");
}

TEST(PosTableLoad, CorruptedTablesAreRefused) {
  struct Case {
    std::string text;
    const char* error;
  } cases[] = {
      {"//c\r\n\r\nA 1 0\r\n", "no end byte 0x1A"},
      {pos_text({"A 1"}), "line 3: an entry needs a name, a cost and a conjugation flag"},
      {pos_text({"A x 0"}), "line 3: cost and flag must be integers"},
      {pos_text({std::string(32, 'n') + " 1 0"}), "line 3: name longer than 31 bytes"},
      {pos_text(std::vector<std::string>(21, "A 1 0")), "line 23: more than 20 entries in a group"},
      {std::string(31, '\n') + "A 1 0\n\x1A", "line 32: more than 30 groups"},
  };
  for (const auto& c : cases) ExpectRefused(PartOfSpeechTable::Parse(bytes_of(c.text), kPosShape_JK), "HINSI_TBL", c.error);
  // The boundary itself: a name of 31 bytes is accepted, one of 32 was refused above.
  EXPECT_TRUE(PartOfSpeechTable::Parse(bytes_of(pos_text({std::string(31, 'n') + " 1 0"})), kPosShape_JK).ok());
}

TEST(ConjugationTable, MatchingFormsAreThoseWhoseEndingBeginsTheText) {
  // Type 1: the stem (no ending), then endings of two bytes and of one.
  auto table = ConjugationTable::Parse(bytes_of("//c\r\n\r\nT\r\nS *\r\nB ab\r\nO a\r\nC ac\r\n\x1A"));
  ASSERT_TRUE(table.ok());
  const ConjugationTable& t = table.value();
  const auto forms = [](std::initializer_list<int> list) {
    std::uint64_t set = 0;
    // Bit f stands for form f, so bit 0 stays clear. The constant must be 64 bits wide, since form
    // numbers pass 31 and shifting a plain int that far is undefined.
    for (int f : list) set |= std::uint64_t{1} << f;
    return set;
  };
  struct Case {
    int type;
    std::string_view text;
    std::uint64_t forms;
  } cases[] = {
      {1, "acz", forms({1, 3, 4})}, {1, "a", forms({1, 3})}, {1, "", forms({1})},
      {1, "ab", forms({1, 2, 3})},  {2, "ab", 0},            {99, "ab", 0},
      {-1, "ab", 0},
  };
  // For "acz" the stem matches because its ending is empty, "a" and "ac" begin the text and "ab"
  // does not, which gives forms 1, 3 and 4. A type the table does not have gives an empty set.
  for (const Case& c : cases) EXPECT_EQ(t.MatchingForms(c.type, c.text), c.forms) << c.type << " " << c.text;
}

TEST(ConjugationTableLoad, CorruptedTablesAreRefused) {
  auto text = [](const std::string& form_line) { return "//c\r\n\r\nT\r\n" + form_line + "\r\n\x1A"; };
  EXPECT_TRUE(ConjugationTable::Parse(bytes_of(text("F " + std::string(21, 'e')))).ok());
  ExpectRefused(ConjugationTable::Parse(bytes_of(text("F " + std::string(22, 'e')))), "KATUYOU_TBL",
                "line 4: ending longer than 21 bytes");
  ExpectRefused(ConjugationTable::Parse(bytes_of(text(std::string(32, 'f') + " *"))), "KATUYOU_TBL",
                "line 4: name longer than 31 bytes");
  ExpectRefused(ConjugationTable::Parse(bytes_of(text("F"))), "KATUYOU_TBL", "line 4: a form needs a name and an ending");
  std::string many = "//c\r\n\r\nT\r\n";
  for (int i = 0; i < 50; ++i) many += "F *\r\n";
  ExpectRefused(ConjugationTable::Parse(bytes_of(many + "\x1A")), "KATUYOU_TBL", "line 53: more than 50 forms in a type");
}

// A two-class table and a 2 x 2 matrix to damage one field at a time.
struct TinyConnection {
  // The image is a 4-byte count followed by two records of 56 bytes, 116 bytes in all. A record
  // starts with its row and column, and its word takes the 32 bytes from offset 24.
  std::vector<std::uint8_t> table = ConnectionTable::Write(
      std::vector<ConnectionClass>{{0, 0, 0, 0, 0, 0, ""}, {1, 1, 6, 1, 0, 0, "w"}}, kConnectionShape_JK);
  // Two 4-byte dimensions and four values make 12 bytes. Values run row by row, so row 1, column 1
  // is the last one, 20.
  std::vector<std::uint8_t> matrix = ConnectionMatrix::Write(2, 2, std::vector<std::uint8_t>{0, 10, 10, 20});
};

TEST(ConnectionTableLoad, BindsInPlace) {
  TinyConnection tiny;
  auto t = ConnectionTable::Bind(tiny.table, kConnectionShape_JK);
  auto m = ConnectionMatrix::Bind(tiny.matrix, 1);
  ASSERT_TRUE(t.ok() && m.ok());
  // An empty result means that each class's row and column lie inside the matrix.
  EXPECT_FALSE(CheckConnectionIndices(t.value(), m.value()).has_value());
  EXPECT_EQ(t.value().FindConnectionIndex(6, 1), 1);
  EXPECT_EQ(t.value().FindConnectionIndex(6, 2), -1);
  EXPECT_EQ(t.value().word(1), "w");
  EXPECT_EQ(m.value().value(t.value().row(1), t.value().column(1)), 20);
  EXPECT_EQ(m.value().value(0, 1), 10);
}

TEST(ConnectionTableLoad, CorruptedTablesAreRefused) {
  // Offset 0 is the count and 4 + 56 the start of record 1. A count of 3 would need 172 bytes and
  // a count of 1 only 60, so bytes left over are refused just like missing ones.
  struct Case {
    std::size_t offset;  // into the table image
    std::uint32_t value;
    // Bind sees only the table and cannot know how large the matrix is, so a bad row or column
    // passes it. A loader therefore has to run the index check as well before using the indices.
    bool bind_fails;  // else the index check fails
    const char* error;
  } cases[] = {
      {0, 3, true, "count 3 does not match the size 116"},
      {0, 1, true, "count 1 does not match the size 116"},
      {0, 0xFFFFFFFF, true, "negative count"},
      {4 + 56, 2, false, "record 1: row 2 or column 1 outside the matrix"},
      {4 + 56 + 4, 0xFFFFFFFF, false, "record 1: row 1 or column -1 outside the matrix"},
  };
  for (const auto& c : cases) {
    // A fresh image for each case keeps one case's damage out of the next.
    TinyConnection tiny;
    platform::store_u32(tiny.table, c.offset, c.value);
    auto t = ConnectionTable::Bind(tiny.table, kConnectionShape_JK);
    if (c.bind_fails) {
      ExpectRefused(t, "CON_TBL", c.error);
      continue;
    }
    ASSERT_TRUE(t.ok()) << c.error;
    auto m = ConnectionMatrix::Bind(tiny.matrix, 1);
    std::optional<TableError> fault = CheckConnectionIndices(t.value(), m.value());
    ASSERT_TRUE(fault.has_value()) << c.error;
    EXPECT_EQ(fault->table, "CON_TBL");
    EXPECT_EQ(fault->what, c.error);
  }
  TinyConnection unterminated;
  // Skips the count, record 0 and the fields of record 1, then fills its word to the last byte,
  // leaving no room for a terminator.
  std::memset(unterminated.table.data() + 4 + 56 + 24, 'x', 32);
  ExpectRefused(ConnectionTable::Bind(unterminated.table, kConnectionShape_JK), "CON_TBL",
                "record 1: word without terminator");
  TinyConnection shortened;
  // Three bytes cannot even hold the 4-byte count.
  shortened.table.resize(3);
  ExpectRefused(ConnectionTable::Bind(shortened.table, kConnectionShape_JK), "CON_TBL", "shorter than its count");
}

TEST(ConnectionMatrixLoad, CorruptedMatricesAreRefused) {
  TinyConnection tiny;
  auto damaged = [&](std::size_t offset, std::uint32_t v) {
    // Works on a copy, so tiny stays intact for the later checks. Offset 0 holds the rows and
    // offset 4 the columns.
    auto m = tiny.matrix;
    platform::store_u32(m, offset, v);
    return m;
  };
  ExpectRefused(ConnectionMatrix::Bind(damaged(0, 3), 1), "CON_MTR", "3 x 2 does not match the size 12");
  ExpectRefused(ConnectionMatrix::Bind(damaged(4, 0xFFFFFFFF), 1), "CON_MTR", "negative dimensions");
  // The product is past 32 bits.
  ExpectRefused(ConnectionMatrix::Bind(damaged(0, 0x7FFFFFFF), 1), "CON_MTR",
                "2147483647 x 2 does not match the size 12");
  // With two planes the same dimensions need 8 + 2 x 2 x 2 = 16 bytes, but the image has 12.
  ExpectRefused(ConnectionMatrix::Bind(tiny.matrix, 2), "CON_MTR", "2 x 2 does not match the size 12");  // one plane short
  auto cut = tiny.matrix;
  cut.resize(7);
  ExpectRefused(ConnectionMatrix::Bind(cut, 1), "CON_MTR", "shorter than its dimensions");
}

TEST(ConnectionMatrixLoad, TwoPlanesInterleaveByRow) {
  // rows 2, columns 3, planes 2: row r plane k starts at (2r + k) x 3.
  std::vector<std::uint8_t> values(12);
  // Each value equals its own offset, so a result shows which cell was read: row 1, column 2 of
  // plane 1 is (2 + 1) x 3 + 2 = 11.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::uint8_t>(i);
  std::vector<std::uint8_t> image = ConnectionMatrix::Write(2, 3, values);
  // The image states only 2 x 3; the number of planes comes from the caller, who must know it.
  auto bound = ConnectionMatrix::Bind(image, 2);
  ASSERT_TRUE(bound.ok());
  EXPECT_EQ(bound.value().value(1, 2, 0), 8);
  EXPECT_EQ(bound.value().value(1, 2, 1), 11);
  EXPECT_EQ(bound.value().value(0, 0, 1), 3);
}

TEST(ConnectionTableLoad, TheOtherEngineHasWiderWords) {
  std::string word(150, 'k');
  auto image = ConnectionTable::Write(std::vector<ConnectionClass>{{0, 0, 16, 4, 0, 0, word}}, kConnectionShape_KJ);
  EXPECT_EQ(image.size(), 4u + 228u);
  auto t = ConnectionTable::Bind(image, kConnectionShape_KJ);
  ASSERT_TRUE(t.ok());
  EXPECT_EQ(t.value().word(0), word);
  EXPECT_EQ(t.value().FindConnectionIndex(16, 4), 0);
  // The record width comes from the shape, not from the image: one record of this engine's 56
  // bytes would make 60 bytes, so a table built for the other engine is refused by its size.
  ExpectRefused(ConnectionTable::Bind(image, kConnectionShape_JK), "CON_TBL", "count 1 does not match the size 232");
}

TEST(GrammarTablesLoad, AMissingResourceFailsTheStart) {
  // HINSI_TBL is present but empty, and the fault still names KATUYOU_TBL: a missing resource is
  // reported before the content of the first table is judged.
  const platform::ResourceEntry entries[] = {{"CONNECT", "HINSI_TBL", {}}};
  platform::ResourceTable partial(entries, 1);
  ExpectRefused(GrammarTables::Load(partial, kGrammarShape_JK), "KATUYOU_TBL", "resource missing");
}

}  // namespace
}  // namespace qvt::engine
