// The parser and the generator together: intermediate lines in, Korean out.
#include <gtest/gtest.h>

#include <vector>

#include "generate/korean/han_moderate.h"
#include "generate/korean/predicate_test_words.h"
#include "generate/korean/test_support.h"
#include "outside/lexcut/jpn_parse.h"
#include "outside/lexcut/lexcut_rules.h"

namespace qvt::kgen {
namespace {

// Builds the morpheme lines, has the parser mark them and passes both texts to the generator. The
// parse result refers to morphemes by their offset, so the generator must get the same morpheme
// text that was parsed.
std::string ParseAndGenerate(const std::vector<test::Word>& words) {
  std::vector<std::size_t> offsets;
  std::string morphemes = test::MorphemeText(words, offsets);
  const lexcut::LexcutRules* rules = lexcut::shipped_rules();
  EXPECT_NE(rules, nullptr);
  // EXPECT_NE records a failure but lets the function go on, so the null pointer has to be caught
  // before it is dereferenced below. The ASSERT form cannot be used in a function that returns a
  // value.
  if (rules == nullptr) return {};
  std::vector<char> parse(engine::kWorkBufferSize);
  EXPECT_EQ(lexcut::parse_sentence(morphemes, parse, *rules), lexcut::ParseStatus::Parsed);
  // The size appears again as the last argument of HanModerate, and the two must change together.
  std::vector<char> out(32768);
  std::vector<engine::PosRecord> table(64);
  // Starts at the number of records in the table passed beside it.
  int count = 64;
  EXPECT_EQ(HanModerate(0, morphemes.c_str(), parse.data(), out.data(), table.data(), &count, 1, 32768), 0);
  // The conversion to a string stops at the first zero byte, so the unused rest of the buffer does
  // not show up in the comparison.
  return out.data();
}

TEST(ParseAndGenerate, NounParticleVerbSentence) {
  EXPECT_EQ(ParseAndGenerate({test::kNoun, test::kParticleWo, test::kVerb, test::kPeriod}),
            std::string("책을 읽는다."_ec) + " ");
}

TEST(ParseAndGenerate, ParticleFormFollowsTheNoun) {
  test::Word tree{"木"_ec, "木"_ec, "06010000", "나무"_ec};
  // The translation holds two variants: the one marked 1 follows a final consonant, as in 책이, and
  // the one marked 0 follows a vowel, as in 나무가.
  test::Word ga{"が"_ec, "が"_ec, "09010000", "|1이|0가"_ec};
  EXPECT_EQ(ParseAndGenerate({tree, ga, test::kVerb, test::kPeriod}), std::string("나무가 읽는다."_ec) + " ");
  EXPECT_EQ(ParseAndGenerate({test::kNoun, ga, test::kVerb, test::kPeriod}), std::string("책이 읽는다."_ec) + " ");
}

// Particles and numbers as the parser marks them and the whole generator
// writes them.
TEST(ParseAndGenerate, ParticlesAndNumbers) {
  const test::Word tanaka{"田中"_ec, "田中"_ec, "06050000", "다나카"_ec};
  const test::Word morning{"朝"_ec, "朝"_ec, "06010000", "아침"_ec, "", {}, "11600"};
  const test::Word school{"学校"_ec, "学校"_ec, "06010000", "학교"_ec, "", {}, "12500"};
  const test::Word wine{"ワイン"_ec, "ワイン"_ec, "06010000", "와인"_ec, "", {}, "14350"};
  const test::Word me{"私"_ec, "私"_ec, "06060000", "나"_ec};
  // One translation, 에, has to give two results below: 에게 after a person, and 러 joined to the verb
  // after the stem 買い.
  const test::Word ni{"に"_ec, "に"_ec, "09010000", "에"_ec};
  // Expected as 부터 after the time word 朝, and as part of 먹고 나서 after 食べて, although it enters as 에서
  // both times.
  const test::Word kara{"から"_ec, "から"_ec, "09010000", "에서"_ec};
  const test::Word he{"へ"_ec, "へ"_ec, "09010000", "로"_ec};
  // As the subject of a clause の becomes 가 instead of 의, and 나 before it changes to 내.
  const test::Word no{"の"_ec, "の"_ec, "09010000", "의"_ec};
  const test::Word give{"あげる"_ec, "あげる"_ec, "02020102", "주다"_ec};
  const test::Word go{"行く"_ec, "行く"_ec, "02010502", "가다"_ec};
  // Same base form as the entry below; only the last two digits, the conjugation form, differ: 07
  // for the stem and 02 for the form that ends the sentence.
  const test::Word buyStem{"買い"_ec, "買う"_ec, "02010507", "사다"_ec};
  const test::Word buy{"買う"_ec, "買う"_ec, "02010502", "사다"_ec};
  const test::Word wrote{"書いた"_ec, "書く"_ec, "02010508", "쓰다"_ec};
  const test::Word three{"３"_ec, "３"_ec, "06070000", "3"};
  const test::Word hon{"本"_ec, "本"_ec, "14030000", "자루"_ec};
  const test::Word bigNumber{"２千５百万"_ec, "２千５百万"_ec, "06070000", "2천5백만"_ec};
  const test::Word yen{"円"_ec, "円"_ec, "14030000", "엔"_ec};
  const test::Word eatTe{"食べて"_ec, "食べる"_ec, "02020111", "먹다"_ec};
  // Before the verb of saying neither variant is used: 책 is followed by 이라고.
  const test::Word to{"と"_ec, "と"_ec, "09010000", "|1과|0와"_ec};
  const test::Word say{"言う"_ec, "言う"_ec, "02010502", "말하다"_ec, "", {}, "23000"};
  const test::Word goStem{"行き"_ec, "行く"_ec, "02010507", "가다"_ec};
  const test::Word masu{"ます"_ec, "ます"_ec, "14073102", "||", "30S"};
  // The translation is that of the subject particle, but entry 03 instead of 01 makes this the
  // conjunctive が, expected as 만 after the polite ending.
  const test::Word ga{"が"_ec, "が"_ec, "09030000", "|1이|0가"_ec};
  const test::Word comma{"、"_ec, "、"_ec, "01020000", ","};
  struct Case {
    const char* name;
    std::vector<test::Word> words;
    // Ends with the blank that the generator writes after a sentence.
    std::string_view expected;
  };
  const Case cases[] = {
      {"に to a person", {tanaka, ni, test::kNoun, test::kParticleWo, give, test::kPeriod}, "다나카에게 책을 준다. "_ec},
      {"から from a time, へ to a place", {morning, kara, school, he, go, test::kPeriod}, "아침부터 학교로 간다. "_ec},
      {"に after a verb stem", {test::kNoun, test::kParticleWo, buyStem, ni, go, test::kPeriod}, "책을 사러 간다. "_ec},
      {"の as the subject of a clause", {me, no, wrote, test::kNoun, test::kPeriod}, "내가 쓴 책. "_ec},
      {"counter for bottles", {wine, test::kParticleWo, three, hon, buy, test::kPeriod}, "와인을 3병 산다. "_ec},
      {"number words in digits", {bigNumber, yen, test::kPeriod}, "2500만 엔. "_ec},
      {"から after a te-form", {eatTe, kara, go, test::kPeriod}, "먹고 나서 간다. "_ec},
      {"と before a verb of saying", {test::kNoun, to, say, test::kPeriod}, "책이라고 한다. "_ec},
      {"が after ます", {goStem, masu, ga, comma, go, test::kPeriod}, "갑니다만, 간다. "_ec},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseAndGenerate(c.words), c.expected) << c.name;
}

}  // namespace
}  // namespace qvt::kgen

namespace qvt::kgen {
namespace {

using namespace test::words;

// Here one Korean predicate comes from several morphemes. 行き, ませ and ん together give 가지 않습니다,
// while あり with the same two gives 없습니다, a word of its own and not a form with 않다.
TEST(ParseAndGenerate, NegatedAndPolitePredicates) {
  struct Case {
    const char* name;
    std::vector<test::Word> words;
    std::string_view korean;
  };
  const Case cases[] = {
      {"学生ではない。", {kGakusei, kDe, kWa, kNai, kPeriod}, "학생이 아니다. "_ec},
      {"行きません。", {kIki, kMase, kN, kPeriod}, "가지 않습니다. "_ec},
      {"ありません。", {kAri, kMase, kN, kPeriod}, "없습니다. "_ec},
  };
  for (const Case& c : cases) {
    // The helper has checks of its own that do not name the case; the trace adds the name to their
    // messages too.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseAndGenerate(c.words), c.korean);
  }
}

}  // namespace
}  // namespace qvt::kgen
