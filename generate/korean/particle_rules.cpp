// Particles: the Korean form of each Japanese particle, chosen by the words
// around it, the phrase's case tag and the register of the sentence. This
// file holds the two passes and the rules of the binding particles; the case
// particles and the sentence-final particles have files of their own.
#include "generate/korean/code_set.h"
#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {

// A sentence that begins with a particle has nothing before it to choose a
// form by; the commonest of them get their plain Korean here.
void KoreanSentence::FixLeadingParticle() {
  if (firstPhrase_ <= 1) return;
  if (MorphemeReadingIs(*this, 1, "へ"_ec)) {
    RuleSlot(1).korean.assign("에"_ec);
    RuleSlot(1).korCode.set_at(0, '6');
  }
  if (MorphemeReadingIs(*this, 1, "で"_ec) && At(1).posGroup.starts_with("2")) {
    if (MorphemeReadingIs(*this, 2, "す"_ec)) {
      // で + す split at the start of a sentence is the copula です.
      RuleSlot(2).ruleState = kStateAbsorbed;
      Slot& first = RuleSlot(1);
      first.korean.assign("이다"_ec);
      first.korCode.set_at(0, '3');
      first.posGroup.assign("4");
      first.conjType.assign("25");
      first.conjForm.assign("24");
      first.baseForm.assign("だ"_ec);
      first.surface.assign("です"_ec);
    } else if (At(2).posGroup != "14") {
      RuleSlot(1).korean.assign("에서"_ec);
      RuleSlot(1).korCode.set_at(0, '6');
    }
  }
  // Particles the dictionary left untranslated.
  if (At(1).korean == "を"_ec) RuleSlot(1).korean.assign("를"_ec);
  if (At(1).korean == "は"_ec) RuleSlot(1).korean.assign("는"_ec);
  if (At(1).surface == "に"_ec && At(2).posGroup != "14") {
    RuleSlot(1).korean.assign("에"_ec);
    RuleSlot(1).korCode.set_at(0, '6');
  }
}

void KoreanSentence::ChooseParticles() {
  for (int m = 1; m < firstPhrase_; ++m) {
    if (At(m).posGroup != "9") continue;
    auto reads = [&](std::string_view surface) { return MorphemeReadingIs(*this, m, surface); };
    if (reads("の"_ec)) ParticleNo(m);
    if (reads("に"_ec)) ParticleNi(m);
    if (reads("へ"_ec)) ParticleHe(m);
    if (reads("と"_ec)) ParticleTo(m);
    if (reads("から"_ec)) ParticleKara(m);
    if (reads("で"_ec)) ParticleDe(m);
    if (reads("より"_ec)) ParticleYori(m);
    if (reads("や"_ec)) ParticleYa(m);
    if (reads("ね"_ec) || reads("ネ"_ec) || reads("ねえ"_ec)) ParticleNe(m);
    if (reads("よ"_ec) || reads("ヨ"_ec)) ParticleYo(m);
    if (reads("さ"_ec)) ParticleSa(m);
    if (reads("も"_ec)) ParticleMo(m);
    if (reads("が"_ec)) {
      ParticleGa(m);
      ContractSubjectPronoun(m);
    }
    if (reads("か"_ec) && MorphemeReadingIs(*this, m + 1, "な"_ec)) ParticleKana(m);
    if (reads("か"_ec) && At(m).posEntry != "4") ParticleIndefiniteKa(m);
    if (reads("は"_ec)) {
      ParticleTopicTime(m);
      TopicInsideAQuotation(m);
      SpeakerAfterAQuotation(m);
    }
    if (reads("でも"_ec)) ParticleDemo(m);
    if (reads("とも"_ec)) ParticleTomo(m);
    if (reads("わ"_ec)) ParticleWa(m);
    if (reads("を"_ec)) ParticleWo(m);
    // と も after a number of things or people: all of them (2명 모두).
    if (reads("と"_ec) && MorphemeReadingIs(*this, m + 1, "も"_ec) && MorphemeHasForm(*this, m - 1, "14", "3")) {
      RuleSlot(m).korean.assign("||");
      RuleSlot(m + 1).korean.assign(" 모두"_ec);
    }
    // しか ない after a verb: there is nothing for it but to (기다릴 수밖에 없다).
    if (reads("しか"_ec) && IsVerbBaseForm(*this, m - 1)) {
      RuleSlot(m).korean.assign(" 수밖에"_ec);
      RuleSlot(m).setEndingClass('L');
    }
  }
}

// か after a question word makes it indefinite: 誰か 누군가, 何か 무엇인가,
// どこか 어딘가. It is neither "or" nor the question.
void KoreanSentence::ParticleIndefiniteKa(int m) {
  static constexpr std::string_view kQuestionWords[] = {"누구"_ec, "무엇"_ec, "어디"_ec, "언제"_ec,
                                                        "어느 것"_ec, "어느 쪽"_ec, "왜"_ec};
  for (std::string_view word : kQuestionWords) {
    if (At(m - 1).korean == word) {
      RuleSlot(m).korean.assign("|1인가|0ㄴ가"_ec);
      return;
    }
  }
}

// や lists things among others: 와/과 between nouns (텔레비전과 신문).
void KoreanSentence::ParticleYa(int m) {
  if (At(m).posEntry == "4" || HasConjugation(*this, m - 1)) return;
  const bool listed = IsNoun(*this, m - 1) || OneOf(At(m - 1).posGroup.view(), {"14", "15"});
  RuleSlot(m).korean.assign(listed ? "|1과|0와"_ec : "|1이나|0나"_ec);
}

// も after a te-form: "even if", carried out by the conjugation.
void KoreanSentence::ParticleMo(int m) {
  if (AmountStressedBeforeANoun(m)) return;
  if ((IsVerbType(*this, m - 1) && At(m - 1).conjForm == "11") || (IsAdjectiveType(*this, m - 1) && At(m - 1).conjForm == "10")) {
    RuleSlot(m).setEndingClass('Y');
    ApplyPermission(m);
  }
}

void KoreanSentence::ParticleGa(int m) {
  // 誰もが is everyone: 누구나, with nothing after it.
  if (MorphemeReadingIs(*this, m - 1, "も"_ec) && MorphemeReadingIs(*this, m - 2, {"誰"_ec, "だれ"_ec})) {
    RuleSlot(m - 2).korean.assign("누구나"_ec);
    RuleSlot(m - 1).ruleState = kStateAbsorbed;
    RuleSlot(m).ruleState = kStateAbsorbed;
    return;
  }
  const Slot& before = At(m - 1);
  if (!EndsWithText(before.surface.view(), "ません"_ec)) {
    if (At(m).posEntry == "1" && !IsPersonNoun(*this, m - 1)) {
      // The object of a potential or of できる takes the object particle.
      bool object = false;
      if (IsVerbType(*this, m + 1)) {
        const bool passive = At(m + 2).baseForm == "れる"_ec || At(m + 2).baseForm == "られる"_ec;
        // So does what one comes to know (それが分かる: 그것을 알다).
        // A negated potential of a vowel verb (刺身が食べられない) is one.
        object = passive ? EndsWithText(At(m + 2).korean.view(), " 수 있다"_ec)
                         : EndsWithText(At(m + 1).korean.view(), " 수 있다"_ec) || IsKnowingVerb(*this, m + 1);
      } else {
        object = MorphemeHasForm(*this, m + 1, "6", "2") && At(m + 2).baseForm == "できる"_ec;
        // An adjective that Korean says with a verb takes what it is about
        // as its object: 犬が好きだ is 개를 좋아하다, 歌が上手だ 노래를 잘하다,
        // ボートが欲しい 보트를 갖고 싶다.
        int k = m + 1;
        while (k < firstPhrase_ && At(k).posGroup == "8") ++k;
        // Only a 하다 verb of liking or skill does (古い is 오래되다, with no
        // object: 역사가 오래되다).
        object = object || (At(k).posGroup == "3" &&
                            ((At(k).korCode.at(0) == '1' && EndsWithText(At(k).korean.view(), "하다"_ec)) ||
                             EndsWithText(At(k).korean.view(), "고 싶다"_ec)));
      }
      if (object) RuleSlot(m).korean.assign("|1을|0를"_ec);
      return;
    }
    if (At(m).posEntry != "3") return;
    std::string_view s = before.surface.view();
    const bool politeClause = EndsWithText(s, "です"_ec) || EndsWithText(s, "でした"_ec) ||
                              EndsWithText(s, "ます"_ec) || EndsWithText(s, "ました"_ec) || s == "ん"_ec;
    if (!politeClause) return;
  }
  // The conjunctive が after a polite clause: "but".
  RuleSlot(m).korean.assign("만"_ec);
  RuleSlot(m).setEndingClass('0');
}

// Before the subject particle 가 the pronouns take their short forms: 내가,
// 제가, 네가, 누가.
void KoreanSentence::ContractSubjectPronoun(int m) {
  if (At(m).korean != "|1이|0가"_ec) return;
  struct Short {
    std::string_view full, contracted;
  };
  static constexpr Short kPronouns[] = {
      {"나"_ec, "내"_ec}, {"저"_ec, "제"_ec}, {"너"_ec, "네"_ec}, {"누구"_ec, "누"_ec}};
  for (const Short& p : kPronouns)
    if (At(m - 1).korean == p.full) RuleSlot(m - 1).korean.assign(p.contracted);
}

// A number with も before a noun stresses how much (300人もの人々: 300명이나
// 되는 사람들): the も and the の after it are said 이나 되는.
bool KoreanSentence::AmountStressedBeforeANoun(int m) {
  const bool counted = MorphemeHasForm(*this, m - 1, "14", "3") ||
                       (IsNoun(*this, m - 1) && MorphemeHasForm(*this, m - 2, "6", "7")) ||
                       MorphemeHasForm(*this, m - 1, "6", "7");
  if (!counted || !MorphemeReadingIs(*this, m + 1, "の"_ec) || !IsNoun(*this, m + 2)) return false;
  // Before 間 the stress is left unsaid (何十年もの間: 수십 년 동안).
  const bool span = MorphemeReadingIs(*this, m + 2, {"間"_ec, "あいだ"_ec});
  RuleSlot(m).korean.assign(span ? "||"_ec : "|1이나 되는|0나 되는"_ec);
  RuleSlot(m + 1).ruleState = kStateAbsorbed;
  return true;
}

// A time before は sets when the rest happens: Korean says it with 에는
// (以前は: 이전에는, 10月では: 10월에는). A time of now (今, 今日, 現在) keeps
// 은/는, and so does a time the sentence describes (冬は寒い: 겨울은 춥다,
// 月曜日は休みだ: 월요일은 휴일이다);
// で before は is then not said (今では: 지금은). 時 keeps 는 (その時は: 그때는).
void KoreanSentence::ParticleTopicTime(int m) {
  const bool de = MorphemeReadingIs(*this, m - 1, "で"_ec) && At(m - 1).posGroup == "9";
  const int time = de ? m - 2 : m - 1;
  if (!IsTimeNoun(*this, time) || !(IsNoun(*this, time) || At(time).posGroup == "14") ||
      MorphemeReadingIs(*this, time, {"時"_ec, "とき"_ec}))
    return;
  if (MorphemeReadingIs(*this, time, {"今"_ec, "いま"_ec, "今日"_ec, "きょう"_ec, "明日"_ec, "あした"_ec, "昨日"_ec,
                                      "きのう"_ec, "今年"_ec, "今週"_ec, "今月"_ec, "今朝"_ec, "今晩"_ec, "今夜"_ec,
                                      "現在"_ec, "今度"_ec, "今回"_ec, "毎日"_ec, "毎年"_ec, "毎週"_ec, "毎朝"_ec,
                                      "毎晩"_ec, "今後"_ec})) {
    if (de) RuleSlot(m - 1).korean.assign("||"_ec);
    return;
  }
  // What the topic governs is the predicate that closes the sentence, its
  // auxiliaries aside; without a verb there (昨夜はごめん) it is no time of
  // anything happening.
  int predicate = 0;
  for (int k = firstPhrase_ - 1; k > m && predicate == 0; --k)
    if (HasConjugation(*this, k)) predicate = k;
  while (predicate > m + 1 && At(predicate).posGroup == "14" && HasConjugation(*this, predicate - 1)) --predicate;
  // The copula after a noun a clause ends in says what was done or meant
  // (以前は戦争をするつもりだった: 이전에는 ... 생각이었다).
  const bool clauseNoun = predicate > 2 && ((At(predicate).posGroup == "4" && IsNoun(*this, predicate - 1) &&
                                             HasConjugation(*this, predicate - 2)) ||
                                            (At(predicate).posGroup == "5" && IsVerbType(*this, predicate - 1)));
  if (predicate == 0 || !(IsVerbType(*this, predicate) || clauseNoun)) return;
  if (de) RuleSlot(m - 1).korean.assign("에"_ec);
  else RuleSlot(m).korean.assign("에는"_ec);
}

// A topic inside a quoted clause is the clause's subject, which Korean
// marks with 이/가 where a topic before it names who says or thinks it (彼は問題は
// 解決したと言った: 그는 문제가 해결되었다고 말했다). A clause with a subject
// or an object of its own keeps the topic, which then sets a thing apart.
void KoreanSentence::TopicInsideAQuotation(int m) {
  auto isTopic = [&](int k) {
    return MorphemeReadingIs(*this, k, "は"_ec) && At(k).posGroup.starts_with("9") &&
           InCodeSet("|6|7|15|", At(k - 1).posGroup.view());
  };
  if (!isTopic(m) || At(m).korean != "|1은|0는"_ec || IsTimeNoun(*this, m - 1)) return;
  int quote = 0;
  for (int k = m + 1; k < firstPhrase_ && quote == 0; ++k) {
    if (isTopic(k) || At(k).surface == "。"_ec) return;
    if (At(k).posGroup.starts_with("9") && MorphemeReadingIs(*this, k, {"が"_ec, "を"_ec})) return;
    if (MorphemeReadingIs(*this, k, "と"_ec) && At(k).posGroup.starts_with("9") && HasConjugation(*this, k - 1) &&
        IsQuotingVerb(*this, k + 1))
      quote = k;
  }
  // という before a noun names what the noun holds; nobody says it.
  if (quote == 0 || (MorphemeIs(*this, quote + 1, {"いう"_ec, "言う"_ec}) && IsNoun(*this, quote + 2))) return;
  // The one who says it stands in the same clause, before the quoted
  // clause with no predicate between.
  bool sayer = false;
  for (int k = m - 1; k > 0 && !sayer && !HasConjugation(*this, k); --k) sayer = isTopic(k);
  if (!sayer) return;
  RuleSlot(m).korean.assign("|1이|0가"_ec);
  ContractSubjectPronoun(m);
}

// Who says a quotation, named after it and before the verb of saying, is
// its subject with 이/가 (「…」と彼は述べた: "…"라고 그가 말했다): the
// quotation came first, the speaker is what the rest tells.
void KoreanSentence::SpeakerAfterAQuotation(int m) {
  constexpr int kLongestSpeaker = 4;  // morphemes of the noun phrase (米国の トランプ 大統領)
  if (!At(m).posGroup.starts_with("9") || At(m).korean != "|1은|0는"_ec) return;
  int k = m - 1;
  while (k > 1 && m - k <= kLongestSpeaker && InCodeSet("|6|14|15|", At(k).posGroup.view())) --k;
  if (k == m - 1 || !MorphemeReadingIs(*this, k, "と"_ec) || !At(k).posGroup.starts_with("9") ||
      !EndsWithText(At(k).korean.view(), "고"_ec))
    return;
  // The verb of saying follows, an adverbial phrase (声明で, 記者団に) aside.
  int verb = m + 1;
  while (verb < firstPhrase_ && verb - m <= kLongestSpeaker && !HasConjugation(*this, verb) &&
         !MorphemeReadingIs(*this, verb, {"は"_ec, "が"_ec, "を"_ec, "。"_ec}))
    ++verb;
  if (!IsQuotingVerb(*this, verb)) return;
  RuleSlot(m).korean.assign("|1이|0가"_ec);
  ContractSubjectPronoun(m);
}

void KoreanSentence::ParticleDemo(int m) {
  // でもある and でもない after a noun are the copula's (의사이기도 하다).
  if (IsNoun(*this, m - 1) && (MorphemeIs(*this, m + 1, {"ない"_ec, "無い"_ec}) || At(m).ruleState == kStateFixed))
    return;
  if (!At(m - 1).semanticCodes.empty() && !IsPlaceNoun(*this, m - 1)) RuleSlot(m).korean.assign("|1이라도|0라도"_ec);
}

void KoreanSentence::ParticleTomo(int m) {
  if ((At(m + 1).posGroup == "1" || m == firstPhrase_ - 1) && HasConjugation(*this, m - 1)) {
    RuleSlot(m).korean.assign("고 말고"_ec);
    RuleSlot(m).setEndingClass('R');
  }
}

// を before a word of thanks is not said in Korean.
void KoreanSentence::ParticleWo(int m) {
  std::string_view next = At(m + 1).surface.view();
  if (next.starts_with("ありがとう"_ec) || next.starts_with("有り難う"_ec)) RuleSlot(m).korean.assign("||"_ec);
}

}  // namespace qvt::kgen
