// Formal-polite endings for the Japanese polite forms: ません after a verb
// (with the potential, ある/いる and the verbs of knowing apart), the verb
// ございます (Korean 있다/없다 in the matching form) and the humble 存じます.
#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/predicate_rule_support.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

constexpr std::string_view kCan = " 수 있다"_ec;

// The Korean of a polite ending: plain, before ね, before よ.
struct Endings {
  std::string_view plain, ne, yo;
};

enum class Closing { kNone, kNe, kYo, kKa };

}  // namespace

bool KoreanSentence::ApplyVerbMasen(int m) {
  if (!MorphemeReadingIs(*this, m + 1, "ませ"_ec) || !MorphemeReadingIs(*this, m + 2, "ん"_ec)) return false;
  // ませんか is a question, for the question rules.
  if (MorphemeReadingIs(*this, m + 3, "か"_ec)) return false;
  const bool past = MorphemeReadingIs(*this, m + 3, "でした"_ec);
  RuleSlot(m + 1).ruleState = kStateSet;
  RuleSlot(m + 2).ruleState = kStateAbsorbed;
  const int p = past ? m + 4 : m + 3;  // where a closing particle would stand

  // Writes the ending chosen by the particle after ません(でした) into
  // `target` and absorbs ね and よ; after でした, か stays and says "까".
  // `withKa` is false where か after でした is not looked at.
  auto closeWith = [&](Slot& target, const Endings& endings, bool withKa) {
    if (past) RuleSlot(m + 3).ruleState = kStateAbsorbed;
    target.korean.assign(endings.plain);
    if (MorphemeIs(*this, p, "ね"_ec)) {
      target.korean.assign(endings.ne);
      RuleSlot(p).ruleState = kStateAbsorbed;
      return Closing::kNe;
    }
    if (MorphemeIs(*this, p, "よ"_ec)) {
      target.korean.assign(endings.yo);
      RuleSlot(p).ruleState = kStateAbsorbed;
      return Closing::kYo;
    }
    if (withKa && past && MorphemeIs(*this, p, "か"_ec)) {
      Slot& ka = RuleSlot(p);
      ka.korean.assign("까"_ec);
      ka.setEndingClass('r');
      ka.ruleState = kStateFixed;
      return Closing::kKa;
    }
    return Closing::kNone;
  };

  const Slot& verb = At(m);
  if (verb.korean.size() > 7 && EndsWith(verb.korean.view(), kCan)) {
    // 書けません: the potential is negated in Korean.
    Slot& masen = RuleSlot(m + 1);
    const bool plain =
        closeWith(masen,
                  past ? Endings{" 수 없었습니다"_ec, " 수 없었네요"_ec, " 수 없었는데요"_ec}
                       : Endings{" 수 없습니다"_ec, " 수 없네요"_ec, " 수 없는데요"_ec},
                  false) == Closing::kNone;
    if (verb.korean == kCan) {
      masen.korCode.assign(plain ? "1aL" : "3AL");
      RuleSlot(m).ruleState = kStateAbsorbed;
    } else {
      ReplaceEnding(RuleSlot(m).korean, kCan.size(), "다"_ec);
      masen.korCode.assign(plain ? "1aR" : "3AR");
    }
    return true;
  }

  if (verb.ruleState != kStateAbsorbed &&
      (MorphemeIs(*this, m, "ある"_ec) || (MorphemeReadingIs(*this, m, "い"_ec) && GroupBeginsWith(*this, m, '2')))) {
    // ありません, いません: Korean has a verb of its own for "there is not".
    RuleSlot(m + 1).ruleState = kStateAbsorbed;
    Slot& aru = RuleSlot(m);
    aru.ruleState = kStateSet;
    if (past) {
      if (closeWith(aru, {"없었습니다"_ec, "없었네요"_ec, "없었는데요"_ec}, true) == Closing::kNone)
        aru.korCode.set_at(1, 'a');
    } else if (GroupBeginsWith(*this, m + 3, '6')) {
      closeWith(aru, {"없는"_ec, "없네요"_ec, "없는데요"_ec}, true);
    } else {
      SetCodeHead(aru, '1', 'a');
      closeWith(aru, {"없습니다"_ec, "없네요"_ec, "없는데요"_ec}, true);
    }
    return false;
  }

  if (IsKnowingVerb(*this, m)) {
    // 知りません: "do not know" is one Korean verb.
    Slot& know = RuleSlot(m);
    know.ruleState = kStateSet;
    RuleSlot(m + 1).ruleState = kStateAbsorbed;
    RuleSlot(m + 2).ruleState = kStateAbsorbed;
    closeWith(know,
              past ? Endings{"몰랐습니다"_ec, "몰랐네요"_ec, "몰랐는데요"_ec}
                   : Endings{"모르겠습니다"_ec, "모르겠네요"_ec, "모르겠는데요"_ec},
              true);
    return false;
  }

  Slot& masen = RuleSlot(m + 1);
  masen.setEndingClass('R');
  const Closing c = closeWith(masen,
                              past ? Endings{"지 않았습니다"_ec, "지 않았네요"_ec, "지 않았는데요"_ec}
                                   : Endings{"지 않습니다"_ec, "지 않네요"_ec, "지 않는데요"_ec},
                              true);
  if (c == Closing::kNone) SetCodeHead(masen, '1', 'a');
  return false;
}

void KoreanSentence::ApplyGozaimasu(int m) {
  bool verbal = false;
  const Slot& before = At(m - 1);
  if (before.posGroup == "2") {
    RuleSlot(m).korCode.assign("50G");
    verbal = true;
  } else if (before.posGroup == "9") {
    // でございます after a particle is the copula's business.
    if ((m > 2 && (MorphemeReadingIs(*this, m - 2, "で"_ec) || MorphemeReadingIs(*this, m - 3, "で"_ec))) ||
        At(m - 2).posGroup == "3")
      return;
    RuleSlot(m).korCode.assign("5");
  } else if (At(m).korCode.at(0) != '1') {
    return;
  }

  Slot& s = RuleSlot(m);
  const bool nounFollows = GroupBeginsWith(*this, m + 1, '6');
  switch (s.conjForm.at(0)) {
    case '2':
      if (nounFollows) {
        s.korean.assign(" 있는"_ec);
      } else {
        s.korean.assign(" 있습니다"_ec);
        s.korCode.set_at(1, 'a');
      }
      break;
    case '3':
      if (!MorphemeReadingIs(*this, m + 1, "ん"_ec)) break;
      RuleSlot(m + 1).ruleState = kStateAbsorbed;
      if (verbal) {
        ApplyPoliteNegative(m - 2, true);
      } else {
        s.korean.assign(" 없"_ec);
        ApplyPoliteNonexistence(m - 2);
      }
      break;
    case '4': s.korean.assign(" 있을 것입니다"_ec); break;
    case '5': s.korean.assign(nounFollows ? " 있었던"_ec : " 있었습니다"_ec); break;
    case '6': s.korean.assign(" 있으면"_ec); break;
    case '7': s.korean.assign(" 있어서"_ec); break;
    case '8': s.korean.assign(" 있거나"_ec); break;
    default: break;
  }
}

void KoreanSentence::ApplyPoliteNonexistence(int j) {
  Slot& n = RuleSlot(j + 3);
  if (GroupBeginsWith(*this, j + 4, '6')) {
    n.korean.assign("는"_ec);
  } else {
    n.korean.assign("습니다"_ec);
    n.korCode.set_at(1, 'a');
  }
  n.ruleState = kStateSet;
  ApplyFinalParticle(j + 4, j + 3);
  if (MorphemeReadingIs(*this, j + 4, "でした"_ec)) {
    RuleSlot(j + 2).korean.assign(" 없었"_ec);
    RuleSlot(j + 4).ruleState = kStateAbsorbed;
    ApplyFinalParticle(j + 5, j + 3);
  }
}

void KoreanSentence::ApplyZonjimasu(int m) {
  Slot& s = RuleSlot(m);
  s.korCode.assign("50L");
  switch (s.conjForm.at(0)) {
    case '2': s.korean.assign(" 압니다"_ec); break;
    case '3':
      if (!MorphemeReadingIs(*this, m + 1, "ん"_ec)) break;
      s.korean.assign("모르겠습니다"_ec);
      RuleSlot(m + 1).ruleState = kStateAbsorbed;
      if (MorphemeReadingIs(*this, m + 2, "か"_ec)) {
        s.korean.assign("모르겠습니까"_ec);
        RuleSlot(m + 2).ruleState = kStateAbsorbed;
        QuestionMarkOnPeriod(*this, m + 3);
      }
      break;
    case '4': s.korean.assign(" 알 것입니다"_ec); break;
    case '5': s.korean.assign(" 알았습니다"_ec); break;
    case '6': s.korean.assign(" 알면"_ec); break;
    case '7': s.korean.assign(" 알아서"_ec); break;
    case '8': s.korean.assign(" 알거나"_ec); break;
    default: break;
  }
}

}  // namespace qvt::kgen
