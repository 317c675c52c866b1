// Look-ups in the KJMAIN the build made: words of each generated source,
// found by their key the way the analysis finds them, translations in the
// dictionary's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/common/system_dic.h"
#include "tools/sysdic/kjmain_source.h"
#include "tools/sysdic/kjmain_test_tables.h"
#include "tools/sysdic/korean_text.h"

namespace qvt::tools {
namespace {

using testing_kj::codec;
using testing_kj::grammar;

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> cols;
  std::istringstream in(line);
  for (std::string col; std::getline(in, col, '\t');) cols.push_back(col);
  cols.resize(10);
  return cols;
}

class BuiltKjmain : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(dic_.Open(QVT_KJMAIN_STEM), 0); }

  // The Japanese of headword and pos (part-of-speech group `kind` of the
  // key), best first, with the attributes of the first.
  std::vector<std::string> japanese(const std::string& headword, const std::string& pos, int kind,
                                    std::string* attributes = nullptr) {
    auto engine = KoreanToEngineCode(headword);
    EXPECT_TRUE(engine) << headword;
    if (!engine) return {};
    std::string key;
    codec().ToJamoForm(key, *engine, kind);
    std::vector<std::uint8_t> out(340 * 400);
    EXPECT_EQ(dic_.Search(key, out), 0);
    std::vector<std::string> found;
    for (std::size_t at = 0; at + 340 <= out.size() && out[at] != 0; at += 340) {
      std::vector<std::uint8_t> record(out.begin() + at, out.begin() + at + dic_.RecordLength());
      auto line = DumpKjMainRecords(std::span(&record, 1), grammar(), codec());
      EXPECT_TRUE(line) << line.error().what;
      if (!line) continue;
      auto cols = split_tabs(line.value().substr(0, line.value().find('\n')));
      if (cols[0] != headword || cols[1] != pos) continue;
      if (found.empty() && attributes) *attributes = cols[5];
      found.push_back(cols[4]);
    }
    return found;
  }

  engine::SystemDic_KJ dic_;
};

TEST_F(BuiltKjmain, EachSourceGivesItsWords) {
  struct Case {
    const char* headword;
    const char* pos;
    int kind;
    const char* first;
    const char* attributes;
  };
  const Case cases[] = {
      {"경제", "名詞/普通名詞", 5, "経済", ""},                 // hanja.txt, a JUMAN headword
      {"경제적", "名詞/形容詞化名詞", 5, "経済的", ""},         // X적 → X的, adjectival
      {"운동", "名詞/動化名詞", 5, "運動", ""},                 // takes 하다 as a verb
      {"필요", "名詞/形容詞化名詞", 5, "必要", ""},             // takes 하다 as an adjective
      {"컴퓨터", "名詞/普通名詞", 5, "コンピューター", ""},     // the reviewed loanword list
      {"아이스크림", "名詞/普通名詞", 5, "アイスクリーム", ""},  // the loanword list backwards
      {"도쿄", "名詞/地名", 5, "東京", ""},                     // names backwards
      {"바깥", "名詞/普通名詞", 5, "外", ""},                   // frequent words no other source gives
      {"주", "名詞/普通名詞", 5, "週", ""},                     // hand-written senses before a sound match (ジュー)
      // The core lexicon backwards: stems with the form letters of their
      // Japanese and a line for each form the analysis meets.
      {"가로지르", "動詞/規則動詞語幹", 2, "横切る", "852"},  // 르-irregular
      {"가로질러", "動詞/規則動詞連用形", 2, "横切る", "852"},
      {"가렵", "形容詞/変則形容詞語幹", 3, "かゆい", "da"},     // ㅂ-irregular
      {"가려우", "形容詞/変則形容詞変則語幹", 3, "かゆい", "da"},
      {"가려워", "形容詞/規則形容詞連用形", 3, "かゆい", "da"},
      {"되묻", "動詞/変則動詞語幹", 2, "聞き返す", "850"},      // ㄷ-irregular
      {"되물", "動詞/変則動詞変則語幹", 2, "聞き返す", "850"},
      {"새빨갛", "形容詞/Ｈ変則形容詞語幹", 3, "真っ赤だ", "e"},  // ㅎ-irregular, a な-adjective
      {"새빨개", "形容詞/Ｈ変則形容詞連用形", 3, "真っ赤だ", "e"},
      {"꺼내", "動詞/規則動詞連用形", 2, "引き出す", "850"},  // 아/어 goes into an open vowel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headword);
    std::string attributes;
    auto found = japanese(c.headword, c.pos, c.kind, &attributes);
    ASSERT_FALSE(found.empty()) << "no " << c.pos;
    EXPECT_EQ(found.front(), c.first);
    EXPECT_EQ(attributes, c.attributes);
  }
}

// Homophones come in the order of the evidence: a word that both the core
// lexicon and hanja.txt give before one that only hanja.txt gives; a false
// friend (工夫, which the core translates 궁리) not at all.
TEST_F(BuiltKjmain, HomophonesInEvidenceOrder) {
  auto doctor = japanese("의사", "名詞/普通名詞", 5);
  ASSERT_GE(doctor.size(), 2u);
  EXPECT_EQ(doctor[0], "医師");
  EXPECT_NE(std::find(doctor.begin() + 1, doctor.end(), "意思"), doctor.end());
  auto study = japanese("공부", "名詞/動化名詞", 5);
  ASSERT_FALSE(study.empty());
  EXPECT_EQ(study[0], "勉強");
  for (const auto& j : study) EXPECT_NE(j, "工夫");
}

}  // namespace
}  // namespace qvt::tools
