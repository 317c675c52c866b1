// と: "and" between nouns, "with" a partner, "into" a result, "if/when"
// after a verb, and the quotation before a verb of saying or thinking. The
// parser's case tag (TO1 partner .. TO6 quotation by thinking) decides most
// of it; the rule refines the tag from the words around before reading it.
#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/text_helpers.h"
#include "generate/korean/word_tests.h"

namespace qvt::kgen {
namespace {

// A noun, or a word of group 15 (未定義語: what the analysis could not place,
// such as a word in Latin letters).
bool IsNounOrUndefinedWord(const Slot& s) { return s.posGroup == "6" || s.posGroup == "15"; }

void SetTag(Slot* phrase, std::string_view tag) {
  if (phrase != nullptr) phrase->caseTag.assign(tag);
}

// The third character of a case tag carries its subtype; a phrase without a
// tag keeps none.
void SetTagSubtype(Slot* phrase, char subtype) {
  if (phrase != nullptr && phrase->caseTag.size() >= 2) phrase->caseTag.set_at(2, subtype);
}

}  // namespace

void KoreanSentence::ParticleTo(int m) {
  Slot* phrase = PhraseOf(m);
  auto tag = [&] { return phrase != nullptr ? phrase->caseTag.view() : std::string_view(); };

  const bool names_noun = QuotesBeforeNoun(m);

  // XとはいえY concedes X: a predicate ends in 지만 (어렵지만), a noun takes
  // the copula's (아이지만).
  if (At(m + 1).surface == "は"_ec && At(m + 2).surface == "いえ"_ec) {
    const bool predicate = HasConjugation(*this, m - 1);
    RuleSlot(m).korean.assign(predicate ? "지만"_ec : "|1이지만|0지만"_ec);
    if (predicate) RuleSlot(m).setEndingClass('R');
    RuleSlot(m).ruleState = kStateFixed;
    RuleSlot(m + 1).ruleState = kStateAbsorbed;
    RuleSlot(m + 2).ruleState = kStateAbsorbed;
    return;
  }
  if (QuotedAsSeenOrHeld(m)) return;
  // A predicate with と before 同時に happens together with what follows:
  // the predicate qualifies 동시 (医者であると同時に: 의사인 동시에).
  if (HasConjugation(*this, m - 1) && MorphemeReadingIs(*this, m + 1, "同時に"_ec)) {
    RuleSlot(m).korean.assign("||"_ec);
    RuleSlot(m).setEndingClass('P');
    RuleSlot(m).ruleState = kStateFixed;
    return;
  }
  // A clause, a comma, then と: news quotes so (生き延びた、と彼は述べた);
  // Korean quotes without the comma (살아남았다고 그는 말했다).
  const bool commaBefore = IsComma(At(m - 1).surface.view()) && HasConjugation(*this, m - 2);
  if (commaBefore) {
    RuleSlot(m - 1).ruleState = kStateAbsorbed;
    SetTag(phrase, "TO3");
  }
  // XとするY / XとしてY where the analysis found no compound particle (its
  // して prints nothing): after a thing, "make it X" (目的とする: 목적으로
  // 하다); after a predicate, what is claimed, with 하며 before what follows
  // (不満であるとして提案した: 불만스럽다고 하며 제안했다), and before も
  // what is conceded.
  if (MorphemeIs(*this, m + 1, "する"_ec) && At(m + 1).korean != "||"_ec) {
    if (IsNoun(*this, m - 1) && !IsPersonNoun(*this, m - 1)) {
      RuleSlot(m).korean.assign("|2으로|0로"_ec);
      RuleSlot(m).ruleState = kStateFixed;
      return;
    }
    // The volitional + とする is an attempt (行こうとする: 가려고 하다).
    if (HasConjugation(*this, m - 1) && !(IsVerbType(*this, m - 1) && At(m - 1).conjForm == "4")) {
      SetTag(phrase, "TO3");
      if (At(m + 1).surface == "して"_ec && At(m + 2).surface == "も"_ec && At(m + 2).posGroup.starts_with("9")) {
        // としても concedes what is claimed (失敗したとしても: 실패했다고 해도).
        RuleSlot(m + 1).korean.assign("해도"_ec);
        RuleSlot(m + 1).ruleState = kStateSet;
        RuleSlot(m + 2).ruleState = kStateAbsorbed;
      } else if (At(m + 1).surface == "して"_ec && !MorphemeIs(*this, m + 2, {"いる"_ec, "おる"_ec})) {
        RuleSlot(m + 1).korean.assign("하며"_ec);
        RuleSlot(m + 1).ruleState = kStateSet;
      }
    }
  }
  // XとなるY: what something becomes is its subject in Korean (활화산이
  // 되다), as with になる; so is a quoted noun (「英雄」となった: "영웅"이
  // 되었다).
  const bool quotedNoun = OneOf(At(m - 1).surface.view(), {"」"_ec, "』"_ec}) && IsNounOrUndefinedWord(At(m - 2));
  if ((IsNounOrUndefinedWord(At(m - 1)) || quotedNoun) && MorphemeIs(*this, m + 1, {"なる"_ec, "成る"_ec})) {
    RuleSlot(m).korean.assign("|1이|0가"_ec);
    RuleSlot(m).ruleState = kStateFixed;
    return;
  }
  // XといったY: "Y such as X".
  if (MorphemeReadingIs(*this, m + 1, "いった"_ec) && IsNounOrUndefinedWord(At(m - 1)) && IsNounOrUndefinedWord(At(m + 2))) {
    RuleSlot(m).korean.assign("|1과|0와"_ec);
    RuleSlot(m + 1).korean.assign("같은"_ec);
    RuleSlot(m + 1).ruleState = kStateSet;
    RuleSlot(m).ruleState = kStateFixed;
    return;
  }
  if (At(m - 1).conjType == "23" && At(m - 1).conjForm.starts_with("5")) {
    RuleSlot(m - 1).conjForm.set_at(0, '2');
  }
  if (MorphemeReadingIs(*this, m - 1, "ます"_ec)) {
    RuleSlot(m - 1).ruleState = kStateAbsorbed;
    RuleSlot(m).setEndingClass('V');
  }

  if (At(m).korean != "고"_ec) {
    if (At(m - 1).posGroup.starts_with("8") || MorphemeHasForm(*this, m - 1, "12", "2")) {
      // An adverb or a sound word takes no particle.
      RuleSlot(m).korean.assign(""_ec);
      return;
    }
    if (At(m + 1).posGroup.starts_with("9")) {
      if (MorphemeReadingIs(*this, m + 1, "は"_ec) && (MorphemeHasForm(*this, m + 2, "1", "1") || m + 1 == firstPhrase_ - 1)) {
        // Xとは: "X is ...".
        if (HasConjugation(*this, m - 1)) {
          RuleSlot(m).korean.assign("는 것이란"_ec);
          RuleSlot(m).setEndingClass('R');
        } else {
          RuleSlot(m).korean.assign("이란"_ec);
        }
        RuleSlot(m + 1).ruleState = kStateAbsorbed;
        return;
      }
      if (!HasConjugation(*this, m - 1)) {
        const bool quoted = IsQuotingVerb(*this, m + 2) && !SemanticCodeIs(*this, m + 2, "23061", 5);
        RuleSlot(m).korean.assign(quoted ? "|1이라고|0라고"_ec : "|1과|0와"_ec);
        return;
      }
    } else if (IsVerbBaseForm(*this, m - 1) && !QuotedByWhatFollows(*this, m + 1)) {
      // A plain verb before と: "if/when".
      RuleSlot(m).setEndingClass('A');
      RuleSlot(m).korean.assign("면"_ec);
      return;
    } else if (IsAdjectiveType(*this, m - 1) && At(m - 1).conjForm == "2" && !QuotedByWhatFollows(*this, m + 1)) {
      RuleSlot(m).setEndingClass('A');
      RuleSlot(m).korean.assign("면"_ec);
      return;
    }
    // A quotation closes before と, unless a verb of sameness or comparing
    // follows, whose partner it is (英語の「u」と似ている: "u"와 닮았다).
    const bool partner = At(m + 1).posGroup.starts_with("2") && !At(m + 1).semanticCodes.empty() &&
                         !IsQuotingVerb(*this, m + 1) && IsCompanionVerb(*this, m + 1);
    if (At(m - 1).surface == "」"_ec && partner) {
      RuleSlot(m).korean.assign("|1과|0와"_ec);
      return;
    }
    if (At(m - 1).surface == "」"_ec) SetTagSubtype(phrase, At(m + 1).surface == "「"_ec ? '5' : '3');
  } else {
    SetTag(phrase, "TO3");
  }

  if (IsQuotingVerb(*this, m + 1) && !SemanticCodeIs(*this, m + 1, "23061", 5)) {
    // After a person, と before 言う is a quotation; before the other verbs
    // of saying it names the partner.
    if (SemanticCodeIs(*this, m - 1, "12", 2) || At(m - 1).posGroup == "15") {
      if (At(m + 1).baseForm == "いう"_ec || At(m + 1).baseForm == "言う"_ec) SetTagSubtype(phrase, '3');
    } else {
      SetTagSubtype(phrase, '3');
    }
  }
  if (At(m - 1).conjForm == "4" && IsVerbType(*this, m - 1)) SetTag(phrase, "TO3");
  if (HasConjugation(*this, m - 1) && !IsQuotingVerb(*this, m + 1) && QuotedByWhatFollows(*this, m + 1)) SetTag(phrase, "TO3");
  // A noun is quoted too before what it is held to be (事故とされる).
  if (At(m + 1).surface == "さ"_ec && At(m + 2).korean == "여겨지다"_ec) SetTag(phrase, "TO3");
  if (tag() == "TO1" && At(m + 1).posGroup.starts_with("2") && !IsPersonNoun(*this, m - 1) && !IsCompanionVerb(*this, m + 1))
    SetTagSubtype(phrase, '2');

  const bool quotation = ContainsText(At(At(m).phrase).phraseMarks.view(), "|I|");
  if (tag() != "TO3" && tag() != "TO6" && !quotation) {
    if (tag() == "TO1" || tag() == "TO5") {
      RuleSlot(m).korean.assign("|1과|0와"_ec);
    } else if (tag() == "TO2") {
      RuleSlot(m).korean.assign("|2으로|0로"_ec);
    } else if (tag() == "TO4") {
      RuleSlot(m).korean.assign("||"_ec);
    }
    if (names_noun) ContractQuotationBeforeNoun(m);
    return;
  }

  // A quotation.
  if ((MorphemeReadingIs(*this, m + 1, "いう"_ec) || MorphemeReadingIs(*this, m + 1, "言う"_ec) ||
       MorphemeReadingIs(*this, m + 1, "いった"_ec)) &&
      (At(m + 2).posGroup.starts_with("6") || At(m + 2).posGroup.starts_with("9") ||
       At(m + 2).posGroup.starts_with("3") || MorphemeHasForm(*this, m + 2, "1", "2")))
    RuleSlot(m + 1).korean.assign("하다"_ec);

  // An empty particle between the clause and と is looked through.
  const int q =
      (commaBefore || (MorphemeHasForm(*this, m - 1, "9", "4") && At(m - 1).korean == "||"_ec)) ? m - 2 : m - 1;
  if (!HasConjugation(*this, q)) {
    // A direct quotation closed after a sentence or a predicate takes 라고
    // ("…했다."라고); after a noun the noun's last sound chooses.
    const bool closedSentence = OneOf(At(q).surface.view(), {"」"_ec, "』"_ec, "”"_ec, "\"", "＂"_ec}) &&
                                (q == 1 || HasConjugation(*this, q - 1) || At(q - 1).posGroup.starts_with("1"));
    RuleSlot(m).korean.assign(closedSentence ? "라고"_ec : "|1이라고|0라고"_ec);
    // A quoted sentence keeps its full stop inside the marks ("…했다."라고),
    // which Japanese leaves out before 」; one that names what a noun holds
    // ("…다"라는 우려) has none.
    if (closedSentence && !names_noun && q > 1 && HasConjugation(*this, q - 1) &&
        At(q).korean.view().find('.') == std::string_view::npos)
      RuleSlot(q).korean.assign("." + std::string(At(q).korean.view()));
    if (names_noun) ContractQuotationBeforeNoun(m);
    Told(m);
    return;
  }
  RuleSlot(m).korean.assign("고"_ec);
  if (At(q).posGroup == "4") {
    if (At(q).surface == "だ"_ec) {
      RuleSlot(q).korean.assign("|1이라|0라"_ec);
      RuleSlot(q).ruleState = kStateSet;
      RuleSlot(m).korean.assign("고"_ec);
    } else {
      RuleSlot(m).korean.assign("라고"_ec);
    }
  }
  if (EndsWithText(At(q).korean.view(), "것이다"_ec)) {
    RuleSlot(m).korean.assign("라고"_ec);
    RuleSlot(m).setEndingClass('R');
  }
  if (At(q).surface == "なさい"_ec || At(q).surface == "下さい"_ec || At(q).surface == "ください"_ec) {
    // A quoted request.
    RuleSlot(q).ruleState = kStateAbsorbed;
    RuleSlot(m).setEndingClass('A');
    RuleSlot(m).korean.assign("라고"_ec);
  }
  if (IsVerbType(*this, q)) {
    const Slot& verb = At(q);
    if (verb.conjForm == "4") {
      if (IsIntentionVerb(*this, m + 1) || At(m + 1).surface == "は"_ec) {
        RuleSlot(m).korean.assign("려고"_ec);
        RuleSlot(m).setEndingClass('A');
      }
    } else if (verb.conjForm == "6" || verb.conjForm == "10") {
      RuleSlot(m).korean.assign(" 하고"_ec);
    }
  }
  if (names_noun) ContractQuotationBeforeNoun(m);
  Told(m);
}

// と言われた after a clause: what one was told, said as the clause before
// 말 (필요 없다는 말을 들었다, 천재라는 말을 들었다) rather than with the
// passive of saying.
void KoreanSentence::Told(int m) {
  const int passive = m + 2;
  if (!MorphemeIs(*this, m + 1, {"言う"_ec, "いう"_ec}) || !MorphemeIs(*this, passive, "れる"_ec) ||
      !IsPastForm(*this, passive))
    return;
  const std::string_view ending = At(m).korean.view();
  if (ending == "고"_ec) RuleSlot(m).korean.assign("는"_ec);
  else if (ending == "라고"_ec) RuleSlot(m).korean.assign("라는"_ec);
  else if (ending == "|1이라고|0라고"_ec) RuleSlot(m).korean.assign("|1이라는|0라는"_ec);
  else return;
  RuleSlot(m + 1).ruleState = kStateAbsorbed;
  Slot& told = RuleSlot(passive);
  told.korean.assign("말을 듣다"_ec);
  told.korCode.assign("17");  // 듣다 is ㄷ-irregular: 들었다
  told.setEndingClass('0');
}

// と before 見られる (みられる) or される gives what is judged or held to
// be so, which Korean says as 것으로 after the clause in its adnominal form
// (上がると見られる: 오를 것으로 보인다, 死亡したとされる: 사망한 것으로
// 여겨진다, 重要だとみられる: 중요한 것으로 보인다) and as (으)로 after a
// noun (事故とみられる: 사고로 보인다). ている adds nothing to it (보이고
// 있다 is not said), but a held belief is a known one (とされている: 것으로
// 알려져 있다).
bool KoreanSentence::QuotedAsSeenOrHeld(int m) {
  // The passive has taken the place of 見 (보이다) and left it absorbed.
  const bool seen = OneOf(At(m + 1).baseForm.view(), {"見る"_ec, "みる"_ec}) && MorphemeIs(*this, m + 2, "られる"_ec);
  const bool held = At(m + 1).surface == "さ"_ec && At(m + 2).korean == "여겨지다"_ec;
  // A forecast or a finding, active or passive (移動すると予想される: 이동할
  // 것으로 예상된다, 増えると予測した: 늘 것으로 예측했다), and what is
  // reported or expected in the passive (死亡したと報じられた: 사망한 것으로
  // 보도되었다).
  // The passive rules have made される of さ + れる and left the さ absorbed.
  const bool forecast = IsForecastNoun(*this, m + 1) && OneOf(At(m + 2).baseForm.view(), {"する"_ec, "為る"_ec});
  const bool reported = MorphemeIs(*this, m + 1, {"報じる"_ec, "伝える"_ec, "見込む"_ec}) &&
                        MorphemeIs(*this, m + 2, {"れる"_ec, "られる"_ec});
  if (!seen && !held && !forecast && !reported) return false;
  const bool commaBefore = IsComma(At(m - 1).surface.view()) && HasConjugation(*this, m - 2);
  const int q = commaBefore ? m - 2 : m - 1;
  if (HasConjugation(*this, q)) {
    // The past adnominal after the past (사망한 것, 컸던 것), the future
    // one after a verb in the present (오를 것), the present one after a
    // state (중요한 것, 원인인 것, 하고 있는 것).
    const bool verbInPresent = IsVerbType(*this, q) && At(q).korCode.at(0) == '1';
    RuleSlot(m).setEndingClass(IsPastForm(*this, q) ? 'Q' : verbInPresent ? 'L' : 'P');
    RuleSlot(m).korean.assign(" 것으로"_ec);
  } else if (IsNoun(*this, q) || At(q).posGroup == "15") {
    RuleSlot(m).korean.assign("|2으로|0로"_ec);
  } else {
    return false;
  }
  if (commaBefore) RuleSlot(m - 1).ruleState = kStateAbsorbed;
  RuleSlot(m).ruleState = kStateFixed;
  const bool forecastPassive = forecast && MorphemeIs(*this, m + 3, {"される"_ec, "れる"_ec, "られる"_ec});
  if (forecast && !forecastPassive) return true;
  const int passive = forecastPassive ? m + 3 : m + 2, state = passive + 1;
  if (MorphemeIs(*this, state, {"いる"_ec, "おる"_ec}) && IsVerbTeForm(*this, passive) &&
      !MorphemeIs(*this, state + 1, "ない"_ec)) {
    if (held) {
      RuleSlot(passive).korean.assign("알려지다"_ec);
      RuleSlot(state).setEndingClass('Y');
    } else {
      RuleSlot(passive).conjForm = At(state).conjForm;
      RuleSlot(state).ruleState = kStateAbsorbed;
    }
  }
  return true;
}

// XというY names or reports what Y is (the と at m): Korean contracts the
// 고 하는 of the quotation before the noun (온다는 소식, 평화라는 말).
bool KoreanSentence::QuotesBeforeNoun(int m) const {
  return MorphemeReadingIs(*this, m + 1, {"いう"_ec, "言う"_ec}) && At(m + 2).posGroup.starts_with("6");
}

// 고 하는 → 는 after the quoting と at m, whose いう at m + 1 goes.
void KoreanSentence::ContractQuotationBeforeNoun(int m) {
  const std::string_view ending = At(m).korean.view();
  std::string_view contracted;
  if (ending == "고"_ec) contracted = "는"_ec;
  else if (ending == "라고"_ec) contracted = "라는"_ec;
  else if (ending == "|1이라고|0라고"_ec) contracted = "|1이라는|0라는"_ec;
  else return;
  RuleSlot(m).korean.assign(contracted);
  RuleSlot(m + 1).ruleState = kStateAbsorbed;
}

}  // namespace qvt::kgen
