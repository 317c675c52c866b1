// The copula and its negation after nouns and other words that do not
// conjugate (ではない, でもない, ではありません, でございます, である), the
// copula's own で/じゃ/であり/であって forms, and the conjecture あろう.
#include <string>

#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/predicate_rule_support.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

// The form of the verb ある as the form of the copula's である row.
std::string_view DearuForm(std::string_view aruForm) {
  struct Pair {
    std::string_view aru, copula;
  };
  static constexpr Pair kForms[] = {
      {"4", "16"},  {"5", "15"},  {"6", "17"},  {"7", "18"},  {"8", "19"},  {"9", "20"},
      {"10", "21"}, {"11", "22"}, {"12", "23"}, {"13", "21"}, {"14", "21"},
  };
  for (const Pair& p : kForms)
    if (p.aru == aruForm) return p.copula;
  return aruForm;
}

// The ない that negates a noun: 아니다 with `code`, or 아니라 where its
// adverbial form sets the noun against what follows (学生ではなく、先生だ:
// 학생이 아니라 선생님이다); なくて does so before a comma. `blank` keeps
// the Korean apart from the phrase that the suffix ない is joined to.
void NegateNoun(KoreanSentence& s, int n, bool blank, std::string_view code) {
  Slot& nai = s.RuleSlot(n);
  const bool contrast = nai.conjForm == "6" || (nai.conjForm == "10" && MorphemeHasForm(s, n + 1, "1", "2"));
  std::string korean = blank ? " " : "";
  korean += contrast ? "아니라"_ec : "아니다"_ec;
  nai.korean.assign(korean);
  nai.korCode.assign(contrast ? "0" : code);
}

// The polite negative of the copula (아닙니다), and the same after a blank,
// where it follows the subject particle that the copula's で became
// (학생이 아닙니다).
constexpr PoliteNegativeEndings kNotCopula = {
    "아닙니다"_ec, "아닌"_ec, {"아니네요"_ec, "아닌데요"_ec, "아닙니까"_ec},
    "아니었습니다"_ec, {"아니었네요"_ec, "아니었는데요"_ec, "아니었습니까"_ec}};
constexpr PoliteNegativeEndings kSpacedNotCopula = {
    " 아닙니다"_ec, " 아닌"_ec, {" 아니네요"_ec, " 아닌데요"_ec, " 아닙니까"_ec},
    " 아니었습니다"_ec, {" 아니었네요"_ec, " 아니었는데요"_ec, " 아니었습니까"_ec}};

}  // namespace

// そうだ, こうです, どうですか: a demonstrative adverb with the copula is
// the Korean descriptive word of its kind (그렇다, 이렇다, 어떻다), which the
// copula carries in its own forms.
void KoreanSentence::ApplyDemonstrativeCopula(int m) {
  struct Pair {
    std::string_view adverb, descriptive;
  };
  static constexpr Pair kPairs[] = {{"그렇게"_ec, "그렇다"_ec},
                                    {"이렇게"_ec, "이렇다"_ec},
                                    {"저렇게"_ec, "저렇다"_ec},
                                    {"어떻게"_ec, "어떻다"_ec}};
  if (At(m + 1).conjType != "25" || At(m + 1).ruleState != kStateOpen) return;
  // Only where the copula closes the sentence or asks: the rules of と and
  // the negation write the copula's own Korean. A よ after it only stresses
  // the agreement, which the descriptive word says alone (そうだよ: 그렇다).
  const int after = m + 2;
  const bool yo = after < firstPhrase_ && MorphemeReadingIs(*this, after, "よ"_ec) && At(after).posGroup == "9";
  if (!(yo || after >= firstPhrase_ || At(after).posGroup == "1" ||
        MorphemeReadingIs(*this, after, {"か"_ec, "ね"_ec, "の"_ec})))
    return;
  for (const Pair& p : kPairs) {
    if (At(m).korean != p.adverb) continue;
    if (yo) RuleSlot(after).ruleState = kStateAbsorbed;
    RuleSlot(m).ruleState = kStateAbsorbed;
    Slot& copula = RuleSlot(m + 1);
    copula.korean.assign(p.descriptive);
    copula.korCode.assign("39");
    return;
  }
}

void KoreanSentence::ApplyConjectureAro(int m) {
  Slot& s = RuleSlot(m);
  s.surface.assign("あるだろう"_ec);
  s.baseForm.assign("あるだろう"_ec);
  s.korean.assign("있을 것이다"_ec);
  s.posGroup.set_at(0, '5');
  s.conjType.assign("28");
  s.conjForm.assign("2");
  // The subclass goes; the ending class behind it stays.
  s.korCode.set_byte(1, '\0');
}

void KoreanSentence::ApplyCopulaNegation(int m) {
  const auto nai = {"ない"_ec, "無い"_ec};
  const auto gozaimasu = {"ございます"_ec, "御座います"_ec};
  auto isAru = [&](int k) { return MorphemeIs(*this, k, "ある"_ec) || MorphemeReadingIs(*this, k, "あった"_ec); };
  auto isMasen = [&](int k) { return MorphemeReadingIs(*this, k, "ませ"_ec) && MorphemeReadingIs(*this, k + 1, "ん"_ec); };

  if (MorphemeIs(*this, m + 2, "は"_ec)) {
    if (MorphemeIs(*this, m + 3, nai)) {
      RuleSlot(m + 2).ruleState = kStateAbsorbed;
      RuleSlot(m + 1).ruleState = kStateFixed;
      RuleSlot(m + 1).korean.assign("|1이|0가"_ec);
      NegateNoun(*this, m + 3, false, "30R");
    } else if (isAru(m + 3)) {
      if (!isMasen(m + 4)) {
        RuleSlot(m + 1).ruleState = kStateAbsorbed;
        RuleSlot(m + 2).ruleState = kStateAbsorbed;
        RetypeAsCopula(m + 3);
      } else {
        RuleSlot(m + 1).korean.assign("|1이|0가"_ec);
        RuleSlot(m + 1).ruleState = kStateFixed;
        RuleSlot(m + 2).ruleState = kStateAbsorbed;
        RuleSlot(m + 3).ruleState = kStateAbsorbed;
        ApplyCopulaPoliteNegation(m);
      }
    } else if (MorphemeIs(*this, m + 3, gozaimasu)) {
      RuleSlot(m + 1).ruleState = kStateAbsorbed;
      RuleSlot(m + 2).korean.assign("|1이다|0다"_ec);
      RuleSlot(m + 2).korCode.assign("30");
      if (MorphemeReadingIs(*this, m + 4, "ん"_ec)) {
        RuleSlot(m + 1).korean.assign("|1이 |0가 "_ec);
        RuleSlot(m + 1).ruleState = kStateFixed;
        RuleSlot(m + 2).ruleState = kStateAbsorbed;
        ApplyCopulaPoliteNegation(m - 1);
      } else {
        RuleSlot(m + 3).korCode.assign("50S");
      }
    }
  } else if (MorphemeIs(*this, m + 2, nai)) {
    // でもない: not that either (의사도 아니다).
    RuleSlot(m + 1).korean.assign(MorphemeReadingIs(*this, m + 1, "でも"_ec) ? "도"_ec : "|1이|0가"_ec);
    NegateNoun(*this, m + 2, false, "30R");
  } else if (isAru(m + 2) && MorphemeReadingIs(*this, m + 1, "でも"_ec) && !isMasen(m + 3)) {
    // でもある: that as well (의사이기도 하다).
    RuleSlot(m + 1).korean.assign("이기도"_ec);
    RuleSlot(m + 1).ruleState = kStateFixed;
    RuleSlot(m + 2).korean.assign("하다"_ec);
  } else if (isAru(m + 2)) {
    if (!isMasen(m + 3)) {
      RuleSlot(m + 1).ruleState = kStateAbsorbed;
      RetypeAsCopula(m + 2);
    } else {
      // でありません: the same endings as ではありません, one place earlier.
      RuleSlot(m + 1).korean.assign("|1이|0가"_ec);
      RuleSlot(m + 2).ruleState = kStateAbsorbed;
      ApplyCopulaPoliteNegation(m - 1);
    }
  } else if (MorphemeIs(*this, m + 2, gozaimasu)) {
    RuleSlot(m + 1).korean.assign("|1이다|0다"_ec);
    RuleSlot(m + 1).korCode.assign("30");
    if (MorphemeReadingIs(*this, m + 3, "ん"_ec)) {
      // でございません is read as であり + ませ + ん from here on.
      Slot& de = RuleSlot(m + 1);
      de.surface.assign("であり"_ec);
      de.baseForm.assign("だ"_ec);
      de.posGroup.assign("4");
      de.conjType.assign("25");
      de.conjForm.assign("18");
      RuleSlot(m + 2).surface.assign("ませ"_ec);
      RuleSlot(m + 2).baseForm.assign("ます"_ec);
    } else {
      RuleSlot(m + 2).korCode.assign("50S");
    }
  }
}

void KoreanSentence::RetypeAsCopula(int k) {
  Slot& s = RuleSlot(k);
  s.korean.assign("|1이다|0다"_ec);
  s.korCode.assign("30");
  if (s.conjForm != "3") {
    s.conjType.assign("25");
    s.conjForm.assign(DearuForm(s.conjForm.view()));
  }
  JoinPhraseAt(k);
}

void KoreanSentence::ApplyCopulaPoliteNegation(int x) {
  Slot& negative = RuleSlot(x + 4);
  negative.ruleState = kStateSet;
  RuleSlot(x + 5).ruleState = kStateAbsorbed;
  if (ClosePoliteNegative(*this, negative, x + 6, kNotCopula).byNothing()) SetCodeHead(negative, '3', 'b');
}

void KoreanSentence::ApplyCopulaTeNegation(int m) {
  if (MorphemeReadingIs(*this, m + 1, {"ございませ"_ec, "御座いませ"_ec}) && MorphemeReadingIs(*this, m + 2, "ん"_ec)) {
    RuleSlot(m).surface.assign("であり"_ec);
    RuleSlot(m).conjForm.assign("18");
    RuleSlot(m + 1).surface.assign("ませ"_ec);
    RuleSlot(m + 1).baseForm.assign("ます"_ec);
    ApplyCopulaMasen(m);
  } else if (MorphemeIs(*this, m + 1, {"ない"_ec, "無い"_ec})) {
    RuleSlot(m).ruleState = kStateSet;
    RuleSlot(m).korean.assign("|1이|0가"_ec);
    NegateNoun(*this, m + 1, true, "30");
  }
}

void KoreanSentence::ApplyCopulaMasen(int m) {
  Slot* masen = TakePoliteNegative(*this, m);
  if (masen != nullptr && ClosePoliteNegative(*this, *masen, m + 3, kSpacedNotCopula).byNothing())
    SetCodeHead(*masen, '3', 'b');
}

void KoreanSentence::ApplyCopulaWish(int m) {
  if (!MorphemeIs(*this, m + 1, {"欲しい"_ec, "ほしい"_ec})) return;
  RuleSlot(m + 1).korean.assign("이었으면 싶다"_ec);
  RuleSlot(m).ruleState = kStateAbsorbed;
  RuleSlot(m + 1).korCode.set_at(0, '3');
}

// The copula's imperative であれ concedes: whatever it is (誰であれ 누구든,
// AであれBであれ A이든 B이든); a descriptive word the copula became after a
// demonstrative adverb concedes in its own stem (どうであれ 어떻든).
void KoreanSentence::ApplyCopulaConcession(int m) {
  Slot& w = RuleSlot(m);
  const std::string_view descriptive = w.korean.view();
  if (descriptive != "이다"_ec && EndsWithText(descriptive, "다"_ec)) {
    std::string korean(descriptive.substr(0, descriptive.size() - "다"_ec.size()));
    korean += "든"_ec;
    w.korean.assign(korean);
  } else {
    w.korean.assign("|1이든|0든"_ec);
  }
  w.dropConjugation();
  w.ruleState = kStateFixed;
}

}  // namespace qvt::kgen
