// Questions: the Japanese question particle, でしょう(か), the question mark
// and the greeting 今日は become Korean interrogative endings. The ending is
// chosen from the conjugation type and form of the predicate before か,
// through a small set of ending classes.
#include <initializer_list>
#include <string_view>

#include "generate/korean/code_set.h"
#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/predicate_rule_support.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

// Ending classes of the predicate before か, named by what か receives.
enum QuestionClass : int {
  kEndingInga = 0,             // 인가
  kEndingGaOrKka = 1,          // 가, or 까 after a verb or a negative
  kEndingNeunga = 2,           // 는가
  kEndingEulkka = 3,           // 을까
  kEndingVolitional = 4,       // as kEndingGaOrKka
  kEndingKka = 5,              // 까
  kEndingPoliteKka = 6,        // 까 (code 60r)
  kEndingKkayo = 7,            // 까요
  kEndingPolitePastKka = 8,    // 까 (code 60r)
  kEndingEulkkayo = 9,         // 을까요
  kEndingNegativePolite = 10,  // ませんか: by the verb before ませ
  kEndingGeosinga = 11,        // " 것인가"
  kEndingGa = 12,              // 가
  kEndingWritten = 13,         // 가, written by the classification
  kEndingNikka = 14,           // 니까
  kEndingWrittenBefore = 99,   // written by the classification
};

}  // namespace

void KoreanSentence::ApplyQuestionParticle(int m) {
  if (!MorphemeReadingIs(*this, m, "か"_ec)) return;
  if (ApplyAlternativeKa(m)) return;
  if (MorphemeHasForm(*this, m, "9", "4") || At(m + 1).posGroup == "1" || At(m + 1).surface == "と"_ec ||
      At(m - 1).surface == "です"_ec) {
    ApplyQuestion(m);
  } else if (MorphemeHasForm(*this, m, "9", "3")) {
    ApplyEmbeddedQuestion(m);
  }
}

// A verb with か that offers one of two things to do is 거나: before a
// comma and the rest of the sentence (再起動するか、ログアウトしてください:
// 재기동하거나, 로그아웃해 주십시오), or twice before する (電話するかメール
// するかする: 전화하거나 메일하거나 하다). A clause that asks who, what or
// how is a question inside the sentence.
bool KoreanSentence::ApplyAlternativeKa(int m) {
  if (!IsVerbBaseForm(*this, m - 1) || At(m).ruleState != kStateOpen) return false;
  bool asks = false;
  for (int k = m - 2; k > 0 && !asks && At(k).surface != "、"_ec && At(k).surface != "。"_ec; --k)
    asks = MorphemeReadingIs(*this, k, {"どの"_ec, "どう"_ec, "どこ"_ec, "何"_ec, "なに"_ec, "なん"_ec, "いつ"_ec, "誰"_ec,
                                        "だれ"_ec, "どれ"_ec, "どちら"_ec, "どんな"_ec, "なぜ"_ec, "いくつ"_ec, "いくら"_ec});
  // The other か may be fixed already: its reading is read, not its state.
  auto isKa = [&](int k) { return At(k).surface == "か"_ec && At(k).posGroup.starts_with("9"); };
  bool alternative = false;
  if (At(m + 1).surface == "、"_ec) {
    // The rest of the sentence is a clause of its own, no question; the
    // clause with a question word is what that clause is about (どれを使うか、
    // 選んでください: 어느 것을 사용할지, 골라 주십시오).
    for (int k = m + 2; k < firstPhrase_ && !alternative; ++k) alternative = IsVerbType(*this, k);
    if (At(firstPhrase_ - 1).surface == "？"_ec || At(firstPhrase_ - 1).surface == "?") alternative = false;
    if (alternative && asks) {
      ApplyEmbeddedQuestion(m);
      return true;
    }
  } else if (asks) {
    return false;
  } else {
    // The second alternative's か before する.
    for (int k = m + 1; k < firstPhrase_ && k < m + 6; ++k) {
      if (isKa(k)) {
        alternative = IsVerbBaseForm(*this, k - 1) && At(k + 1).baseForm == "する"_ec;
        break;
      }
    }
    // The first alternative's か, seen from the second.
    if (!alternative && At(m + 1).baseForm == "する"_ec)
      for (int k = m - 2; k > 0 && k > m - 6 && !alternative; --k) alternative = isKa(k) && IsVerbBaseForm(*this, k - 1);
  }
  if (!alternative) return false;
  RuleSlot(m).korean.assign("거나"_ec);
  RuleSlot(m).setEndingClass('R');
  RuleSlot(m).ruleState = kStateFixed;
  return true;
}

// A question inside the sentence ends its predicate in 지 (갈지, 왔는지);
// かどうか adds nothing Korean says (갈지 어떨지 is heavy), and the のだ
// before it is not said either (来たのか: 왔는지, 表現なのか: 표현인지). A
// noun asked about takes the copula's 인지 (本当かどうか: 정말인지).
void KoreanSentence::ApplyEmbeddedQuestion(int m) {
  const bool whether = MorphemeReadingIs(*this, m + 1, "どうか"_ec);
  if (!HasConjugation(*this, m - 1)) {
    if (!whether || !(IsNoun(*this, m - 1) || IsNaAdjectiveStem(*this, m - 1))) return;
    RuleSlot(m).korean.assign("인지"_ec);
    DropWhether(m + 1);
    return;
  }
  // After のだ the question is about what is so: the present takes 는지
  // (起きるのか: 일어나는지), where a bare question wonders (起きるか: 일어날지).
  const bool fact = At(m - 1).baseForm == "のだ"_ec && At(m - 1).surface == "の"_ec && HasConjugation(*this, m - 2) &&
                    !MorphemeReadingIs(*this, m + 1, "な"_ec);
  if (fact) RuleSlot(m - 1).ruleState = kStateAbsorbed;
  RuleSlot(m).setEndingClass(fact && !IsPastForm(*this, m - 2) ? 'B' : 'E');
  RuleSlot(m).korean.assign("지"_ec);
  if (whether) DropWhether(m + 1);
}

void KoreanSentence::DropWhether(int k) {
  RuleSlot(k).ruleState = kStateAbsorbed;
  JoinPhraseAt(k);
}

bool KoreanSentence::IsNegatedVerbBeforeQuestion(int m) const {
  return m > 2 && At(m - 1).surface == "ない"_ec && !At(m - 1).korean.view().ends_with(" 수 없다"_ec) &&
         IsVerbType(*this, m - 2);
}

void KoreanSentence::ApplyQuestion(int m) {
  QuestionMarkOnPeriod(*this, m + 1);
  int q = PreviousOpenMorpheme(*this, m - 1);
  int c = ClassifyQuestionPredicate(q);
  auto set = [&](std::string_view code, std::string_view korean) {
    RuleSlot(m).korCode.assign(code);
    RuleSlot(m).korean.assign(korean);
  };
  switch (c) {
    case kEndingInga: RuleSlot(m).korean.assign("인가"_ec); break;
    case kEndingNeunga: set("60D", "는가"_ec); break;
    case kEndingEulkka: set("60D", "을까"_ec); break;
    case kEndingKka: set("60L", "까"_ec); break;
    case kEndingPoliteKka:
    case kEndingPolitePastKka: set("60r", "까"_ec); break;
    case kEndingKkayo: set("60L", "까요"_ec); break;
    case kEndingEulkkayo: set("60D", "을까요"_ec); break;
    case kEndingGeosinga: set("60L", " 것인가"_ec); break;
    case kEndingGa: set("60P", "가"_ec); break;
    case kEndingNikka: set("60I", "니까"_ec); break;
    case kEndingGaOrKka:
    case kEndingVolitional:
      if (At(m - 1).korCode.at(0) == '1' || At(m - 1).endingClass() == 'A') {
        if (IsNegatedVerbBeforeQuestion(m)) set("60R", "겠는가"_ec);
        else set("60L", "까"_ec);
      } else if (!At(m - 1).korean.view().ends_with("아니다"_ec)) {
        set("60P", "가"_ec);
      } else {
        set("60L", "까"_ec);
      }
      break;
    case kEndingNegativePolite: {
      const int verb = m - 3;
      if (!IsKnowingVerb(*this, verb)) {
        constexpr std::string_view kCan = " 수 있다"_ec;
        if (At(verb).korean.view().ends_with(kCan)) {
          ReplaceEnding(RuleSlot(verb).korean, kCan.size(), " 수 없다"_ec);
          set("60R", "겠습니까"_ec);
        } else if (MorphemeIs(*this, verb, {"いる"_ec, "ある"_ec}) || At(verb).korCode.at(4) == 'N') {
          set("60R", "지 않습니까"_ec);
        } else {
          set("60R", "지 않겠습니까"_ec);
        }
      } else {
        RuleSlot(verb).korean.assign("모릅니까"_ec);
        RuleSlot(verb).ruleState = kStateSet;
        for (int k = m - 2; k <= m; ++k) RuleSlot(k).ruleState = kStateAbsorbed;
      }
      break;
    }
    default: break;  // written by the classification, or nothing to write
  }
}

int KoreanSentence::ClassifyQuestionPredicate(int q) {
  std::string_view type = At(q).conjType.view();
  std::string_view form = At(q).conjForm.view();
  auto is = [&](std::initializer_list<std::string_view> forms) { return OneOf(form, forms); };

  if (IsVerbType(*this, q)) {
    if (is({"2"})) return kEndingGeosinga;
    if (is({"8"})) return kEndingNeunga;
    if (is({"9"})) return kEndingEulkka;
    if (is({"4"})) return kEndingVolitional;
    return kEndingInga;
  }
  if (IsAdjectiveType(*this, q)) {
    if (is({"2"})) {
      if (MorphemeReadingIs(*this, q, {"良い"_ec, "よい"_ec, "いい"_ec})) {
        // After the future adnominal the question ending is spelled 까.
        RuleSlot(q + 1).korCode.assign("60L");
        RuleSlot(q + 1).korean.assign("까"_ec);
        return kEndingWritten;
      }
      return kEndingGaOrKka;
    }
    if (is({"7"})) return kEndingNeunga;
    if (is({"8"})) return kEndingEulkka;
    if (is({"4"})) return kEndingKka;
    return kEndingInga;
  }
  if (type == "21") {
    if (is({"1", "16"})) return kEndingGaOrKka;
    if (is({"5", "18"})) return kEndingKka;
    if (is({"8", "21"})) return kEndingNeunga;
    if (is({"9", "22"})) return kEndingEulkka;
    if (is({"26"})) return kEndingPoliteKka;
    if (is({"27"})) return kEndingNikka;
    if (is({"29"})) return kEndingPolitePastKka;
    if (is({"30"})) return kEndingEulkkayo;
    return kEndingInga;
  }
  if (type == "22" || type == "23") {
    if (is({"1", "17"})) return kEndingGaOrKka;
    if (is({"6", "19"})) return kEndingKka;
    if (is({"9", "22"})) return kEndingNeunga;
    if (is({"10", "23"})) return kEndingEulkka;
    if (is({"27"})) return kEndingPoliteKka;
    if (is({"28"})) return kEndingNikka;
    if (is({"30"})) return kEndingPolitePastKka;
    if (is({"31"})) return kEndingEulkkayo;
    return kEndingInga;
  }
  if (type == "25") {
    if (is({"6", "16"})) return kEndingKka;
    if (is({"8", "19"})) return kEndingNeunga;
    if (is({"9", "20"})) return kEndingEulkka;
    if (is({"14"})) return kEndingGaOrKka;
    if (is({"24"})) return kEndingPoliteKka;
    if (is({"25"})) return kEndingKkayo;
    if (is({"27"})) return kEndingPolitePastKka;
    if (is({"28"})) return kEndingEulkkayo;
    return kEndingInga;
  }
  if (type == "26") return MorphemeIs(*this, q, "まい"_ec) ? kEndingGa : kEndingPoliteKka;
  if (type == "27") {
    if (is({"2", "10"})) {
      // ぬ / ん: a plain negative, or the ん of ません.
      if (At(q - 1).surface != "ませ"_ec) return kEndingGaOrKka;
      bool absorbed = false;
      if (q > 2 && !MorphemeIs(*this, q - 2, "ある"_ec) &&
          (!MorphemeReadingIs(*this, q - 2, "い"_ec) || !At(q - 2).posGroup.starts_with("2"))) {
        absorbed = true;
      } else if (At(q - 2).ruleState == kStateAbsorbed) {
        absorbed = true;
      }
      if (absorbed) {
        RuleSlot(q - 1).ruleState = kStateAbsorbed;
        RuleSlot(q).ruleState = kStateAbsorbed;
        return kEndingNegativePolite;
      }
      // ありませんか, いませんか: the whole question is 없습니까 on ん.
      RuleSlot(q).ruleState = kStateSet;
      RuleSlot(q - 1).ruleState = kStateAbsorbed;
      RuleSlot(q - 2).ruleState = kStateAbsorbed;
      RuleSlot(q + 1).ruleState = kStateAbsorbed;
      RuleSlot(q).korean.assign("없습니까"_ec);
      return kEndingInga;
    }
    if (is({"5", "11"})) return kEndingKka;
    if (is({"6"})) return kEndingNeunga;
    if (is({"9"})) return kEndingEulkka;
    return kEndingInga;
  }
  if (type == "28") {
    if (is({"2", "4"})) {
      RuleSlot(q + 1).korCode.assign("60P");
      RuleSlot(q + 1).korean.assign("가"_ec);
      return kEndingWrittenBefore;
    }
    if (is({"5"})) return kEndingPoliteKka;
    return kEndingInga;
  }
  if (type == "29") {
    if (is({"4"})) return kEndingGaOrKka;
    if (is({"5"})) return kEndingPoliteKka;
    return kEndingInga;
  }
  if (type == "31") {
    if (is({"2", "5"})) return kEndingPoliteKka;
    if (is({"4"})) {
      RuleSlot(q).ruleState = kStateAbsorbed;
      return kEndingKkayo;
    }
    return kEndingInga;
  }
  if (type == "32" || type == "33") {
    if (is({"2"})) return kEndingGaOrKka;
    if (is({"5"})) return kEndingNeunga;
    if (is({"6"})) return kEndingEulkka;
    return kEndingInga;
  }
  return kEndingInga;
}

void KoreanSentence::ApplyDeshou(int m) {
  if (!MorphemeReadingIs(*this, m, {"でしょう"_ec, "でしょ"_ec, "のでしょう"_ec, "んでしょう"_ec})) return;
  if (InCodeSet("|18|19|20|21|22|23|", At(m - 1).conjType.view())) {
    if (MorphemeReadingIs(*this, m + 1, "か"_ec)) {
      ApplyPoliteQuestion(m);
    } else {
      RuleSlot(m).setEndingClass(IsPastForm(*this, m - 1) ? 'D' : 'R');
      RuleSlot(m).ruleState = kStateSet;
      RuleSlot(m).korean.assign("지요"_ec);
    }
  } else if (IsVerbType(*this, m - 1) && MorphemeReadingIs(*this, m + 1, "か"_ec)) {
    ApplyPoliteQuestion(m);
  }
}

void KoreanSentence::ApplyPoliteQuestion(int m) {
  if (IsPastForm(*this, m - 1)) {
    RuleSlot(m).korean.assign("습니"_ec);
    RuleSlot(m).setEndingClass('D');
  } else {
    RuleSlot(m).korean.assign("니"_ec);
    RuleSlot(m).setEndingClass('I');
  }
  RuleSlot(m + 1).korean.assign("까"_ec);
  RuleSlot(m + 1).ruleState = kStateFixed;
  RuleSlot(m).ruleState = kStateSet;
  QuestionMarkOnPeriod(*this, m + 2);
}

void KoreanSentence::ApplyQuestionMark(int m) {
  if (!MorphemeReadingIs(*this, m, "？"_ec)) return;
  const int p = m - 1;
  const Slot& before = At(p);
  // A conjecture asked has its question ending already (좋을까?).
  if (before.baseForm == "だろう"_ec && before.korean == "까"_ec) return;
  // The plain question of speech is the 아/어 of the intimate style (먹어?,
  // 가?, 했어?); 되다, whose 되어 the written style keeps whole, and the
  // copula ask with 니 (되니?, 학생이니?).
  const bool niQuestion = EndsWithText(before.korean.view(), "되다"_ec);
  if (IsVerbType(*this, p) && before.conjForm == "2" && !niQuestion) {
    RuleSlot(m).korean.assign("?");
    RuleSlot(m).setEndingClass('Y');
    return;
  }
  const bool copulaPolite = before.conjType == "25" && (before.conjForm == "24" || before.conjForm == "27");
  if (!(before.conjForm == "2" || IsPlainPastForm(*this, p) || IsNaAdjectiveDesuForm(*this, p) || IsNaAdjectiveDeshitaForm(*this, p) ||
        copulaPolite))
    return;
  if (before.conjType != "26") {
    if (IsPastForm(*this, p)) {
      RuleSlot(m).korean.assign("어?"_ec);
      RuleSlot(m).setEndingClass('D');
    } else if (before.conjType == "25" || before.posGroup == "4" || niQuestion) {
      RuleSlot(m).korean.assign("니?"_ec);
      RuleSlot(m).setEndingClass('R');
    } else {
      RuleSlot(m).korean.assign("?");
      RuleSlot(m).setEndingClass('Y');
    }
  } else if (MorphemeReadingIs(*this, p, "です"_ec)) {
    RuleSlot(p).ruleState = kStateSet;
    RuleSlot(p).korean.assign("니"_ec);
    RuleSlot(p).setEndingClass(IsPastForm(*this, m - 2) ? 'D' : 'R');
  }
}

// 今日は as a whole sentence, alone or before the mark that ends it, is the
// greeting こんにちは; anywhere else it is "today" as a topic.
void KoreanSentence::ApplyGreeting(int m) {
  if (!MorphemeReadingIs(*this, m, "今日"_ec) || !MorphemeReadingIs(*this, m + 1, "は"_ec)) return;
  const bool startsSentence = m == 1 || MorphemeHasForm(*this, m - 1, "1", "1");
  const int after = m + 2;
  const bool endsSentence = after == firstPhrase_ || MorphemeHasForm(*this, after, "1", "1");
  if (!startsSentence || !endsSentence) return;
  RuleSlot(m).ruleState = kStateSet;
  RuleSlot(m).korean.assign("안녕하세요"_ec);
  RuleSlot(m + 1).ruleState = kStateAbsorbed;
}

}  // namespace qvt::kgen
