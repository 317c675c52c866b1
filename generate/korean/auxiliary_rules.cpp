// Auxiliary verbs and compound expressions whose Korean is not the sum of
// their parts: an auxiliary after the 連用形 becomes an adverb before the
// main verb (言い合う: 서로 말하다), te-form auxiliaries, the causative, the
// quotation と言う, たいと思う, and the formal nouns 上, ところ, よう, ばかり.
//
// "Absorbing" m+1 into m moves the auxiliary's inflection onto the main
// verb and leaves the auxiliary printing nothing. An adverb goes into the
// prefix of the start of the predicate (the サ変名詞 before する), so that it
// is printed before the whole verb.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "generate/korean/code_set.h"
#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/predicate_rule_support.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

void Absorb(KoreanSentence& s, int into, int k) {
  s.RuleSlot(into).conjForm = s.At(k).conjForm;
  s.RuleSlot(k).ruleState = kStateAbsorbed;
}

// Korean text and code of `from` copied onto `to`.
void CopyKoreanAndCode(KoreanSentence& s, int to, int from) {
  Slot& t = s.RuleSlot(to);
  t.korean = s.At(from).korean;
  t.korCode = s.At(from).korCode;
}

// Korean text of `from` and the first two characters of its code.
void TakeKoreanAndCodeHead(KoreanSentence& s, int to, int from) {
  Slot& t = s.RuleSlot(to);
  t.korean = s.At(from).korean;
  SetCodeHead(t, s.At(from).korCode.at(0), s.At(from).korCode.at(1));
}

}  // namespace

void KoreanSentence::ApplyRequestAfterNoun(int m) {
  if (!MorphemeIs(*this, m, {"下さる"_ec, "くださる"_ec, "頂く"_ec, "いただく"_ec})) return;
  const Slot& noun = At(m - 1);
  if (noun.posGroup.at(0) == '6' && noun.posEntry.at(0) == '2' && noun.ruleState == kStateOpen)
    RuleSlot(m - 1).korean.append_whole("해"_ec);
}

// A verb that Korean already says with 주다 (見せる: 보여 주다) gives only once
// before an auxiliary of giving: 見せてください is 보여 주십시오.
void KoreanSentence::ApplyGivingAfterGiving(int m) {
  if (!MorphemeIs(*this, m + 1, {"下さる"_ec, "くださる"_ec, "くれる"_ec, "あげる"_ec, "やる"_ec})) return;
  constexpr std::string_view kGive = " 주다"_ec;
  const std::string_view korean = At(m).korean.view();
  if (At(m).ruleState != kStateOpen || !korean.ends_with(kGive) || korean.size() == kGive.size()) return;
  Slot& verb = RuleSlot(m);
  verb.korean.assign(std::string(korean.substr(0, korean.size() - kGive.size())));
  verb.korCode.assign("0");
}

// ばいい says what will do (가면 되다); ばよかった looks back on what was not
// done: 찍었으면 좋았을 텐데. A final particle after the regret adds nothing.
void KoreanSentence::ApplyRegret(int m) {
  if (!IsVerbType(*this, m) || At(m).conjForm != "6") return;
  if (!MorphemeIs(*this, m + 1, {"いい"_ec, "よい"_ec, "良い"_ec})) return;
  if (At(m + 1).conjForm == "2") {
    RuleSlot(m + 1).korean.assign("되다"_ec);
    RuleSlot(m + 1).korCode.assign("10");
    return;
  }
  if (At(m + 1).conjForm != "7") return;
  Slot& regret = RuleSlot(m + 1);
  regret.korean.assign("으면 좋았을 텐데"_ec);
  regret.korCode.assign("00D");
  regret.ruleState = kStateFixed;
  JoinPhraseAt(m + 1);
  if (MorphemeReadingIs(*this, m + 2, {"な"_ec, "ね"_ec, "なあ"_ec}) && At(m + 2).posGroup == "9")
    RuleSlot(m + 2).ruleState = kStateAbsorbed;
}

// てもいい gives leave: 行ってもいい is 가도 되다, not 가도 좋다.
void KoreanSentence::ApplyPermission(int mo) {
  if (!MorphemeIs(*this, mo + 1, {"いい"_ec, "よい"_ec, "良い"_ec}) || At(mo + 1).ruleState != kStateOpen) return;
  Slot& good = RuleSlot(mo + 1);
  good.korean.assign("되다"_ec);
  good.korCode.assign("10");
}

void KoreanSentence::ApplyTaruSuru(int m) {
  if (At(m).conjType != "24" || !MorphemeIs(*this, m + 1, "する"_ec)) return;
  if (MorphemeReadingIs(*this, m + 1, "して"_ec)) {
    RuleSlot(m + 1).ruleState = kStateAbsorbed;
  } else if (MorphemeReadingIs(*this, m + 1, "した"_ec)) {
    RuleSlot(m + 1).ruleState = kStateAbsorbed;
    RuleSlot(m).conjForm.assign("2");
  }
}

void KoreanSentence::ApplyQuotation(int m) {
  if (At(m).posGroup != "6" && At(m).posGroup != "14") return;
  if (!MorphemeReadingIs(*this, m + 1, "と"_ec)) return;
  if (!MorphemeIs(*this, m + 2, {"いう"_ec, "言う"_ec, "申す"_ec, "もうす"_ec})) return;
  // …といった before a noun or an unknown word lists examples; it is no quotation.
  if (MorphemeReadingIs(*this, m + 2, "いった"_ec) && InCodeSet("|6|15|", At(m + 3).posGroup.view())) return;
  // A suffix that conjugates (ない, たい) ends a clause in its declarative
  // form, which quotes with 고; only a noun-like word takes the copula.
  RuleSlot(m + 1).korean.assign(HasConjugation(*this, m) ? "고"_ec : "|1이라고|0라고"_ec);
  RuleSlot(m + 1).ruleState = kStateFixed;
  RuleSlot(m + 2).korean.assign("하다"_ec);
}

// X的 straight before a noun (基本的生活, 政治的見解) qualifies it as the
// Korean noun X적 does (기본적 생활), not as the predicate X적이다.
void KoreanSentence::ApplyTekiBeforeNoun(int m) {
  const std::string_view korean = At(m).korean.view();
  if (!EndsWithText(korean, "적이다"_ec)) return;
  RuleSlot(m).korean.assign(korean.substr(0, korean.size() - "이다"_ec.size()));
  RuleSlot(m).ruleState = kStateFixed;
}

void KoreanSentence::ApplyWishWithOmou(int m) {
  if (!MorphemeReadingIs(*this, m, "たい"_ec) || !MorphemeReadingIs(*this, m + 1, "と"_ec)) return;
  if (!MorphemeIs(*this, m + 2, {"思う"_ec, "おもう"_ec})) return;
  JoinPhraseAt(m + 2);
  if (MorphemeIs(*this, m + 3, "いる"_ec) && (At(m + 2).surface == "思って"_ec || At(m + 2).surface == "おもって"_ec)) {
    CopyKoreanAndCode(*this, m + 3, m);
    RuleSlot(m + 3).ruleState = kStateFixed;
    RuleSlot(m + 2).ruleState = kStateAbsorbed;
  } else {
    CopyKoreanAndCode(*this, m + 2, m);
    RuleSlot(m + 2).ruleState = kStateFixed;
  }
  RuleSlot(m).ruleState = kStateAbsorbed;
  RuleSlot(m + 1).ruleState = kStateAbsorbed;
}

void KoreanSentence::ApplyUe(int m) {
  if (!MorphemeReadingIs(*this, m, {"うえ"_ec, "上"_ec})) return;
  if (MorphemeHasForm(*this, m, "6", "9") && IsTerminalForm(*this, m - 1)) RuleSlot(m).korean.assign("동시"_ec);
  if (IsVerbPastForm(*this, m - 1)) RuleSlot(m).korean.assign(At(m + 1).surface == "は"_ec ? "이상"_ec : "뒤"_ec);
  if (!MorphemeReadingIs(*this, m + 1, "で"_ec) || !At(m + 1).posGroup.starts_with("9")) return;
  // 上で after what is done first is the time after it (確認した上で: 확인한
  // 뒤에); after a verb in the present it is what one needs or meets in
  // doing it (生活する上で必要だ: 생활하는 데 필요하다).
  if (IsVerbPastForm(*this, m - 1)) {
    RuleSlot(m + 1).korean.assign("에"_ec);
  } else if (IsVerbBaseForm(*this, m - 1)) {
    RuleSlot(m).korean.assign("데"_ec);
    RuleSlot(m + 1).korean.assign("||"_ec);
  } else {
    return;
  }
  RuleSlot(m + 1).ruleState = kStateFixed;
}

void KoreanSentence::ApplyBakari(int m) {
  if (!IsVerbPastForm(*this, m - 1) || !MorphemeIs(*this, m, "ばかりだ"_ec)) return;
  const int phrase = At(m).phrase;
  const int first = phrase > 0 ? At(phrase).firstMorpheme : 0;
  std::string_view form = At(m).conjForm.view();
  if (InCodeSet("|2|9|17|22|", form)) {
    RuleSlot(first).prefixText.assign("막 "_ec);
    RuleSlot(m).ruleState = kStateAbsorbed;
  } else if (InCodeSet("|27|30|", form)) {
    RuleSlot(first).prefixText.assign("막 "_ec);
    RuleSlot(m).setEndingClass('D');
    RuleSlot(m).ruleState = kStateSet;
    RuleSlot(m).korean.assign("습니다"_ec);
  } else if (MorphemeReadingIs(*this, m, "ばかりの"_ec)) {
    RuleSlot(first).prefixText.assign("막 "_ec);
    RuleSlot(m).ruleState = kStateAbsorbed;
    RuleSlot(m + 1).setEndingClass('Q');
  } else if (MorphemeReadingIs(*this, m, "ばかりに"_ec)) {
    RuleSlot(m).setEndingClass('Q');
    RuleSlot(m).ruleState = kStateSet;
    RuleSlot(m).korean.assign(" 탓으로"_ec);
  }
}

void KoreanSentence::ApplyYou(int m) {
  if (!MorphemeReadingIs(*this, m, "よう"_ec) || !MorphemeIs(*this, m, "よう"_ec)) return;
  if (IsVerbBaseForm(*this, m - 1) || (IsAdjectiveType(*this, m - 1) && At(m - 1).conjForm == "2")) {
    RuleSlot(m).korean.assign("도록"_ec);
    RuleSlot(m).setEndingClass('R');
    JoinPhraseAt(m);
  }
}

void KoreanSentence::ApplyTokoro(int m) {
  if (MorphemeReadingIs(*this, m, "ところ"_ec) && IsVerbPastForm(*this, m - 1)) RuleSlot(m).korean.assign("바"_ec);
}

void KoreanSentence::ApplyAuxiliaryVerbs(int m) {
  if (!IsVerbRenyouForm(*this, m)) return;
  const int start = PredicateStart(*this, m);
  auto adverb = [&](std::string_view text) { RuleSlot(start).prefixText.append_whole(text); };
  auto joinFollowingPhrase = [&] {
    int p = PhraseStartingAt(*this, m + 1);
    if (p != 0 && (At(m + 2).posGroup == "1" || At(p).lastMorpheme == m + 1)) slot(p).joinPrev = 1;
  };

  if (MorphemeIs(*this, m + 1, {"合う"_ec, "あう"_ec})) {
    adverb("서로 "_ec);
    Absorb(*this, m, m + 1);
  }
  if (MorphemeIs(*this, m + 1, {"過ぎる"_ec, "すぎる"_ec})) {
    adverb("지나치게 "_ec);
    Absorb(*this, m, m + 1);
    if (MorphemeReadingIs(*this, m + 2, "で"_ec)) {
      RuleSlot(m + 2).setEndingClass('Y');
      RuleSlot(m + 2).korean.assign("서"_ec);
      RuleSlot(m + 2).ruleState = kStateFixed;
    }
  }
  if (MorphemeIs(*this, m + 1, {"終わる"_ec, "おわる"_ec})) {
    adverb("마저 "_ec);
    Absorb(*this, m, m + 1);
  }
  if (MorphemeIs(*this, m + 1, {"続ける"_ec, "つづける"_ec})) {
    // Not through the predicate start: the adverb goes before the noun only
    // when the verb is する after a サ変名詞.
    if (!MorphemeIs(*this, m, "する"_ec)) RuleSlot(m).prefixText.append_whole("계속해서 "_ec);
    else if (MorphemeHasForm(*this, m - 1, "6", "2")) RuleSlot(m - 1).prefixText.append_whole("계속해서 "_ec);
    else RuleSlot(m).prefixText.append_whole("계속"_ec);
    Absorb(*this, m, m + 1);
  }
  if (MorphemeIs(*this, m + 1, {"急ぐ"_ec, "いそぐ"_ec})) {
    adverb("서두르게 "_ec);
    Absorb(*this, m, m + 1);
    joinFollowingPhrase();
  }
  if (MorphemeIs(*this, m + 1, {"始める"_ec, "はじめる"_ec})) RuleSlot(m + 1).setEndingClass('N');
  if (MorphemeIs(*this, m + 1, {"つける"_ec})) {
    adverb("자주 "_ec);
    Absorb(*this, m, m + 1);
  }
  if (MorphemeIs(*this, m + 1, {"きる"_ec, "切る"_ec})) {
    adverb("끝까지 "_ec);
    Absorb(*this, m, m + 1);
  }
  if (MorphemeReadingIs(*this, m + 1, "つけ"_ec) && MorphemeReadingIs(*this, m + 2, "の"_ec)) {
    adverb("자주 "_ec);
    RuleSlot(m + 3).setEndingClass('P');
    RuleSlot(m + 1).ruleState = kStateAbsorbed;
    RuleSlot(m + 2).ruleState = kStateAbsorbed;
  }
  if (MorphemeReadingIs(*this, m + 1, "つつ"_ec) && MorphemeIs(*this, m + 2, "ある"_ec)) {
    RuleSlot(m + 1).ruleState = kStateAbsorbed;
    RuleSlot(m + 2).korCode.assign("3AG");
    RuleSlot(m + 2).korean.assign("있다"_ec);
  }
  if (MorphemeIs(*this, m + 1, {"尽くす"_ec, "つくす"_ec})) {
    adverb("다 "_ec);
    Absorb(*this, m, m + 1);
  }
  if (MorphemeIs(*this, m + 1, {"きれる"_ec})) {
    adverb("전부 "_ec);
    RuleSlot(m + 1).korCode.assign("3AL");
    RuleSlot(m + 1).korean.assign(" 수 있다"_ec);
  }
  if (MorphemeIs(*this, m + 1, {"詰める"_ec, "つめる"_ec})) {
    adverb("꼬박 "_ec);
    Absorb(*this, m, m + 1);
    joinFollowingPhrase();
  }
  if (MorphemeReadingIs(*this, m + 1, "たい"_ec) && MorphemeIs(*this, m + 2, "放題だ"_ec)) {
    adverb("마음대로 "_ec);
    TakeKoreanAndCodeHead(*this, m + 2, m);
    RuleSlot(m).ruleState = kStateAbsorbed;
    JoinPhraseAt(m + 2);
  }
  if (MorphemeIs(*this, m + 1, {"放題だ"_ec})) {
    adverb("마음대로 "_ec);
    TakeKoreanAndCodeHead(*this, m + 1, m);
    RuleSlot(m).ruleState = kStateAbsorbed;
    JoinPhraseAt(m + 1);
  }
}

void KoreanSentence::ApplyExcessAfterAdjective(int m) {
  if (!IsAdjectiveStem(*this, m)) return;
  if (!MorphemeIs(*this, m + 1, {"過ぎる"_ec, "すぎる"_ec})) return;
  RuleSlot(m).prefixText.append_whole("지나치게 "_ec);
  Slot& adjective = RuleSlot(m);
  const Slot& excess = At(m + 1);
  adjective.conjForm = excess.conjForm;
  adjective.conjType = excess.conjType;
  adjective.posGroup = excess.posGroup;
  adjective.posEntry = excess.posEntry;
  RuleSlot(m + 1).ruleState = kStateAbsorbed;
}

// An adjective with なる "become" is one Korean verb in 아/어지다 (寒くなる:
// 추워지다, 静かになる: 조용해지다); なる keeps its own forms. After ように it
// stays a verb of its own (できるようになる: 할 수 있게 되다, 学生のようにな
// る: 학생처럼 되다).
void KoreanSentence::ApplyBecome(int m) {
  if (!MorphemeIs(*this, m + 1, "なる"_ec) || At(m + 1).ruleState != kStateOpen) return;
  // So after the いい of leave, said as the verb 되다 (行ってもよくなる: 가도
  // 되게 되다), which takes no 아/어지다: a te-form has made it 되다 already,
  // a なくても is made so only when its も is read.
  const bool leave = MorphemeIs(*this, m, {"いい"_ec, "よい"_ec, "良い"_ec}) && MorphemeReadingIs(*this, m - 1, "も"_ec) &&
                     IsConcessiveTeForm(*this, m - 2);
  if (At(m).baseForm == "ようだ"_ec || leave || At(m).korean.view() == "되다"_ec) {
    RuleSlot(m + 1).prefixText.assign(" ");
    return;
  }
  Slot& become = RuleSlot(m + 1);
  become.korean.assign("지다"_ec);
  become.korCode.assign("10Y");
  JoinPhraseAt(m + 1);
}

// The ない of ていない, after the te-form at `te`. After まだ "not yet"
// ending the clause Korean says the act has not happened (아직 먹지 않았다)
// rather than that it is not going on; a verb of thinking is a state of mind
// already and is only negated (思っていない: 생각하지 않는다).
void KoreanSentence::NegateProgressive(int te, int n) {
  Slot& negative = RuleSlot(n);
  negative.korCode.assign("30R");
  if (SemanticCodeIs(*this, te, "2306", 4)) {
    negative.korean.assign("지 않다"_ec);
    negative.korCode.assign("10R");
    return;
  }
  bool notYet = false;
  for (int k = n - 1; k >= 1 && At(k).posGroup != "1" && !notYet; --k) notYet = MorphemeIs(*this, k, "まだ"_ec);
  // A state said in the past is negated so too (結婚していない: 결혼하지
  // 않았다), and so is what was not done to the subject: a passive that
  // Korean says with 되다, 받다 or 당하다 in ていない is the act not done,
  // not one going on (宣言されていない: 선언되지 않았다). A passive said
  // with a verb of its own keeps the progressive (見られていない: 보이고
  // 있지 않다).
  const std::string_view done = At(te).korean.view();
  const bool passive = OneOf(At(te).baseForm.view(), {"れる"_ec, "られる"_ec, "される"_ec}) &&
                       (EndsWith(done, "되다"_ec) || EndsWith(done, "받다"_ec) || EndsWith(done, "당하다"_ec));
  const bool stateByItsPast = PastNamesTheState(te) || passive;
  const bool ending = At(n).conjForm == "2" && IsClauseFinal(n);
  if ((notYet || stateByItsPast) && ending) negative.korean.assign("지 않았다"_ec);
  else negative.korean.assign(stateByItsPast ? "지 않다"_ec : "고 있지 않다"_ec);
}

// Korean verbs that name a state by the change that brought it about say
// it in the past (似ている: 닮았다, 結婚している: 결혼했다, 痩せている:
// 여위었다, 酔っている: 취했다), not with 고 있다 nor 아/어 있다.
bool KoreanSentence::PastNamesTheState(int m) const {
  // Not 마르다, which is also the thirst of 喉が渇いている (목이 마르다).
  static constexpr std::string_view kVerbs[] = {
      "닮다"_ec,     "늙다"_ec,     "여위다"_ec,   "살찌다"_ec,   "취하다"_ec,   "잘생기다"_ec, "못생기다"_ec,
      "결혼하다"_ec, "이혼하다"_ec, "사망하다"_ec, "졸업하다"_ec, "은퇴하다"_ec, "사임하다"_ec, "퇴임하다"_ec,
      "파산하다"_ec, "도산하다"_ec, "멸종하다"_ec, "전사하다"_ec, "익사하다"_ec};
  const std::string korean = VerbWithItsNoun(m);
  return std::ranges::any_of(kVerbs, [&](std::string_view v) { return korean == v; });
}

// Korean verbs of arriving and staying name the state of being there with
// 아/어 있다 (到着している: 도착해 있다, 入院している: 입원해 있다,
// 北部に位置している: 북부에 위치해 있다), not with 고 있다.
bool KoreanSentence::StaysWhereItCame(int m) const {
  static constexpr std::string_view kVerbs[] = {
      "도착하다"_ec, "입원하다"_ec, "체류하다"_ec, "주둔하다"_ec, "위치하다"_ec, "집결하다"_ec, "피난하다"_ec,
      "대피하다"_ec, "정박하다"_ec, "정차하다"_ec, "입국하다"_ec, "잔류하다"_ec, "착석하다"_ec, "매장되다"_ec};
  const std::string korean = VerbWithItsNoun(m);
  return std::ranges::any_of(kVerbs, [&](std::string_view v) { return korean == v; });
}

// The Korean verb at m, with the Sino-Korean noun before a する.
std::string KoreanSentence::VerbWithItsNoun(int m) const {
  std::string korean(At(m).korean.view());
  if (MorphemeIs(*this, m, "する"_ec) && IsNoun(*this, m - 1)) korean = std::string(At(m - 1).korean.view()) + korean;
  return korean;
}

// A Korean verb of moving that ends in 가다 or 오다 says the way itself:
// ていく and てくる take the place of its last verb (近づいていく: 다가가다,
// 近づいてきた: 다가왔다, 帰っていった: 돌아갔다), where 가 and 오 after it
// would say it twice. Having come or gone, one is there: 来ている is 와 있다,
// 行っている 가 있다 (すでに来ている: 이미 와 있다).
bool KoreanSentence::MoveAlongTheWay(int m) {
  const std::string_view verb = At(m).korean.view();
  const bool going = EndsWith(verb, "가다"_ec), coming = EndsWith(verb, "오다"_ec);
  if ((!going && !coming) || At(m).ruleState != kStateOpen) return false;
  // うまくいっている is going well, not having gone (잘 되고 있다).
  if (MorphemeIs(*this, m - 1, {"うまく"_ec, "上手く"_ec, "よく"_ec, "順調に"_ec})) return false;
  if (MorphemeIs(*this, m + 1, {"いる"_ec, "おる"_ec}) && !MorphemeIs(*this, m + 2, "ない"_ec) &&
      At(m + 1).korean == " 있다"_ec) {
    if (verb == "가다"_ec || verb == "오다"_ec) RuleSlot(m + 1).setEndingClass('Y');
    return false;
  }
  const bool away = MorphemeIs(*this, m + 1, {"いく"_ec, "行く"_ec, "ゆく"_ec});
  const bool toward = MorphemeIs(*this, m + 1, {"くる"_ec, "来る"_ec});
  if ((!away && !toward) || verb.size() < "가다"_ec.size() * 2 || At(m + 1).ruleState != kStateOpen) return false;
  std::string way(verb.substr(0, verb.size() - "가다"_ec.size()));
  way += away ? "가다"_ec : "오다"_ec;
  Slot& mover = RuleSlot(m);
  mover.korean.assign(way);
  mover.conjType = At(m + 1).conjType;
  Absorb(*this, m, m + 1);
  return true;
}

// The verb of a compound particle prints nothing (について: 에 대해): は
// after it is the particle's topic, joined to it (에 대해서는, 에 따라서는);
// one that ends in 에서 or 고 takes 는 alone (において: 에서는, をめぐって:
// 을 둘러싸고는).
void KoreanSentence::TopicAfterCompoundParticle(int m) {
  if (At(m).korean != "||"_ec || !At(m - 1).posGroup.starts_with("9")) return;
  const std::string_view particle = At(m - 1).korean.view();
  if (EndsWith(particle, "에서"_ec) || EndsWith(particle, "고"_ec)) RuleSlot(m + 1).korean.assign("는"_ec);
  for (const int k : {m, m + 1})
    if (const int p = PhraseStartingAt(*this, k); p != 0) slot(p).joinPrev = 1;
}

void KoreanSentence::ApplyTeAuxiliary(int m) {
  if (!IsVerbTeForm(*this, m)) return;
  ApplyGivingAfterGiving(m);
  if (MoveAlongTheWay(m)) return;
  if (StaysWhereItCame(m) && MorphemeIs(*this, m + 1, {"いる"_ec, "おる"_ec}) && At(m + 1).korean == " 있다"_ec &&
      !MorphemeIs(*this, m + 2, "ない"_ec)) {
    RuleSlot(m + 1).setEndingClass('Y');
    return;
  }
  if (PastNamesTheState(m) && MorphemeIs(*this, m + 1, {"いる"_ec, "おる"_ec}) && At(m).ruleState == kStateOpen &&
      (At(m + 1).conjForm == "2" || At(m + 1).conjForm == "8") && !MorphemeIs(*this, m + 2, "ない"_ec)) {
    Absorb(*this, m, m + 1);
    RuleSlot(m).conjForm.assign("8");
    return;
  }
  // A verb that Korean says with a descriptive word is a state already:
  // ている adds nothing (お腹がすいている: 배가 고프다).
  if (MorphemeIs(*this, m + 1, "いる"_ec) && !MorphemeIs(*this, m + 2, "ない"_ec) && At(m).korCode.at(0) == '3' &&
      At(m).ruleState == kStateOpen && At(m + 1).ruleState == kStateOpen) {
    Absorb(*this, m, m + 1);
    return;
  }
  // ていない, and spoken てない with its い dropped: the progressive negated
  // (먹고 있지 않다), not the negative made progressive.
  if (MorphemeIs(*this, m + 1, "いる"_ec) && MorphemeIs(*this, m + 2, "ない"_ec)) {
    RuleSlot(m + 1).ruleState = kStateAbsorbed;
    NegateProgressive(m, m + 2);
  } else if (MorphemeIs(*this, m + 1, "ない"_ec) && MorphemeHasForm(*this, m + 1, "14", "5")) {
    NegateProgressive(m, m + 1);
  }
  if (MorphemeIs(*this, m + 1, "は"_ec)) {
    RuleSlot(m + 1).setEndingClass('Y');
    RuleSlot(m + 1).korean.assign("서는"_ec);
    RuleSlot(m + 1).ruleState = kStateFixed;
    TopicAfterCompoundParticle(m);
    ApplyObligation(m + 2);
  }
  if (MorphemeIs(*this, m + 1, "も"_ec)) {
    RuleSlot(m + 1).setEndingClass('Y');
    RuleSlot(m + 1).korean.assign("도"_ec);
    RuleSlot(m + 1).ruleState = kStateFixed;
    ApplyObligation(m + 2);
    ApplyPermission(m + 1);
  }
  if (MorphemeIs(*this, m + 1, "やる"_ec)) Absorb(*this, m, m + 1);
  if (MorphemeIs(*this, m + 1, {"欲しい"_ec, "ほしい"_ec})) {
    RuleSlot(m + 1).korean.assign("주었으면 싶다"_ec);
    SetCodeHead(RuleSlot(m + 1), '3', '0');
    RuleSlot(m + 1).setEndingClass('Y');
  }
  if (MorphemeReadingIs(*this, m + 1, {"やま"_ec, "止ま"_ec}) && MorphemeIs(*this, m + 2, "ない"_ec)) {
    RuleSlot(m + 1).setEndingClass('Y');
    RuleSlot(m + 1).korean.assign("마"_ec);
    RuleSlot(m + 1).ruleState = kStateSet;
  }
  if (MorphemeIs(*this, m + 1, {"いただける"_ec, "頂ける"_ec})) {
    RuleSlot(m + 1).korCode.assign("3AY");
    RuleSlot(m + 1).korean.assign("주실 수 있다"_ec);
  }
  if (MorphemeReadingIs(*this, m + 1, "みな"_ec)) {
    RuleSlot(m + 1).korean.assign("보세요"_ec);
    RuleSlot(m + 1).setEndingClass('Y');
    RuleSlot(m + 1).ruleState = kStateFixed;
    if (MorphemeReadingIs(*this, m + 2, "よ"_ec)) RuleSlot(m + 2).ruleState = kStateAbsorbed;
  }
  if (MorphemeIs(*this, m + 1, {"あげる"_ec, "上げる"_ec})) {
    RuleSlot(m + 1).setEndingClass('Y');
    RuleSlot(m + 1).korean.assign("드리다"_ec);
    SetCodeHead(RuleSlot(m + 1), '1', '0');
  }
  if (MorphemeIs(*this, m + 1, {"もらえる"_ec, "貰える"_ec})) {
    RuleSlot(m + 1).setEndingClass('Y');
    RuleSlot(m + 1).korean.assign("주시다"_ec);
    SetCodeHead(RuleSlot(m + 1), '1', '0');
  }
}

void KoreanSentence::ApplyCausative(int m) {
  if (!MorphemeIs(*this, m + 1, {"せる"_ec, "させる"_ec}) || At(m).korean.size() < 4) return;
  // 悪化させる: a Sino-Korean verb in 되다 is caused with 시키다 as its 하다
  // form is (악화되다, 악화시키다).
  const std::string_view verb = At(m).korean.view();
  if (verb.size() > "되다"_ec.size() && EndsWith(verb, "되다"_ec)) {
    std::string made(verb.substr(0, verb.size() - "되다"_ec.size()));
    made += "하다"_ec;
    RuleSlot(m).korean.assign(made);
  }
  if (!EndsWithHada(*this, m)) {
    if (MorphemeIs(*this, m + 2, "ない"_ec)) {
      // 行かせない: "does not let go" is V지 못하게 하다.
      Slot& nai = RuleSlot(m + 2);
      nai.korean.assign("하게 하다"_ec);
      nai.prefixText.append("지 못"_ec);
      nai.korCode.assign("10R");
      RuleSlot(m + 1).ruleState = kStateAbsorbed;
    } else if (MorphemeIs(*this, m + 2, "られる"_ec)) {
      Slot& passive = RuleSlot(m + 2);
      Slot& causative = RuleSlot(m + 1);
      passive.korean = causative.korean;
      passive.korCode = causative.korCode;
      passive.ruleState = kStateFixed;
      causative.korean.assign("지다"_ec);
      causative.setEndingClass('Y');
      causative.ruleState = kStateFixed;
      SetCodeHead(causative, '1', '0');
    }
    return;
  }
  // 勉強させる: a 하다 verb takes 시키다 in place of 하다.
  Slot& causative = RuleSlot(m + 1);
  causative.setEndingClass('h');
  causative.korean.assign("시키다"_ec);
  if (MorphemeIs(*this, m + 2, "られる"_ec)) {
    Slot& passive = RuleSlot(m + 2);
    passive.korean.assign("지다"_ec);
    passive.setEndingClass('Y');
    passive.ruleState = kStateFixed;
    SetCodeHead(passive, '1', '0');
  }
}

void KoreanSentence::ApplyNaAdjectiveWish(int m) {
  if (!IsNaAdjectiveDeatteForm(*this, m)) return;
  if (!MorphemeIs(*this, m + 1, {"欲しい"_ec, "ほしい"_ec})) return;
  RuleSlot(m + 1).korean.assign("주었으면 싶다"_ec);
  RuleSlot(m + 1).setEndingClass('Y');
  RuleSlot(m + 1).korCode.set_at(0, '3');
}

void KoreanSentence::ApplyToSuru(int m) {
  if (!IsNaAdjectiveStem(*this, m)) return;
  if (!MorphemeReadingIs(*this, m + 1, "と"_ec) || !MorphemeIs(*this, m + 2, "する"_ec)) return;
  RuleSlot(m + 1).setEndingClass('L');
  RuleSlot(m + 1).korean.assign(" 줄"_ec);
  if (!EndsWithHada(*this, m)) return;
  JoinPhraseAt(m + 2);
  RuleSlot(m + 1).ruleState = kStateAbsorbed;
  RuleSlot(m + 2).setEndingClass('h');
  RuleSlot(m + 2).korCode.set_at(0, '3');
  if (MorphemeIs(*this, m + 3, {"ない"_ec, "無い"_ec})) RuleSlot(m + 3).korCode.set_at(0, '3');
}

}  // namespace qvt::kgen
