// The sentence-final particles ね, よ, さ, かな and わ. Korean says them as a
// polite or plain ending of the predicate before them, so these rules mostly
// choose an ending (a word code the conjugation carries out) rather than a
// particle.
#include <string>

#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

// Callers that find this type absorb the word only if IsBaseMasuOrDesu holds as well; another word
// of these types in form 2 gets no ending.
bool IsPoliteAuxiliaryType(const Slot& s) { return s.conjType == "31" || s.conjType == "26"; }

bool IsBaseMasuOrDesu(const Slot& s) { return s.baseForm == "ます"_ec || s.baseForm == "です"_ec; }

}  // namespace

// Says ね as 네요 and picks the ending class by the tense of the predicate: R for present forms, D
// for past ones. An absorbed polite word no longer speaks for itself, so whatever tense it carried
// has to go into that class.
void KoreanSentence::ParticleNe(int m) {
  const int p = PreviousOpenMorpheme(*this, m - 1);
  const Slot& before = At(p);
  auto ending = [&](std::string_view code) {
    RuleSlot(m).korCode.assign(code);
    RuleSlot(m).korean.assign("네요"_ec);
  };
  if (IsNoun(*this, p)) {
    RuleSlot(m).korean.assign("이네요"_ec);
    return;
  }
  if (before.conjForm == "2") {
    if (!IsPoliteAuxiliaryType(before)) {
      ending("60R");
    } else if (IsBaseMasuOrDesu(before)) {
      // 네요 is polite already, so ます or です drops out and the ending joins the predicate before it:
      // 行きますね becomes 가네요.
      RuleSlot(p).ruleState = kStateAbsorbed;
      RuleSlot(m).korCode.assign("60R");
      // With です gone, the tense is that of the word before it, as in 寒かったですね. This replaces the R
      // just assigned, so it must come after it.
      if (IsPastForm(*this, p - 1)) RuleSlot(m).setEndingClass('D');
      RuleSlot(m).korean.assign("네요"_ec);
    }
    return;
  }
  const std::string_view type = before.conjType.view();
  if (type == "21" || type == "22" || type == "23" || type == "25") {
    // The copula numbers its forms in its own way, so its numbers count only together with type
    // 25: 24 and 14 are present, 27 and 8 past. Form 2 has returned above.
    const bool copula = type == "25";
    if (IsNaAdjectiveDesuForm(*this, p) || (copula && before.conjForm == "24")) ending("60R");
    if (IsNaAdjectiveDeshitaForm(*this, p) || (copula && before.conjForm == "27")) ending("60D");
    if (IsNaAdjectiveDattaForm(*this, p) || (copula && before.conjForm == "8")) ending("60D");
    if (IsNaAdjectiveStem(*this, p) || IsNaAdjectiveDearuForm(*this, p) || (copula && before.conjForm == "14")) ending("60R");
    return;
  }
  // The past is form 8 of a verb but form 7 of an adjective, so the number means nothing without
  // the type.
  if ((IsVerbType(*this, p) && before.conjForm == "8") || (IsAdjectiveType(*this, p) && before.conjForm == "7")) {
    ending("60D");
  } else if (type == "31" && before.conjForm == "5" && before.surface == "ました"_ec) {
    RuleSlot(p).ruleState = kStateAbsorbed;
    ending("60D");
  }
}

// The order of the tests matters. The copula returns before the general test for form 2, since it
// is replaced rather than conjugated, and a predicate ending in 것이다 must be caught before that
// same test would give it 요.
void KoreanSentence::ParticleYo(int m) {
  const int p = PreviousOpenMorpheme(*this, m - 1);
  const Slot& before = At(p);
  // After a command or a prohibition the command's own ending says it
  // (放っておきなさいよ: 놓아 두세요, 言うなよ: 말하지 마).
  const bool command = (IsVerbType(*this, p) && OneOf(before.conjForm.view(), {"5", "17"})) ||
                       (before.surface == "な"_ec && before.posGroup == "9" && IsVerbBaseForm(*this, p - 1));
  if (command) {
    RuleSlot(m).ruleState = kStateAbsorbed;
    return;
  }
  auto ending = [&](std::string_view code) {
    RuleSlot(m).korCode.assign(code);
    RuleSlot(m).korean.assign("요"_ec);
  };
  if (IsNoun(*this, p)) {
    // The copula is part of the ending, in the shape the noun's last sound asks for: 책이에요, but
    // 의사예요.
    RuleSlot(m).korean.assign("|1이에요|0예요"_ec);
    return;
  }
  const std::string_view type = before.conjType.view();
  if (type == "25") {
    const std::string_view form = before.conjForm.view();
    if (form == "24" || form == "2" || form == "14") {
      // The new ending contains 이다 already; a copula left standing would say it twice.
      RuleSlot(p).ruleState = kStateAbsorbed;
      RuleSlot(m).korean.assign("|1이에요|0예요"_ec);
    } else if (form == "27" || form == "8") {
      RuleSlot(p).ruleState = kStateAbsorbed;
      RuleSlot(m).korean.assign("|1이었어요|0였어요"_ec);
    }
    return;
  }
  // The explanatory ん/の (行くんだよ) is said 것이다 in Korean, whose 이다
  // takes よ as the copula does: 가는 것이에요.
  const bool naType = type == "21" || type == "22" || type == "23";
  // Past forms are left out because 이에요, put in place of the 이다, is present.
  const bool present =
      before.conjForm == "2" || IsNaAdjectiveDesuForm(*this, p) || IsNaAdjectiveStem(*this, p) || IsNaAdjectiveDearuForm(*this, p);
  if (naType && present && before.korean.view().ends_with(" 것이다"_ec)) {
    Slot& nominal = RuleSlot(p);
    std::string thing(nominal.korean.view());
    // Cuts the two syllables by their length in engine code, which the ends_with test has made
    // certain are there: 것이다 becomes 것, and the particle then supplies 이에요.
    thing.resize(thing.size() - "이다"_ec.size());
    nominal.korean.assign(thing);
    nominal.korCode.set_at(0, '0');
    RuleSlot(m).korean.assign("|1이에요|0예요"_ec);
    return;
  }
  if (before.conjForm == "2") {
    if (!IsPoliteAuxiliaryType(before)) {
      ending("60Y");
    } else if (IsBaseMasuOrDesu(before)) {
      // The polite word is dropped as in ParticleNe, but the class is X here, where a plain
      // predicate in form 2 gets Y.
      RuleSlot(p).ruleState = kStateAbsorbed;
      ending("60X");
    }
    return;
  }
  if (type == "21" || type == "22" || type == "23") {
    if (IsNaAdjectiveDesuForm(*this, p)) ending("60Y");
    if (IsNaAdjectiveDeshitaForm(*this, p)) ending("60X");
    if (IsNaAdjectiveDattaForm(*this, p)) ending("60X");
    if (IsNaAdjectiveStem(*this, p) || IsNaAdjectiveDearuForm(*this, p)) ending("60Y");
    return;
  }
  if ((IsVerbType(*this, p) && before.conjForm == "8") || (IsAdjectiveType(*this, p) && before.conjForm == "7")) {
    ending("60X");
  } else if (type == "31" && before.conjForm == "5" && before.surface == "ました"_ec) {
    RuleSlot(p).ruleState = kStateAbsorbed;
    // ました takes the past with it when absorbed, so class D restores it on the verb and the text is
    // 어요 instead of 요: 行きましたよ gives 갔어요.
    RuleSlot(m).korCode.assign("60D");
    RuleSlot(m).korean.assign("어요"_ec);
  }
}

void KoreanSentence::ParticleSa(int m) {
  if (IsNoun(*this, m - 1)) RuleSlot(m).korean.assign("|1이지|0지"_ec);
  // After a ナ-adjective's stem it is the suffix that makes the quality a
  // noun, as before a particle (簡単さ: 간단함).
  if (IsNaAdjectiveStem(*this, m - 1)) RuleSlot(m).setEndingClass('M');
}

// かな: "I wonder"; the な is absorbed into the Korean ending.
void KoreanSentence::ParticleKana(int m) {
  const int q = m - 1;
  const Slot& before = At(q);
  if ((IsVerbType(*this, q) || IsAdjectiveType(*this, q)) && before.conjForm == "2") {
    // Class L closes the stem with ㄹ before 까, so 가다 gives 갈까. A past stem ends in a consonant and
    // takes 을까 instead: 갔을까.
    RuleSlot(m).setEndingClass('L');
    RuleSlot(m).korean.assign("까"_ec);
  } else if (IsPastForm(*this, q)) {
    RuleSlot(m).setEndingClass('D');
    RuleSlot(m).korean.assign("을까"_ec);
  } else if (IsNaAdjectiveStem(*this, q)) {
    RuleSlot(m).setEndingClass('L');
    RuleSlot(m).korean.assign("까"_ec);
  } else if (IsNoun(*this, q)) {
    RuleSlot(m).korean.assign("일까"_ec);
  } else {
    // Leaves before either state is set, so か and な both stay open when the word before them fits
    // no case.
    return;
  }
  RuleSlot(m).ruleState = kStateFixed;
  RuleSlot(m + 1).ruleState = kStateAbsorbed;
}

void KoreanSentence::ParticleWa(int m) {
  const Slot& before = At(m - 1);
  // ました has class 14, which begins with neither 2 nor 3, so it is asked for by class and form. ます
  // in form 2 does not pass, and a わ after it is absorbed.
  if (before.posGroup.starts_with("2") || before.posGroup.starts_with("3") || MorphemeHasForm(*this, m - 1, "14", "5")) {
    if (IsPastForm(*this, m - 1)) {
      RuleSlot(m).setEndingClass('D');
      RuleSlot(m).korean.assign("어"_ec);
    } else if (IsVerbType(*this, m - 1)) {
      RuleSlot(m).setEndingClass('L');
      RuleSlot(m).korean.assign("게"_ec);
    } else if (!EndsWithText(before.korean.view(), "이다"_ec)) {
      RuleSlot(m).setEndingClass('Y');
      // The ending class says everything here, so the particle itself adds no text.
      RuleSlot(m).korean.assign("");
    }
  } else if (before.posGroup.starts_with("4")) {
    if (IsPastForm(*this, m - 1)) {
      RuleSlot(m).setEndingClass('D');
      RuleSlot(m).korean.assign("어"_ec);
    } else {
      RuleSlot(m).setEndingClass('R');
      RuleSlot(m).korean.assign("야"_ec);
    }
  } else {
    RuleSlot(m).ruleState = kStateAbsorbed;
  }
}

}  // namespace qvt::kgen
