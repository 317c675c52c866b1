// Negation after verbs and adjectives: ない/ぬ, the negated potential,
// obligation (なくてはいけない), まい, the prohibitive な, the tag question
// じゃない, adjectives with は/も + ない/ある/ございます, and ません after
// a na-adjective.
#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/predicate_rule_support.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

// The Korean potential ending and its negation (eight bytes each).
constexpr std::string_view kCan = " 수 있다"_ec;
constexpr std::string_view kCannot = " 수 없다"_ec;

bool EndsWithPotential(const Slot& s) { return s.korean.size() >= kCan.size() && EndsWith(s.korean.view(), kCan); }

// m takes the conjugation codes of k, which is absorbed, so that m inflects
// as k did.
void TakeOverCodes(Slot& m, Slot& k) {
  m.conjForm = k.conjForm;
  m.conjType = k.conjType;
  m.posGroup = k.posGroup;
  m.posEntry = k.posEntry;
  k.ruleState = kStateAbsorbed;
}

}  // namespace

void KoreanSentence::ApplyProhibitive(int m) {
  const Slot& before = At(m - 1);
  if (before.posGroup == "2" && before.conjForm == "2") {
    Slot& s = RuleSlot(m);
    s.korean.assign("지 마라"_ec);
    s.setEndingClass('R');
    s.ruleState = kStateFixed;
    return;
  }
  // それはな: a filler after は says nothing in Korean.
  if (MorphemeReadingIs(*this, m - 1, "は"_ec)) RuleSlot(m).korean.clear();
}

void KoreanSentence::ApplyNegation(int m) {
  if (ApplyMust(m)) return;
  NegatePotential(m - 1, m);
  NegateWithOwnVerb(m - 1, m);
  if (MorphemeReadingIs(*this, m, "ないで"_ec) && MorphemeIs(*this, m + 1, {"ほしい"_ec, "欲しい"_ec})) {
    RuleSlot(m).korean.assign("지 않기를"_ec);
    RuleSlot(m).ruleState = kStateSet;
    RuleSlot(m + 1).korean.assign("바라다"_ec);
  }
  if (MorphemeReadingIs(*this, m, "ないで"_ec) && ApplyNegativeRequest(m)) return;
  // なくていい, without も, gives leave as なくてもいい does: 하지 않아도 되다.
  // なくてよかった is glad that it was not so, and a noun's じゃなくて no leave.
  if (MorphemeReadingIs(*this, m, "なくて"_ec) && MorphemeIs(*this, m + 1, {"いい"_ec, "よい"_ec, "良い"_ec}) &&
      At(m + 1).conjForm == "2" && IsVerbType(*this, m - 1)) {
    Slot& s = RuleSlot(m);
    s.korean.assign("지 않아도"_ec);
    s.korCode.assign("00R");
    s.ruleState = kStateFixed;
    ApplyPermission(m);
    return;
  }
  int j = m;
  if (MorphemeReadingIs(*this, m, "なくて"_ec) && MorphemeReadingIs(*this, m + 1, {"は"_ec, "も"_ec})) j = m + 1;
  if (MorphemeReadingIs(*this, j, "ない"_ec) && MorphemeReadingIs(*this, j + 1, "と"_ec)) {
    // ないと言う: the と quotes.
    if (QuotedByWhatFollows(*this, j + 2)) return;
    if (At(j + 1).korean == "고"_ec) return;
    if (MorphemeReadingIs(*this, j + 2, "したら"_ec)) {
      RuleSlot(j + 2).ruleState = kStateAbsorbed;
      JoinPhraseAt(j + 2);
    }
    Slot& to = RuleSlot(j + 1);
    to.setEndingClass('A');
    to.korean.assign("면"_ec);
    to.ruleState = kStateFixed;
    j = j + 1;
  }
  ApplyObligation(j + 1);
}

// ないで that ends the sentence, or before ください, asks someone not to do
// it: 가지 마, 가지 마세요.
bool KoreanSentence::ApplyNegativeRequest(int m) {
  const bool please = MorphemeIs(*this, m + 1, {"くださる"_ec, "下さる"_ec}) && At(m + 1).ruleState == kStateOpen;
  int last = please ? m + 1 : m;
  // ね or よ after the request only softens it (無理しないでね: 무리하지 마).
  const bool softened = MorphemeReadingIs(*this, last + 1, {"ね"_ec, "よ"_ec}) && At(last + 1).posGroup == "9" &&
                        (last + 2 >= firstPhrase_ || At(last + 2).posGroup == "1");
  if (softened) ++last;
  if (!(last == firstPhrase_ - 1 || At(last + 1).posGroup == "1")) return false;
  if (softened) RuleSlot(last).ruleState = kStateAbsorbed;
  Slot& s = RuleSlot(m);
  s.korean.assign(please ? "지 마세요"_ec : "지 마"_ec);
  s.korCode.set_at(0, '0');  // the request is already the finished ending
  s.setEndingClass('R');
  s.ruleState = kStateFixed;
  if (please) RuleSlot(m + 1).ruleState = kStateAbsorbed;
  return true;
}

// "Must": a negative condition (なければ, なくては, ないと, spoken なきゃ,
// なけりゃ, なくちゃ) with いけない, ならない or だめだ after it, or a spoken
// one ending the sentence as speech leaves it (行かなきゃ). Korean says it
// with 야 하다 on the predicate (가야 한다). The word that closes the
// Japanese carries it, so that it conjugates and joins the clause as that
// word did (가야 했다, 가야 합니다, 가야 하는 사람); the condition prints nothing.
bool KoreanSentence::ApplyMust(int m) {
  if (!HasConjugation(*this, m - 1)) return false;
  const bool spoken = MorphemeReadingIs(*this, m, {"なきゃ"_ec, "なけりゃ"_ec, "なくちゃ"_ec});
  // なくては is read as なければ, its は already absorbed.
  int k = Next(m);
  // A と that quotes (고) is no condition.
  if (MorphemeReadingIs(*this, m, "ない"_ec) && MorphemeReadingIs(*this, k, "と"_ec) && At(k).korean != "고"_ec) {
    ++k;
  } else if (!spoken && !MorphemeReadingIs(*this, m, "なければ"_ec)) {
    return false;
  }
  int closing = k;
  if (MorphemeReadingIs(*this, k, {"いけ"_ec, "なら"_ec}) && MorphemeIs(*this, k + 1, "ない"_ec)) {
    closing = k + 1;
  } else if (MorphemeIs(*this, k, {"いけない"_ec, "だめだ"_ec, "駄目だ"_ec, "ダメだ"_ec})) {
  } else if (MorphemeReadingIs(*this, k, {"いけ"_ec, "なり"_ec}) && MorphemeReadingIs(*this, k + 1, "ませ"_ec) &&
             MorphemeReadingIs(*this, k + 2, "ん"_ec)) {
    ReadMasenAsMasu(k + 1);
  } else if (spoken && (k == firstPhrase_ || MorphemeHasForm(*this, k, "1", "1"))) {
    closing = m;
    RuleSlot(m).conjForm.assign("2");
  } else {
    return false;
  }
  for (int j = m; j < closing; ++j) {
    RuleSlot(j).ruleState = kStateAbsorbed;
    JoinPhraseAt(j + 1);
  }
  Slot& must = RuleSlot(closing);
  must.korean.assign("야 하다"_ec);
  must.korCode.assign("10Y");
  must.ruleState = kStateFixed;
  return true;
}

// ませ ん (でした) after a predicate whose negation a rule has taken over:
// ませ stays the polite ending, read from now on as ます or ました.
void KoreanSentence::ReadMasenAsMasu(int k) {
  Slot& masu = RuleSlot(k);
  if (MorphemeReadingIs(*this, k + 2, "でした"_ec)) {
    masu.surface.assign("ました"_ec);
    masu.conjForm.set_at(0, '5');
    RuleSlot(k + 2).ruleState = kStateAbsorbed;
  } else {
    masu.surface.assign("ます"_ec);
    masu.conjForm.set_at(0, '2');
  }
  RuleSlot(k + 1).ruleState = kStateAbsorbed;
}

// Korean does not negate 알다 and 있다 with 지 않다: "not know" is the verb
// 모르다, "not be there" 없다, which the negative then conjugates in its own
// forms (모른다, 몰랐다, 모르는; 없다, 없었다, 없는).
void KoreanSentence::NegateWithOwnVerb(int p, int r) {
  if (p < 1 || !IsVerbType(*this, p) || At(p).conjForm != "3" || At(p).ruleState != kStateOpen) return;
  struct Negated {
    std::string_view verb, negative, code;
  };
  static constexpr Negated kOwnNegatives[] = {{"알다"_ec, "모르다"_ec, "12"}, {"있다"_ec, "없다"_ec, "3A"}};
  for (const Negated& n : kOwnNegatives) {
    if (At(p).korean != n.verb) continue;
    RuleSlot(p).ruleState = kStateAbsorbed;
    Slot& result = RuleSlot(r);
    result.korean.assign(n.negative);
    result.korCode.assign(n.code);
    return;
  }
}

void KoreanSentence::NegatePotential(int p, int r) {
  if (p < 1) return;
  const Slot& potential = At(p);
  if (potential.ruleState != kStateOpen || !EndsWithPotential(potential)) return;
  Slot& result = RuleSlot(r);
  result.korean.assign(kCannot);
  if (potential.korean == kCan) {
    result.korCode.assign("3AL");
    RuleSlot(p).ruleState = kStateAbsorbed;
  } else {
    ReplaceEnding(RuleSlot(p).korean, kCan.size(), "다"_ec);
    result.korCode.assign("3AR");
  }
}

void KoreanSentence::ApplyObligation(int a) {
  if (At(a).ruleState == kStateAbsorbed) ++a;
  if (MorphemeIs(*this, a, {"だめだ"_ec, "駄目だ"_ec, "ダメだ"_ec})) {
    RuleSlot(a).korean.assign("안 되다"_ec);
    RuleSlot(a).korCode.assign("100");
  }
  if (MorphemeReadingIs(*this, a, {"いけ"_ec, "なら"_ec}) && MorphemeIs(*this, a + 1, "ない"_ec)) {
    RuleSlot(a).ruleState = kStateAbsorbed;
    RuleSlot(a + 1).korean.assign("안 되다"_ec);
    RuleSlot(a + 1).korCode.assign("100");
  }
  if (MorphemeReadingIs(*this, a, {"いけ"_ec, "なり"_ec}) && MorphemeReadingIs(*this, a + 1, "ませ"_ec) &&
      MorphemeReadingIs(*this, a + 2, "ん"_ec)) {
    RuleSlot(a).korean.assign("안 되다"_ec);
    RuleSlot(a).korCode.assign("100");
    ReadMasenAsMasu(a + 1);
  }
}

void KoreanSentence::ApplyNegativeConjecture(int a) {
  if (a < 2 || At(a).conjType != "26") return;
  const Slot& before = At(a - 1);
  if (before.korean.size() <= 7 || before.ruleState != kStateOpen || !EndsWithPotential(before)) return;
  ReplaceEnding(RuleSlot(a - 1).korean, kCan.size(), kCannot);
  RuleSlot(a).korean.assign("을 것이다"_ec);
}

void KoreanSentence::ApplyNegativeTag(int m) {
  // 書こうではないか: "let us write, shall we not".
  if (At(m).conjForm == "4" && IsVerbType(*this, m)) {
    int j = 0;
    if (MorphemeReadingIs(*this, m + 1, "で"_ec) && MorphemeReadingIs(*this, m + 2, "は"_ec)) {
      RuleSlot(m + 1).ruleState = kStateAbsorbed;
      RuleSlot(m + 2).korean.assign("는 것이"_ec);
      RuleSlot(m + 2).ruleState = kStateFixed;
      j = m + 2;
    } else if (MorphemeReadingIs(*this, m + 1, "じゃ"_ec)) {
      RuleSlot(m + 1).korean.assign("는 것이"_ec);
      RuleSlot(m + 1).ruleState = kStateFixed;
      j = m + 1;
    }
    if (j != 0) {
      if (MorphemeReadingIs(*this, j + 1, "ない"_ec) && MorphemeReadingIs(*this, j + 2, "か"_ec)) {
        RuleSlot(j + 1).korean.assign(" 아니다"_ec);
        RuleSlot(j + 2).korean.assign("가"_ec);
        RuleSlot(j + 2).setEndingClass('P');
        RuleSlot(j + 1).ruleState = kStateFixed;
        RuleSlot(j + 2).ruleState = kStateFixed;
        QuestionMarkOnPeriod(*this, j + 3);
      } else if (MorphemeReadingIs(*this, j + 1, "あり"_ec) && MorphemeReadingIs(*this, j + 2, "ませ"_ec) &&
                 MorphemeReadingIs(*this, j + 3, "ん"_ec) && MorphemeReadingIs(*this, j + 4, "か"_ec)) {
        RuleSlot(j + 1).korean.assign("아닙니까"_ec);
        RuleSlot(j + 1).ruleState = kStateFixed;
        for (int k = j + 2; k <= j + 4; ++k) RuleSlot(k).ruleState = kStateAbsorbed;
        QuestionMarkOnPeriod(*this, j + 5);
      }
    }
  }

  // Plain forms before じゃない / ではない: the tag question.
  char c = '\0';
  const std::string_view form = At(m).conjForm.view();
  if (IsVerbType(*this, m)) {
    c = form == "8" ? 'D' : form == "2" ? 'R' : '\0';
    if (form == "13" && MorphemeIs(*this, m + 1, "う"_ec) && MorphemeHasForm(*this, m + 1, "14", "7")) {
      RuleSlot(m).conjForm = At(m + 1).conjForm;
      RuleSlot(m + 1).ruleState = kStateAbsorbed;
    }
  } else if (IsAdjectiveType(*this, m)) {
    c = form == "7" ? 'D' : form == "2" ? 'R' : '\0';
  }
  if (c == '\0') return;

  int j = 0;
  if (MorphemeReadingIs(*this, m + 1, "で"_ec) && MorphemeReadingIs(*this, m + 2, "は"_ec)) {
    RuleSlot(m + 1).ruleState = kStateAbsorbed;
    RuleSlot(m + 2).ruleState = kStateAbsorbed;
    j = m + 2;
  } else if (MorphemeReadingIs(*this, m + 1, "じゃ"_ec)) {
    RuleSlot(m + 1).ruleState = kStateAbsorbed;
    j = m + 1;
  } else {
    return;
  }

  if (MorphemeReadingIs(*this, j + 1, "ない"_ec)) {
    Slot& nai = RuleSlot(j + 1);
    nai.setEndingClass(c);
    nai.korean.assign("지 않다"_ec);
    nai.ruleState = kStateFixed;
    if (!MorphemeReadingIs(*this, j + 2, "か"_ec)) {
      nai.korean.assign("지 않니"_ec);
      return;
    }
    RuleSlot(j + 2).korean.assign("가"_ec);
    RuleSlot(j + 2).setEndingClass('P');
    RuleSlot(j + 2).ruleState = kStateFixed;
    QuestionMarkOnPeriod(*this, j + 3);
  } else if (MorphemeReadingIs(*this, j + 1, "あり"_ec) && MorphemeReadingIs(*this, j + 2, "ませ"_ec) &&
             MorphemeReadingIs(*this, j + 3, "ん"_ec)) {
    JoinPhraseAt(j + 1);
    Slot& ari = RuleSlot(j + 1);
    ari.setEndingClass(c);
    ari.korean.assign("지 않습니다"_ec);
    ari.ruleState = kStateSet;
    RuleSlot(j + 2).ruleState = kStateAbsorbed;
    RuleSlot(j + 3).ruleState = kStateAbsorbed;
    if (MorphemeReadingIs(*this, j + 4, "か"_ec)) {
      ari.korean.assign("지 않습니까"_ec);
      RuleSlot(j + 4).ruleState = kStateAbsorbed;
      QuestionMarkOnPeriod(*this, j + 5);
    }
  }
}

void KoreanSentence::ApplyAdverbialNegation(int m) {
  const auto gozaimasu = {"ございます"_ec, "御座います"_ec};
  if (MorphemeIs(*this, m + 1, {"は"_ec, "も"_ec})) {
    if (MorphemeIs(*this, m + 2, {"ない"_ec, "無い"_ec})) {
      RuleSlot(m + 1).ruleState = kStateAbsorbed;
      RuleSlot(m + 2).korean.assign("지 않다"_ec);
      RuleSlot(m + 2).korCode.assign("30R");
      // A ナ-adjective said with a Korean verb is negated as a verb
      // (好きではない: 좋아하지 않는다).
      if (At(m).korCode.at(0) == '1') RuleSlot(m + 2).korCode.set_at(0, '1');
      JoinPhraseAt(m + 2);
    } else if (MorphemeIs(*this, m + 2, "ある"_ec) || MorphemeReadingIs(*this, m + 2, "あった"_ec)) {
      RuleSlot(m + 1).ruleState = kStateAbsorbed;
      TakeOverCodes(RuleSlot(m), RuleSlot(m + 2));
      JoinPhraseAt(m + 2);
    } else if (MorphemeIs(*this, m + 2, gozaimasu)) {
      RuleSlot(m + 1).ruleState = kStateAbsorbed;
      if (MorphemeReadingIs(*this, m + 3, "ん"_ec)) ApplyPoliteNegative(m, false);
      else RuleSlot(m + 2).korCode.assign("50S");
    }
  } else if (MorphemeIs(*this, m + 1, "ある"_ec) || MorphemeReadingIs(*this, m + 1, "あった"_ec)) {
    JoinPhraseAt(m + 1);
    if (MorphemeReadingIs(*this, m + 1, "あって"_ec) && MorphemeIs(*this, m + 2, {"欲しい"_ec, "ほしい"_ec})) {
      Slot& atte = RuleSlot(m + 1);
      atte.korean.assign("으면"_ec);
      atte.setEndingClass('D');
      atte.ruleState = kStateSet;
      Slot& hoshii = RuleSlot(m + 2);
      hoshii.korean.assign(" 싶다"_ec);
      hoshii.korCode.set_at(0, '3');
      hoshii.ruleState = kStateFixed;
    } else {
      TakeOverCodes(RuleSlot(m), RuleSlot(m + 1));
    }
  } else if (MorphemeIs(*this, m + 1, gozaimasu)) {
    JoinPhraseAt(m + 1);
    if (MorphemeReadingIs(*this, m + 2, "ん"_ec)) ApplyPoliteNegative(m - 1, false);
    else RuleSlot(m + 1).korCode.assign("50S");
  }
}

void KoreanSentence::ApplyPoliteNegative(int j, bool past) {
  Slot& negative = RuleSlot(j + 2);
  negative.korean.assign("지 않"_ec);
  negative.ruleState = kStateSet;
  negative.setEndingClass('R');
  if (GroupBeginsWith(*this, j + 4, '6')) {
    RuleSlot(j + 3).korean.assign("은"_ec);
  } else {
    if (past) negative.korean.append("았"_ec);
    RuleSlot(j + 3).korean.assign("습니다"_ec);
  }
  RuleSlot(j + 3).ruleState = kStateSet;
  ApplyFinalParticle(j + 4, j + 3);
  if (MorphemeReadingIs(*this, j + 4, "でした"_ec)) {
    RuleSlot(j + 2).korean.assign("지 않았"_ec);
    RuleSlot(j + 4).ruleState = kStateAbsorbed;
    ApplyFinalParticle(j + 5, j + 3);
  }
}

void KoreanSentence::ApplyFinalParticle(int k, int t) {
  if (MorphemeReadingIs(*this, k, "か"_ec)) {
    RuleSlot(t).korean.assign("습니까"_ec);
    RuleSlot(k).ruleState = kStateAbsorbed;
    QuestionMarkOnPeriod(*this, k + 1);
  } else if (MorphemeReadingIs(*this, k, "よ"_ec)) {
    RuleSlot(t).korean.assign("은데요"_ec);
    RuleSlot(k).ruleState = kStateAbsorbed;
  } else if (MorphemeReadingIs(*this, k, "ね"_ec)) {
    RuleSlot(t).korean.assign("네요"_ec);
    RuleSlot(k).ruleState = kStateAbsorbed;
  }
}

void KoreanSentence::ApplyAdjectiveMasen(int a) {
  Slot* masen = TakePoliteNegative(*this, a);
  if (masen == nullptr) return;
  static constexpr PoliteNegativeEndings kEndings = {
      "지 않습니다"_ec, "지 않은"_ec, {"지 않네요"_ec, "지 않은데요"_ec, "지 않습니까"_ec},
      "지 않았습니다"_ec, {"지 않았네요"_ec, "지 않았는데요"_ec, "지 않았습니까"_ec}};
  const PoliteNegativeClose close = ClosePoliteNegative(*this, *masen, a + 3, kEndings);
  // 'a' as subclass: the Korean already carries its polite ending.
  if (close.byNothing() || close.particle == FinalParticle::Ne || close.particle == FinalParticle::Yo)
    masen->korCode.set_at(1, 'a');
}

}  // namespace qvt::kgen
