// The case particles の, に, から, で, より and と: their Korean depends on
// the noun before them (person, place, time), on the verb after them and on
// the case tag the parser gave their phrase.
#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

bool ContainsObjectOrSubjectParticle(std::string_view base) {
  return ContainsText(base, "を"_ec) || ContainsText(base, "に"_ec) || ContainsText(base, "が"_ec);
}

// What follows より compares: an adjective or the copula, a choice with 方
// (大阪の方が), or a verb of more and less.
bool ComparedByWhatFollows(const SentenceSlots& s, int from, int predicate) {
  if (predicate == 0 || !IsVerbType(s, predicate)) return true;
  for (int k = from; k < predicate; ++k)
    if (OneOf(s.At(k).surface.view(), {"方"_ec, "ほう"_ec})) return true;
  return MorphemeIs(s, predicate, {"増える"_ec, "減る"_ec, "上回る"_ec, "下回る"_ec, "勝る"_ec, "優れる"_ec, "劣る"_ec,
                                   "好む"_ec, "高まる"_ec, "違う"_ec, "異なる"_ec}) ||
         MorphemeIs(s, predicate - 1, {"増加"_ec, "減少"_ec, "優先"_ec});
}

// A verb of starting or holding, or a noun of one before する.
bool IsAStart(const SentenceSlots& s, int predicate) {
  if (MorphemeIs(s, predicate, {"始まる"_ec, "始める"_ec, "開く"_ec, "開かれる"_ec, "行う"_ec, "行われる"_ec}))
    return true;
  return MorphemeIs(s, predicate, "する"_ec) &&
         MorphemeIs(s, predicate - 1, {"開始"_ec, "開催"_ec, "実施"_ec, "施行"_ec, "発売"_ec, "営業"_ec, "受付"_ec,
                                       "運行"_ec, "適用"_ec, "発効"_ec});
}

// A noun whose last character names a place, a body of people or a side
// (党内, 本部, 市場, 業界, 経済面, この点, ネット上, 状況下): で after it
// is where something happens (에서).
bool EndsInAPlaceCharacter(const KoreanSentence& s, int k) {
  static constexpr std::string_view kEndings[] = {
      "内"_ec, "外"_ec, "部"_ec, "州"_ec, "市"_ec, "県"_ec, "国"_ec, "町"_ec, "村"_ec, "島"_ec, "場"_ec,
      "所"_ec, "館"_ec, "院"_ec, "校"_ec, "店"_ec, "社"_ec, "局"_ec, "署"_ec, "庁"_ec, "省"_ec, "港"_ec,
      "駅"_ec, "地"_ec, "界"_ec, "面"_ec, "点"_ec, "上"_ec, "下"_ec, "側"_ec, "圏"_ec, "域"_ec, "区"_ec,
      "郡"_ec, "湾"_ec, "岸"_ec, "室"_ec, "宅"_ec, "党"_ec, "会"_ec, "内部"_ec};
  const std::string_view surface = s.At(k).surface.view();
  if (!IsNoun(s, k) || surface.size() < 4) return false;
  return std::ranges::any_of(kEndings, [&](std::string_view e) { return surface.ends_with(e); });
}

// A verb of moving whose Korean goes or comes (가다, 오다, 다니다 and the
// verbs they end).
bool IsGoingOrComing(const SentenceSlots& s, int verb) {
  if (s.At(verb).korCode.at(4) != 'R') return false;
  const std::string_view korean = s.At(verb).korean.view();
  return korean.ends_with("가다"_ec) || korean.ends_with("오다"_ec) || korean.ends_with("다니다"_ec);
}

}  // namespace

void KoreanSentence::ParticleNo(int m) {
  if (ConcessiveMonono(m)) return;
  // への before a noun: toward a place (도쿄로의 여행), else what the noun is
  // about (투자에 대한, 노력에 대한), not 에의; so is what one feels or does
  // toward a place (시장에 대한 영향, 시리아에 대한 관여). Before a modifier
  // of the noun it is what the noun is about as well (제품에 대한 막대한 투자).
  if (MorphemeReadingIs(*this, m - 1, "へ"_ec) && At(m - 1).posGroup == "9" &&
      (IsNoun(*this, m + 1) ||
       ((HasConjugation(*this, m + 1) || At(m + 1).posGroup == "11") && IsNoun(*this, m + 2)))) {
    const bool toward = IsPlaceNoun(*this, m - 2) && IsNoun(*this, m + 1) && !IsDirectedAct(*this, m + 1);
    RuleSlot(m - 1).korean.assign(toward ? "|2으로의|0로의"_ec : "에 대한"_ec);
    RuleSlot(m).korean.assign("||"_ec);
    return;
  }
  // Xの一人, Xの一つ: one of them (대통령 중 한 명, 산 중 하나); after うち
  // or 中 the among is said already.
  if (IsNoun(*this, m - 1) && !OneOf(At(m - 1).surface.view(), {"うち"_ec, "中"_ec, "なか"_ec}) && OneOf(At(m + 1).surface.view(), {"1", "１"_ec, "一"_ec}) &&
      MorphemeHasForm(*this, m + 1, "6", "7") &&
      MorphemeHasForm(*this, m + 2, "14", "3")) {
    // The number rules may have absorbed the つ already (하나).
    const bool thing = At(m + 2).surface == "つ"_ec;
    if (thing || MorphemeReadingIs(*this, m + 2, {"人"_ec, "名"_ec})) {
      RuleSlot(m).korean.assign(" 중"_ec);
      RuleSlot(m + 1).korean.assign(thing ? "하나"_ec : "한 "_ec);
      if (thing) RuleSlot(m + 2).ruleState = kStateAbsorbed;
      return;
    }
  }
  // Xのこと before a case particle is X itself, as a thing one thinks or
  // speaks of (地震のことを考える: 지진을 생각하다, 彼女のことが好きだ); as a
  // topic it is what one speaks about (彼のことは: 그에 대해서는), and before
  // で a matter of X (家族のことで: 가족 일로).
  if ((IsNoun(*this, m - 1) || At(m - 1).posGroup == "14") && MorphemeReadingIs(*this, m + 1, "こと"_ec) &&
      MorphemeHasForm(*this, m + 1, "6", "8") && At(m + 2).posGroup.starts_with("9")) {
    if (MorphemeReadingIs(*this, m + 2, "で"_ec)) {
      RuleSlot(m).korean.assign("||"_ec);
      RuleSlot(m + 1).korean.assign("일"_ec);
      return;
    }
    if (MorphemeReadingIs(*this, m + 2, {"を"_ec, "が"_ec, "は"_ec, "も"_ec})) {
      RuleSlot(m).ruleState = kStateAbsorbed;
      RuleSlot(m + 1).ruleState = kStateAbsorbed;
      JoinPhraseAt(m + 1);
      if (MorphemeReadingIs(*this, m + 2, "は"_ec)) RuleSlot(m + 2).korean.assign("에 대해서는"_ec);
      return;
    }
  }
  // からの before a noun: where it comes from (미국으로부터의 지원); a time
  // keeps its 부터 (과거부터의), and これから is what lies ahead (앞으로의).
  const bool quoteOpens = OneOf(At(m + 1).surface.view(), {"「"_ec, "『"_ec, "“"_ec}) && IsNoun(*this, m + 2);
  if (MorphemeReadingIs(*this, m - 1, "から"_ec) && At(m - 1).posGroup == "9" && (IsNoun(*this, m + 1) || quoteOpens) &&
      !IsTimeNoun(*this, m - 2)) {
    if (MorphemeReadingIs(*this, m - 2, {"これ"_ec, "今"_ec})) {
      RuleSlot(m - 2).korean.assign("앞으로"_ec);
      RuleSlot(m - 1).korean.assign("||"_ec);
    } else {
      RuleSlot(m - 1).korean.assign("|2으로부터의|0로부터의"_ec);
      RuleSlot(m).korean.assign("||"_ec);
      return;
    }
  }
  // での before a noun, where it happens: Korean writing avoids 에서의. A
  // gathering is held there (런던에서 열린 콘서트, in the tense of the
  // sentence); anything else takes the plain genitive (이 지역의 비,
  // 교도소의 폭력, 금요일의 주역). After an event or a medium (회의에서의
  // 발언) the genitive would lose the where, and 에서의 stays.
  if (MorphemeReadingIs(*this, m - 1, "で"_ec) && At(m - 1).posGroup == "9" && At(m - 1).korean == "에서"_ec &&
      IsNoun(*this, m + 1) && !IsEventNoun(*this, m - 2)) {
    if (IsHeldEvent(*this, m + 1)) {
      RuleSlot(m - 1).korean.assign(SentenceEndsInThePast(*this, m + 1) ? "에서 열린"_ec : "에서 열리는"_ec);
      RuleSlot(m).korean.assign("||"_ec);
      RuleSlot(m).ruleState = kStateFixed;
      return;
    }
    RuleSlot(m - 1).korean.assign("||"_ec);
    GenitiveNo(m);
    return;
  }
  // X中の before a noun: what is going on (조사 중인 사건).
  if (MorphemeReadingIs(*this, m - 1, "中"_ec) && MorphemeHasForm(*this, m - 1, "14", "2") &&
      EndsWithText(At(m - 1).korean.view(), "중"_ec) && IsNoun(*this, m + 1)) {
    RuleSlot(m).korean.assign("인"_ec);
    return;
  }
  if (At(At(m).phrase).caseTag != "NO2") {
    // Between two things (goods, money, food...) の is not said.
    if (IsThingNoun(*this, m - 1) && IsThingNoun(*this, m + 1)) RuleSlot(m).korean.assign("||"_ec);
    GenitiveNo(m);
    return;
  }
  // The subject of a noun-modifying clause.
  if (At(m + 1).posGroup.starts_with("2")) {
    if (OneOf(At(m + 2).baseForm.view(), {"過ぎる"_ec, "すぎる"_ec})) {
      RuleSlot(m).korean.assign("|1을|0를"_ec);
      return;
    }
    if (ContainsObjectOrSubjectParticle(At(m + 1).baseForm.view()) || At(m + 1).conjForm.starts_with("7")) return;
  } else if (!(At(m + 1).posGroup.starts_with("3") && !ContainsObjectOrSubjectParticle(At(m + 1).baseForm.view()) &&
               At(m + 2).surface != "さ"_ec)) {
    return;
  }
  RuleSlot(m).korean.assign("|1이|0가"_ec);
  // 私の becomes the short possessive-subject form.
  if (OneOf(At(m - 1).surface.view(), {"私"_ec, "わたし"_ec, "わたくし"_ec, "僕"_ec, "ぼく"_ec})) {
    const bool humble = settings_.watashi() != 0 && At(m - 1).korean == "저"_ec;
    RuleSlot(m - 1).korean.assign(humble ? "제"_ec : "내"_ec);
  }
}

// The genitive の after a noun. Korean leaves it out where position says
// the relation: before a noun of position or time (가방 안에, 집 앞에, 내일
// 아침, 초등학교 때) and after a personal pronoun, which has a possessive of
// its own (내 책, 우리 회사); 何の asks which kind: 무슨. Without a noun after
// it, the thing owned is said: 私のです is 내 것입니다.
void KoreanSentence::GenitiveNo(int m) {
  const int owner = m - 1, owned = m + 1;
  if (!(IsNoun(*this, owner) || At(owner).posGroup == "14")) return;
  const std::string_view pronoun = IsNoun(*this, owner) ? At(owner).korean.view() : std::string_view();
  const bool ownPossessive = pronoun == "나"_ec || pronoun == "저"_ec || pronoun == "우리"_ec || pronoun == "저희"_ec;
  auto possessive = [&] {
    if (ownPossessive) RuleSlot(owner).korean.assign(pronoun == "나"_ec ? "내"_ec : pronoun == "저"_ec ? "제"_ec : pronoun);
  };
  // An opening quote or bracket after it opens the owned noun (ウェールズ語の
  // 「w」: 웨일스어의 "w").
  const bool opensTheOwned = OneOf(At(owned).surface.view(), {"「"_ec, "『"_ec, "（"_ec, "(", "“"_ec, "\"", "＂"_ec, "［"_ec});
  if (At(owned).posGroup == "4" || At(owned).posGroup == "9" || (At(owned).posGroup == "1" && !opensTheOwned) ||
      owned >= firstPhrase_) {
    possessive();
    RuleSlot(m).korean.assign(ownPossessive ? " 것"_ec : "의 것"_ec);
    return;
  }
  // Words the analysis could not place are mostly nouns (katakana names).
  if (!At(owned).posGroup.starts_with("6") && At(owned).posGroup != "15") return;
  possessive();
  // Nouns Korean sets bare before a noun, as determiners (공공 건물, 국제
  // 사회, 일부 의원, 최신 기술, 마지막 경기, 첫 회의).
  if (MorphemeReadingIs(*this, owner, {"公共"_ec, "国際"_ec, "地元"_ec, "全国"_ec, "海外"_ec, "国内"_ec, "一部"_ec,
                                       "最新"_ec, "既存"_ec, "従来"_ec, "最後"_ec, "最初"_ec, "最大"_ec, "最高"_ec,
                                       "最低"_ec, "主要"_ec, "全体"_ec, "各地"_ec, "世界"_ec, "当時"_ec, "内陸"_ec,
                                       "前回"_ec, "今回"_ec, "次回"_ec, "最終"_ec, "最近"_ec})) {
    if (MorphemeReadingIs(*this, owner, "最初"_ec)) RuleSlot(owner).korean.assign("첫"_ec);
    RuleSlot(m).korean.assign("||"_ec);
    return;
  }
  // うちの is our own (うちの会社: 우리 회사), but after の or a determiner it
  // is among (3人のうちの, そのうちの).
  if (At(owner).surface == "うち"_ec && !MorphemeReadingIs(*this, owner - 1, "の"_ec) &&
      At(owner - 1).posGroup != "11" && At(owner - 1).posGroup != "7") {
    RuleSlot(owner).korean.assign("우리"_ec);
    RuleSlot(m).korean.assign("||"_ec);
    return;
  }
  // Everyone of a group follows it bare (가족 여러분, 반 모두), and 彼女 or
  // 彼 owned by a person is a partner (내 여자 친구).
  if (MorphemeReadingIs(*this, owned, {"皆さん"_ec, "みなさん"_ec, "皆"_ec, "みんな"_ec, "全員"_ec})) {
    RuleSlot(m).korean.assign("||"_ec);
    return;
  }
  if ((ownPossessive || IsPersonNoun(*this, owner)) && MorphemeReadingIs(*this, owned, {"彼女"_ec, "彼"_ec}) &&
      !MorphemeReadingIs(*this, owned + 1, "ら"_ec)) {
    RuleSlot(owned).korean.assign(MorphemeReadingIs(*this, owned, "彼女"_ec) ? "여자 친구"_ec : "남자 친구"_ec);
    if (ownPossessive) RuleSlot(m).korean.assign("||"_ec);
    return;
  }
  // A role before a name (a person's name, an unknown word, a word before
  // the dot of a full name) is the name's apposition (외교관인 로베르토).
  if (!ownPossessive && !IsPersonalPronoun(*this, owner) && IsPersonNoun(*this, owner) &&
      !MorphemeHasForm(*this, owner, "6", "5") &&
      (MorphemeHasForm(*this, owned, "6", "5") || At(owned).posGroup == "15" || At(owned + 1).surface == "・"_ec)) {
    RuleSlot(m).korean.assign("인"_ec);
    return;
  }
  // An ordinal before a noun takes no 의 (두 번째 회의).
  if ((MorphemeReadingIs(*this, owner, "目"_ec) && MorphemeHasForm(*this, owner - 1, "14", "3")) ||
      (MorphemeReadingIs(*this, owner, "番目"_ec) && MorphemeHasForm(*this, owner, "14", "3"))) {
    RuleSlot(m).korean.assign("||"_ec);
    return;
  }
  if (IsNoun(*this, owner) && MorphemeReadingIs(*this, owner, "何"_ec)) {
    RuleSlot(owner).korean.assign("무슨"_ec);
  } else if (IsNoun(*this, owned) &&
             MorphemeReadingIs(*this, owned, {"上"_ec, "下"_ec, "中"_ec, "なか"_ec, "前"_ec, "後ろ"_ec, "横"_ec, "隣"_ec, "外"_ec,
                                       "裏"_ec, "そば"_ec, "側"_ec})) {
    // 中 names a place, inside a thing or among others (가방 안에서, 세
    // 명 중에서), so that で after it is 에서.
    if (MorphemeReadingIs(*this, owned, {"中"_ec, "なか"_ec})) {
      const bool inside = IsConcreteNoun(*this, owner) && !MorphemeHasForm(*this, owner, "14", "3");
      RuleSlot(owned).korean.assign(inside ? "안"_ec : "중"_ec);
      RuleSlot(owned).semanticCodes.assign("11700");
      // Amid an event it is a time: during it (会議の中で: 회의 중에).
      if (!inside && (IsHeldEvent(*this, owner) || MorphemeHasForm(*this, owner, "6", "2")) &&
          MorphemeReadingIs(*this, owned + 1, "で"_ec)) {
        RuleSlot(owned + 1).korean.assign("에"_ec);
        RuleSlot(owned + 1).ruleState = kStateFixed;
      }
    }
    // A side of a thing is a place: で after it is where (역 앞에서).
    if (IsConcreteNoun(*this, owner) && !MorphemeReadingIs(*this, owned, {"中"_ec, "なか"_ec})) {
      if (MorphemeReadingIs(*this, owned, "前"_ec)) RuleSlot(owned).korean.assign("앞"_ec);
      RuleSlot(owned).semanticCodes.assign("11700");
    }
  } else if (!ownPossessive &&
             (IsTimeSince(*this, owner) ||
              (!IsTimeNoun(*this, owned) && !(IsTimeNoun(*this, owner) && !IsPersonalPronoun(*this, owned)) &&
               !(MorphemeReadingIs(*this, owned, {"方"_ec, "ほう"_ec}) && At(owned).korean == "쪽"_ec)))) {
    // The side chosen (大阪の方が: 오사카 쪽이) is a noun of position too,
    // and a time before a noun needs no 의 (토요일 사고, 2016년 선거, 당시
    // 총리) but before a pronoun (옛날의 그) or after how long it has been
    // (오랜만의 휴일).
    return;
  }
  RuleSlot(m).korean.assign("||"_ec);
}

// A predicate + ものの + a comma concedes (努力したものの、失敗した): Korean
// ends the predicate in 지만 (노력했지만), joined to it.
bool KoreanSentence::ConcessiveMonono(int m) {
  if (!MorphemeReadingIs(*this, m - 1, "もの"_ec) || !MorphemeHasForm(*this, m - 1, "6", "8") ||
      !HasConjugation(*this, m - 2) || !MorphemeHasForm(*this, m + 1, "1", "2"))
    return false;
  RuleSlot(m - 1).ruleState = kStateAbsorbed;
  RuleSlot(m).korean.assign("지만"_ec);
  RuleSlot(m).setEndingClass('R');
  JoinPhraseAt(m - 1);
  return true;
}

// The verb stem at k takes the noun it also is, unless the predicate after
// `after` is one of going or coming, whose purpose the stem gives.
bool KoreanSentence::TakeNounReading(int k, int after) {
  const int verb = NextPredicate(*this, after);
  if (At(k).nounKorean.empty() || At(k).ruleState != kStateOpen) return false;
  if (verb != 0 && IsGoingOrComing(*this, verb)) return false;
  Slot& w = RuleSlot(k);
  w.korean.assign(At(k).nounKorean.view());
  w.baseForm.assign(At(k).surface.view());
  w.posGroup.assign("6");
  w.posEntry.assign("1");
  w.dropConjugation();
  return true;
}

// The に at m stands between a noun of an activity (a サ変 noun that names
// no event one attends) and a verb of going or coming.
bool KoreanSentence::ActivityBeforeGoing(int m) const {
  const int verb = m + 1;
  return MorphemeHasForm(*this, m - 1, "6", "2") && !IsEventNoun(*this, m - 1) && !IsHeldEvent(*this, m - 1) &&
         IsVerbType(*this, verb) && IsGoingOrComing(*this, verb);
}

void KoreanSentence::ParticleNi(int m) {
  // The に of a compound particle carries the whole compound's Korean (에
  // 따르면 of によれば, 에 대해 of について): the rules of the lone に do
  // not apply to it.
  if (ContainsText(At(m).korean.view(), " ")) return;
  // So does the に of a set phrase whose verb is dropped (にせよ: 이든).
  if (At(m + 1).korCode.at(3) == 'Z') return;
  if (At(m).posEntry.starts_with("3") && At(m - 1).posGroup.starts_with("8")) RuleSlot(m).korean.assign("에"_ec);
  if (IsVerbRenyouForm(*this, m - 1)) {
    // A verb stem before に gives the purpose of going or coming; before
    // any other verb the word is the noun it also is (間違いに気づいた:
    // 실수를 깨달았다, 終わりに: 끝에).
    if (!TakeNounReading(m - 1, m + 1)) {
      RuleSlot(m).setEndingClass('A');
      RuleSlot(m).korean.assign("러"_ec);
      return;
    }
  }
  if (ActivityBeforeGoing(m)) {
    // So does a noun of an activity (買い物に行った: 쇼핑하러 갔다).
    RuleSlot(m).korean.assign("하러"_ec);
    RuleSlot(m).ruleState = kStateFixed;
    return;
  }
  if (IsVerbBaseForm(*this, m - 1)) {
    if (OneOf(At(m + 1).baseForm.view(), {"足りる"_ec, "たりる"_ec})) {
      RuleSlot(m + 1).korean.assign("만하다"_ec);
      RuleSlot(m).korean.assign("||"_ec);
      RuleSlot(m).setEndingClass('L');
      const Slot& after = At(m + 2);
      const bool predicateFollows = OneOf(after.posGroup.view(), {"2", "3", "6", "7", "8", "11", "13"}) ||
                                    ContainsText(At(after.phrase).phraseMarks.view(), "|R|");
      if (predicateFollows && (after.endingClass() == '\0' || after.endingClass() == ' ' || after.endingClass() == '0'))
        RuleSlot(m + 2).setEndingClass('Q');
    } else if (At(m + 1).surface == "は"_ec) {
      RuleSlot(m).setEndingClass('N');
      RuleSlot(m).korean.assign(" 위해서"_ec);
    }
    return;
  }
  const std::string_view after2 = At(m + 2).baseForm.view();
  // に 見える: what something looks like (학생으로 보이다).
  if ((IsNoun(*this, m - 1) || MorphemeHasForm(*this, m - 1, "14", "3")) && OneOf(At(m + 1).baseForm.view(), {"見える"_ec, "みえる"_ec})) {
    RuleSlot(m).korean.assign("|2으로|0로"_ec);
    return;
  }
  if (EndsWithText(At(m - 1).surface.view(), "的"_ec)) {
    RuleSlot(m).korean.assign("|2으로|0로"_ec);
  } else if (IsVerbTeForm(*this, m + 1) && (after2.starts_with("頂"_ec) || after2.starts_with("いただ"_ec) ||
                                     OneOf(after2, {"欲しい"_ec, "ほしい"_ec}))) {
    RuleSlot(m).korean.assign("|1이|0가"_ec);
  } else if (ParticleNiBeforeVerb(m)) {
  } else if (const int verb = NextPredicate(*this, m + 1);
             IsDirectionNoun(*this, m - 1) && verb > 0 && (IsHeadingVerb(*this, verb) || IsHeadingVerb(*this, verb - 1))) {
    // A direction headed for along a way, as with へ (東に進む: 동쪽으로
    // 나아가다).
    RuleSlot(m).korean.assign("|2으로|0로"_ec);
  } else if (MorphemeHasForm(*this, m - 1, "14", "3")) {
    // A count, even of people, is an amount (832명에 달했다), no one to
    // give to.
    RuleSlot(m).korean.assign("에"_ec);
  } else if (IsPersonNoun(*this, m - 1) || SemanticCodeIs(*this, m - 1, "156", 3)) {
    RuleSlot(m).korean.assign("에게"_ec);
  } else if (SemanticCodeIs(*this, m - 1, "13683", 5) || SemanticCodeIs(*this, m - 1, "11951", 5)) {
    RuleSlot(m).korean.assign("|2으로|0로"_ec);
  }
}

// A noun of feeling with に before 思う or 感じる is how one takes a thing:
// Korean says the adjective the noun makes (負担に思う: 부담스럽게 생각하다,
// 恥に思う: 부끄럽게 생각하다) where it has one, and otherwise what the thing
// is taken as (光栄に思う: 영광으로 생각하다). A set phrase that gave its に
// nothing to say keeps it so.
void KoreanSentence::FeelingNounBeforeOmou(int m) {
  static constexpr std::pair<std::string_view, std::string_view> kFeelings[] = {
      {"자랑"_ec, "자랑스럽게"_ec}, {"부담"_ec, "부담스럽게"_ec}, {"불만"_ec, "불만스럽게"_ec},
      {"영광"_ec, "영광스럽게"_ec}, {"의문"_ec, "의문스럽게"_ec}, {"만족"_ec, "만족스럽게"_ec},
      {"수치"_ec, "수치스럽게"_ec}, {"걱정"_ec, "걱정스럽게"_ec}, {"고민"_ec, "고민스럽게"_ec},
      {"원망"_ec, "원망스럽게"_ec}, {"혼란"_ec, "혼란스럽게"_ec}, {"실망"_ec, "실망스럽게"_ec},
      {"부끄러움"_ec, "부끄럽게"_ec}, {"즐거움"_ec, "즐겁게"_ec}, {"괴로움"_ec, "괴롭게"_ec},
      {"두려움"_ec, "두렵게"_ec},   {"고마움"_ec, "고맙게"_ec}};
  if (At(m).korean == "||"_ec) return;
  const Slot& noun = At(m - 1);
  for (const auto& [feeling, adverb] : kFeelings) {
    if (noun.korean != feeling || noun.ruleState != kStateOpen) continue;
    RuleSlot(m - 1).korean.assign(adverb);
    RuleSlot(m - 1).ruleState = kStateSet;
    RuleSlot(m).korean.assign("||"_ec);
    return;
  }
  RuleSlot(m).korean.assign("|2으로|0로"_ec);
}

// Verbs whose Korean takes another case than に.
bool KoreanSentence::ParticleNiBeforeVerb(int m) {
  // A verbal noun changes or chooses with its する (変更する, 選出される).
  if (MorphemeHasForm(*this, m + 1, "6", "2") && At(m + 2).baseForm == "する"_ec) {
    if (IsChangeInto(*this, m + 1)) RuleSlot(m).korean.assign("|2으로|0로"_ec);
    else if (IsTakePost(*this, m + 1)) RuleSlot(m).korean.assign("에"_ec);
    else return false;
    return true;
  }
  if (At(m + 1).posGroup != "2") return false;
  std::string_view verb = At(m + 1).baseForm.view();
  // A time before に says when, whatever case the verb gives its partner
  // (月曜日に会う: 월요일에 만나다).
  if (IsTimeNoun(*this, m - 1) && verb != "なる"_ec && verb != "する"_ec) return false;
  if (IsObjectOfNi(*this, m + 1)) {
    RuleSlot(m).korean.assign("|1을|0를"_ec);
  } else if (IsChangeInto(*this, m + 1)) {
    RuleSlot(m).korean.assign("|2으로|0로"_ec);
  } else if (IsTakePost(*this, m + 1)) {
    RuleSlot(m).korean.assign("에"_ec);
  } else if (OneOf(verb, {"向かう"_ec, "向ける"_ec, "むかう"_ec, "むける"_ec})) {
    // 향하다 takes what it faces as its object (동쪽을 향해, 해결을 향한).
    RuleSlot(m).korean.assign("|1을|0를"_ec);
    RuleSlot(m + 1).korean.assign("향하다"_ec);
  } else if (OneOf(verb, {"変わる"_ec, "増える"_ec, "減る"_ec})) {
    RuleSlot(m).korean.assign("|2으로|0로"_ec);
  } else if (OneOf(verb, {"思う"_ec, "おもう"_ec, "感じる"_ec, "かんじる"_ec}) && IsNoun(*this, m - 1)) {
    FeelingNounBeforeOmou(m);
  } else if (verb == "なる"_ec) {
    RuleSlot(m).korean.assign("|1이|0가"_ec);
  } else if (verb == "する"_ec) {
    if (SemanticCodeIs(*this, m - 1, "124", 3) || SemanticCodeIs(*this, m - 1, "123", 3)) {
      RuleSlot(m + 1).korean.assign("시키다"_ec);
      RuleSlot(m).korean.assign("|1을|0를"_ec);
    } else {
      RuleSlot(m).korean.assign("|2으로|0로"_ec);
    }
  } else {
    return false;
  }
  return true;
}

void KoreanSentence::ParticleYori(int m) {
  const bool lastMorpheme = m == firstPhrase_ - 1;
  const int predicate = NextPredicate(*this, m + 1);
  if (At(m + 1).posGroup == "3" || IsPersonNoun(*this, m - 1) || SemanticCodeIs(*this, m - 1, "156", 3)) {
    RuleSlot(m).korean.assign("보다"_ec);
  } else if (IsPlaceNoun(*this, m - 1)) {
    // From a place before a verb (東京より出発する); compared with it before
    // an adjective or a choice with 方 (東京より大阪が好きだ).
    RuleSlot(m).korean.assign(ComparedByWhatFollows(*this, m + 1, predicate) ? "보다"_ec : "에서"_ec);
  } else if (IsTimeNoun(*this, m - 1) && IsAStart(*this, predicate)) {
    // A time before a start is where it starts (10時より始まる: 10시부터).
    RuleSlot(m).korean.assign("부터"_ec);
  } else if (OneOf(At(m + 1).surface.view(), {"。"_ec, "．"_ec}) || lastMorpheme) {
    RuleSlot(m).korean.assign("에서"_ec);
  } else if (IsTimeNoun(*this, m - 1)) {
    RuleSlot(m).korean.assign("보다"_ec);
  }
  if (IsTerminalForm(*this, m - 1)) {
    // A clause before より.
    if (MorphemeIs(*this, m + 1, "仕方がない"_ec) || MorphemeIs(*this, m + 1, "しかたがない"_ec) ||
        MorphemeIs(*this, m + 1, "仕方ない"_ec) || MorphemeIs(*this, m + 1, "しかたない"_ec)) {
      RuleSlot(m).ruleState = kStateAbsorbed;
      RuleSlot(m + 1).setEndingClass('L');
      RuleSlot(m + 1).korean.assign("수 밖에 없다"_ec);
    } else {
      RuleSlot(m).setEndingClass('P');
      RuleSlot(m).korean.assign(" 것 보다"_ec);
    }
  }
}

void KoreanSentence::ParticleKara(int m) {
  // From a person, a place, a time.
  const std::string_view source = IsPersonNoun(*this, m - 1) ? "에게서"_ec
                                  : IsPlaceNoun(*this, m - 1) ? "에서"_ec
                                  : IsTimeNoun(*this, m - 1)  ? "부터"_ec
                                                       : std::string_view();
  if (!source.empty()) {
    RuleSlot(m).korean.assign(source);
    return;
  }

  const bool neFollows = MorphemeReadingIs(*this, m + 1, "ね"_ec);
  if (IsTerminalForm(*this, m - 1)) {
    // A reason clause.
    if (MorphemeIs(*this, m + 1, "と"_ec) &&
        (MorphemeReadingIs(*this, m + 2, "いって"_ec) || MorphemeReadingIs(*this, m + 2, "言って"_ec))) {
      JoinPhraseAt(m + 2);
      RuleSlot(m).ruleState = kStateAbsorbed;
      RuleSlot(m + 1).ruleState = kStateAbsorbed;
      RuleSlot(m + 2).korean.assign("고 하"_ec);
    } else {
      if (At(m - 1).surface != "ます"_ec) {
        const bool copulaFollows = At(m + 1).conjType == "25" || MorphemeReadingIs(*this, m + 1, "かも"_ec) ||
                                   At(m + 1).surface == "で"_ec;
        RuleSlot(m).korean.assign(copulaFollows ? "기 때문"_ec : "기 때문에"_ec);
        RuleSlot(m).setEndingClass('R');
      } else {
        RuleSlot(m - 1).ruleState = kStateAbsorbed;
        RuleSlot(m).korean.assign(" 테니까"_ec);
        RuleSlot(m).setEndingClass('L');
      }
      if (neFollows) RuleSlot(m + 1).korean.assign("요"_ec);
    }
  }
  if (IsPastForm(*this, m - 1)) {
    if (MorphemeReadingIs(*this, m - 1, "ました"_ec)) RuleSlot(m - 1).ruleState = kStateAbsorbed;
    const bool copulaFollows = At(m + 1).conjType == "25" || MorphemeReadingIs(*this, m + 1, "かも"_ec);
    RuleSlot(m).korean.assign(copulaFollows ? "기 때문"_ec : "기 때문에"_ec);
    RuleSlot(m).setEndingClass('D');
    if (neFollows) RuleSlot(m + 1).korean.assign("요"_ec);
    if (At(m - 1).surface == "でした"_ec) DropPoliteEnding(m);
    return;
  }
  if (At(m - 1).surface == "ん"_ec && At(m - 2).surface == "ませ"_ec) {
    DropPoliteEnding(m);
    RuleSlot(m).korean.assign("기 때문에"_ec);
    if (neFollows) RuleSlot(m + 1).korean.assign("요"_ec);
    return;
  }
  if (IsVerbType(*this, m - 1) && At(m - 1).conjForm == "11") {
    // After a te-form: "after doing".
    if (MorphemeReadingIs(*this, m + 1, "で"_ec) && MorphemeReadingIs(*this, m + 2, "は"_ec)) {
      RuleSlot(m).korean.assign(" 다음에"_ec);
      RuleSlot(m + 1).korean.assign("||"_ec);
      RuleSlot(m + 1).ruleState = kStateAbsorbed;
      RuleSlot(m).setEndingClass('Q');
    } else {
      // 나다 is an auxiliary verb of its own: 먹고 나서.
      RuleSlot(m).korean.assign(" 나서"_ec);
      RuleSlot(m).setEndingClass('G');
    }
    return;
  }
  const FixedText<5>& tag = At(At(m).phrase).caseTag;
  if (tag == "KR3" || tag == "KR5") RuleSlot(m).korean.assign("|2으로|0로"_ec);
}

// The reason particle carries the politeness itself: the formal ending of
// the predicate before it is cut back to the stem.
void KoreanSentence::DropPoliteEnding(int m) {
  const int p = PreviousOpenMorpheme(*this, m - 1);
  if (p == m - 1 || p == 0) return;
  Slot& s = RuleSlot(p);
  if (!EndsWithText(s.korean.view(), "습니다"_ec)) return;
  s.korean.truncate(s.korean.size() - "습니다"_ec.size());
  if (EndsWithText(s.korean.view(), "겠"_ec)) s.korean.truncate(s.korean.size() - "겠"_ec.size());
  s.ruleState = kStateSet;
  RuleSlot(m).setEndingClass('0');
}

// A noun with で and a comma after a topic is the copula linking two
// clauses (彼は医者で、妻は教師だ: 그는 의사이며, 아내는 교사이다), where
// a place, a time or an event is where something happens, and weather or
// a means what it happens by (雨で、: 비로).
bool KoreanSentence::CopulaBeforeComma(int m) const {
  if (!IsNoun(*this, m - 1) || At(m + 1).posGroup != "1" || At(m + 1).korean != ","_ec) return false;
  if (IsPlaceNoun(*this, m - 1) || IsTimeNoun(*this, m - 1) || IsEventNoun(*this, m - 1) ||
      IsHeldEvent(*this, m - 1) || SemanticCodeIs(*this, m - 1, "3", 1) || SemanticCodeIs(*this, m - 1, "150", 3))
    return false;
  for (int k = m - 2; k >= 1; --k) {
    const Slot& w = At(k);
    if (HasConjugation(*this, k) || w.posGroup == "1") return false;
    if (w.surface == "は"_ec && w.posGroup.starts_with("9")) return true;
  }
  return false;
}

void KoreanSentence::ParticleDe(int m) {
  if (CopulaBeforeComma(m)) {
    RuleSlot(m).korean.assign("이며"_ec);
    RuleSlot(m).ruleState = kStateFixed;
    return;
  }
  if (OneOf(At(m - 1).surface.view(), {"こと"_ec, "事"_ec})) {
    RuleSlot(m).korean.assign("|2으로|0로"_ec);
  } else if (IsNoun(*this, m - 1) && MorphemeIs(*this, m - 1, {"家族"_ec, "友達"_ec, "友人"_ec, "仲間"_ec, "夫婦"_ec,
                                                               "親子"_ec, "兄弟"_ec, "姉妹"_ec, "恋人"_ec})) {
    // The people who do it among themselves (家族で旅行した: 가족끼리 여행했다).
    RuleSlot(m).korean.assign("끼리"_ec);
    return;
  } else if (IsNoun(*this, m - 1) && MorphemeIs(*this, m - 1, {"みんな"_ec, "皆"_ec, "みな"_ec})) {
    RuleSlot(m).korean.assign(" 함께"_ec);
    return;
  } else {
    const FixedText<5>& tag = At(At(m).phrase).caseTag;
    // A word the dictionaries lack is most often a name, and a name before
    // で most often the place where something happens (ロンドンで).
    const bool place = IsPlaceNoun(*this, m - 1) || At(m - 1).posGroup == "15" || tag == "DE1" || tag == "DE0" ||
                       EndsInAPlaceCharacter(*this, m - 1) ||
                       // A name of a person before で most often names a
                       // place after one (サン・ディエゴで, 聖マーティンで).
                       (MorphemeHasForm(*this, m - 1, "6", "5") && !MorphemeHasForm(*this, m - 2, "6", "7")) ||
                       (OneOf(At(m + 1).surface.view(), {"は"_ec, "の"_ec}) && At(m + 1).posGroup.starts_with("9")) ||
                       SemanticCodeIs(*this, m - 1, "13074", 5) || IsEventNoun(*this, m - 1) ||
                       // The whole of a place (世界中で: 전 세계에서).
                       (MorphemeReadingIs(*this, m - 1, "中"_ec) && IsPlaceNoun(*this, m - 2));
    if (place) RuleSlot(m).korean.assign("에서"_ec);
  }
  // Means and materials.
  if (SemanticCodeIs(*this, m - 1, "3", 1)) RuleSlot(m).korean.assign("|2으로|0로"_ec);
}

// へ: where to. A person is given to (田中さんへ: 다나카 씨에게); a direction,
// or a place headed for along a way, is 으로 (北へ移動する: 북쪽으로
// 이동하다, 病院へ運ばれる: 병원으로 옮겨지다); and the emphatic へと always
// is. Where one simply goes, comes or sends, Korean says 에 (学校へ行く:
// 학교에 가다), as the dictionary gives it.
void KoreanSentence::ParticleHe(int m) {
  if (IsPersonNoun(*this, m - 1)) {
    RuleSlot(m).korean.assign("에게"_ec);
    return;
  }
  const bool emphatic = MorphemeReadingIs(*this, m + 1, "と"_ec) && At(m + 1).posGroup.starts_with("9");
  const int verb = NextPredicate(*this, m + 1);
  // A verbal noun heads for its する (移動する), a verb for itself.
  const bool heading = verb > 0 && (IsHeadingVerb(*this, verb) || IsHeadingVerb(*this, verb - 1));
  if (!emphatic && !heading && !IsDirectionNoun(*this, m - 1)) return;
  RuleSlot(m).korean.assign("|2으로|0로"_ec);
  if (emphatic) RuleSlot(m + 1).ruleState = kStateAbsorbed;
}

}  // namespace qvt::kgen
