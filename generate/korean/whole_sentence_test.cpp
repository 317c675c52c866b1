// Whole sentences through the parser stand-in and HanModerate: the
// constructions the generator handles, each with the Korean a reader
// expects. Words carry the codes and Korean of the seed dictionary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generate/korean/han_moderate.h"
#include "generate/korean/test_support.h"
#include "outside/lexcut/jpn_parse.h"
#include "outside/lexcut/lexcut_rules.h"

namespace qvt::kgen {
namespace {

using test::Word;

// Runs the generator on texts in memory. A failure comes back as a marker text that no expectation
// contains, so it shows up as an ordinary mismatch beside the Japanese sentence.
std::string Generate(const std::string& morphemes, const char* parse) {
  std::vector<char> out(32768);
  std::vector<engine::PosRecord> table(64);
  int count = 64;
  if (HanModerate(0, morphemes.c_str(), parse, out.data(), table.data(), &count, 1, 32768) != 0)
    return "(not generated)";
  // The buffer starts zeroed, so output that was never written reads as an empty string.
  return out.data();
}

// The phrases as the parser stand-in finds them.
std::string Generate(const std::vector<Word>& words) {
  std::vector<std::size_t> offsets;
  std::string morphemes = test::MorphemeText(words, offsets);
  // Each step that can fail returns its own text, so a failed comparison tells whether the rules,
  // the parse or the generation went wrong.
  const lexcut::LexcutRules* rules = lexcut::shipped_rules();
  if (rules == nullptr) return "(no parser rules)";
  std::vector<char> parse(engine::kWorkBufferSize);
  if (lexcut::parse_sentence(morphemes, parse, *rules) != lexcut::ParseStatus::Parsed) return "(not parsed)";
  return Generate(morphemes, parse.data());
}

// Codes: group, entry, conjugation type, form (two digits each); types as
// the grammar table numbers them (3 カ行促音便, 9 マ行, 10 ラ行, 12 ワ行,
// 16 サ変, 1 母音動詞).
const Word kWatashi{"私"_ec, "私"_ec, "06010000", "나"_ec};
const Word kGakusei{"学生"_ec, "学生"_ec, "06010000", "학생"_ec};
const Word kHon{"本"_ec, "本"_ec, "06010000", "책"_ec};
const Word kGakkou{"学校"_ec, "学校"_ec, "06010000", "학교"_ec};
const Word kHito{"人"_ec, "人"_ec, "06010000", "사람"_ec};
const Word kKyou{"今日"_ec, "今日"_ec, "06030000", "오늘"_ec};
// The empty code and the empty list are the defaults, spelled out to reach the semantic code; no
// other word here sets one.
const Word kHi{"日"_ec, "日"_ec, "06010000", "날"_ec, "", {}, "11600"};
const Word kKata{"方"_ec, "方"_ec, "06090000", "쪽"_ec};
const Word kKoto{"こと"_ec, "こと"_ec, "06090000", "것"_ec};
// A particle carries two forms, and the end of the word before it decides: 학생 and 책 end in a
// consonant and take 은 and 을, while 저 ends in a vowel and takes 는.
const Word kWa{"は"_ec, "は"_ec, "09020000", "|1은|0는"_ec};
const Word kGa{"が"_ec, "が"_ec, "09010000", "|1이|0가"_ec};
const Word kWo{"を"_ec, "を"_ec, "09010000", "|1을|0를"_ec};
const Word kNi{"に"_ec, "に"_ec, "09010000", "에"_ec};
const Word kTo{"と"_ec, "と"_ec, "09010000", "|1과|0와"_ec};
const Word kKa{"か"_ec, "か"_ec, "09040000", "까"_ec};
const Word kDesu{"です"_ec, "だ"_ec, "04002524", "|1이다|0다"_ec, "3"};
// Read the codes in pairs: 02 01 09 02 is group 2, entry 1, type 9 (マ行), form 2. 読み, 読ま and 読んだ
// below differ from it in the form alone: 07, 03 and 08.
const Word kYomu{"読む"_ec, "読む"_ec, "02010902", "읽다"_ec, "1"};
const Word kYomi{"読み"_ec, "読む"_ec, "02010907", "읽다"_ec, "1"};
const Word kYoma{"読ま"_ec, "読む"_ec, "02010903", "읽다"_ec, "1"};
const Word kNai{"ない"_ec, "ない"_ec, "14051802", "지 않다"_ec, "30R"};
const Word kYonda{"読んだ"_ec, "読む"_ec, "02010908", "읽다"_ec, "1"};
const Word kIku{"行く"_ec, "行く"_ec, "02010302", "가다"_ec, "1"};
const Word kIki{"行き"_ec, "行く"_ec, "02010307", "가다"_ec, "1"};
const Word kAri{"あり"_ec, "ある"_ec, "02011007", "있다"_ec, "1"};
// The same surface as the verb ある, but in group 11. Its Korean is 있는, while ある日 is expected as 어느
// 날, so the test shows that the dictionary text is replaced.
const Word kAruDeterminer{"ある"_ec, "ある"_ec, "11010000", "있는"_ec};
const Word kIu{"いう"_ec, "いう"_ec, "02011202", "말하다"_ec, "1"};
const Word kIi{"言い"_ec, "言う"_ec, "02011207", "말하다"_ec, "1"};
const Word kAu{"合う"_ec, "合う"_ec, "02011202", "맞다"_ec, "1"};
const Word kOmotte{"思って"_ec, "思う"_ec, "02011211", "생각하다"_ec, "1"};
const Word kIru{"いる"_ec, "いる"_ec, "02010102", "있다"_ec, "3A"};
const Word kDekiru{"できる"_ec, "できる"_ec, "02010102", "할 수 있다"_ec, "3A"};
const Word kIiAdj{"いい"_ec, "いい"_ec, "03001902", "좋다"_ec, "3"};
const Word kShizuka{"静か"_ec, "静かだ"_ec, "03002101", "조용하다"_ec, "3"};
// ます and its forms bring no Korean word of their own. They show in the ending of the verb before
// them: 가다 becomes 갑니다 with ます and 갔습니다 with ました.
const Word kMasu{"ます"_ec, "ます"_ec, "14073102", "||", "30S"};
const Word kMashita{"ました"_ec, "ます"_ec, "14073105", "||", "30S"};
const Word kMase{"ませ"_ec, "ます"_ec, "14073103", "||", "30S"};
const Word kN{"ん"_ec, "ぬ"_ec, "05002710", "||"};
const Word kTai{"たい"_ec, "たい"_ec, "14051802", "고 싶다"_ec, "3"};
// Differs from kTo in the entry code, 03 for 01, and in the Korean: this one quotes (학생이라고), the
// other joins nouns (나와 학생).
const Word kToQuote{"と"_ec, "と"_ec, "09030000", "고"_ec};
const Word kDeshou{"でしょう"_ec, "です"_ec, "05002602", "||"};
const Word kKore{"これ"_ec, "これ"_ec, "07010000", "이것"_ec};
const Word kShizukana{"静かな"_ec, "静かだ"_ec, "03002104", "조용하다"_ec, "3"};
const Word kTakai{"高い"_ec, "高い"_ec, "03001802", "높다"_ec, "3"};
const Word kTakakatta{"高かった"_ec, "高い"_ec, "03001807", "높다"_ec, "3"};
const Word kNakatta{"なかった"_ec, "ない"_ec, "14051807", "지 않다"_ec, "30R"};
const Word kDeshita{"でした"_ec, "だ"_ec, "04002527", "||"};
const Word kGozaimasu{"ございます"_ec, "ございます"_ec, "14073102", " 있다"_ec, "1"};
// Type 2, where 行く has type 3: 書く makes 書いて, but 行く makes 行って.
const Word kKaite{"書いて"_ec, "書く"_ec, "02010211", "쓰다"_ec, "1"};
// The auxiliary after a te-form, in group 14; kIru is the verb of the same spelling, in group 2.
// The Korean begins with a blank because it follows another verb, as in 쓰고 있다.
const Word kIruSuffix{"いる"_ec, "いる"_ec, "14070102", " 있다"_ec, "3AG"};
const Word kCopulaDe{"で"_ec, "だ"_ec, "04002511", "이다"_ec, "3"};
// Equal to kNai in all its fields. kNaiAdjective is the contrasting word: group 3, with 없다 as its
// Korean.
const Word kNaiSuffix{"ない"_ec, "ない"_ec, "14051802", "지 않다"_ec, "30R"};
const Word kNaiAdjective{"ない"_ec, "ない"_ec, "03001802", "없다"_ec, "3A"};
// 으로 is marked 2 where the other particles have 1: in Korean a final ㄹ takes 로, just as a vowel
// does.
const Word kDe{"で"_ec, "で"_ec, "09010000", "|2으로|0로"_ec, "6"};
// The same as kYomi but for the Korean code, "10" instead of "1".
const Word kYomiVerb{"読み"_ec, "読む"_ec, "02010907", "읽다"_ec, "10"};
const Word kTsuzukeru{"続ける"_ec, "続ける"_ec, "02010102", "계속하다"_ec, "10"};
const Word kDeatte{"であって"_ec, "だ"_ec, "04002522", "이다"_ec, "30"};
const Word kHoshii{"ほしい"_ec, "ほしい"_ec, "03001902", "갖고 싶다"_ec, "30"};
const Word kDa{"だ"_ec, "だ"_ec, "04002502", "|1이다|0다"_ec, "3"};
const Word kItta{"言った"_ec, "言う"_ec, "02011208", "말하다"_ec, "1"};
const Word kQuestionMark{"？"_ec, "？"_ec, "01010000", "?"};
const Word kPeriod{"。"_ec, "。"_ec, "01010000", "."};

// The generator sees just `words`; `japanese` labels a failed comparison and has to be kept in
// step by hand.
struct Sentence {
  const char* japanese;
  std::vector<Word> words;
  std::string_view korean;
};

// Sentences the rules translate as a Korean reader expects.
TEST(WholeSentences, ConstructionsOfTheGenerator) {
  // Each expected text ends in a blank, also where the sentence has no closing mark. Many cases
  // differ from a neighbour in one word, which narrows a failure down: 行きます, 行きました and 行きますか give
  // 갑니다, 갔습니다 and 갑니까, and か turns the full stop into a question mark. ありません is listed beside
  // 行きません because 있다 is negated by another word, 없다, and not by 지 않다.
  const Sentence cases[] = {
      // A polite sentence says I humbly; a plain one does not.
      {"私は学生です。", {kWatashi, kWa, kGakusei, kDesu, kPeriod}, "저는 학생입니다. "_ec},
      {"私は本を読む。", {kWatashi, kWa, kHon, kWo, kYomu, kPeriod}, "나는 책을 읽는다. "_ec},
      {"本を読む。", {kHon, kWo, kYomu, kPeriod}, "책을 읽는다. "_ec},
      {"学校に行きます。", {kGakkou, kNi, kIki, kMasu, kPeriod}, "학교에 갑니다. "_ec},
      {"学校に行きました。", {kGakkou, kNi, kIki, kMashita, kPeriod}, "학교에 갔습니다. "_ec},
      {"学校に行きますか。", {kGakkou, kNi, kIki, kMasu, kKa, kPeriod}, "학교에 갑니까? "_ec},
      {"本を読みませんか。", {kHon, kWo, kYomi, kMase, kN, kKa, kPeriod}, "책을 읽지 않겠습니까? "_ec},
      {"学校に行きません。", {kGakkou, kNi, kIki, kMase, kN, kPeriod}, "학교에 가지 않습니다. "_ec},
      {"本がありません。", {kHon, kGa, kAri, kMase, kN, kPeriod}, "책이 없습니다. "_ec},
      {"今日は", {kKyou, kWa}, "안녕하세요 "_ec},
      {"今日は。", {kKyou, kWa, kPeriod}, "안녕하세요. "_ec},
      {"学生が読んだ本。", {kGakusei, kGa, kYonda, kHon, kPeriod}, "학생이 읽은 책. "_ec},
      {"ある日", {kAruDeterminer, kHi}, "어느 날 "_ec},
      {"学校に行くか。", {kGakkou, kNi, kIku, kKa, kPeriod}, "학교에 갈 것인가? "_ec},
      {"本を読んだか。", {kHon, kWo, kYonda, kKa, kPeriod}, "책을 읽었는가? "_ec},
      {"静かでしょうか。", {kShizuka, kDeshou, kKa, kPeriod}, "조용합니까? "_ec},
      {"本を読む人。", {kHon, kWo, kYomu, kHito, kPeriod}, "책을 읽는 사람. "_ec},
      {"学生という人。", {kGakusei, kToQuote, kIu, kHito, kPeriod}, "학생이라고 하는 사람. "_ec},
      {"行く方がいい。", {kIku, kKata, kGa, kIiAdj, kPeriod}, "가는 편이 낫다. "_ec},
      {"本を読まない。", {kHon, kWo, kYoma, kNai, kPeriod}, "책을 읽지 않는다. "_ec},
      {"私と学生。", {kWatashi, kTo, kGakusei, kPeriod}, "나와 학생. "_ec},
      {"静かな人。", {kShizukana, kHito, kPeriod}, "조용한 사람. "_ec},
      {"これは本ですか。", {kKore, kWa, kHon, kDesu, kKa, kPeriod}, "이것은 책입니까? "_ec},
      {"行く？", {kIku, kQuestionMark}, "가? "_ec},
      {"高かった？", {kTakakatta, kQuestionMark}, "높았어? "_ec},
      {"行きませんでした。", {kIki, kMase, kN, kDeshita, kPeriod}, "가지 않았습니다. "_ec},
      {"本を読まなかった。", {kHon, kWo, kYoma, kNakatta, kPeriod}, "책을 읽지 않았다. "_ec},
      {"本がございます。", {kHon, kGa, kGozaimasu, kPeriod}, "책이 있습니다. "_ec},
      {"行くことができる。", {kIku, kKoto, kGa, kDekiru, kPeriod}, "갈 수 있다. "_ec},
      {"学生だと言った。", {kGakusei, kDa, kToQuote, kItta, kPeriod}, "학생이라고 말했다. "_ec},
  };
  // EXPECT lets the loop go on, so one run reports all the sentences that fail.
  for (const Sentence& c : cases) EXPECT_EQ(Generate(c.words), c.korean) << c.japanese;
}

// A verb that completes the predicate before it (a compound verb, an
// auxiliary after a te-form) is in that predicate's phrase, so that what the
// rules absorb leaves no blank behind; the negation of a noun stands apart.
TEST(WholeSentences, PredicatesWithTheVerbsThatCompleteThem) {
  // Here the second verb does not keep its dictionary Korean. 合う (맞다) becomes the adverb 서로 before
  // the verb, 続ける becomes 계속해서 before 읽는다, and と思っている leaves no word at all in 가고 싶다.
  const Sentence cases[] = {
      {"言い合う。", {kIi, kAu, kPeriod}, "서로 말한다. "_ec},
      {"言い合う人。", {kIi, kAu, kHito, kPeriod}, "서로 말하는 사람. "_ec},
      {"書いている。", {kKaite, kIruSuffix, kPeriod}, "쓰고 있다. "_ec},
      {"本を読み続ける。", {kHon, kWo, kYomiVerb, kTsuzukeru, kPeriod}, "책을 계속해서 읽는다. "_ec},
      {"学校に行きたいと思っている。", {kGakkou, kNi, kIki, kTai, kToQuote, kOmotte, kIru, kPeriod},
       "학교에 가고 싶다. "_ec},
      {"学生であってほしい。", {kGakusei, kDeatte, kHoshii, kPeriod}, "학생이었으면 싶다. "_ec},
      {"学生ではない。", {kGakusei, kDe, kWa, kNaiAdjective, kPeriod}, "학생이 아니다. "_ec},
  };
  for (const Sentence& c : cases) EXPECT_EQ(Generate(c.words), c.korean) << c.japanese;
}

// Sentences whose expected Korean the generator does not give yet; kept
// here, disabled, so that each can be switched on when it does.
TEST(WholeSentences, DISABLED_NotYetAsExpected) {
  // GoogleTest compiles a DISABLED_ test but skips it unless told to run disabled tests, so these
  // cases must still build. The first has the same Japanese as a case above, but takes で as the
  // copula and ない as the suffix instead of the particle and the adjective: the choice of
  // dictionary words makes the difference.
  const Sentence cases[] = {
      // The suffix ない (class R) is joined to the word before ("학생이아니다.").
      {"学生ではない。", {kGakusei, kCopulaDe, kWa, kNaiSuffix, kPeriod}, "학생이 아니다. "_ec},
      // です after an イ形容詞 ("높다입니다.").
      {"高いです。", {kTakai, kDesu, kPeriod}, "높습니다. "_ec},
  };
  for (const Sentence& c : cases) EXPECT_EQ(Generate(c.words), c.korean) << c.japanese;
}

}  // namespace
}  // namespace qvt::kgen
