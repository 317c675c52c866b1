// The first half of the sentence rules: the Korean of single words and
// short fixed expressions, decided by the word and its immediate
// neighbours before the number, predicate and particle rules run.
#include <algorithm>
#include <string>
#include <string_view>

#include "generate/korean/code_set.h"
#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/predicate_rule_support.h"
#include "generate/korean/sentence_rule_table.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

bool IsEmptyClass(char c) { return c == '\0' || c == ' ' || c == '0'; }

// The parser marks the phrase of a quotation, or tags its と as said (TO3)
// or thought (TO6).
bool IsQuotationPhrase(const KoreanSentence& s, int k) {
  const Slot& phrase = s.At(s.At(k).phrase);
  const std::string_view tag = phrase.caseTag.view();
  return tag == "TO3" || tag == "TO6" || ContainsText(phrase.phraseMarks.view(), "|I|");
}

// The notice word: its translation is the whole notice.
void NoticeWord(KoreanSentence& s, int i) {
  const std::string_view trigger = s.settings().notice().trigger;
  if (!trigger.empty() && s.At(i).surface == trigger) s.RuleSlot(i).korean.assign(s.settings().notice().notice);
}

// A Korean text that depends on the word before ("|$Y", "|$S").
void KoreanAfterTheWordBefore(KoreanSentence& s, int i) {
  const Slot& w = s.At(i);
  if (w.korean.starts_with("|$") && (w.korean.at(2) == 'Y' || w.korean.at(2) == 'S')) s.ChooseConditionalKorean(i);
}

// The fourth byte of the dictionary code: "1" a fixed translation, "Z" a
// word printed as nothing, "2" a fixed translation that takes 려 in front
// after a volitional form (가려고).
void DictionaryCodeMarks(KoreanSentence& s, int i) {
  const Slot& w = s.At(i);
  const char mark = w.korCode.at(3);
  if (mark == '1') s.RuleSlot(i).ruleState = kStateFixed;
  if (mark == 'Z') s.RuleSlot(i).ruleState = kStateAbsorbed;
  if (mark == '2') {
    s.RuleSlot(i).ruleState = kStateFixed;
    if (IsVerbType(s, i - 1) && s.At(i - 1).conjForm == "4") {
      std::string withRyeo("려"_ec);
      withRyeo += w.korean.view();
      if (withRyeo.size() <= decltype(w.korean)::kMaxBytes) {
        s.RuleSlot(i).korean.assign(withRyeo);
        s.RuleSlot(i).setEndingClass('A');
      }
    }
  }
}

// The verb before 있다 takes its 아/어 form. Korean verbs of wearing name
// the state of having put on with 고 있다 (着ている: 입고 있다).
void VerbBeforeIru(KoreanSentence& s, int i) {
  const bool wearing = OneOf(s.At(i).korean.view(), {"입다"_ec, "신다"_ec, "쓰다"_ec, "끼다"_ec, "매다"_ec, "차다"_ec,
                                                     "두르다"_ec, "걸치다"_ec, "메다"_ec});
  if (s.At(i).korCode.at(3) == 'J' && !wearing && s.At(i + 1).baseForm == "いる"_ec &&
      s.At(i + 1).korCode.starts_with("3AG") && s.At(i + 1).korean == " 있다"_ec)
    s.RuleSlot(i + 1).setEndingClass('Y');
}

// Words printed without a blank before them: a suffix after an empty
// particle, an ending of class R, and words the dictionary code marks so.
void WordsWithoutBlank(KoreanSentence& s, int i) {
  const Slot& w = s.At(i);
  if (w.posGroup.starts_with("6") && w.korean == "||" && s.At(i - 1).posGroup.starts_with("9") &&
      s.At(i - 1).korean == "||")
    s.JoinPhraseAt(i);
  if (w.endingClass() == 'R') s.JoinPhraseAt(i);
  if (w.korCode.at(1) == 'X' || (w.korCode.at(1) == 'Y' && HasConjugation(s, i - 1))) s.JoinPhraseAt(i);
}

// A verb before a particle is made a noun with 기.
void VerbBeforeParticle(KoreanSentence& s, int i) {
  if (IsVerbRenyouForm(s, i) && s.At(i + 1).posGroup.starts_with("9") && IsEmptyClass(s.At(i + 1).endingClass()))
    s.RuleSlot(i + 1).setEndingClass('N');
}

// くれ as a request: 줄래 at the end, 달라고 before the quoting と.
void KureAsRequest(KoreanSentence& s, int i) {
  const Slot& w = s.At(i);
  if (w.surface == "くれ"_ec && w.korean == " 주다"_ec) {
    const int end = s.firstPhrase();
    const bool beforeTo = s.At(i + 1).surface == "と"_ec;
    if (!beforeTo && (i + 1 == end || s.At(i + 1).posGroup == "1")) {
      s.RuleSlot(i).korean.assign(" 줄래"_ec);
      s.RuleSlot(i).ruleState = kStateSet;
      s.RuleSlot(i + 1).korCode.set_byte(2, '\0');
    } else if (beforeTo) {
      s.RuleSlot(i).korean.assign(" 달라"_ec);
      s.RuleSlot(i).ruleState = kStateSet;
      s.RuleSlot(i + 1).korean.assign("고"_ec);
      s.RuleSlot(i + 1).ruleState = kStateFixed;
      s.RuleSlot(i + 1).korCode.set_byte(2, '\0');
    }
  }
}

// 前 after a place, a person or a thing is 앞, not 전.
void MaeAfterAThing(KoreanSentence& s, int i) {
  if (MorphemeReadingIs(s, i, "前"_ec) && MorphemeHasForm(s, i, "14", "2") && IsConcreteNoun(s, i - 1))
    s.RuleSlot(i).korean.assign("앞"_ec);
}

// 時 after a predicate takes its future adnominal, as 때 always does in
// Korean: 갈 때, 갔을 때, 추울 때. So do nouns of what is yet to be done after
// a verb in the present (입원할 필요, 갈 예정, 돌아갈 시간, 결정할 전망,
// 사임할 방침), and of what may yet befall (악화할 우려, 쓰러질 위험).
void FutureAdnominalBeforeTime(KoreanSentence& s, int i) {
  static constexpr std::string_view kYetToBeDone[] = {
      "필요"_ec, "필요하다"_ec, "예정"_ec, "시간"_ec, "기회"_ec, "방법"_ec, "계획"_ec, "준비"_ec, "가능성"_ec,
      "전망"_ec, "방침"_ec, "예상"_ec, "의향"_ec, "작정"_ec, "각오"_ec, "의무"_ec, "권리"_ec, "여유"_ec, "차례"_ec,
      "우려"_ec, "위험"_ec, "염려"_ec, "걱정"_ec, "공산"_ec};
  const Slot& w = s.At(i);
  if (!HasConjugation(s, i - 1) || !IsEmptyClass(w.endingClass())) return;
  // 可能性 comes as 可能 and the suffix 性.
  const bool possibility = w.korean == "가능하다"_ec && s.At(i + 1).surface == "性"_ec;
  auto yetToBeDone = [&] {
    return possibility || std::ranges::any_of(kYetToBeDone, [&](std::string_view noun) { return w.korean == noun; });
  };
  if (w.korean == "때"_ec || (IsVerbBaseForm(s, i - 1) && yetToBeDone())) s.RuleSlot(i).setEndingClass('L');
}

// 時に is said 때 alone (돌아갔을 때 비가); before は or も the 에 stays
// (때에는).
void NiAfterTime(KoreanSentence& s, int i) {
  if (MorphemeReadingIs(s, i, "に"_ec) && s.At(i).posGroup.starts_with("9") && s.At(i - 1).korean == "때"_ec &&
      !MorphemeReadingIs(s, i + 1, {"は"_ec, "も"_ec})) {
    s.RuleSlot(i).korean.assign("||"_ec);
    s.RuleSlot(i).ruleState = kStateFixed;
  }
}

// 君 is a suffix only after a name; after anything else it is the pronoun
// (どうして君の: 왜 너의).
void KimiAsPronoun(KoreanSentence& s, int i) {
  if (MorphemeReadingIs(s, i, "君"_ec) && MorphemeHasForm(s, i, "14", "2") && !IsNoun(s, i - 1) &&
      s.At(i - 1).posGroup != "15")
    s.RuleSlot(i).korean.assign(" 너"_ec);
}

// さん after a person's name is dropped.
void SanAfterAName(KoreanSentence& s, int i) {
  if (MorphemeReadingIs(s, i, "さん"_ec) && MorphemeHasForm(s, i, "14", "2") && SemanticCodeIs(s, i - 1, "12", 2) &&
      !SemanticCodeIs(s, i - 1, "12490", 5))
    s.RuleSlot(i).korean.assign("||");
}

// 方 as a person (분), and 方/ほう がいい.
void HouAsPersonOrChoice(KoreanSentence& s, int i) {
  if (MorphemeReadingIs(s, i, "方"_ec) && MorphemeHasForm(s, i, "6", "9") && !s.RewriteHouGaIi(i)) {
    const Slot& before = s.At(i - 1);
    if (before.conjForm == "2" || IsVerbPastForm(s, i - 1) || (IsAdjectiveType(s, i - 1) && before.conjForm == "7")) {
      s.RuleSlot(i).korean.assign("분"_ec);
      s.RuleSlot(i).semanticCodes.assign("12000");
      if (MorphemeReadingIs(s, i + 1, "から"_ec)) {
        s.RuleSlot(i + 1).korean.assign("으로부터"_ec);
        s.RuleSlot(i + 1).ruleState = kStateFixed;
      }
    }
  }
  if (MorphemeReadingIs(s, i, "ほう"_ec) && MorphemeHasForm(s, i, "6", "9")) s.RewriteHouGaIi(i);
}

// なくては is read as なければ.
void NakuteWaAsNakereba(KoreanSentence& s, int i) {
  const Slot& w = s.At(i);
  if (w.surface == "なくて"_ec && s.At(i + 1).surface == "は"_ec && w.baseForm == "ない"_ec) {
    s.RuleSlot(i + 1).korean.assign("||");
    s.RuleSlot(i + 1).ruleState = kStateAbsorbed;
    s.RuleSlot(i).surface.assign("なければ"_ec);
    s.RuleSlot(i).conjForm.assign("5");
  }
}

// 行う by its object: a gathering is held (会議を行う: 회의를 개최하다), a
// survey, check or measure carried out (調査を行う: 조사를 실시하다), and
// anything else done (하다).
std::string_view OkonauOf(const KoreanSentence& s, int object) {
  if (IsHeldEvent(s, object)) return "개최하다"_ec;
  if (IsCarriedOut(s, object)) return "실시하다"_ec;
  return "하다"_ec;
}

// 行った, 行って are 行う as well as 行く: after an object (調査を行った)
// it is the carrying out, not the going.
void IkuAfterAnObject(KoreanSentence& s, int i) {
  if (s.At(i).baseForm == "行く"_ec && s.At(i).surface.starts_with("行っ"_ec) && s.At(i - 1).surface == "を"_ec &&
      s.At(i - 1).posGroup == "9")
    s.RuleSlot(i).korean.assign(OkonauOf(s, i - 2));
}

// 行う itself, where no phrase of its object gave the Korean.
void OkonauByItsObject(KoreanSentence& s, int i) {
  if (MorphemeIs(s, i, {"行う"_ec, "おこなう"_ec, "行なう"_ec}) && s.At(i).korean == "하다"_ec &&
      s.At(i - 1).surface == "を"_ec && s.At(i - 1).posGroup == "9")
    s.RuleSlot(i).korean.assign(OkonauOf(s, i - 2));
}

// The する of a noun of what befalls its subject is 되다 where that subject
// stands in its clause, or is the noun after its past, and is no person or
// body (計画が完成した: 계획이 완성되었다, 完成した建物: 완성된 건물, 被害が
// 拡大している: 피해가 확대되고 있다). An object keeps the act (ビルを完成
// した: 빌딩을 완성했다), and so does a clause with no subject of its own
// (雨が降ったので中止した: 비가 내렸기 때문에 중지했다): the search stops at
// the verb of the clause before.
bool BefallsItsSubject(const KoreanSentence& s, int noun, bool beforeANoun) {
  for (int k = noun - 1; k >= 1 && !IsPeriodAt(s, k) && s.At(k).posGroup != "2"; --k) {
    if (!s.At(k).posGroup.starts_with("9")) continue;
    if (s.At(k).surface == "を"_ec) return false;
    if (OneOf(s.At(k).surface.view(), {"が"_ec, "は"_ec}))
      return !IsPersonNoun(s, k - 1) && !IsPlaceNoun(s, k - 1) && s.At(k - 1).posGroup != "15" &&
             !IsPersonalPronoun(s, k - 1) && s.At(k - 1).posGroup != "2";
  }
  return beforeANoun;
}

void NounOfWhatBefallsIt(KoreanSentence& s, int i) {
  const bool result = IsBecomingNoun(s, i), change = IsGrowingNoun(s, i);
  if ((!result && !change) || !IsNoun(s, i) || !MorphemeIs(s, i + 1, "する"_ec) || s.At(i + 1).korean != "하다"_ec ||
      s.At(i + 1).ruleState != kStateOpen)
    return;
  // The passive and the causative have rules of their own, and ことになる
  // says the coming about already (中止することになった: 중지하게 되었다).
  if (s.At(i + 1).surface == "さ"_ec || s.At(i + 1).surface.starts_with("させ"_ec) ||
      OneOf(s.At(i + 2).baseForm.view(), {"れる"_ec, "られる"_ec, "せる"_ec, "させる"_ec}) ||
      MorphemeReadingIs(s, i + 2, {"こと"_ec, "事"_ec}) || !BefallsItsSubject(s, i, IsVerbPastForm(s, i + 1) && IsNoun(s, i + 2)))
    return;
  Slot& suru = s.RuleSlot(i + 1);
  suru.korean.assign("되다"_ec);
  suru.korCode.assign(result ? "100J" : "10");
}

// 開く after an object is opening it (会議を開いた: 회의를 열었다); after
// its subject it is coming open (扉がひらいた: 문이 열렸다), whichever the
// dictionary gives first for the spelling.
void HirakuAfterAnObject(KoreanSentence& s, int i) {
  if (s.At(i).baseForm != "開く"_ec && s.At(i).baseForm != "ひらく"_ec) return;
  if (s.At(i - 1).posGroup != "9") return;
  if (s.At(i - 1).surface == "を"_ec) {
    s.RuleSlot(i).korean.assign("열다"_ec);
    // 열다 has no state of having come open (열어 있다).
    s.RuleSlot(i).korCode.assign("10");
  } else if (s.At(i - 1).surface == "が"_ec) {
    s.RuleSlot(i).korean.assign("열리다"_ec);
    s.RuleSlot(i).korCode.assign("100J");
  }
}

// 金 is money, but gold before what is made of it or traded as it (金の指輪
// 금 반지, 金の価格 금 가격).
void KinAsGold(KoreanSentence& s, int i) {
  if (s.At(i).surface != "金"_ec || s.At(i).korean != "돈"_ec || !IsNoun(s, i)) return;
  const int n = MorphemeReadingIs(s, i + 1, "の"_ec) && s.At(i + 1).posGroup.starts_with("9") ? i + 2 : i + 1;
  if (!IsNoun(s, n)) return;
  const bool traded = MorphemeIs(s, n, {"価格"_ec, "相場"_ec, "価値"_ec, "鉱山"_ec, "取引"_ec, "埋蔵量"_ec, "メダル"_ec});
  const bool made = SemanticCodeIs(s, n, "14", 2) && !SemanticCodeIs(s, n, "141", 3);
  if (traded || made) s.RuleSlot(i).korean.assign("금"_ec);
}

// ほとんど before の or a particle is a noun, most of them (ほとんどの人
// 대부분의 사람, 学生のほとんどは 학생의 대부분은); before a predicate the
// adverb, almost.
void HotondoAsMost(KoreanSentence& s, int i) {
  if (MorphemeReadingIs(s, i, {"ほとんど"_ec, "殆ど"_ec}) && s.At(i).korean == "거의"_ec &&
      s.At(i + 1).posGroup.starts_with("9") && MorphemeReadingIs(s, i + 1, {"の"_ec, "は"_ec, "が"_ec, "を"_ec, "も"_ec}))
    s.RuleSlot(i).korean.assign("대부분"_ec);
}

// 事 after a clause names what the clause says, 것 (来た事を知る: 온 것을
// 알다); after a noun it is the matter, 일.
void KotoAfterAClause(KoreanSentence& s, int i) {
  if (s.At(i).surface == "事"_ec && IsNoun(s, i) && s.At(i).korean == "일"_ec && HasConjugation(s, i - 1) &&
      InCodeSet("|2|3|14|", s.At(i - 1).posGroup.view()))
    s.RuleSlot(i).korean.assign("것"_ec);
}

// 自分で is by oneself, 스스로 (自分で作った: 스스로 만들었다).
void JibunDeAsByOneself(KoreanSentence& s, int i) {
  if (s.At(i).surface == "自分"_ec && IsNoun(s, i) && MorphemeReadingIs(s, i + 1, "で"_ec) &&
      s.At(i + 1).posGroup.starts_with("9")) {
    s.RuleSlot(i).korean.assign("스스로"_ec);
    s.RuleSlot(i + 1).korean.assign("||"_ec);
    s.RuleSlot(i + 1).ruleState = kStateFixed;
  }
}

// 招く of a person is inviting, 초대하다; of anything else bringing it
// about, 초래하다 (混乱を招く: 혼란을 초래하다, 危険を招く: 위험을
// 초래하다, whose ナ-adjective stands as a noun before を).
void ManekuOfAThing(KoreanSentence& s, int i) {
  if (MorphemeIs(s, i, {"招く"_ec, "まねく"_ec}) && s.At(i).korean == "초대하다"_ec && s.At(i - 1).surface == "を"_ec &&
      s.At(i - 1).posGroup == "9" && (IsNoun(s, i - 2) || s.At(i - 2).posGroup == "3") && !IsPersonNoun(s, i - 2))
    s.RuleSlot(i).korean.assign("초래하다"_ec);
}

// 数 before a counter is some, 몇 (数人: 몇 명); alone it is the number, 수
// (同じ数だ: 같은 수이다).
void KazuAsNumber(KoreanSentence& s, int i) {
  if (s.At(i).surface == "数"_ec && s.At(i).korean == "몇"_ec && !s.At(i + 1).posGroup.starts_with("14") &&
      !s.At(i + 1).posGroup.starts_with("6"))
    s.RuleSlot(i).korean.assign("수"_ec);
}

// 覚えている is remembering, 기억하고 있다; 覚える alone is learning by
// heart, 외우다.
void OboeteIruAsRemembering(KoreanSentence& s, int i) {
  if (MorphemeIs(s, i, {"覚える"_ec, "おぼえる"_ec}) && s.At(i).korean == "외우다"_ec && IsVerbTeForm(s, i) &&
      MorphemeIs(s, i + 1, "いる"_ec))
    s.RuleSlot(i).korean.assign("기억하다"_ec);
}

// 覚える with a feeling as its object is feeling it (怒りを覚えた: 분노를
// 느꼈다), not learning it by heart.
void OboeruAFeeling(KoreanSentence& s, int i) {
  if (MorphemeIs(s, i, {"覚える"_ec, "おぼえる"_ec}) && s.At(i).korean == "외우다"_ec && s.At(i - 1).surface == "を"_ec &&
      s.At(i - 1).posGroup.starts_with("9") && IsFeltNoun(s, i - 2))
    s.RuleSlot(i).korean.assign("느끼다"_ec);
}

// Whether the noun before the verb at i, with を, or with が, は or も before
// the verb's passive, is a thing the verb acts on: no person, pronoun or name.
bool IsThingActedOn(const KoreanSentence& s, int i) {
  if (!s.At(i - 1).posGroup.starts_with("9") || !OneOf(s.At(i - 1).surface.view(), {"を"_ec, "が"_ec, "は"_ec, "も"_ec}))
    return false;
  const int what = i - 2;
  if (!IsNoun(s, what) || IsPersonNoun(s, what) || IsPersonalPronoun(s, what) || s.At(what).posGroup == "15") return false;
  // Before が, は or も the noun is the subject only of the passive.
  return s.At(i - 1).surface == "を"_ec || OneOf(s.At(i + 1).baseForm.view(), {"れる"_ec, "られる"_ec});
}

// 許す forgives a person or a wrong (彼を許した: 그를 용서했다); what it
// lets happen, as its object or as the subject of its passive, is allowed
// (入国を許す: 입국을 허용하다, 使用は許されない: 사용은 허용되지 않는다).
void YurusuWhatIsAllowed(KoreanSentence& s, int i) {
  if (MorphemeIs(s, i, {"許す"_ec, "ゆるす"_ec}) && s.At(i).korean == "용서하다"_ec && IsThingActedOn(s, i) &&
      !IsForgivenWrong(s, i - 2))
    s.RuleSlot(i).korean.assign("허용하다"_ec);
}

// 見送る sees a person off (友人を見送った: 친구를 배웅했다); a plan, a step
// or a decision, as its object or as the subject of its passive, is put off
// (導入を見送った: 도입을 보류했다, 実施は見送られた: 실시는 보류되었다).
void MiokuruWhatIsPutOff(KoreanSentence& s, int i) {
  if (MorphemeIs(s, i, {"見送る"_ec, "みおくる"_ec}) && s.At(i).korean == "배웅하다"_ec && IsThingActedOn(s, i))
    s.RuleSlot(i).korean.assign("보류하다"_ec);
}

// 控える with an event ahead as its object is having it ahead (選挙を
// 控えている: 선거를 앞두고 있다); with anything else it is holding back from
// it (発言を控える: 발언을 삼가다).
void HikaeruAnEventAhead(KoreanSentence& s, int i) {
  if (MorphemeIs(s, i, {"控える"_ec, "ひかえる"_ec}) && s.At(i).korean == "삼가다"_ec && s.At(i - 1).surface == "を"_ec &&
      s.At(i - 1).posGroup.starts_with("9") && (IsHeldEvent(s, i - 2) || IsAwaitedEvent(s, i - 2)))
    s.RuleSlot(i).korean.assign("앞두다"_ec);
}

// Whether the verb at i follows its subject and が, は or も directly.
bool HasSubjectBefore(const KoreanSentence& s, int i) {
  return s.At(i - 1).posGroup.starts_with("9") && OneOf(s.At(i - 1).surface.view(), {"が"_ec, "は"_ec, "も"_ec});
}

// 近づく right after its subject is what comes near, 다가오다 (台風が
// 近づいている: 태풍이 다가오고 있다, 期限が近づいた: 기한이 다가왔다); with
// what one goes near before に it stays 다가가다 (彼に近づいた).
void ChikazukuOfWhatComes(KoreanSentence& s, int i) {
  if (MorphemeIs(s, i, {"近づく"_ec, "ちかづく"_ec}) && s.At(i).korean == "다가가다"_ec && HasSubjectBefore(s, i))
    s.RuleSlot(i).korean.assign("다가오다"_ec);
}

// 届く of a thing sent is its arriving, 도착하다 (荷物が届いた: 짐이
// 도착했다); what reaches as far as something stays 닿다 (手が届く).
void TodokuOfAThingSent(KoreanSentence& s, int i) {
  if (MorphemeIs(s, i, {"届く"_ec, "とどく"_ec}) && s.At(i).korean == "닿다"_ec && HasSubjectBefore(s, i) &&
      SemanticCodeIs(s, i - 2, "14", 2))
    s.RuleSlot(i).korean.assign("도착하다"_ec);
}

// 焼ける of a building, a place or the skin is its burning, 타다 (家が
// 焼けた: 집이 탔다, 肌が焼けた: 피부가 탔다); food is baked, 구워지다
// (パンが焼けた).
void YakeruOfABuilding(KoreanSentence& s, int i) {
  if (MorphemeIs(s, i, {"焼ける"_ec, "やける"_ec}) && s.At(i).korean == "구워지다"_ec && HasSubjectBefore(s, i) &&
      (IsPlaceNoun(s, i - 2) || SemanticCodeIs(s, i - 2, "157", 3)))
    s.RuleSlot(i).korean.assign("타다"_ec);
}

// 上る with an amount before に is reaching it, 달하다 (死者は百人に上った:
// 사망자는 100명에 달했다); elsewhere it is going up, 오르다 (山に上る).
void NoboruToAnAmount(KoreanSentence& s, int i) {
  if (!MorphemeIs(s, i, {"上る"_ec, "のぼる"_ec}) || s.At(i).korean != "오르다"_ec ||
      !MorphemeReadingIs(s, i - 1, "に"_ec) || !s.At(i - 1).posGroup.starts_with("9"))
    return;
  const int amount = i - 2;
  if (MorphemeHasForm(s, amount, "14", "3") || MorphemeHasForm(s, amount, "6", "7") ||
      MorphemeReadingIs(s, amount, {"以上"_ec, "超"_ec, "余り"_ec, "近く"_ec})) {
    Slot& verb = s.RuleSlot(i);
    verb.korean.assign("달하다"_ec);
    verb.korCode.set_byte(1, '0');  // 오르다 is 르-irregular, 달하다 regular
  }
}

// 進む of a process, a change or an act going on is its going on, 진행되다
// (少子化が進んでいる: 저출산이 진행되고 있다, 工事が進んだ: 공사가
// 진행되었다); what moves along a way goes forward, 나아가다 (船が進む).
void SusumuOfAProcess(KoreanSentence& s, int i) {
  if (!MorphemeIs(s, i, {"進む"_ec, "すすむ"_ec}) || s.At(i).korean != "나아가다"_ec || !HasSubjectBefore(s, i)) return;
  const int what = i - 2;
  if (MorphemeHasForm(s, what, "6", "2") || s.At(what).surface.view().ends_with("化"_ec) ||
      IsGrowingNoun(s, what) || IsCarriedOut(s, what))
    s.RuleSlot(i).korean.assign("진행되다"_ec);
}

// 亡くなる of a member of one's family or circle is the honorific 돌아가시다
// (祖父が亡くなった: 할아버지가 돌아가셨다, 亡くなった母: 돌아가신 어머니);
// of anyone else, as a report gives a death, it is 사망하다 (男性は病院で
// 亡くなった: 남성은 병원에서 사망했다).
void NakunaruOfAStranger(KoreanSentence& s, int i) {
  if (!MorphemeIs(s, i, "亡くなる"_ec) || s.At(i).korean != "돌아가시다"_ec) return;
  for (int k = 1; s.IsMorphemeAt(k); ++k) {
    if (SemanticCodeIs(s, k, "121", 3)) return;
  }
  s.RuleSlot(i).korean.assign("사망하다"_ec);
}

// 中 after a place is all over it (米国中で: 미국 전역에서), not among.
void ChuuAllOverAPlace(KoreanSentence& s, int i) {
  if (s.At(i).surface == "中"_ec && s.At(i).posGroup.starts_with("14") && s.At(i).korean == " 중"_ec &&
      IsPlaceNoun(s, i - 1)) {
    s.RuleSlot(i).korean.assign(" 전역"_ec);
    s.RuleSlot(i).semanticCodes.assign("11700");
  }
}

// 後で is at a later time: after what it follows (会議の後で, 食べた後で:
// 회의 후에, 먹은 후에), or alone later, 나중에 (後で話そう).
void AtoDeAsLater(KoreanSentence& s, int i) {
  if (!MorphemeReadingIs(s, i, "後"_ec) || !IsNoun(s, i) || !MorphemeReadingIs(s, i + 1, "で"_ec) ||
      !s.At(i + 1).posGroup.starts_with("9"))
    return;
  const bool after = (MorphemeReadingIs(s, i - 1, "の"_ec) && s.At(i - 1).posGroup.starts_with("9")) ||
                     HasConjugation(s, i - 1);
  s.RuleSlot(i).korean.assign(after ? "후"_ec : "나중"_ec);
  s.RuleSlot(i + 1).korean.assign("에"_ec);
  s.RuleSlot(i + 1).ruleState = kStateFixed;
}

// 一方で: "on the other hand", 한편으로, wherever it stands (しかし一方で,
// また一方で); the noun's own 일방 is "one party".
void IppouDeAsOnTheOtherHand(KoreanSentence& s, int i) {
  if (!MorphemeReadingIs(s, i, "一方"_ec) || !IsNoun(s, i) || !MorphemeReadingIs(s, i + 1, "で"_ec) ||
      !s.At(i + 1).posGroup.starts_with("9"))
    return;
  s.RuleSlot(i).korean.assign("한편"_ec);
  s.RuleSlot(i + 1).korean.assign("으로"_ec);
  s.RuleSlot(i + 1).ruleState = kStateFixed;
}

// どうぞ before a request is offering, 어서 (どうぞお座りください: 어서
// 앉아 주십시오); 부디 is for a wish.
void DouzoBeforeARequest(KoreanSentence& s, int i) {
  if (!MorphemeReadingIs(s, i, {"どうぞ"_ec, "どうか"_ec}) || s.At(i).korean != "부디"_ec) return;
  for (int k = i + 1; s.IsMorphemeAt(k) && !IsPeriodAt(s, k); ++k) {
    if (MorphemeIs(s, k, {"くださる"_ec, "下さる"_ec})) {
      if (MorphemeReadingIs(s, i, "どうぞ"_ec)) s.RuleSlot(i).korean.assign("어서"_ec);
      return;
    }
  }
}

// 出る after its subject is coming out (結果が出た 결과가 나왔다, 死者が出た
// 사망자가 나왔다); a person going out or leaving stays 나가다 (家を出た).
void DeruAfterItsSubject(KoreanSentence& s, int i) {
  if (s.At(i).baseForm == "出る"_ec && s.At(i).korean == "나가다"_ec && s.At(i - 1).posGroup == "9" &&
      s.At(i - 1).surface == "が"_ec)
    s.RuleSlot(i).korean.assign("나오다"_ec);
}

// 話す with what is said is saying, 말하다: a quotation before と, an
// object, a listener before に, or a topic before について (来ると話した:
// 온다고 말했다, 記者に話した: 기자에게 말했다, 計画について話す: 계획에
// 대해 말하다). Alone or with a partner it is talking, 이야기하다 (友人と
// 話した: 친구와 이야기했다, 後で話そう: 나중에 이야기하자).
void HanasuAsSaying(KoreanSentence& s, int i) {
  if (!MorphemeIs(s, i, {"話す"_ec, "はなす"_ec}) || s.At(i).korean != "이야기하다"_ec) return;
  const Slot& before = s.At(i - 1);
  // について and に関して come as に and the absorbed verb.
  const bool topic = OneOf(before.surface.view(), {"ついて"_ec, "関して"_ec}) && s.At(i - 2).surface == "に"_ec;
  const bool partner = IsNoun(s, i - 2) || s.At(i - 2).posGroup == "15" || IsPersonalPronoun(s, i - 2);
  const bool particle = before.posGroup.starts_with("9");
  const bool quotation = particle && before.surface == "と"_ec && !partner;
  if (topic || quotation || (particle && OneOf(before.surface.view(), {"を"_ec, "に"_ec})))
    s.RuleSlot(i).korean.assign("말하다"_ec);
}

// さらに before a comma adds what follows to what was said, 게다가 (さらに、
// 雨も降った: 게다가, 비도 내렸다); before a word it qualifies it is more,
// 더욱 (さらに悪化した: 더욱 악화했다).
void SaraniBeforeAComma(KoreanSentence& s, int i) {
  if (MorphemeReadingIs(s, i, {"さらに"_ec, "更に"_ec}) && s.At(i).korean == "더욱"_ec && IsComma(s.At(i + 1).surface.view()))
    s.RuleSlot(i).korean.assign("게다가"_ec);
}

// ある at the start of a sentence or clause is a determiner (한, 어느).
void AruAsDeterminer(KoreanSentence& s, int i) {
  if (s.At(i).surface == "ある"_ec) {
    const std::string_view before = s.At(i - 1).surface.view();
    // So it is after a predicate, which cannot be the subject of the verb
    // (住むある運転手: 사는 한 운전사), and between an organisation or a
    // place and a person (保守党のある議員: 보수당의 한 의원).
    const bool ofAGroup = before == "の"_ec && IsPlaceNoun(s, i - 2) && IsPersonNoun(s, i + 1);
    const bool clauseStart = i == 1 || before == "。"_ec || before == "．"_ec || before == "、"_ec || before == "，"_ec ||
                             before == "」"_ec || before == "』"_ec ||
                             (HasConjugation(s, i - 1) && InCodeSet("|2|3|14|", s.At(i - 1).posGroup.view())) ||
                             ofAGroup;
    if (clauseStart && InCodeSet("|2|3|6|7|8|11|13|15|", s.At(i + 1).posGroup.view())) {
      // A time is which one (ある日: 어느 날); anything else is one of its
      // kind, as news writes it (ある議員: 한 의원).
      s.RuleSlot(i).korean.assign(IsTimeNoun(s, i + 1) ? "어느"_ec : "한"_ec);
      s.RuleSlot(i).ruleState = kStateSet;
      // The の is then the genitive, not the subject of a verb ある.
      if (ofAGroup) {
        s.RuleSlot(i - 1).korean.assign("의"_ec);
        s.RuleSlot(i - 1).ruleState = kStateFixed;
      }
    }
  }
}

// The words that end at k are the second of a pair joined by と (AとB,
// AとBと): the noun or the と at k, the nouns before it, then と.
bool PairedByTo(const KoreanSentence& s, int k) {
  auto isTo = [&](int j) { return MorphemeReadingIs(s, j, "と"_ec) && s.At(j).posGroup.starts_with("9"); };
  if (isTo(k)) --k;
  const int last = k;
  while (k > 0 && InCodeSet("|6|14|15|", s.At(k).posGroup.view())) --k;
  return k < last && k > 1 && isTo(k) && InCodeSet("|6|14|15|", s.At(k - 1).posGroup.view());
}

// 間 after people, places or organisations, or after a pair joined by と,
// is between or among them, not a stretch of time: 議員の間 의원 사이,
// 同盟国間 동맹국 간, 両国間 양국 간 (its blank as the suffix 동안 had it),
// 彼との間 그와의 사이, 理論と実践の間 이론과 실천 사이.
void AidaBetweenThings(KoreanSentence& s, int i) {
  const Slot& w = s.At(i);
  if (w.surface != "間"_ec || (w.korean != "동안"_ec && w.korean != " 동안"_ec)) return;
  auto among = [&](int k) { return IsPersonNoun(s, k) || IsPlaceNoun(s, k) || s.At(k).posGroup == "15"; };
  // A noun of both parties (両国, 両者, 両社) names a pair itself.
  const bool bothParties = IsNoun(s, i - 1) && s.At(i - 1).surface.starts_with("両"_ec);
  if (w.posGroup.starts_with("14") && (among(i - 1) || bothParties)) {
    s.RuleSlot(i).korean.assign(" 간"_ec);
  } else if (MorphemeReadingIs(s, i - 1, "の"_ec) && s.At(i - 1).posGroup.starts_with("9") &&
             (among(i - 2) || MorphemeReadingIs(s, i - 2, "と"_ec) || PairedByTo(s, i - 2))) {
    s.RuleSlot(i).korean.assign("사이"_ec);
    // AとBとの間: the second と pairs nothing more (A와 B 사이); alone it
    // stays, with its の (彼との間: 그와의 사이).
    const bool aloneTo = MorphemeReadingIs(s, i - 2, "と"_ec) && !PairedByTo(s, i - 2);
    if (!aloneTo) {
      s.RuleSlot(i - 1).korean.assign("||"_ec);
      s.RuleSlot(i - 1).ruleState = kStateFixed;
    }
    if (MorphemeReadingIs(s, i - 2, "と"_ec) && !aloneTo) {
      s.RuleSlot(i - 2).korean.assign("||"_ec);
      s.RuleSlot(i - 2).ruleState = kStateFixed;
    }
  } else {
    return;
  }
  s.RuleSlot(i).semanticCodes.assign("11700");
}

// 初めて before the copula is the noun 처음 (初めてだ: 처음이다).
void HajimeteBeforeCopula(KoreanSentence& s, int i) {
  if (MorphemeReadingIs(s, i, {"初めて"_ec, "はじめて"_ec}) && s.At(i + 1).posGroup == "4")
    s.RuleSlot(i).korean.assign("처음"_ec);
}

// Nouns that Korean says before another noun as one determiner, which takes
// in the の: すべての 모든, 他の 다른 (他の改革: 다른 개혁, never 외의).
void NounNoAsDeterminer(KoreanSentence& s, int i) {
  if (!MorphemeReadingIs(s, i + 1, "の"_ec) || !s.At(i + 1).posGroup.starts_with("9") ||
      !InCodeSet("|6|15|", s.At(i + 2).posGroup.view()))
    return;
  std::string_view determiner;
  if (MorphemeReadingIs(s, i, {"すべて"_ec, "全て"_ec})) determiner = "모든"_ec;
  if (MorphemeReadingIs(s, i, {"他"_ec, "ほか"_ec}) && !MorphemeReadingIs(s, i - 1, "その"_ec)) determiner = "다른"_ec;
  if (determiner.empty()) return;
  s.RuleSlot(i).korean.assign(determiner);
  s.RuleSlot(i).ruleState = kStateSet;
  s.RuleSlot(i + 1).ruleState = kStateAbsorbed;
}

// 他に with no noun before it is the adverb of what else there is (他に方法は
// ない: 그 밖에 방법은 없다); after a noun and の it stays besides (외에).
void HokaNiAsElse(KoreanSentence& s, int i) {
  if (MorphemeReadingIs(s, i, {"他"_ec, "ほか"_ec}) && MorphemeReadingIs(s, i + 1, "に"_ec) &&
      s.At(i + 1).posGroup.starts_with("9") && !MorphemeReadingIs(s, i - 1, {"の"_ec, "その"_ec})) {
    s.RuleSlot(i).korean.assign("그 밖에"_ec);
    s.RuleSlot(i).ruleState = kStateSet;
    s.RuleSlot(i + 1).ruleState = kStateAbsorbed;
  }
}

// An adverb with の before a noun qualifies it as Korean does, with an
// adnominal of its own (かなりの時間: 상당한 시간, 全くの誤解: 완전한 오해,
// いつもの場所: 평소의 장소): a 히 adverb takes 한, a 로 adverb is the
// noun it is made of (実際の数字: 실제의 숫자) unless that noun means
// another thing alone (대체로: 대부분의, not 대체의).
void AdverbNoBeforeANoun(KoreanSentence& s, int i) {
  static constexpr std::pair<std::string_view, std::string_view> kAdnominals[] = {
      {"꽤"_ec, "상당한"_ec},   {"몹시"_ec, "상당한"_ec}, {"훨씬"_ec, "상당한"_ec},
      {"전혀"_ec, "완전한"_ec}, {"항상"_ec, "평소의"_ec}, {"늘"_ec, "평소의"_ec},
      {"대체로"_ec, "대부분의"_ec}};
  const Slot& w = s.At(i);
  if (w.posGroup != "8" || w.ruleState != kStateOpen || !MorphemeReadingIs(s, i + 1, "の"_ec) ||
      !s.At(i + 1).posGroup.starts_with("9") || !InCodeSet("|6|15|", s.At(i + 2).posGroup.view()))
    return;
  const std::string_view korean = w.korean.view();
  std::string adnominal;
  for (const auto& [adverb, form] : kAdnominals)
    if (korean == adverb) adnominal = form;
  if (adnominal.empty() && korean.size() > "히"_ec.size() && EndsWithText(korean, "히"_ec)) {
    adnominal = korean.substr(0, korean.size() - "히"_ec.size());
    adnominal += "한"_ec;
  }
  if (!adnominal.empty()) {
    s.RuleSlot(i).korean.assign(adnominal);
    s.RuleSlot(i).ruleState = kStateSet;
    s.RuleSlot(i + 1).ruleState = kStateAbsorbed;
  } else if (korean.size() > "로"_ec.size() && EndsWithText(korean, "로"_ec) && !EndsWithText(korean, "으로"_ec)) {
    s.RuleSlot(i).korean.assign(korean.substr(0, korean.size() - "로"_ec.size()));
    s.RuleSlot(i).ruleState = kStateSet;
  }
}

// にもかかわらず after a predicate, which the analysis reads as に, も and
// the negative of かかわる, concedes what the predicate says in its noun
// form (降ったにもかかわらず: 내렸음에도 불구하고).
void NimoKakawarazuAfterAPredicate(KoreanSentence& s, int i) {
  if (!MorphemeReadingIs(s, i, "に"_ec) || !s.At(i).posGroup.starts_with("9") || !HasConjugation(s, i - 1) ||
      !MorphemeReadingIs(s, i + 1, "も"_ec) || !MorphemeIs(s, i + 2, {"かかわる"_ec, "関わる"_ec, "拘る"_ec, "拘わる"_ec}) ||
      !MorphemeIs(s, i + 3, "ぬ"_ec))
    return;
  s.RuleSlot(i).korean.assign("에도 불구하고"_ec);
  s.RuleSlot(i).setEndingClass('M');
  s.RuleSlot(i).ruleState = kStateFixed;
  for (int k = i + 1; k <= i + 3; ++k) s.RuleSlot(k).ruleState = kStateAbsorbed;
}

// にとって is said with the plain particle: 에게 after a person (그에게
// 중요하다), 에 after anything else (경제에 중요하다); before の it keeps
// its whole phrase (에게 있어서의).
// A person by a noun of people, a name or a personal pronoun.
bool NamesAPerson(const KoreanSentence& s, int k) {
  return IsPersonNoun(s, k) || s.At(k).posGroup == "15" || IsPersonalPronoun(s, k);
}

// 聞く is asking, 묻다, of a person before に (先生に聞いた: 선생님에게
// 물었다; hearing from one is から) or of a thing one asks for (道を聞く:
// 길을 묻다). Straight before a noun, or with a thing heard before it as
// object or topic, it stays hearing (人に聞いた話: 사람에게 들은 이야기, その
// 話は彼女に聞いた: 그 이야기는 그녀에게 들었다).
void KikuAsAsking(KoreanSentence& s, int i) {
  if (!MorphemeIs(s, i, {"聞く"_ec, "訊く"_ec}) || s.At(i).korean != "듣다"_ec || IsNoun(s, i + 1)) return;
  if (!s.At(i - 1).posGroup.starts_with("9")) return;
  const bool person = MorphemeReadingIs(s, i - 1, "に"_ec) && NamesAPerson(s, i - 2);
  const bool asked = MorphemeReadingIs(s, i - 1, "を"_ec) && IsAskedThing(s, i - 2);
  if (!person && !asked) return;
  for (int k = i - 3; k >= 2; --k)
    if (MorphemeReadingIs(s, k, {"を"_ec, "は"_ec}) && s.At(k).posGroup.starts_with("9") && IsNoun(s, k - 1) &&
        !NamesAPerson(s, k - 1) && !IsAskedThing(s, k - 1))
      return;
  s.RuleSlot(i).korean.assign("묻다"_ec);
}

void NiTotte(KoreanSentence& s, int i) {
  if (!MorphemeReadingIs(s, i, "とって"_ec) || s.At(i).baseForm != "とる"_ec || !MorphemeReadingIs(s, i - 1, "に"_ec) ||
      MorphemeReadingIs(s, i + 1, "の"_ec))
    return;
  const bool person = NamesAPerson(s, i - 2);
  s.RuleSlot(i - 1).korean.assign(person ? "에게"_ec : "에"_ec);
  s.RuleSlot(i - 1).ruleState = kStateFixed;
  s.RuleSlot(i).ruleState = kStateAbsorbed;
  if (MorphemeReadingIs(s, i + 1, "は"_ec)) {
    s.RuleSlot(i + 1).korean.assign("는"_ec);
    s.RuleSlot(i + 1).ruleState = kStateFixed;
    s.JoinPhraseAt(i);
    s.JoinPhraseAt(i + 1);
  }
}

// After the か of a question clause the analysis may read について and
// によって apart, as に and the verb つく or よる; no verb "stick" or "rely"
// follows a question there, so the pair is the compound particle
// (どうすべきかについて: 어떻게 해야 할지에 대해, 誰かによって: 누군가에 의해).
void CompoundParticleAfterAQuestion(KoreanSentence& s, int i) {
  if (!MorphemeReadingIs(s, i, "に"_ec) || !s.At(i).posGroup.starts_with("9") || !MorphemeReadingIs(s, i - 1, "か"_ec) ||
      !s.At(i - 1).posGroup.starts_with("9") || !IsVerbTeForm(s, i + 1))
    return;
  // By its letters: よって may be read as 酔う.
  const std::string_view verb = s.At(i + 1).surface.view();
  if (verb != "ついて"_ec && verb != "よって"_ec) return;
  // Before の it qualifies a noun (어떻게 할지에 대한 논의).
  const bool adnominal = MorphemeReadingIs(s, i + 2, "の"_ec) && s.At(i + 2).posGroup.starts_with("9");
  s.RuleSlot(i).korean.assign(verb == "ついて"_ec ? (adnominal ? "에 대한"_ec : "에 대해"_ec)
                                                 : (adnominal ? "에 의한"_ec : "에 의해"_ec));
  s.RuleSlot(i + 1).korean.assign("||"_ec);
  s.RuleSlot(i + 1).korCode.assign("100Z");
  // The rules of によって read its verb (何をするかによって違う: 에 따라).
  if (verb == "よって"_ec) s.RuleSlot(i + 1).baseForm.assign("よる"_ec);
  if (adnominal) s.RuleSlot(i + 2).korean.assign("||"_ec);
}

// より read as the stem of よる with no に before it has nothing compared
// before it: it is the adverb "more" before whatever it qualifies (より良い
// 더 좋은, 北部でよりひどい 북부에서 더 심하다, より多くの 더 많은, より反映
// する 더 반영하다). After に and before an adjective it is "more" too,
// the に its own particle (震源により近い 진원에 더 가까운).
bool YoriBeforeAnAdjective(const KoreanSentence& s, int i) {
  return s.At(i + 1).posGroup == "3" && !IsAdjectiveAdverbialForm(s, i + 1);
}

void YoriAsMore(KoreanSentence& s, int i) {
  const Slot& w = s.At(i);
  if (w.surface != "より"_ec || w.baseForm != "よる"_ec) return;
  const Slot& after = s.At(i + 1);
  if (!InCodeSet("|2|3|6|8|11|", after.posGroup.view())) return;
  if (s.At(i - 1).surface == "に"_ec) {
    if (!YoriBeforeAnAdjective(s, i)) return;
    s.RuleSlot(i - 1).korean.assign("에"_ec);
    s.RuleSlot(i - 1).ruleState = kStateFixed;
  }
  // A blank of its own where the word after is in the same phrase.
  s.RuleSlot(i).korean.assign(w.phrase == after.phrase ? "더 "_ec : "더"_ec);
  s.RuleSlot(i).korCode.assign("0");
  s.RuleSlot(i).ruleState = kStateSet;
}

// A verbal noun of manner in its して form before what is done that way is
// a Korean adverb (徹底して調べた: 철저히 조사했다, 一貫して反対している:
// 일관되게 반대하고 있다); before a comma it stays a clause of its own.
void MannerNounWithShite(KoreanSentence& s, int i) {
  static constexpr std::pair<std::string_view, std::string_view> kManners[] = {
      {"徹底"_ec, "철저히"_ec},     {"一貫"_ec, "일관되게"_ec}, {"継続"_ec, "계속"_ec},
      {"連続"_ec, "연속으로"_ec},   {"共同"_ec, "공동으로"_ec}, {"率先"_ec, "앞장서서"_ec},
      {"共通"_ec, "공통적으로"_ec}, {"意図"_ec, "의도적으로"_ec}, {"断固"_ec, "단호히"_ec},
      {"一致"_ec, "일치하여"_ec},   {"一丸"_ec, "하나가 되어"_ec}};
  if (s.At(i).surface != "して"_ec || s.At(i).baseForm != "する"_ec || !MorphemeHasForm(s, i - 1, "6", "2") ||
      s.At(i + 1).posGroup == "1" || i + 1 >= s.firstPhrase() || s.At(i - 1).ruleState != kStateOpen)
    return;
  for (const auto& [noun, adverb] : kManners) {
    if (!MorphemeReadingIs(s, i - 1, noun)) continue;
    Slot& w = s.RuleSlot(i - 1);
    w.korean.assign(adverb);
    w.posGroup.assign("8");
    w.posEntry.assign("1");
    w.korCode.assign("0");
    w.ruleState = kStateFixed;
    s.RuleSlot(i).ruleState = kStateAbsorbed;
    return;
  }
}

// A whole Korean word, printed as it is, in the place of a verb the
// conjugation would otherwise inflect.
void FixWordInPlaceOfAVerb(Slot& w, std::string_view korean) {
  w.korean.assign(korean);
  w.korCode.assign("0");
  w.dropConjugation();
  w.ruleState = kStateFixed;
}

// と異なり, と違い, と違って: unlike what と names, 와 달리 (前回と異なり:
// 지난번과 달리), where with a subject the verb links its clause (意見が
// 異なり: 의견이 다르고).
void UnlikeWithTo(KoreanSentence& s, int i) {
  if (!OneOf(s.At(i).baseForm.view(), {"異なる"_ec, "違う"_ec, "ちがう"_ec}) ||
      !OneOf(s.At(i).surface.view(), {"異なり"_ec, "違い"_ec, "ちがい"_ec, "違って"_ec, "ちがって"_ec, "異なって"_ec}))
    return;
  const int to = MorphemeReadingIs(s, i - 1, "は"_ec) ? i - 2 : i - 1;
  if (!MorphemeReadingIs(s, to, "と"_ec) || !s.At(to).posGroup.starts_with("9") || !IsNoun(s, to - 1)) return;
  FixWordInPlaceOfAVerb(s.RuleSlot(i), "달리"_ec);
}

// おり before a comma after where one is (東京におり、) or a count (三人おり、)
// is the written link of おる, being there, which the analysis may read as
// 降りる: 있으며 (도쿄에 있으며, 3명 있으며).
void OriOfBeing(KoreanSentence& s, int i) {
  if (s.At(i).surface != "おり"_ec || !OneOf(s.At(i).baseForm.view(), {"降りる"_ec, "下りる"_ec, "おりる"_ec}) ||
      !IsComma(s.At(i + 1).surface.view()))
    return;
  const bool where = MorphemeReadingIs(s, i - 1, "に"_ec) && s.At(i - 1).posGroup.starts_with("9");
  if (!where && s.At(i - 1).posGroup != "14") return;
  FixWordInPlaceOfAVerb(s.RuleSlot(i), "있으며"_ec);
}

// として before what one is known, treated, chosen or acts as is (으)로, as
// Korean writing says it (ジョン・スノウとして知られる: 존 스노로 알려진,
// 社長として参加した: 사장으로 참가했다); 로서 stays before a topic.
// After a quoted sentence it gives the claim that goes with the act, 라며
// (「不公平だ」として抗議した: "불공평하다"라며 항의했다).
void ToShiteAsRo(KoreanSentence& s, int i) {
  if (s.At(i).korean != "|2으로서|0로서"_ec || s.At(i + 1).surface != "して"_ec || s.At(i + 1).korean != "||"_ec ||
      MorphemeReadingIs(s, i + 2, {"は"_ec, "も"_ec}))
    return;
  const bool quotedClaim = OneOf(s.At(i - 1).surface.view(), {"」"_ec, "』"_ec}) &&
                           (HasConjugation(s, i - 2) || s.At(i - 2).posGroup == "1");
  s.RuleSlot(i).korean.assign(quotedClaim ? "라며"_ec : "|2으로|0로"_ec);
}

// A compass point or a Sino-Korean prefix before a place name is a prefix of
// the name, joined to it as Korean writes it: 北マケドニア 북마케도니아,
// 南アフリカ 남아프리카, 旧ソ連 구소련, 親ロシア 친러시아, 対ロシア 대러시아.
void PrefixBeforeAPlace(KoreanSentence& s, int i) {
  static constexpr std::pair<std::string_view, std::string_view> kPoints[] = {
      {"東"_ec, "동"_ec}, {"西"_ec, "서"_ec}, {"南"_ec, "남"_ec}, {"北"_ec, "북"_ec},
      {"旧"_ec, "구"_ec}, {"親"_ec, "친"_ec}, {"反"_ec, "반"_ec}, {"対"_ec, "대"_ec}};
  if (!MorphemeHasForm(s, i, "6", "4") || !IsNoun(s, i - 1)) return;
  for (const auto& [point, korean] : kPoints) {
    if (MorphemeReadingIs(s, i - 1, point)) {
      Slot& prefix = s.RuleSlot(i - 1);
      prefix.korean.assign(korean);
      prefix.posGroup.assign("13");
      prefix.posEntry.assign("1");
      prefix.ruleState = kStateSet;
    }
  }
}

// 海, 湖 and 湾 after a place name or a name the dictionary did not know are
// part of that name, in their Sino-Korean reading and joined to it as Korean
// writes them (カスピ海 카스피해, ビクトリア湖 빅토리아호, 東京湾 도쿄만);
// after any other noun they stay the words (今日海に行く: 오늘 바다에 간다).
void WaterAfterAPlaceName(KoreanSentence& s, int i) {
  static constexpr std::pair<std::string_view, std::string_view> kWaters[] = {
      {"海"_ec, "해"_ec}, {"湖"_ec, "호"_ec}, {"湾"_ec, "만"_ec}};
  if (!IsNoun(s, i) || (!MorphemeHasForm(s, i - 1, "6", "4") && s.At(i - 1).posGroup != "15")) return;
  for (const auto& [water, korean] : kWaters) {
    if (s.At(i).surface == water) {
      // Printed as the suffix of the name, as 県 and 川 after one are.
      Slot& suffix = s.RuleSlot(i);
      suffix.korean.assign(korean);
      suffix.posGroup.assign("14");
      suffix.posEntry.assign("2");
    }
  }
}

// によって/により after a thing is its cause or means, said with (으)로
// (폭우로 협곡이, 검사로 알았다); 에 의해 stays for the doer of a passive
// and for a person, a group or a name (정치가에 의해 분쟁이). による before
// a noun: a doer's is the genitive (경찰의 수사, 정부의 규제), a harm's
// cause takes 로 인한 (지진으로 인한 피해), and anything else stays 에 의한.
// Before what varies, and as a topic, it is 에 따라 (나라에 따라 다르다).
bool NamesADoer(const KoreanSentence& s, int k) {
  static constexpr std::string_view kPersonEndings[] = {"者"_ec, "員"_ec, "官"_ec, "士"_ec, "師"_ec, "人"_ec, "家"_ec, "手"_ec};
  const std::string_view surface = s.At(k).surface.view();
  const bool personEnding = surface.size() > kPersonEndings[0].size() &&
                            std::ranges::any_of(kPersonEndings, [&](std::string_view e) { return surface.ends_with(e); });
  return IsPersonNoun(s, k) || IsPlaceNoun(s, k) || s.At(k).posGroup == "15" || personEnding;
}

bool IsPassiveAt(const KoreanSentence& s, int k) {
  return k != 0 && (OneOf(s.At(k + 1).baseForm.view(), {"れる"_ec, "られる"_ec}) ||
                    (s.At(k).korean.view().ends_with("되다"_ec) && s.At(k).baseForm != "なる"_ec));
}

void NiYoruAfterAThing(KoreanSentence& s, int i) {
  const Slot& w = s.At(i);
  if (!MorphemeReadingIs(s, i, "に"_ec) || !w.posGroup.starts_with("9")) return;
  // A question it turns on: what follows varies with it (成功するかどうか
  // によって決まる: 성공할지에 따라 정해진다), whatever the parse took よって for.
  const bool question = (MorphemeReadingIs(s, i - 1, "か"_ec) && s.At(i - 1).posGroup.starts_with("9")) ||
                        MorphemeReadingIs(s, i - 1, {"どうか"_ec, "否か"_ec});
  if (question && OneOf(s.At(i + 1).surface.view(), {"よって"_ec, "より"_ec})) {
    s.RuleSlot(i).korean.assign("에 따라"_ec);
    s.RuleSlot(i).ruleState = kStateFixed;
    if (s.At(i + 1).baseForm != "よる"_ec) s.RuleSlot(i + 1).ruleState = kStateAbsorbed;
    return;
  }
  if (s.At(i + 1).baseForm != "よる"_ec) return;
  const bool adverbial = w.korean == "에 의해"_ec, adnominal = w.korean == "에 의한"_ec;
  // より before an adjective is "more" (震源により近い).
  if (s.At(i + 1).surface == "より"_ec && YoriBeforeAnAdjective(s, i + 1)) return;
  const bool byADoer = NamesADoer(s, i - 1);
  int verb = i + 2;
  while (verb < s.firstPhrase() && !IsVerbType(s, verb)) ++verb;
  const int predicate = verb < s.firstPhrase() ? verb : NextPredicate(s, i + 2);
  // What varies with it: 나라에 따라 다르다; and as a topic, what it
  // depends on (場合によっては: 경우에 따라서는).
  const bool topic = MorphemeReadingIs(s, i + 2, "は"_ec) && s.At(i + 2).posGroup.starts_with("9");
  if (adverbial && (topic ||
                    OneOf(s.At(predicate).baseForm.view(),
                          {"異なる"_ec, "違う"_ec, "変わる"_ec, "様々だ"_ec, "さまざまだ"_ec, "決まる"_ec}))) {
    s.RuleSlot(i).korean.assign("에 따라"_ec);
  } else if (adverbial && !byADoer && !IsPassiveAt(s, predicate)) {
    s.RuleSlot(i).korean.assign("|2으로|0로"_ec);
  } else if (adnominal && byADoer) {
    s.RuleSlot(i).korean.assign("의"_ec);
  } else if (adnominal && IsHarm(s, i + 2)) {
    s.RuleSlot(i).korean.assign("|2으로 인한|0로 인한"_ec);
  } else {
    return;
  }
  s.RuleSlot(i).ruleState = kStateFixed;
}

// A verb of having or belonging in the present before a noun names a
// state, said as an adjective is (가진, 속한, 포함한).
void StateVerbBeforeANoun(KoreanSentence& s, int i) {
  if (IsStateVerb(s, i) && IsVerbBaseForm(s, i) && IsNoun(s, i + 1) && s.At(i).korCode.at(0) == '1')
    s.RuleSlot(i).korCode.set_at(0, '3');
}

// Japanese sets the topic off with a comma (彼は、東京に), and a clause of
// time (終わった後、); Korean writes them without one (그는 도쿄에, 끝난 후
// 그는).
void NoCommaAfterTheTopic(KoreanSentence& s, int i) {
  if (!IsComma(s.At(i).surface.view()) || !s.At(i).posGroup.starts_with("1")) return;
  const bool topic = MorphemeReadingIs(s, i - 1, "は"_ec) && s.At(i - 1).posGroup.starts_with("9");
  const bool timeWord = s.At(i - 1).posGroup.starts_with("14") || MorphemeHasForm(s, i - 1, "6", "9");
  const bool afterAClauseOfTime = IsTimeNoun(s, i - 1) && timeWord && HasConjugation(s, i - 2);
  if (topic || afterAClauseOfTime) s.RuleSlot(i).ruleState = kStateAbsorbed;
}

// 去る before a date is 지난.
void SaruBeforeADate(KoreanSentence& s, int i) {
  const Slot& w = s.At(i);
  if ((w.surface == "さる"_ec || w.surface == "去る"_ec) && MorphemeHasForm(s, i + 1, "6", "7")) {
    s.RuleSlot(i).korean.assign("지난"_ec);
    s.RuleSlot(i).ruleState = kStateSet;
  }
}

// 前 after a verb is the time before the act, which Korean says with the
// verb's noun in 기 (食べる前に: 먹기 전에, 出る前の準備: 나가기 전의 준비).
void MaeAfterAVerb(KoreanSentence& s, int i) {
  if (MorphemeReadingIs(s, i, {"前"_ec, "まえ"_ec}) && IsVerbBaseForm(s, i - 1) && IsEmptyClass(s.At(i).endingClass())) {
    s.RuleSlot(i).korean.assign("전"_ec);
    s.RuleSlot(i).setEndingClass('N');
  }
}

// 代わりに, the noun of taking another's place, is 대신; after a noun and
// の the noun stands before it bare (その代わりに: 그 대신, 彼の代わりに: 그
// 대신).
void KawariNiAsInstead(KoreanSentence& s, int i) {
  if (!MorphemeReadingIs(s, i, {"代わり"_ec, "かわり"_ec, "替わり"_ec}) || !MorphemeReadingIs(s, i + 1, "に"_ec) ||
      !s.At(i + 1).posGroup.starts_with("9"))
    return;
  s.RuleSlot(i).korean.assign("대신"_ec);
  s.RuleSlot(i).ruleState = kStateSet;  // a noun now: the verb's forms no longer apply
  s.RuleSlot(i + 1).ruleState = kStateAbsorbed;
  if (MorphemeReadingIs(s, i - 1, "の"_ec) && s.At(i - 1).posGroup.starts_with("9") && IsNoun(s, i - 2))
    s.RuleSlot(i - 1).ruleState = kStateAbsorbed;
}

// 一時 is a while, not one o'clock, where no time of day is around it
// (午前一時, 一時半, 一時に): 한때 (株価は一時下落した: 주가는 한때
// 하락했다), 일시 before a noun of action (一時停止: 일시 정지), 일시적인
// before の (一時の感情: 일시적인 감정).
void IchijiAsAWhile(KoreanSentence& s, int i) {
  if (!MorphemeReadingIs(s, i, "一"_ec) || !MorphemeHasForm(s, i, "6", "7") || !MorphemeReadingIs(s, i + 1, "時"_ec) ||
      !MorphemeHasForm(s, i + 1, "14", "3"))
    return;
  if (MorphemeHasForm(s, i - 1, "6", "7") ||
      OneOf(s.At(i - 1).surface.view(), {"午前"_ec, "午後"_ec, "朝"_ec, "夜"_ec, "深夜"_ec, "未明"_ec, "夕方"_ec,
                                         "明け方"_ec, "今朝"_ec, "昼"_ec}) ||
      OneOf(s.At(i + 2).surface.view(), {"分"_ec, "半"_ec, "頃"_ec, "ごろ"_ec, "過ぎ"_ec, "すぎ"_ec, "前"_ec,
                                         "ちょうど"_ec, "に"_ec, "から"_ec, "まで"_ec, "だ"_ec, "です"_ec}))
    return;
  const int after = i + 2;
  std::string_view korean = "한때"_ec;
  if (MorphemeHasForm(s, after, "6", "2")) {
    korean = "일시"_ec;
  } else if (MorphemeReadingIs(s, after, "の"_ec) && s.At(after).posGroup.starts_with("9")) {
    korean = "일시적인"_ec;
    s.RuleSlot(after).ruleState = kStateAbsorbed;
  }
  // The counter carries the word, so that a noun after it stands apart as
  // after any noun (일시 정지).
  s.RuleSlot(i).ruleState = kStateAbsorbed;
  s.RuleSlot(i + 1).korean.assign(korean);
  s.RuleSlot(i + 1).ruleState = kStateFixed;
}

// 十分 before に or な is enough, not ten minutes (十分に: 충분히, 十分な:
// 충분한); after an hour it stays the time (3時十分に).
void JuubunAsEnough(KoreanSentence& s, int i) {
  if (s.At(i).surface != "十"_ec || !MorphemeHasForm(s, i, "6", "7") || !MorphemeReadingIs(s, i + 1, "分"_ec) ||
      !MorphemeHasForm(s, i + 1, "14", "3") || MorphemeHasForm(s, i - 1, "14", "3") || MorphemeHasForm(s, i - 1, "6", "7"))
    return;
  const bool adverb = MorphemeReadingIs(s, i + 2, "に"_ec) && s.At(i + 2).posGroup.starts_with("9");
  const bool adnominal = MorphemeReadingIs(s, i + 2, "な"_ec) && s.At(i + 2).posGroup == "4";
  if (!adverb && !adnominal) return;
  s.RuleSlot(i).ruleState = kStateAbsorbed;
  s.RuleSlot(i + 1).korean.assign(adverb ? "충분히"_ec : "충분한"_ec);
  s.RuleSlot(i + 1).ruleState = kStateFixed;
  s.RuleSlot(i + 2).ruleState = kStateAbsorbed;
}

// 終わり after a time is its end: 말 (8月終わりに: 8월 말에, 今年の終わり:
// 올해 말), also where the analysis read the verb's stem before に.
void OwariOfATime(KoreanSentence& s, int i) {
  if (!OneOf(s.At(i).surface.view(), {"終わり"_ec, "終り"_ec, "おわり"_ec})) return;
  const bool verb = HasConjugation(s, i);
  const int time = !verb && MorphemeReadingIs(s, i - 1, "の"_ec) && s.At(i - 1).posGroup.starts_with("9") ? i - 2 : i - 1;
  if (!IsTimeNoun(s, time) || (verb && !MorphemeReadingIs(s, i + 1, "に"_ec))) return;
  Slot& end = s.RuleSlot(i);
  end.korean.assign("말"_ec);
  end.ruleState = kStateFixed;
  if (verb) {
    end.dropConjugation();
    s.RuleSlot(i + 1).korCode.assign("6");
  }
  if (time != i - 1) s.RuleSlot(i - 1).ruleState = kStateAbsorbed;
}

// 的 ending a word before a comma and another word in 的 lists the two
// (経済的、政治的な問題: 경제적, 정치적인 문제): it is said bare.
void TekiBeforeAComma(KoreanSentence& s, int i) {
  if (s.At(i).surface != "的"_ec || !MorphemeHasForm(s, i, "14", "6") || s.At(i).conjForm != "1" ||
      !IsComma(s.At(i + 1).surface.view()) || !s.At(i + 3).surface.starts_with("的"_ec))
    return;
  Slot& teki = s.RuleSlot(i);
  teki.korean.assign("적"_ec);
  teki.dropConjugation();
  teki.ruleState = kStateFixed;
}

// Xのための before a noun is what the noun serves: X를 위한 (子供のための本:
// 아이를 위한 책), not the cause the dictionary's ため gives.
void NoTameNoBeforeANoun(KoreanSentence& s, int i) {
  if (!MorphemeReadingIs(s, i, {"ため"_ec, "為"_ec}) || !MorphemeReadingIs(s, i - 1, "の"_ec) ||
      !s.At(i - 1).posGroup.starts_with("9") || !MorphemeReadingIs(s, i + 1, "の"_ec) ||
      !s.At(i + 1).posGroup.starts_with("9") || !(IsNoun(s, i - 2) || s.At(i - 2).posGroup == "14") || !IsNoun(s, i + 2))
    return;
  s.RuleSlot(i - 1).korean.assign("|1을|0를"_ec);
  s.RuleSlot(i - 1).ruleState = kStateFixed;
  s.RuleSlot(i).korean.assign("위한"_ec);
  s.RuleSlot(i).ruleState = kStateFixed;
  s.RuleSlot(i + 1).ruleState = kStateAbsorbed;
}

// 変わった before a noun, with nothing before it that changed, is
// "unusual" (変わった人: 특이한 사람, ちょっと変わった味: 좀 특이한 맛);
// after a subject it is what has changed (名前が変わった会社: 이름이
// 바뀐 회사).
void KawattaAsUnusual(KoreanSentence& s, int i) {
  if (!MorphemeIs(s, i, {"変わる"_ec, "かわる"_ec}) || !IsVerbPastForm(s, i) || !IsNoun(s, i + 1)) return;
  const Slot& before = s.At(i - 1);
  const bool degree = OneOf(before.surface.view(), {"ちょっと"_ec, "少し"_ec, "少々"_ec, "とても"_ec, "かなり"_ec,
                                                    "一風"_ec, "大変"_ec, "すこし"_ec, "相当"_ec, "やや"_ec,
                                                    "随分"_ec, "ずいぶん"_ec});
  const bool alone = i == 1 || before.posGroup == "1" || before.posGroup == "7";
  if (!degree && !alone) return;
  s.RuleSlot(i).korean.assign("특이하다"_ec);
  s.RuleSlot(i).korCode.set_at(0, '3');
}

// ため the cause before the copula is the noun 때문 the copula joins
// (準備不足のためだ: 준비 부족 때문이다, 来たためである: 왔기 때문이다).
void TameBeforeTheCopula(KoreanSentence& s, int i) {
  if (MorphemeReadingIs(s, i, {"ため"_ec, "為"_ec}) && s.At(i).korean == "때문에"_ec &&
      s.At(i + 1).posGroup == "4")
    s.RuleSlot(i).korean.assign("때문"_ec);
}

// Words the dictionary did not know keep Japanese text as Korean; the
// punctuation and kana among them are given their Korean.
void UnknownWordText(KoreanSentence& s, int i) {
  const Slot& w = s.At(i);
  if (w.posGroup == "15") {
    if (w.korean == "【】"_ec) s.RuleSlot(i).korean.assign("||");
    else if (w.korean == "の"_ec) s.RuleSlot(i).korean.assign("의"_ec);
    else if (w.korean == "、"_ec) s.RuleSlot(i).korean.assign(",");
    else if (w.korean == "。"_ec) s.RuleSlot(i).korean.assign(".");
    if (w.korean == "っ"_ec && s.At(i - 1).posGroup != "15" && s.At(i + 1).posGroup != "15")
      s.RuleSlot(i).korean.assign("||");
    if (w.korean == "な"_ec && (s.At(i - 1).posGroup.starts_with("6") || s.At(i - 1).posGroup == "15"))
      s.RuleSlot(i).korean.assign("한 "_ec);
    if (w.korean == "ん"_ec) s.RuleSlot(i).korean.assign("||");
    if (w.korean == "だ"_ec && s.At(i + 1).posGroup == "15" && s.At(i + 1).korean == "ろ"_ec) {
      s.RuleSlot(i + 1).korean.assign("");
      if (HasConjugation(s, i - 1)) {
        s.RuleSlot(i).korean.assign("것이다"_ec);
        s.RuleSlot(i).setEndingClass('H');
      } else {
        s.RuleSlot(i).korean.assign("일 것이다"_ec);
      }
    }
    s.AsciiPunctuation(i);
  }
}

// A middle dot between the parts of a foreign name (ジョン・スミス,
// ディオニシオ・D・リンド) is a blank in Korean (존 스미스); between other
// words (日・米) it stays.
void NameDotAsBlank(KoreanSentence& s, int i) {
  auto namePart = [](std::string_view c) {
    const auto lead = static_cast<unsigned char>(c.empty() ? 0 : c[0]);
    return (lead == 0x83 && c.size() == 2 && static_cast<unsigned char>(c[1]) <= 0x96) || c == "ー"_ec ||
           LatinLetterOf(c) != 0;
  };
  const Slot& w = s.At(i);
  if (w.surface != "・"_ec || !w.posGroup.starts_with("1") || i + 1 >= s.firstPhrase()) return;
  const std::string_view before = s.At(i - 1).surface.view();
  const std::string_view after = s.At(i + 1).surface.view();
  if (before.empty() || after.empty()) return;
  const std::size_t lastBefore = LastChar(before);
  const std::size_t firstAfter = IsLeadByte(after[0]) && after.size() > 1 ? 2 : 1;
  if (namePart(before.substr(lastBefore)) && namePart(after.substr(0, firstAfter))) s.RuleSlot(i).korean.clear();
}

// かもしれない: "it may be" is 지도 모르다, the verb of not knowing, where
// 知れる alone would be 알려지다; made 알다 here, the negation turns it into
// 모르다 in every form (모른다, 몰랐다). After a noun the copula carries it
// (비일지도 모른다).
void KamoShirenai(KoreanSentence& s, int i) {
  if (!MorphemeReadingIs(s, i, "かも"_ec) || !s.At(i).posGroup.starts_with("9")) return;
  if (!OneOf(s.At(i + 1).baseForm.view(), {"しれる"_ec, "知れる"_ec}) || s.At(i + 1).ruleState != kStateOpen) return;
  s.RuleSlot(i + 1).korean.assign("알다"_ec);
  if (IsNoun(s, i - 1) && s.At(i).ruleState == kStateOpen) s.RuleSlot(i).korean.assign("일지도"_ec);
}

// なかで, 中で after a clause is the circumstance amid which something
// happens: 가운데 (緊張が高まるなかで: 긴장이 고조되는 가운데). Before a
// superlative it picks one out of many: 것 중에서 (見た中で最も: 본 것 중에서).
void NakaDeAsAmid(KoreanSentence& s, int i) {
  if (!MorphemeReadingIs(s, i, {"なか"_ec, "中"_ec}) || !MorphemeHasForm(s, i, "6", "9")) return;
  if (!MorphemeReadingIs(s, i + 1, "で"_ec) || s.At(i + 1).posGroup != "9" || !HasConjugation(s, i - 1)) return;
  if (MorphemeReadingIs(s, i + 2, {"最も"_ec, "もっとも"_ec, "一番"_ec, "いちばん"_ec})) {
    s.RuleSlot(i).korean.assign("것 중"_ec);
    s.RuleSlot(i + 1).korean.assign("에서"_ec);
    s.RuleSlot(i + 1).ruleState = kStateFixed;
    return;
  }
  if (MorphemeReadingIs(s, i + 2, {"は"_ec, "も"_ec})) return;
  Slot& naka = s.RuleSlot(i);
  naka.korean.assign("가운데"_ec);
  naka.ruleState = kStateFixed;
  s.RuleSlot(i + 1).ruleState = kStateAbsorbed;
}

// 次のように, 以下のように: what follows is said "as below", 다음과 같이, where
// after other nouns のように is 처럼 (꿈처럼). 同じように is 마찬가지로, and
// after what it is the same as 같이 (英語と同じように: 영어와 같이).
void AsFollows(KoreanSentence& s, int i) {
  if (s.At(i).surface != "ように"_ec || s.At(i).baseForm != "ようだ"_ec) return;
  if (MorphemeIs(s, i - 1, {"同じだ"_ec, "おなじだ"_ec}) && s.At(i - 1).surface.size() == s.At(i - 1).baseForm.size() - 2) {
    s.RuleSlot(i - 1).ruleState = kStateAbsorbed;
    // An adverb, which nothing conjugates.
    Slot& youni = s.RuleSlot(i);
    youni.korean.assign(MorphemeReadingIs(s, i - 2, "と"_ec) ? "같이"_ec : "마찬가지로"_ec);
    youni.posGroup.assign("8");
    youni.posEntry.assign("0");
    youni.dropConjugation();
    youni.ruleState = kStateFixed;
    return;
  }
  if (!MorphemeReadingIs(s, i - 1, "の"_ec) || s.At(i - 1).posGroup != "9") return;
  if (!MorphemeReadingIs(s, i - 2, {"次"_ec, "つぎ"_ec, "以下"_ec, "下記"_ec, "上記"_ec, "前述"_ec, "左記"_ec})) return;
  s.RuleSlot(i).korean.assign("|1과 같이|0와 같이"_ec);
  s.RuleSlot(i).ruleState = kStateFixed;
}

// をはじめとして: the として after をはじめ says nothing more than 을 비롯해
// (日本をはじめとして: 일본을 비롯해), and before a noun 을 비롯한.
void HajimeToShite(KoreanSentence& s, int i) {
  if (s.At(i).surface != "と"_ec || s.At(i).posGroup != "9" || s.At(i - 1).ruleState != kStateAbsorbed) return;
  if (!OneOf(s.At(i - 1).baseForm.view(), {"はじめる"_ec, "始める"_ec}) || s.At(i - 2).surface != "を"_ec) return;
  if (!MorphemeIs(s, i + 1, "する"_ec) && s.At(i + 1).baseForm != "する"_ec) return;
  s.RuleSlot(i).ruleState = kStateAbsorbed;
  s.RuleSlot(i + 1).ruleState = kStateAbsorbed;
  // Before a noun (東京をはじめとする都市): 도쿄를 비롯한 도시.
  if (IsVerbBaseForm(s, i + 1) && IsNoun(s, i + 2)) s.RuleSlot(i - 2).korean.assign("|1을 비롯한|0를 비롯한"_ec);
}

// A mimetic adverb with the copula's な before a noun is a descriptive
// word in 하다 (ボロボロなインフラ: 너덜너덜한 인프라), where after a noun
// な is 인.
void AdverbWithNa(KoreanSentence& s, int i) {
  const Slot& w = s.At(i);
  if (w.surface != "な"_ec || w.conjType != "25" || !s.At(i - 1).posGroup.starts_with("8") || !IsOpenToRules(s, i))
    return;
  s.RuleSlot(i).korean.assign("하다"_ec);
}

// じゃ as a topic particle.
void JaAsTopic(KoreanSentence& s, int i) {
  if (MorphemeReadingIs(s, i, "じゃ"_ec) && !MorphemeHasForm(s, i + 1, "1", "1") && i + 1 != s.firstPhrase() &&
      s.At(i).posGroup.starts_with("9"))
    s.RuleSlot(i).korean.assign("|1은|0는"_ec);
}

// The sentence that word i stands in ends in a polite predicate (です, ます
// and their forms), its full stop, final particles and the ん of ません
// aside; a word inside a quotation has the quotation's own ending.
bool EndsPolitely(const KoreanSentence& s, int i) {
  for (int q = i + 1; q < s.firstPhrase(); ++q)
    if (OneOf(s.At(q).surface.view(), {"」"_ec, "』"_ec, "”"_ec, "\"", "＂"_ec})) return false;
  int k = s.firstPhrase() - 1;
  while (k > 1 && (s.At(k).posGroup == "1" ||
                   (s.At(k).posGroup.starts_with("9") && OneOf(s.At(k).surface.view(), {"か"_ec, "ね"_ec, "よ"_ec})) ||
                   s.At(k).surface == "ん"_ec))
    --k;
  if (k < 1) return false;
  const std::string_view last = s.At(k).surface.view();
  for (std::string_view polite : {"です"_ec, "でした"_ec, "でしょう"_ec, "ます"_ec, "ました"_ec, "ませ"_ec, "ません"_ec,
                                  "ましょう"_ec, "ませんでした"_ec})
    if (EndsWithText(last, polite)) return true;
  return false;
}

// The humble first person, when the settings ask for it. A sentence that
// ends politely says I humbly even so (私は学生です: 저는 학생입니다), the
// possessive (私の: 내) aside, which polite Korean keeps as often.
void HumbleFirstPerson(KoreanSentence& s, int i) {
  const Slot& w = s.At(i);
  if (w.surface == "私"_ec || w.surface == "わたし"_ec || w.surface == "わたくし"_ec) {
    if (s.settings().watashi() != 0) {
      if (w.korean == "나"_ec) s.RuleSlot(i).korean.assign("저"_ec);
      else if (w.korean == "내"_ec) s.RuleSlot(i).korean.assign("제"_ec);
      return;
    }
  } else if (w.surface != "僕"_ec && w.surface != "ぼく"_ec) {
    return;
  }
  if (w.korean == "나"_ec && !MorphemeReadingIs(s, i + 1, "の"_ec) && EndsPolitely(s, i))
    s.RuleSlot(i).korean.assign("저"_ec);
}

// The spoken って: before a verb of saying, or where the parser found a
// quotation, it is read as the quoting と so that the rules of quotation
// apply to it (行くって言った, 田中っていう人); before anything else but the
// end of the sentence it names the topic (猫って可愛い).
void SpokenTte(KoreanSentence& s, int i) {
  const Slot& w = s.At(i);
  if (w.surface == "って"_ec && w.posGroup.starts_with("9")) {
    if (IsQuotingVerb(s, i + 1)) {
      if (Slot* phrase = s.PhraseOf(i)) phrase->caseTag.assign("TO3");
      s.RuleSlot(i).surface.assign("と"_ec);
    } else if (IsQuotationPhrase(s, i)) {
      s.RuleSlot(i).surface.assign("と"_ec);
    } else if (i + 1 != s.firstPhrase() && !MorphemeHasForm(s, i + 1, "1", "1")) {
      s.RuleSlot(i).korean.assign("|1은|0는"_ec);
    }
  }
}

// The rules in the order they run at each word; a later rule sees what the
// earlier ones wrote at the same word.
constexpr SentenceRule kWordRules[] = {
    {NoticeWord, "the notice replaces the word before any rule reads it"},
    {KoreanAfterTheWordBefore, "the dictionary's conditional text is chosen before rules compare the Korean"},
    {DictionaryCodeMarks, "the dictionary's fixed and absorbed marks set the state later rules respect"},
    {HirakuAfterAnObject, "a whole-word translation and its code, before いる reads the code"},
    {KinAsGold, "nouns whose Korean depends on the word after"},
    {OboeteIruAsRemembering, "a whole-word translation, before the predicate rules conjugate it"},
    {OboeruAFeeling, "a whole-word translation, before the predicate rules conjugate it"},
    {YurusuWhatIsAllowed, "a whole-word translation, before the predicate rules conjugate it"},
    {MiokuruWhatIsPutOff, "a whole-word translation, before the predicate rules conjugate it"},
    {HikaeruAnEventAhead, "a whole-word translation, before the predicate rules conjugate it"},
    {NakunaruOfAStranger, "a whole-word translation, before the predicate rules conjugate it"},
    {NoboruToAnAmount, "a whole-word translation and its code, before the predicate rules conjugate it"},
    {SusumuOfAProcess, "a whole-word translation, before the predicate rules conjugate it"},
    {ChikazukuOfWhatComes, "a whole-word translation, before the predicate rules conjugate it"},
    {TodokuOfAThingSent, "a whole-word translation, before the predicate rules conjugate it"},
    {YakeruOfABuilding, "a whole-word translation, before the predicate rules conjugate it"},
    {ManekuOfAThing, "a whole-word translation, before the predicate rules conjugate it"},
    {KazuAsNumber, "a noun in place of the numeral, before the number rules read it"},
    {KotoAfterAClause, "nouns whose Korean depends on the word before"},
    {JibunDeAsByOneself, "fixes the particle before the particle pass reads で"},
    {HotondoAsMost, "a noun in place of the adverb, before the particle after it is chosen"},
    {AtoDeAsLater, "fixes the particle before the particle pass reads で"},
    {IppouDeAsOnTheOtherHand, "fixes the particle before the particle pass reads で"},
    {ChuuAllOverAPlace, "a noun and its place code, before the particle after it is chosen"},
    {DouzoBeforeARequest, "an adverb chosen by the request after it"},
    {DeruAfterItsSubject, "a whole-word translation, before the predicate rules conjugate it"},
    {HanasuAsSaying, "a whole-word translation, before the predicate rules conjugate it"},
    {KikuAsAsking, "a whole-word translation, before the predicate rules conjugate it"},
    {SaraniBeforeAComma, "an adverb chosen by the comma after it"},
    {VerbBeforeIru, "the ending class of the next word, read by the conjugation"},
    {WordsWithoutBlank, "joins read by the output; after the marks, which may set class R"},
    {VerbBeforeParticle, "the ending class of the particle, read by the conjugation"},
    {KureAsRequest, "a whole-word translation, before the noun rules look at the word after"},
    {MaeAfterAThing, "nouns whose Korean depends on the word before"},
    {MaeAfterAVerb, "the ending class of the verb before 前, read by the conjugation"},
    {KawariNiAsInstead, "a fixed noun in place of a verb stem, before ParticleNi reads it as a purpose"},
    {FutureAdnominalBeforeTime, "the ending class of the word before 때 and the nouns of intent"},
    {NiAfterTime, "fixes the particle before the particle pass reads に"},
    {KimiAsPronoun, "nouns whose Korean depends on the word before"},
    {SanAfterAName, "nouns whose Korean depends on the word before"},
    {HouAsPersonOrChoice, "nouns whose Korean depends on the word before; may absorb がいい"},
    {NakuteWaAsNakereba, "rewrites the Japanese form that the predicate rules read"},
    {IkuAfterAnObject, "a whole-word translation, before the predicate rules conjugate it"},
    {OkonauByItsObject, "a whole-word translation, before the predicate rules conjugate it"},
    {NounOfWhatBefallsIt, "the する's Korean and code, before the predicate rules conjugate it"},
    {AruAsDeterminer, "ある before a noun is not the verb the predicate rules would conjugate"},
    {AidaBetweenThings, "a noun and its place code, before the particle after it is chosen"},
    {HajimeteBeforeCopula, "a noun for the copula after it to join"},
    {NounNoAsDeterminer, "a determiner; absorbs the の the particle rules would read"},
    {HokaNiAsElse, "an adverb; absorbs the に the particle rules would read"},
    {AdverbNoBeforeANoun, "an adnominal in place of the adverb; absorbs the の the particle rules would read"},
    {CompoundParticleAfterAQuestion, "the compound's Korean, before the rules of について and によって read it"},
    {NiTotte, "fixes the particle before the particle pass reads に"},
    {NimoKakawarazuAfterAPredicate, "fixes the particle before the particle pass reads に; absorbs the verb"},
    {YoriAsMore, "an adverb in place of a verb stem, before the predicate rules conjugate it"},
    {MannerNounWithShite, "an adverb in place of a verbal noun and its して, before the predicate rules conjugate it"},
    {OriOfBeing, "a whole-word translation in place of the verb the analysis chose"},
    {UnlikeWithTo, "an adverb in place of the verb, before the predicate rules conjugate it"},
    {ToShiteAsRo, "the Korean of a compound particle the dictionary fixed"},
    {PrefixBeforeAPlace, "a noun joined to the place name after it, before the particle rules read it"},
    {WaterAfterAPlaceName, "a suffix in place of the noun after a place name, before the particle rules read it"},
    {NiYoruAfterAThing, "fixes the particle before the particle pass reads に"},
    {StateVerbBeforeANoun, "the word code's kind, read by the conjugation"},
    {NoCommaAfterTheTopic, "drops a comma before the output prints it"},
    {SaruBeforeADate, "a fixed determiner before the number rules read the date"},
    {IchijiAsAWhile, "a fixed adverb in place of a number and its counter, before the number rules"},
    {JuubunAsEnough, "a fixed adverb or adnominal in place of a number and its counter, before the number rules"},
    {OwariOfATime, "a fixed noun in place of the verb stem, before the predicate rules conjugate it"},
    {TekiBeforeAComma, "a fixed noun in place of the adjective stem, before the predicate rules conjugate it"},
    {NoTameNoBeforeANoun, "fixes the particles around ため before the particle pass reads の"},
    {KawattaAsUnusual, "an adjective in place of the verb, before the predicate rules conjugate it"},
    {TameBeforeTheCopula, "the noun the copula joins, before the copula rules read it"},
    {UnknownWordText, "punctuation and kana the dictionary did not know"},
    {NameDotAsBlank, "a symbol printed as nothing, read by the output only"},
    {KamoShirenai, "a verb's Korean, before the negation rules read it"},
    {NakaDeAsAmid, "a fixed noun; absorbs the で the particle pass would read"},
    {AsFollows, "a fixed adverb in place of ように"},
    {HajimeToShite, "absorbs a compound particle the dictionary marked fixed"},
    {AdverbWithNa, "the copula's Korean, before the conjugation reads it"},
    {JaAsTopic, "the topic particle, before the particle pass chooses its form"},
    {HumbleFirstPerson, "a setting of the user or a polite ending, applied to the pronoun's final form"},
    {SpokenTte, "last: it may turn って into と, which the rules above do not expect"},
};

}  // namespace

void KoreanSentence::ApplyWordRules() { ApplyAtEachMorpheme(*this, kWordRules); }

}  // namespace qvt::kgen
