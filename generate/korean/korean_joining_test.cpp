/*
 * Pins the Korean joining rules as tables of dictionary form, word code, operation and expected
 * text. Join turns one row into one call: it makes a joiner over the test spelling table, lets it
 * change a copy of the word and returns that copy. The stem tests differ only in their rows, while
 * the other joiner tests call it directly with unusual texts. The rest cover splitting
 * alternatives, the fused copula and code lookup, where type tests and number reading are compared
 * with a reference.
 */
#include "generate/korean/korean_joining.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "generate/korean/code_set.h"
#include "generate/korean/test_support.h"

namespace qvt::kgen {
namespace {

// Each value selects one KoreanJoiner method in Join. Failure traces print it as its position
// here, so AdnPast shows as 4.
enum class Op { Connective, Past, Declarative, AdnPresent, AdnPast, AdnFuture, NominalM, PoliteStem, Conditional,
                LinkingEu, Propositive, HonorificImperative, Retrospective, Adverbial };

// The first character of korCode is the predicate kind and the second the conjugation class: "16"
// is a verb whose final ㅂ changes, "30" a descriptive with a regular stem.
struct Case {
  std::string_view dictionary;
  const char* korCode;
  Op op;
  std::string_view expected;
};

// The 다 stays on the copy, so each operation has to remove it itself before joining.
std::string Join(const Case& c) {
  KoreanJoiner j(test::TestSettings().spelling());
  std::string t(c.dictionary);
  // There is no default: an operation without a case here would hand back the dictionary form
  // unchanged, which is also the right answer for a row such as the declarative of 크다.
  switch (c.op) {
    case Op::Connective: j.JoinStemEnding(t, c.korCode); break;
    case Op::Past: j.JoinRule(t, c.korCode); break;
    case Op::Declarative: j.JoinPlainDeclarative(t, c.korCode); break;
    case Op::AdnPresent: j.JoinAdnominalPresent(t, c.korCode); break;
    case Op::AdnPast: j.JoinAdnominalPast(t, c.korCode); break;
    case Op::AdnFuture: j.JoinAdnominalFuture(t, c.korCode); break;
    case Op::NominalM: j.JoinNominalM(t, c.korCode); break;
    // This operation, the honorific imperative and the adverbial take no word code; in their rows
    // the code only labels the trace.
    case Op::PoliteStem: j.JoinPoliteStem(t); break;
    case Op::Conditional: j.JoinConditional(t, c.korCode); break;
    case Op::LinkingEu: j.JoinLinkingEu(t, c.korCode); break;
    case Op::Propositive: j.JoinPropositiveStem(t, c.korCode); break;
    case Op::HonorificImperative: j.JoinHonorificImperative(t); break;
    case Op::Retrospective: j.JoinPastOrRetrospective(t, c.korCode); break;
    case Op::Adverbial: j.JoinAdverbialGe(t); break;
  }
  return t;
}

// The rows contrast three stem shapes. An open stem takes the ending's consonant into its syllable
// (가 gives 갑), a closed one takes a whole syllable (먹 gives 먹습), and a final ㄹ drops before some
// endings (아는, 압, 아십시오) but stays before others (알면, 앎). The predicate kind matters too: the
// declarative turns the verb 가다 into 간다 but leaves the descriptive 크다 alone.
TEST(KoreanJoiner, RegularStems) {
  const Case cases[] = {
      {"가다"_ec, "10", Op::Declarative, "간다"_ec},   {"가다"_ec, "10", Op::AdnPresent, "가는"_ec},
      {"가다"_ec, "10", Op::Past, "갔"_ec},            {"가다"_ec, "10", Op::Connective, "가"_ec},
      {"가다"_ec, "10", Op::Conditional, "가면"_ec},   {"가다"_ec, "10", Op::NominalM, "감"_ec},
      {"가다"_ec, "10", Op::PoliteStem, "갑"_ec},      {"먹다"_ec, "10", Op::Declarative, "먹는다"_ec},
      {"먹다"_ec, "10", Op::AdnPresent, "먹는"_ec},    {"먹다"_ec, "10", Op::Past, "먹었"_ec},
      {"먹다"_ec, "10", Op::Connective, "먹어"_ec},    {"먹다"_ec, "10", Op::Conditional, "먹으면"_ec},
      {"먹다"_ec, "10", Op::NominalM, "먹음"_ec},      {"먹다"_ec, "10", Op::PoliteStem, "먹습"_ec},
      {"먹다"_ec, "10", Op::AdnPast, "먹은"_ec},       {"먹다"_ec, "10", Op::AdnFuture, "먹을"_ec},
      {"알다"_ec, "10", Op::Declarative, "안다"_ec},   {"알다"_ec, "10", Op::AdnPresent, "아는"_ec},
      {"알다"_ec, "10", Op::AdnPast, "안"_ec},         {"알다"_ec, "10", Op::AdnFuture, "알"_ec},
      {"알다"_ec, "10", Op::Conditional, "알면"_ec},   {"알다"_ec, "10", Op::NominalM, "앎"_ec},
      {"알다"_ec, "10", Op::PoliteStem, "압"_ec},      {"알다"_ec, "10", Op::HonorificImperative, "아십시오"_ec},
      {"먹다"_ec, "10", Op::HonorificImperative, "먹으십시오"_ec},
      {"쓰다"_ec, "11", Op::HonorificImperative, "쓰십시오"_ec},
      {"가다"_ec, "10", Op::Propositive, "갑"_ec},     {"먹다"_ec, "10", Op::Propositive, "먹읍"_ec},
      {"가다"_ec, "10", Op::AdnPast, "간"_ec},         {"가다"_ec, "10", Op::AdnFuture, "갈"_ec},
      {"크다"_ec, "30", Op::AdnPresent, "큰"_ec},      {"크다"_ec, "30", Op::Declarative, "크다"_ec},
      {"먹다"_ec, "10", Op::Retrospective, "먹은"_ec}, {"크다"_ec, "31", Op::Retrospective, "컸던"_ec},
      {"하다"_ec, "10", Op::Connective, "해"_ec},      {"하다"_ec, "10", Op::Past, "했"_ec},
      {"공부하다"_ec, "10", Op::Connective, "공부해"_ec}, {"공부하다"_ec, "10", Op::Past, "공부했"_ec},
      {"깨끗하다"_ec, "30", Op::Adverbial, "깨끗하게"_ec}, {"같다"_ec, "30", Op::Adverbial, "같이"_ec},
      {"적극적이다"_ec, "30", Op::Adverbial, "적극적으로"_ec},
      // An adjective whose written adverb is in 히; a longer word that only
      // ends in one keeps 하게 (불완전하다 is no 완전하다).
      {"완전하다"_ec, "30", Op::Adverbial, "완전히"_ec}, {"급하다"_ec, "30", Op::Adverbial, "급히"_ec},
      {"불완전하다"_ec, "30", Op::Adverbial, "불완전하게"_ec}, {"안전하다"_ec, "30", Op::Adverbial, "안전하게"_ec},
      {"학생인 것이다"_ec, "30", Op::Conditional, "학생인 것이라면"_ec},
  };
  for (const Case& c : cases) {
    // PrintToString quotes the word and escapes unprintable bytes, so a failing row can be
    // identified even where the log cannot show engine code.
    SCOPED_TRACE(testing::PrintToString(std::string(c.dictionary)) + " " + c.korCode + " " +
                 std::to_string(static_cast<int>(c.op)));
    EXPECT_EQ(Join(c), c.expected);
  }
}

// Whether the vowels fuse depends on more than the stem vowel. In these rows ㅗ and ㅜ fuse when
// their syllable has no initial consonant (오 to 와, 배우 to 배워) and stay apart otherwise (보아, 주어,
// 나누어), while ㅣ fuses after a consonant as well (치 to 쳐).
TEST(KoreanJoiner, ContractionOfTheConnectiveForm) {
  const Case cases[] = {
      {"오다"_ec, "10", Op::Connective, "와"_ec},         {"보다"_ec, "10", Op::Connective, "보아"_ec},
      {"주다"_ec, "10", Op::Connective, "주어"_ec},       {"나누다"_ec, "10", Op::Connective, "나누어"_ec},
      {"배우다"_ec, "10", Op::Connective, "배워"_ec},     {"치다"_ec, "10", Op::Connective, "쳐"_ec},
      {"기다리다"_ec, "10", Op::Connective, "기다려"_ec}, {"가르치다"_ec, "10", Op::Connective, "가르쳐"_ec},
      {"서다"_ec, "10", Op::Connective, "서"_ec},         {"되다"_ec, "10", Op::Connective, "되어"_ec},
      {"맺다"_ec, "10", Op::Connective, "맺어"_ec},       {"켜다"_ec, "10", Op::Connective, "켜"_ec},
      {"펴다"_ec, "10", Op::Past, "폈"_ec},
      {"세다"_ec, "10", Op::Past, "셌"_ec},
      // 렜 is not in the code set: the past marker stands whole.
      {"설레다"_ec, "10", Op::Past, "설레었"_ec},
      // The tense markers end in ㅆ and take 어 whatever their vowel.
      {"갔다"_ec, "10", Op::Connective, "갔어"_ec},       {"않았다"_ec, "30", Op::Connective, "않았어"_ec},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.dictionary)));
    EXPECT_EQ(Join(c), c.expected);
  }
}

// The second digit of the code decides how the stem changes, and the vowel that remains picks the
// ending: 모르다 gives 몰라 but 부르다 gives 불러. For 돕다 with "16" and the past adnominal, ㅂ drops to leave
// 도, then 우 with ㄴ is added, giving 도운. Class 9 loses its ㅎ, and its connective changes the vowel
// as well, 그렇 to 그래.
TEST(KoreanJoiner, IrregularClasses) {
  const Case cases[] = {
      {"쓰다"_ec, "11", Op::Connective, "써"_ec},      {"바쁘다"_ec, "31", Op::Connective, "바빠"_ec},
      {"쓰다"_ec, "11", Op::Past, "썼"_ec},            {"모르다"_ec, "12", Op::Connective, "몰라"_ec},
      {"부르다"_ec, "12", Op::Connective, "불러"_ec},  {"모르다"_ec, "12", Op::Past, "몰랐"_ec},
      {"이르다"_ec, "13", Op::Connective, "이르러"_ec}, {"푸다"_ec, "14", Op::Connective, "퍼"_ec},
      {"돕다"_ec, "16", Op::Connective, "도와"_ec},    {"춥다"_ec, "36", Op::Connective, "추워"_ec},
      {"곱다"_ec, "36", Op::Connective, "고와"_ec},    {"돕다"_ec, "16", Op::AdnPast, "도운"_ec},
      {"돕다"_ec, "16", Op::AdnFuture, "도울"_ec},     {"돕다"_ec, "16", Op::NominalM, "도움"_ec},
      {"돕다"_ec, "16", Op::LinkingEu, "도우"_ec},     {"듣다"_ec, "17", Op::Connective, "들어"_ec},
      {"듣다"_ec, "17", Op::AdnPast, "들은"_ec},       {"듣다"_ec, "17", Op::AdnFuture, "들을"_ec},
      {"듣다"_ec, "17", Op::Conditional, "들으면"_ec}, {"낫다"_ec, "18", Op::Connective, "나아"_ec},
      {"낫다"_ec, "18", Op::AdnPast, "나은"_ec},       {"낫다"_ec, "18", Op::AdnFuture, "나을"_ec},
      {"낫다"_ec, "18", Op::NominalM, "나음"_ec},      {"그렇다"_ec, "39", Op::Connective, "그래"_ec},
      {"빨갛다"_ec, "39", Op::Connective, "빨개"_ec},  {"그렇다"_ec, "39", Op::AdnPast, "그런"_ec},
      {"그렇다"_ec, "39", Op::AdnPresent, "그런"_ec},  {"그렇다"_ec, "39", Op::AdnFuture, "그럴"_ec},
      {"그렇다"_ec, "39", Op::NominalM, "그럼"_ec},    {"그렇다"_ec, "39", Op::Conditional, "그러면"_ec},
      {"빨갛다"_ec, "39", Op::Past, "빨갰"_ec},
      // 얬 is not in the code set: the stem keeps its ㅎ before the marker.
      {"하얗다"_ec, "39", Op::Past, "하얗었"_ec},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.dictionary)) + " " + c.korCode);
    EXPECT_EQ(Join(c), c.expected);
  }
}

// The result tells whether the text changed. 겠 goes together with the polite ending, and a ㅂ
// inside the syllable is taken out (입니다 to 이). 아니다 is cut although it is not polite, but 먹다
// returns 0 with its 다 still on, so a 0 does not mean that a bare stem is left.
TEST(KoreanJoiner, StripPoliteEnding) {
  KoreanJoiner j(test::TestSettings().spelling());
  struct P {
    std::string_view in, out;
    int changed;
  };
  for (P p : {P{"먹겠습니다"_ec, "먹"_ec, 1}, P{"갑니다"_ec, "가"_ec, 1}, P{"입니다"_ec, "이"_ec, 1},
              P{"아닙니다"_ec, "아니"_ec, 1}, P{"아니다"_ec, "아니"_ec, 1}, P{"먹다"_ec, "먹다"_ec, 0}}) {
    std::string t(p.in);
    EXPECT_EQ(j.StripPoliteEnding(t), p.changed);
    EXPECT_EQ(t, p.out);
  }
  // After a digit there is no predicate stem to uncover, so 다 is replaced by the copula stem 이
  // instead of being removed.
  std::string digits = "10" + std::string("다"_ec);
  j.StripDa(digits);
  EXPECT_EQ(digits, "10" + std::string("이"_ec));
}

// A changed spelling that names a letter rather than a syllable must not
// turn the syllable into that letter, and nothing is written over a
// character that is not a syllable.
TEST(KoreanJoiner, RebuildOnlyMakesAndReplacesSyllables) {
  KoreanJoiner j(test::TestSettings().spelling());
  std::string t = "A" + std::string("다"_ec);
  j.JoinStemEnding(t, "11");  // no syllable to drop a letter from
  EXPECT_EQ(t, "A");
  // This text has no 다, so the operation must also accept a bare stem and put ㅁ into its open
  // syllable.
  std::string open = std::string("쓰"_ec);
  j.JoinNominalM(open, "10");
  EXPECT_EQ(open, "씀"_ec);
  // A last character that is no syllable cannot take ㅂ in, so the ending is appended as the
  // separate syllable 습 and the Latin text survives.
  std::string latin = "ABC";
  j.JoinPoliteStem(latin);
  EXPECT_EQ(latin, "ABC" + std::string("습"_ec));
  // With no last syllable to look at, the past marker is appended by itself in its 었 form.
  std::string empty;
  j.JoinRule(empty, "10");
  EXPECT_EQ(empty, "었"_ec);
}

// The code claims a stem in ㅂ, but 가 has no final consonant, so the letter dropped is its vowel.
// The rebuild is refused and 가 stays, yet 우 is still appended.
TEST(KoreanJoiner, RebuildNeverTurnsASyllableIntoALetter) {
  KoreanJoiner j(test::TestSettings().spelling());
  std::string t("가다"_ec);
  j.JoinLinkingEu(t, "16");  // "ka" less its vowel spells the letter ㄱ
  EXPECT_EQ(t, "가우"_ec);
}

TEST(SplitAlternatives, ListsAreKeptWithTheirSelectorsAndBounded) {
  EXPECT_TRUE(SplitAlternatives("").empty());
  EXPECT_TRUE(SplitAlternatives("||").empty());
  EXPECT_EQ(SplitAlternatives("가다"_ec), std::vector<std::string>{std::string("가다"_ec)});
  auto two = SplitAlternatives("|1이다|0다"_ec);
  // The checks below index both elements, so a wrong size has to stop the test here.
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0], "|1이다"_ec);
  EXPECT_EQ(two[1], "|0다"_ec);
  // The fifth alternative is dropped without any sign to the caller.
  EXPECT_EQ(SplitAlternatives("|1a|2b|3c|4d|5e").size(), 4u);
  // Thirty syllables exceed the length limit of one alternative, which is 40 bytes including its
  // "|1".
  std::string longAlt = "|1";
  for (int i = 0; i < 30; ++i) longAlt += "가"_ec;
  EXPECT_EQ(SplitAlternatives(longAlt)[0].size(), 40u);
  // A lone bar still counts as one alternative, unlike "||", which has none.
  EXPECT_EQ(SplitAlternatives("|")[0], "|");
}

// Only the fused pair changes and the rest of the text is carried over. An empty result means that
// nothing fuses: in 입니다 the 이 already carries a consonant, and in 이다 no vowel follows it.
TEST(CopulaAfterOpenSyllable, FusesOnlyTheVowelAfterI) {
  EXPECT_EQ(CopulaAfterOpenSyllable("이었습니다"_ec), "였습니다"_ec);
  EXPECT_EQ(CopulaAfterOpenSyllable("이었던"_ec), "였던"_ec);
  EXPECT_EQ(CopulaAfterOpenSyllable("이어서"_ec), "여서"_ec);
  EXPECT_EQ(CopulaAfterOpenSyllable("이에요"_ec), "예요"_ec);
  EXPECT_EQ(CopulaAfterOpenSyllable("입니다"_ec), "");
  EXPECT_EQ(CopulaAfterOpenSyllable("이다"_ec), "");
  EXPECT_EQ(CopulaAfterOpenSyllable(""), "");
}

// The expectations match a search for the code with a bar on each side. Codes compare as text, so
// "01" and "1 " are not "1", and "16|17" is found because it stands between two bars as a whole.
TEST(InCodeSet, WholeCodesOnly) {
  EXPECT_TRUE(InCodeSet("|16|17|", "16"));
  EXPECT_FALSE(InCodeSet("|16|17|", "1"));
  EXPECT_FALSE(InCodeSet("|16|17|", ""));
  EXPECT_FALSE(InCodeSet("|16|17|", std::string(29, '1')));
  EXPECT_TRUE(InCodeSet(kVerbTypes, "17"));
  EXPECT_FALSE(InCodeSet(kVerbTypes, "18"));
  EXPECT_TRUE(InCodeSet(kVerbTypes, "1"));
  EXPECT_FALSE(InCodeSet(kVerbTypes, "01"));
  EXPECT_FALSE(InCodeSet(kVerbTypes, "1 "));
  EXPECT_FALSE(InCodeSet("16|17", "16"));  // a code stands between two bars
  EXPECT_FALSE(InCodeSet("|16|17", "17"));
  EXPECT_TRUE(InCodeSet("|16|17|", "16|17"));
  EXPECT_FALSE(InCodeSet("|16|17|", "6|1"));
}

// The near misses matter most: "018", " 1" and "1x" would pass for real codes if a type test read
// them as numbers, whereas the sets hold exact texts.
TEST(InCodeSet, TheTypeTestsAnswerAsTheirSets) {
  for (const char* code : {"", "0", "1", "9", "10", "17", "18", "19", "20", "21", "01", "018", "1 ", " 1", "-1", "1x",
                           "171", "x"}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(IsVerbTypeCode(code), InCodeSet(kVerbTypes, code));
    EXPECT_EQ(IsAdjectiveTypeCode(code), InCodeSet(kAdjectiveTypes, code));
  }
}

// Leading blanks and one sign are accepted and reading stops at the first other character, so "1x"
// gives 1 while "x1" and "- 2" give 0. The inputs stay within int because atoi is undefined beyond
// it.
TEST(CodeNumber, ReadsAsAtoiReads) {
  for (const char* text : {"", "0", "7", "17", "05", " 3", "\t12", "-4", "+9", "1x", "x1", "- 2", "123456789"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(CodeNumber(text), std::atoi(text));
  }
}

// A code field reads as CodeNumber reads its text, with its own value for an
// empty field; a rule may have written any two bytes there.
TEST(CodeNumber, FieldReadsAsItsText) {
  for (const char* text : {"0", "7", "17", "05", "99", " 3", "\t1", "-4", "+9", "1x", "x1", "1 ", "--"}) {
    SCOPED_TRACE(text);
    gen::FixedText<3> field;
    field.assign(text);
    EXPECT_EQ(FieldCodeNumber(field, -7), CodeNumber(text));
  }
  // CodeNumber reads an empty text as 0, so -7 proves that the fallback was returned.
  EXPECT_EQ(FieldCodeNumber(gen::FixedText<3>(), -7), -7);
}

}  // namespace
}  // namespace qvt::kgen
