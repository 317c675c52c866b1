// Look-ups in the JKMAIN the build made: one or more words from each source
// the dictionary is built from, found the way the analysis finds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/common/dic_record_jk.h"
#include "engine/common/system_dic.h"
#include "engine/jk/analysis/grammar_resources_jk.h"
#include "platform/code_page.h"
#include "tools/sysdic/sysdic_source.h"

namespace qvt::tools {
namespace {

// One expected record, as the source line that the dump gives back.
struct Lookup {
  const char* headword;  // as the dump writes it: dictionary form (ナ-adjectives with だ), UTF-8
  const char* pos;
  const char* korean;      // the first translation of headword and pos
  const char* attributes;  // korCode
  const char* source;      // AuxCode: C core, H Hanja word, K by characters, L loanword, P name
  const char* korean_alt;
};

constexpr Lookup kLookups[] = {
    // Sino-Korean, the whole word in the Hanja list under its old form.
    {"経済", "名詞/普通名詞", "경제", "0", "H", ""},
    {"哲学", "名詞/普通名詞", "철학", "0", "H", ""},
    // The initial-sound law, on a whole word and on a reading made by characters.
    {"理論", "名詞/普通名詞", "이론", "0", "H", ""},
    {"連想", "名詞/サ変名詞", "연상", "0", "K", ""},
    {"練磨", "名詞/サ変名詞", "연마", "0", "K", ""},
    {"料理", "名詞/サ変名詞", "요리", "0", "C", ""},
    // A ナ-adjective becomes a 하다 adjective, one in 的 takes the copula.
    {"正確だ", "形容詞", "정확하다", "30", "H", ""},
    {"劇的だ", "形容詞", "극적이다", "30", "H", ""},
    // Loanwords: the reviewed list, then the spelling rules.
    {"コーヒー", "名詞/普通名詞", "커피", "0", "L", ""},
    {"コンピューター", "名詞/普通名詞", "컴퓨터", "0", "L", ""},
    {"ゲーム", "名詞/普通名詞", "게임", "0", "L", ""},
    // Core verbs and adjectives with their stem class.
    {"読む", "動詞", "읽다", "10", "C", ""},
    {"書く", "動詞", "쓰다", "11", "C", ""},
    {"急ぐ", "動詞", "서두르다", "12", "C", ""},
    {"手伝う", "動詞", "돕다", "16", "C", ""},
    {"寒い", "形容詞", "춥다", "36", "C", ""},
    // False friends: the core translation, not the Hanja reading.
    {"勉強", "名詞/サ変名詞", "공부", "0", "C", ""},
    {"手紙", "名詞/普通名詞", "편지", "0", "C", ""},
    {"大丈夫だ", "形容詞", "괜찮다", "30", "C", ""},
    {"工夫", "名詞/サ変名詞", "궁리", "0", "C", ""},
    // Other spellings of core words take the core translation; potential
    // verbs of core verbs say "can".
    {"いしゃ", "名詞/普通名詞", "의사", "0", "C", ""},
    {"奇麗だ", "形容詞", "예쁘다", "31", "C", ""},
    {"書ける", "動詞", "쓸 수 있다", "3A", "C", ""},
    // A Japanese place name by its sound, with the Hanja as second form.
    {"北海道", "名詞/地名", "홋카이도", "0", "P", "北海道"},
    {"田中", "名詞/人名", "다나카", "0", "P", "田中"},
};

std::string sjis(std::string_view utf8) {
  return platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::Cp932).bytes;
}

const engine::GrammarTables& grammar() {
  static const engine::GrammarTables g =
      engine::GrammarTables::Load(engine::grammar_jk::resources(), engine::kGrammarShape_JK).take();
  return g;
}

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> cols;
  std::size_t at = 0;
  for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
    cols.push_back(line.substr(at, tab - at));
  cols.push_back(line.substr(at));
  cols.resize(10);
  return cols;
}

class BuiltJkmain : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(dic_.Open(QVT_BINARY_DIR "/bin/systemdic/JKMAIN"), 0); }

  // Source lines of the records the analysis finds at the start of `text`,
  // in the dictionary's order.
  std::vector<std::vector<std::string>> found(std::string_view text_utf8) {
    std::vector<std::uint8_t> out(engine::DicRecord_JK::kSize * 200);
    EXPECT_EQ(dic_.SearchWords(sjis(text_utf8), 1, out), 0);
    std::vector<std::vector<std::string>> lines;
    for (std::size_t at = 0; at + engine::DicRecord_JK::kSize <= out.size(); at += engine::DicRecord_JK::kSize) {
      std::vector<std::uint8_t> record(out.begin() + at, out.begin() + at + engine::DicRecord_JK::kSize);
      if (record[0] == 0) break;
      auto line = DumpSysDicRecords(std::span(&record, 1), grammar());
      EXPECT_TRUE(line.ok()) << line.error().what;
      if (line.ok()) lines.push_back(split_tabs(line.value().substr(0, line.value().find('\n'))));
    }
    return lines;
  }

  engine::SystemDic_JK dic_;
};

TEST_F(BuiltJkmain, EverySourceGivesItsWords) {
  for (const Lookup& c : kLookups) {
    SCOPED_TRACE(c.headword);
    std::vector<std::string> first;
    for (auto& cols : found(c.headword))
      if (cols[0] == c.headword && cols[1] == c.pos) {
        first = cols;
        break;
      }
    ASSERT_FALSE(first.empty()) << "no " << c.pos;
    EXPECT_EQ(first[3], c.korean);
    EXPECT_EQ(first[4], c.korean_alt);
    EXPECT_EQ(first[5], c.attributes);
    EXPECT_EQ(first[6], c.source);
  }
}

TEST_F(BuiltJkmain, AFalseFriendHasNoHanjaReadingBesideItsTranslation) {
  for (const char* word : {"勉強", "手紙"}) {
    int records = 0;
    for (auto& cols : found(word)) {
      if (cols[0] == word) {
        ++records;
        EXPECT_EQ(cols[6], "C") << word << " " << cols[3];
      }
    }
    EXPECT_GT(records, 0) << word << " is missing";
  }
}

// No record at all is as good as one of another source: the word must not
// come out as a loanword read from its katakana spelling.
TEST_F(BuiltJkmain, AWordInHiraganaIsNoLoanword) {
  for (auto& cols : found("あほう")) EXPECT_NE(cols[6], "L") << cols[0] << " " << cols[3];
}

}  // namespace
}  // namespace qvt::tools
