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

std::string ParseAndGenerate(const std::vector<test::Word>& words) {
  std::vector<std::size_t> offsets;
  std::string morphemes = test::MorphemeText(words, offsets);
  const lexcut::LexcutRules* rules = lexcut::shipped_rules();
  EXPECT_NE(rules, nullptr);
  if (rules == nullptr) return {};
  std::vector<char> parse(lexcut::kResultBufferSize);
  EXPECT_EQ(lexcut::parse_sentence(morphemes, parse, *rules), lexcut::ParseStatus::Parsed);
  std::vector<char> out(32768);
  std::vector<engine::PosRecord> table(64);
  int count = 64;
  EXPECT_EQ(HanModerate(0, morphemes.c_str(), parse.data(), out.data(), table.data(), &count, 1, 32768), 0);
  return out.data();
}

TEST(ParseAndGenerate, NounParticleVerbSentence) {
  EXPECT_EQ(ParseAndGenerate({test::kNoun, test::kParticleWo, test::kVerb, test::kPeriod}),
            std::string("책을 읽는다."_ec) + " ");
}

TEST(ParseAndGenerate, ParticleFormFollowsTheNoun) {
  test::Word me{"私"_ec, "私"_ec, "06010000", "나"_ec};
  test::Word ga{"が"_ec, "が"_ec, "09010000", "|1이|0가"_ec};
  EXPECT_EQ(ParseAndGenerate({me, ga, test::kVerb, test::kPeriod}), std::string("나가 읽는다."_ec) + " ");
  EXPECT_EQ(ParseAndGenerate({test::kNoun, ga, test::kVerb, test::kPeriod}), std::string("책이 읽는다."_ec) + " ");
}

}  // namespace
}  // namespace qvt::kgen

namespace qvt::kgen {
namespace {

using namespace test::words;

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
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseAndGenerate(c.words), c.korean);
  }
}

}  // namespace
}  // namespace qvt::kgen
