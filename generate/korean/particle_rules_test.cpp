/*
 * Runs a single rule pass over sentences put together from the word constants and compares chosen
 * slots with the Korean expected. Most tests hand a table of cases to CheckCases, which builds a
 * new sentence for each row, calls the pass through a member pointer and looks slots up by number.
 * Morphemes are numbered from 1 straight through the phrases, and the phrase slots come after the
 * last morpheme. The Korean a particle starts with is part of a case: some rules compare against
 * it, and some rows expect it back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "generate/korean/engine_literal.h"
#include "generate/korean/hand_built_sentence.h"

namespace qvt::kgen {
namespace {

using test::HandBuiltSentence;
using test::Morph;
using test::TestPhrase;

// Words of the cases. Codes: group, entry, conjugation type, form.
const Morph kTanaka{"田中"_ec, "田中"_ec, "06050000", "다나카"_ec};
// Friend and book have the same codes, 06010000, so it is the last field, the meaning, that can
// mark a person. 田中 has no meaning and is told by its own entry, 05.
const Morph kFriend{"友達"_ec, "友達"_ec, "06010000", "친구"_ec, "12100"};
const Morph kSchool{"学校"_ec, "学校"_ec, "06010000", "학교"_ec, "12500"};
const Morph kMorning{"朝"_ec, "朝"_ec, "06010000", "아침"_ec, "11600"};
// Book and paper both have a meaning that begins with 14, which the の case for two words of one
// class relies on.
const Morph kBook{"本"_ec, "本"_ec, "06010000", "책"_ec, "14100"};
const Morph kPaper{"紙"_ec, "紙"_ec, "06010000", "종이"_ec, "14200"};
const Morph kNorth{"北"_ec, "北"_ec, "06010000", "북쪽"_ec};
const Morph kMoving{"移動"_ec, "移動"_ec, "06020000", "이동"_ec};
const Morph kPen{"ペン"_ec, "ペン"_ec, "06010000", "펜"_ec, "31000"};
const Morph kDoctor{"医者"_ec, "医者"_ec, "06010000", "의사"_ec, "12400"};
const Morph kActive{"積極的"_ec, "積極的"_ec, "06030000", "적극적"_ec};
const Morph kThing{"こと"_ec, "こと"_ec, "06080000", "것"_ec};
const Morph kBang{"ばたん"_ec, "ばたん"_ec, "08010000", "쾅"_ec};
// The two words for "I" differ in their Korean alone, 나 and 저, so that cases can set the word
// against the watashi setting.
const Morph kMe{"私"_ec, "私"_ec, "06060000", "나"_ec};
const Morph kMeHumble{"私"_ec, "私"_ec, "06060000", "저"_ec};

// The last two digits are the conjugation form. The same verb appears in several of them because
// rules choose by form: 07 for the stem, 02 for the plain form, 08 for the past.
const Morph kBuyStem{"買い"_ec, "買う"_ec, "02010107", "사다"_ec};
const Morph kGo{"行く"_ec, "行く"_ec, "02010102", "가다"_ec};
const Morph kGoStem{"行き"_ec, "行く"_ec, "02010107", "가다"_ec};
const Morph kWent{"行った"_ec, "行く"_ec, "02010108", "가다"_ec};
const Morph kGoLet{"行こう"_ec, "行く"_ec, "02010104", "가다"_ec};
const Morph kHeadFor{"向かう"_ec, "向かう"_ec, "02010102", "향하다"_ec};
const Morph kRead{"読む"_ec, "読む"_ec, "02010102", "읽다"_ec};
const Morph kWrite{"書く"_ec, "書く"_ec, "02010102", "쓰다"_ec};
// Form 11 is the one ParticleMo asks for after a verb.
const Morph kEatTe{"食べて"_ec, "食べる"_ec, "02020111", "먹다"_ec};
const Morph kGive{"あげる"_ec, "あげる"_ec, "02020102", "주다"_ec};
const Morph kMeet{"会う"_ec, "会う"_ec, "02010102", "만나다"_ec, "21500"};
const Morph kBecome{"なる"_ec, "なる"_ec, "02010102", "되다"_ec};
const Morph kSay{"言う"_ec, "言う"_ec, "02010102", "말하다"_ec, "23000"};
const Morph kThink{"思う"_ec, "思う"_ec, "02010102", "생각하다"_ec, "23100"};
const Morph kDo{"する"_ec, "する"_ec, "02150102", "하다"_ec};
// ParticleGa knows a potential by Korean that ends in " 수 있다", so this ending must stay as it is
// for the object case to work.
const Morph kCanSpeak{"話せる"_ec, "話せる"_ec, "02020102", "말할 수 있다"_ec};
const Morph kNoChoice{"仕方がない"_ec, "仕方がない"_ec, "03010000", "어쩔 수 없다"_ec};
const Morph kMasu{"ます"_ec, "ます"_ec, "14073102", "||"};
const Morph kMashita{"ました"_ec, "ます"_ec, "14073105", "||"};
// ません comes in two shapes: split into ませ and ん here, and as the single kMasen below. ParticleGa
// matches the whole ending for the one and a bare ん for the other.
const Morph kMase{"ませ"_ec, "ます"_ec, "14073103", "||"};
const Morph kN{"ん"_ec, "ぬ"_ec, "14082702", "||"};
const Morph kMasen{"ません"_ec, "ません"_ec, "14073102", "||"};
const Morph kDa{"だ"_ec, "だ"_ec, "04002502", "이다"_ec};
const Morph kPeriod{"。"_ec, "。"_ec, "01010000", "."};

// The surface also serves as the base form. The default codes give group 9, without which
// ChooseParticles passes over a morpheme, and entry 1. With no Korean given, the slot starts
// empty, so any text found in it later was written by the pass.
Morph Particle(std::string_view surface, std::string_view korean = "", std::string_view codes = "09010000") {
  return {surface, surface, codes, korean};
}
// Entry 3 marks a particle that joins clauses. It decides between rules for one surface: が with
// entry 1 may become 을/를, with entry 3 it may become 만.
Morph Conjunctive(std::string_view surface) { return Particle(surface, "", "09030000"); }

// What one morpheme holds after the pass; an empty field is not checked.
struct Expect {
  int k;
  // An empty text is not the same as no value: "" demands that the slot hold no Korean, while
  // nullopt leaves it unchecked.
  std::optional<std::string_view> korean;
  std::optional<char> endingClass = std::nullopt;
  std::optional<int> state = std::nullopt;
  std::optional<std::string_view> korCode = std::nullopt;
};

struct ParticleCase {
  std::string name;
  std::vector<TestPhrase> phrases;
  std::vector<Expect> expects;
  // Handed to the sentence as its first-person setting; the の cases use 0 for the plain form and 1
  // for the humble one.
  int watashi = 0;
};

void CheckCases(const std::vector<ParticleCase>& cases, void (KoreanSentence::*pass)()) {
  for (const ParticleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The sentence is built inside the loop, so nothing one case writes can reach the next.
    HandBuiltSentence s(c.phrases, c.watashi);
    ((*s).*pass)();
    for (const Expect& e : c.expects) {
      SCOPED_TRACE(e.k);
      if (e.korean) {
        EXPECT_EQ(s[e.k].korean.view(), *e.korean);
      }
      if (e.endingClass) {
        EXPECT_EQ(s[e.k].endingClass(), *e.endingClass);
      }
      if (e.state) {
        EXPECT_EQ(s[e.k].ruleState, *e.state);
      }
      if (e.korCode) {
        EXPECT_EQ(s[e.k].korCode.view(), *e.korCode);
      }
    }
  }
}

// The tag-free phrases leave the choice to the words on both sides of に. A time shows this best:
// before なる it takes 이/가 like any other noun, but before 会う it keeps 에, since one meets a person
// and not a morning.
TEST(ChooseParticles, Ni) {
  // Starts with the dictionary's 에, which the rows for a place and for a time before 会う expect
  // back.
  const Morph ni = Particle("に"_ec, "에"_ec);
  const Morph wa = Particle("は"_ec, "는"_ec);
  // A character after the Korean is the ending class expected with it, which tells how the verb
  // before must end: 사다 with 러 and 'A' is 사러, 읽다 with " 위해서" and 'N' is 읽기 위해서.
  CheckCases(
      {
          {"person name", {{{kTanaka, ni}}, {{kGive}}}, {{2, "에게"_ec}}},
          {"person by meaning", {{{kFriend, ni}}, {{kGive}}}, {{2, "에게"_ec}}},
          {"place keeps the dictionary's Korean", {{{kSchool, ni}}, {{kGo}}}, {{2, "에"_ec}}},
          {"after 的", {{{kActive, ni}}, {{kGo}}}, {{2, "|2으로|0로"_ec}}},
          {"verb stem: purpose", {{{kBuyStem, ni}}, {{kGo}}}, {{2, "러"_ec, 'A'}}},
          {"verb + には: in order to", {{{kRead, ni, wa}}, {{kGo}}}, {{2, " 위해서"_ec, 'N'}}},
          {"before なる", {{{kDoctor, ni}}, {{kBecome}}}, {{2, "|1이|0가"_ec}}},
          {"before 会う", {{{kTanaka, ni}}, {{kMeet}}}, {{2, "|1을|0를"_ec}}},
          {"time before 会う", {{{kMorning, ni}}, {{kMeet}}}, {{2, "에"_ec}}},
          {"time before なる", {{{kMorning, ni}}, {{kBecome}}}, {{2, "|1이|0가"_ec}}},
      },
      &KoreanSentence::ChooseParticles);
}

// から is "from", "after" or "because". The noun before it decides among the first forms, a te-form
// gives "after", and entry 3 gives the reason.
TEST(ChooseParticles, Kara) {
  const Morph kara = Particle("から"_ec, "에서"_ec);
  // In the last row ました is absorbed and 기 때문에 takes class 'D', where the plain clause above it has
  // 'R'. In the からでは row で is absorbed as well, because 다음에 already covers it.
  CheckCases(
      {
          {"person", {{{kTanaka, kara}}, {{kGive}}}, {{2, "에게서"_ec}}},
          {"time", {{{kMorning, kara}}, {{kGo}}}, {{2, "부터"_ec}}},
          {"place", {{{kSchool, kara}}, {{kGo}}}, {{2, "에서"_ec}}},
          {"te-form: after", {{{kEatTe, kara}}, {{kGo}}}, {{2, " 나서"_ec, 'G'}}},
          {"te-form + からでは",
           {{{kEatTe, kara, Particle("で"_ec), Particle("は"_ec)}}, {{kGo}}},
           {{2, " 다음에"_ec, 'Q'}, {3, "||", std::nullopt, kStateAbsorbed}}},
          {"the way through", {{{kPen, kara}, "KR3"}, {{kGo}}}, {{2, "|2으로|0로"_ec}}},
          {"reason after a clause", {{{kGo, Conjunctive("から"_ec)}}, {{kPeriod}}}, {{2, "기 때문에"_ec, 'R'}}},
          {"reason after a past polite verb",
           {{{kGoStem, kMashita, Conjunctive("から"_ec)}}, {{kPeriod}}},
           {{2, std::nullopt, std::nullopt, kStateAbsorbed}, {3, "기 때문에"_ec, 'D'}}},
      },
      &KoreanSentence::ChooseParticles);
}

// The reason particle carries the politeness: 가겠습니다 before ませんから
// loses its formal ending.
TEST(ChooseParticles, ReasonAfterPoliteNegativeDropsTheFormalEnding) {
  // The shared constant cannot be changed, so a copy gets Korean that already has its formal
  // ending.
  Morph go = kGoStem;
  go.korean = "가겠습니다"_ec;
  HandBuiltSentence s({{{go, kMase, kN, Conjunctive("から"_ec)}}, {{kPeriod}}});
  // No other pass runs in this test, so the states that ませ and ん need beforehand are set by hand.
  s->slot(2).ruleState = kStateAbsorbed;
  s->slot(3).ruleState = kStateAbsorbed;
  s->ChooseParticles();
  // 겠습니다 is cut from 가겠습니다 and 가 remains, which the particle then follows directly as 가기 때문에.
  EXPECT_EQ(s[1].korean.view(), "가"_ec);
  EXPECT_EQ(s[1].ruleState, kStateSet);
  EXPECT_EQ(s[4].korean.view(), "기 때문에"_ec);
  EXPECT_EQ(s[4].endingClass(), '0');
}

// The tag NO2 makes の the subject particle 이/가, and the pronoun before it is contracted. 제 comes
// out only when both the setting and the word are humble; each of the other three pairings gives
// 내.
TEST(ChooseParticles, NoAndTheFirstPersonForm) {
  const Morph no = Particle("の"_ec, "의"_ec);
  // The two sentences differ in nothing but the Korean of 私, so a difference in the result comes
  // from that word or from the setting.
  const std::vector<TestPhrase> subject = {{{kMe, no}, "NO2"}, {{kWrite}}, {{kBook}}};
  const std::vector<TestPhrase> humbleSubject = {{{kMeHumble, no}, "NO2"}, {{kWrite}}, {{kBook}}};
  // Before すぎる the particle becomes 을/를 even though the phrase has the subject tag NO2. Between
  // book and paper it becomes "||", which is a value of its own and not an empty text.
  CheckCases(
      {
          {"between two words of class 14", {{{kBook, no}, "NO1"}, {{kPaper}}}, {{2, "||"}}},
          {"genitive elsewhere", {{{kTanaka, no}, "NO1"}, {{kBook}}}, {{2, "의"_ec}}},
          {"subject before a verb, plain", subject, {{1, "내"_ec}, {2, "|1이|0가"_ec}}, 0},
          {"subject, humble setting, humble word", humbleSubject, {{1, "제"_ec}, {2, "|1이|0가"_ec}}, 1},
          {"subject, humble setting, plain word", subject, {{1, "내"_ec}}, 1},
          {"subject, plain setting, humble word", humbleSubject, {{1, "내"_ec}}, 0},
          {"before すぎる", {{{kBook, no}, "NO2"}, {{kRead, {"すぎる"_ec, "すぎる"_ec, "02020102", ""}}}},
           {{2, "|1을|0를"_ec}}},
      },
      &KoreanSentence::ChooseParticles);
}

// The case tag is a first hint and the words can overrule it: 本と with the partner tag TO1 is still
// read as a quotation before 言う, exactly as TO3 would be.
TEST(ChooseParticles, To) {
  // Starts as 과/와, so the adverb row, which expects an empty text, shows that the particle was
  // really cleared.
  const Morph to = Particle("と"_ec, "|1과|0와"_ec);
  // Some results are spread over two slots. After the copula, だ turns into 이라/라 and と into 고,
  // which together read 이라고. In とは the first slot says it all and は is absorbed. In といった the
  // particle is fixed as 과/와 while いった becomes 같은.
  CheckCases(
      {
          {"noun + quoting verb", {{{kTanaka, to}, "TO3"}, {{kSay}}}, {{2, "|1이라고|0라고"_ec}}},
          {"partner tag turned into a quotation", {{{kBook, to}, "TO1"}, {{kSay}}}, {{2, "|1이라고|0라고"_ec}}},
          {"what one becomes is the subject (의사가 되다)", {{{kDoctor, to}, "TO2"}, {{kBecome}}}, {{2, "|1이|0가"_ec}}},
          {"adverb takes no particle", {{{kBang, to}, "TO4"}, {{kGo}}}, {{2, ""}}},
          {"partner", {{{kTanaka, to}, "TO1"}, {{kMeet}}}, {{2, "|1과|0와"_ec}}},
          {"joining nouns", {{{kBook, to}, "TO5"}, {{kPaper}}}, {{2, "|1과|0와"_ec}}},
          {"verb + と: if", {{{kGo, Conjunctive("と"_ec)}}, {{kGo}}}, {{2, "면"_ec, 'A'}}},
          {"clause + と + 思う", {{{kGo, to}, "TO6", "|I|"}, {{kThink}}}, {{2, "고"_ec}}},
          {"copula + と", {{{kBook, kDa, to}, "TO3"}, {{kSay}}}, {{2, "|1이라|0라"_ec}, {3, "고"_ec}}},
          {"volitional + とする", {{{kGoLet, to}, "TO3"}, {{kDo}}}, {{2, "려고"_ec, 'A'}}},
          {"とは", {{{kBook, to, Particle("は"_ec)}}, {{kPeriod}}},
           {{2, "이란"_ec}, {3, std::nullopt, std::nullopt, kStateAbsorbed}}},
          {"といった", {{{kBook, to, {"いった"_ec, "いう"_ec, "02010108", "말하다"_ec}, kPaper}}},
           {{2, "|1과|0와"_ec, std::nullopt, kStateFixed}, {3, "같은"_ec, std::nullopt, kStateSet}}},
      },
      &KoreanSentence::ChooseParticles);
}

TEST(ChooseParticles, GaDeYoriAndTheBindingParticles) {
  // Starts in the exact form that ContractSubjectPronoun compares with; with any other Korean
  // here, 나 and 저 would not be contracted.
  const Morph ga = Particle("が"_ec, "|1이|0가"_ec);
  // The pronoun is matched as a whole word: 나 becomes 내, but 나무, which begins with the same
  // syllable, stays. For the potential, 話せる ends in " 수 있다" and 本 is no person, so が becomes 을/를.
  // The conjunctive が after plain 行く must stay empty, because 만 is for polite clauses. とも counts
  // as final here because it is morpheme 2 and the first phrase slot is 3.
  CheckCases(
      {
          {"conjunctive が after ます", {{{kGoStem, kMasu, Conjunctive("が"_ec)}}, {{kGo}}}, {{3, "만"_ec, '0'}}},
          {"が after ません", {{{kGoStem, kMasen, Conjunctive("が"_ec)}}, {{kGo}}}, {{3, "만"_ec, '0'}}},
          {"conjunctive が after a plain verb", {{{kGo, Conjunctive("が"_ec)}}, {{kGo}}}, {{2, ""}}},
          {"object of a potential", {{{kBook, ga}}, {{kCanSpeak}}}, {{2, "|1을|0를"_ec}}},
          {"subject", {{{kBook, ga}}, {{kGo}}}, {{2, "|1이|0가"_ec}}},
          {"나 before 가", {{{kMe, ga}}, {{kGo}}}, {{1, "내"_ec}, {2, "|1이|0가"_ec}}},
          {"저 before 가", {{{kMeHumble, ga}}, {{kGo}}}, {{1, "제"_ec}}},
          {"누구 before 가", {{{{"誰"_ec, "誰"_ec, "06010000", "누구"_ec}, ga}}, {{kGo}}}, {{1, "누"_ec}}},
          {"a noun before 가 keeps its form", {{{{"木"_ec, "木"_ec, "06010000", "나무"_ec}, ga}}, {{kGo}}},
           {{1, "나무"_ec}}},
          {"で at a place", {{{kSchool, Particle("で"_ec)}}, {{kRead}}}, {{2, "에서"_ec}}},
          {"で on an occasion", {{{kBook, Particle("で"_ec)}, "DE0"}, {{kRead}}}, {{2, "에서"_ec}}},
          {"で after こと", {{{kThing, Particle("で"_ec)}}, {{kRead}}}, {{2, "|2으로|0로"_ec}}},
          {"で with a means", {{{kPen, Particle("で"_ec)}, "DE1"}, {{kWrite}}}, {{2, "|2으로|0로"_ec}}},
          {"より after a person", {{{kTanaka, Particle("より"_ec)}}, {{kGo}}}, {{2, "보다"_ec}}},
          {"より after a place", {{{kSchool, Particle("より"_ec)}}, {{kGo}}}, {{2, "에서"_ec}}},
          {"より after a clause", {{{kGo, Particle("より"_ec)}}, {{kNoChoice}}},
           {{2, std::nullopt, std::nullopt, kStateAbsorbed}, {3, "수 밖에 없다"_ec, 'L'}}},
          {"や", {{{kBook, Particle("や"_ec)}}, {{kPaper}}}, {{2, "|1과|0와"_ec}}},
          {"でも after a word with a meaning", {{{kBook, Particle("でも"_ec)}}, {{kRead}}},
           {{2, "|1이라도|0라도"_ec}}},
          {"でも after a place", {{{kSchool, Particle("でも"_ec, "에서도"_ec)}}, {{kRead}}}, {{2, "에서도"_ec}}},
          {"とも at the end", {{{kGo, Particle("とも"_ec)}}}, {{2, "고 말고"_ec, 'R'}}},
          {"も after a te-form", {{{kEatTe, Particle("も"_ec)}}, {{kGo}}}, {{2, std::nullopt, 'Y'}}},
          {"を before thanks", {{{kBook, Particle("を"_ec, "|1을|0를"_ec)}},
                                {{{"ありがとう"_ec, "ありがとう"_ec, "10010000", "고맙다"_ec}}}},
           {{2, "||"}}},
          {"へ to a person", {{{kTanaka, Particle("へ"_ec, "에"_ec)}}, {{kGo}}}, {{2, "에게"_ec}}},
          {"へ where one goes", {{{kSchool, Particle("へ"_ec, "에"_ec)}}, {{kGo}}}, {{2, "에"_ec}}},
          {"へ to a direction", {{{kNorth, Particle("へ"_ec, "에"_ec)}}, {{kGo}}}, {{2, "|2으로|0로"_ec}}},
          {"へ before a verb of heading", {{{kSchool, Particle("へ"_ec, "에"_ec)}}, {{kHeadFor}}},
           {{2, "|2으로|0로"_ec}}},
          {"へ before a verbal noun of moving", {{{kSchool, Particle("へ"_ec, "에"_ec)}}, {{kMoving, kDo}}},
           {{2, "|2으로|0로"_ec}}},
          {"へと", {{{kSchool, Particle("へ"_ec, "에"_ec), Particle("と"_ec, "|1과|0와"_ec)}}, {{kGo}}},
           {{2, "|2으로|0로"_ec}, {3, std::nullopt, std::nullopt, kStateAbsorbed}}},
      },
      &KoreanSentence::ChooseParticles);
}

// These particles carry entry 6 and mostly stand in a single phrase, so what matters is the word
// before them: a noun, a plain or past verb, ます or the copula.
TEST(ChooseParticles, SentenceFinalParticles) {
  const Morph ne = Particle("ね"_ec, "", "09060000");
  const Morph yo = Particle("よ"_ec, "", "09060000");
  // か and な are separate morphemes. かな is recognised at か by looking one slot ahead.
  const Morph ka = Particle("か"_ec, "", "09060000");
  const Morph na = Particle("な"_ec, "", "09060000");
  // The last field is the Korean code, which keeps the tense apart where the text is the same: 네요
  // has 60D after a past verb and 60R otherwise. After かな is settled, か also goes through
  // ParticleIndefiniteKa, since its entry is not 4; 가다 is no question word, so 까 stands.
  CheckCases(
      {
          {"noun + ね", {{{kBook, ne}}}, {{2, "이네요"_ec}}},
          {"past verb + ね", {{{kWent, ne}}}, {{2, "네요"_ec, std::nullopt, std::nullopt, "60D"}}},
          {"verb + ね", {{{kGo, ne}}}, {{2, "네요"_ec, std::nullopt, std::nullopt, "60R"}}},
          {"ます + ね", {{{kGoStem, kMasu, ne}}},
           {{2, std::nullopt, std::nullopt, kStateAbsorbed}, {3, "네요"_ec, std::nullopt, std::nullopt, "60R"}}},
          {"noun + よ", {{{kBook, yo}}}, {{2, "|1이에요|0예요"_ec}}},
          {"copula + よ", {{{kBook, kDa, yo}}},
           {{2, std::nullopt, std::nullopt, kStateAbsorbed}, {3, "|1이에요|0예요"_ec}}},
          {"past verb + よ", {{{kWent, yo}}}, {{2, "요"_ec, std::nullopt, std::nullopt, "60X"}}},
          {"noun + さ", {{{kBook, Particle("さ"_ec, "", "09060000")}}}, {{2, "|1이지|0지"_ec}}},
          {"verb + かな", {{{kGo, ka, na}}},
           {{2, "까"_ec, 'L', kStateFixed}, {3, std::nullopt, std::nullopt, kStateAbsorbed}}},
          {"noun + かな", {{{kBook, ka, na}}}, {{2, "일까"_ec}}},
          {"verb + わ", {{{kGo, Particle("わ"_ec, "", "09060000")}}}, {{2, "게"_ec, 'L'}}},
          {"copula + わ", {{{kBook, kDa, Particle("わ"_ec, "", "09060000")}}}, {{3, "야"_ec, 'R'}}},
          {"noun + わ", {{{kBook, Particle("わ"_ec, "", "09060000")}}},
           {{2, std::nullopt, std::nullopt, kStateAbsorbed}}},
      },
      &KoreanSentence::ChooseParticles);
}

// The particle is slot 1, with nothing before it. へ and に start with 로, so the 에 expected must
// come from the pass. を and は are found by their Korean, which is still the Japanese letter.
TEST(FixLeadingParticle, SentenceThatBeginsWithAParticle) {
  // Group 2 is needed here: the rule for a leading で passes over one with the usual particle
  // codes.
  const Morph deVerb{"で"_ec, "で"_ec, "02000000", "로"_ec};
  CheckCases(
      {
          {"へ", {{{Particle("へ"_ec, "로"_ec), kGo}}}, {{1, "에"_ec, std::nullopt, std::nullopt, "6"}}},
          {"に", {{{Particle("に"_ec, "로"_ec), kGo}}}, {{1, "에"_ec}}},
          {"untranslated を", {{{Particle("を"_ec, "を"_ec), kGo}}}, {{1, "를"_ec}}},
          {"untranslated は", {{{Particle("は"_ec, "は"_ec), kGo}}}, {{1, "는"_ec}}},
          {"で + す is the copula", {{{deVerb, Particle("す"_ec)}}},
           {{1, "이다"_ec, std::nullopt, std::nullopt, "3"}, {2, std::nullopt, std::nullopt, kStateAbsorbed}}},
          {"で before a verb", {{{deVerb, kGo}}}, {{1, "에서"_ec}}},
      },
      &KoreanSentence::FixLeadingParticle);
}

// Rules name the morphemes after a particle without looking whether they
// exist; a particle at the end of a sentence must not write into the phrase
// slots behind it.
TEST(ChooseParticles, RuleAtTheLastMorphemeLeavesPhraseSlotsAlone) {
  // Two morphemes fill slots 1 and 2, so the slot after か is the phrase itself.
  HandBuiltSentence s({{{kGo, Particle("か"_ec, "", "09060000")}}});
  s->slot(3).surface.assign("な"_ec);  // a phrase slot that reads like な
  s->ChooseParticles();
  // Were the phrase slot taken for な, it would be marked absorbed, as the な in the かな cases is.
  EXPECT_EQ(s[3].ruleState, kStateOpen);
  EXPECT_TRUE(s[3].korean.empty());
}

}  // namespace
}  // namespace qvt::kgen
