// The second half of the sentence rules: patterns of several morphemes (the
// potential with いる, polite copula forms after a verb, the のだ family,
// passives, こと + できる/ある/ない, ように, だけ, ため, だろう, べし, らしい,
// わけ, いけません). Some rules rewrite the Japanese side of a morpheme so
// that the predicate rules and the conjugation read it as another form.
#include <initializer_list>
#include <string>
#include <string_view>

#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/predicate_rule_support.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

bool IsPredicateCode(char c) { return c == '1' || c == '3'; }

}  // namespace

void KoreanSentence::ApplyPatternRules() {
  const int end = firstPhrase_;
  for (int j = 1; j < end; ++j) {
    // 1. いる after a potential: one morpheme carries " 수 있다" on.
    if (MorphemeIs(j, "いる"_ec) && MorphemeHasForm(j, "14", "7") && At(j - 1).korean.view().ends_with(" 수 있다"_ec) &&
        j > 1) {
      Slot& potential = slot(j - 1);
      Slot& iru = slot(j);
      iru.korean = potential.korean;
      iru.korCode = potential.korCode;
      iru.semanticCodes = potential.semanticCodes;
      std::string base(potential.surface.view());
      base += "いる"_ec;
      iru.baseForm.assign(base);
      potential.surface.append(iru.surface.view());
      iru.surface = potential.surface;
      potential.ruleState = kStateAbsorbed;
    }

    // 2. After a verb in its 連用形.
    if (IsVerbRenyouForm(j)) {
      struct PoliteCopula {
        std::string_view form, masuForm, masuSurface;
      };
      static constexpr PoliteCopula kPolite[] = {
          {"24", "2", "ます"_ec},     {"25", "4", "ましょう"_ec}, {"27", "5", "ました"_ec},
          {"29", "6", "ましたら"_ec}, {"30", "7", "まして"_ec},   {"31", "8", "ましたり"_ec},
      };
      bool retyped = false;
      if (At(j + 1).conjType == "25") {
        for (const PoliteCopula& p : kPolite) {
          if (At(j + 1).conjForm != p.form) continue;
          RetypeAsMasu(j + 1);
          RuleSlot(j + 1).conjForm.assign(p.masuForm);
          RuleSlot(j + 1).surface.assign(p.masuSurface);
          retyped = true;
          break;
        }
      }
      if (!retyped && At(j).korCode.at(0) == '1' &&
          (MorphemeIs(j + 1, "する"_ec) || MorphemeIs(j + 1, "致す"_ec) || MorphemeIs(j + 1, "いたす"_ec))) {
        RuleSlot(j + 1).korean.assign(At(j).korean.view());
        RuleSlot(j).ruleState = kStateAbsorbed;
        if (MorphemeReadingIs(j + 1, "し"_ec) && MorphemeReadingIs(j + 2, "ます"_ec)) {
          // 勉強します: the plain 다 becomes the intention 겠다, when it fits.
          FixedText<100>& korean = RuleSlot(j + 1).korean;
          std::size_t last = korean.size() - LastChar(korean.view());
          if (korean.size() - last + "겠다"_ec.size() <= korean.kMaxBytes) ReplaceEnding(korean, last, "겠다"_ec);
        }
      }
    }

    // 3. The のだ family.
    if (At(j).baseForm == "のだ"_ec) {
      const std::string_view surface = At(j).surface.view();
      if (surface == "のに"_ec) {
        if (MorphemeReadingIs(j - 1, "な"_ec)) {
          RuleSlot(j - 1).korean.assign("인"_ec);
          RuleSlot(j).korean.assign("데도"_ec);
          RuleSlot(j - 1).ruleState = kStateSet;
          RuleSlot(j).ruleState = kStateSet;
        } else {
          int m = j - 1;
          while (m > 1 && At(m).ruleState == kStateAbsorbed) --m;
          auto set = [&](std::string_view korean, std::string_view code) {
            RuleSlot(j).korean.assign(korean);
            RuleSlot(j).korCode.assign(code);
          };
          const Slot& next = At(j + 1);
          if (next.surface != "ね"_ec && next.posGroup != "1" && j + 1 != end) {
            if (IsPredicateCode(At(m).korCode.at(0))) {
              set("데도"_ec, "50B");
              if (At(m).surface == "ます"_ec) {
                RuleSlot(m).ruleState = kStateAbsorbed;
              } else if (At(m).surface == "ました"_ec) {
                RuleSlot(m).ruleState = kStateAbsorbed;
                set("는데도"_ec, "50D");
              }
            } else {
              set(" 것에"_ec, "50C");
            }
          } else {
            if (IsPastForm(m)) {
              if (At(m).surface == "ました"_ec) {
                RuleSlot(m).ruleState = kStateAbsorbed;
                set("는데도"_ec, "50D");
              } else {
                set("데도"_ec, "50B");
              }
            } else {
              if (At(m).baseForm == "ます"_ec) RuleSlot(m).ruleState = kStateAbsorbed;
              set("데도"_ec, "50B");
            }
            if (At(j + 1).surface == "ね"_ec) RuleSlot(j + 1).ruleState = kStateAbsorbed;
          }
        }
      } else if (surface == "ので"_ec) {
        ApplyReasonParticle(j);
      } else if (surface == "の"_ec) {
        if ((At(j + 1).posGroup == "1" || j + 1 == end) && HasConjugation(j - 1)) {
          const bool past = IsPastForm(j - 1);
          RuleSlot(j).ruleState = kStateSet;
          if (At(j + 1).surface != "？"_ec) {
            RuleSlot(j).setEndingClass(past ? 'D' : 'Y');
            RuleSlot(j).korean.assign(past ? "어"_ec : "||");
          } else {
            RuleSlot(j).korean.assign("니"_ec);
            RuleSlot(j).setEndingClass(past ? 'D' : 'R');
          }
        }
      } else if (surface == "のです"_ec) {
        MergeDesuIntoAdjective(j);
      }
    }

    // 4.
    if (At(j).surface == "んです"_ec) MergeDesuIntoAdjective(j);
    // The plain explanatory のだ / んだ closing a sentence after a predicate
    // only stresses what the predicate says: Korean ends on the predicate
    // itself (行ったんだ: 갔다). After the adnominal な of a noun or a
    // ナ-adjective the 것이다 stays: the な form has no ending of its own.
    if ((At(j).surface == "のだ"_ec || At(j).surface == "んだ"_ec) && HasConjugation(j - 1) &&
        !At(j - 1).surface.view().ends_with("な"_ec) &&
        At(j).ruleState == kStateOpen && (j + 1 == end || At(j + 1).posGroup == "1"))
      RuleSlot(j).ruleState = kStateAbsorbed;

    // 5. さ + れる is the passive 되다.
    if (MorphemeReadingIs(j, "さ"_ec) && MorphemeIs(j + 1, "れる"_ec)) {
      RuleSlot(j + 1).baseForm.assign("される"_ec);
      RuleSlot(j + 1).korean.assign("되다"_ec);
      RuleSlot(j + 1).korCode.set_at(0, '1');
      RuleSlot(j + 1).korCode.set_at(1, '0');
      RuleSlot(j).ruleState = kStateAbsorbed;
    }

    // 6. The passive れる/られる after a verb.
    if ((MorphemeIs(j, "れる"_ec) || MorphemeIs(j, "られる"_ec)) && At(j - 1).posGroup == "2" &&
        (At(j - 1).conjType != "1" || MorphemeIs(j + 1, "いる"_ec))) {
      std::string_view verb = At(j - 1).korean.view();
      if (verb.ends_with("하다"_ec)) {
        RuleSlot(j).korean.assign(verb.size() < 7 ? "해지다"_ec : "되다"_ec);
        RuleSlot(j).setEndingClass('h');
      } else {
        RuleSlot(j).korean.assign("지다"_ec);
        RuleSlot(j).setEndingClass('Y');
      }
      RuleSlot(j).korCode.set_at(0, '1');
      RuleSlot(j).korCode.set_at(1, '0');
    }

    // 7. こと + が/も/は + できる/ある/ない.
    if (At(j).surface == "こと"_ec || At(j).surface == "事"_ec) ApplyKotoPattern(j);

    // 8. Verb + ように, and its negative (遅れないように: 늦지 않게).
    const bool verbOrNegative = IsVerbBaseForm(j) || (MorphemeIs(j, "ない"_ec) && HasConjugation(j - 1) &&
                                                      At(j).conjForm == "2");
    if (verbOrNegative && MorphemeReadingIs(j + 1, "ように"_ec)) {
      RuleSlot(j + 1).setEndingClass('R');
      RuleSlot(j + 1).ruleState = kStateSet;
      RuleSlot(j + 1).korean.assign("게"_ec);
      if (At(j + 2).korean.starts_with("게"_ec)) RuleSlot(j + 1).ruleState = kStateAbsorbed;
      else if (At(j + 2).endingClass() == 'F') RuleSlot(j + 2).setEndingClass('0');
    }

    // 9. ます + ように.
    if (MorphemeReadingIs(j, "ます"_ec) && At(j).posGroup == "14" && MorphemeReadingIs(j + 1, "ように"_ec)) {
      RuleSlot(j + 1).setEndingClass('N');
      RuleSlot(j + 1).ruleState = kStateSet;
      RuleSlot(j + 1).korean.assign("를"_ec);
    }

    // 10. 지 않다 takes the predicate class of the word before.
    if (At(j).korean == "지 않다"_ec && IsPredicateCode(At(j - 1).korCode.at(0)))
      RuleSlot(j).korCode.set_at(0, At(j - 1).korCode.at(0));

    // 11. だけ.
    if (MorphemeReadingIs(j, "だけ"_ec)) {
      auto dropNi = [&] {
        RuleSlot(j + 1).korean.assign("||");
        RuleSlot(j + 1).ruleState = kStateFixed;
      };
      if (HasConjugation(j - 1)) {
        const Slot& before = At(j - 1);
        const bool copulaForm = before.conjType == "25" && (before.conjForm == "14" || before.conjForm == "19");
        if (!IsVerbBaseForm(j - 1) && !IsVerbPastForm(j - 1) && !copulaForm) {
          RuleSlot(j).korCode.set_at(0, '6');
          RuleSlot(j).setEndingClass('C');
          RuleSlot(j).korean.assign(" 것 만큼"_ec);
          if (MorphemeReadingIs(j + 1, "に"_ec)) dropNi();
        } else {
          RuleSlot(j).korean.assign(" 것 뿐"_ec);
          RuleSlot(j).setEndingClass('C');
          if (MorphemeReadingIs(j + 1, "に"_ec)) {
            RuleSlot(j).korean.assign(" 것 만큼"_ec);
            dropNi();
          }
        }
      } else if (MorphemeReadingIs(j + 1, "に"_ec)) {
        RuleSlot(j).korean.assign("만큼"_ec);
        dropNi();
      }
    }

    // 12. ため after a verb.
    if (IsVerbBaseForm(j) && !At(j).surface.view().ends_with("れる"_ec) &&
        (MorphemeReadingIs(j + 1, "ため"_ec) || MorphemeReadingIs(j + 1, "為"_ec))) {
      RuleSlot(j + 1).korean.assign("위해서"_ec);
      RuleSlot(j + 1).setEndingClass('N');
      const std::string_view after = At(j + 2).surface.view();
      if (after == "に"_ec || after == "で"_ec) {
        RuleSlot(j + 2).korean.assign("||");
        if (At(j + 3).surface != "は"_ec) RuleSlot(j + 2).ruleState = kStateFixed;
      } else if (after == "の"_ec) {
        RuleSlot(j + 1).korean.assign("위한"_ec);
        RuleSlot(j + 2).ruleState = kStateAbsorbed;
      }
    }

    // 13. Interim ending classes, resolved by the word before.
    {
      const bool past = IsPastForm(j - 1);
      switch (At(j).endingClass()) {
        case 'C': RuleSlot(j).setEndingClass(past ? 'Q' : 'P'); break;
        case 'H': RuleSlot(j).setEndingClass(past ? 'Q' : 'L'); break;
        case 'i': RuleSlot(j).setEndingClass(past ? 'Q' : (At(j - 1).korCode.at(0) == '1' ? 'L' : 'P')); break;
        case 'T': RuleSlot(j).setEndingClass(past ? 'D' : 'R'); break;
        case 'y': RuleSlot(j).setEndingClass(IsVerbType(j - 1) ? 'Y' : '0'); break;
        default: break;
      }
    }

    // 14-16. だろう, べし, らしい.
    if (At(j).baseForm == "だろう"_ec) {
      const bool conditional = At(j).surface == "ならば"_ec;
      RuleSlot(j).korCode.assign(conditional ? "30A" : "30L");
      RuleSlot(j).korean.assign(conditional ? "면"_ec : " 것이다"_ec);
    }
    if (At(j).baseForm == "べし"_ec) {
      const bool purpose = At(j).surface == "べく"_ec;
      RuleSlot(j).korCode.assign(purpose ? "00N" : "10Y");
      RuleSlot(j).korean.assign(purpose ? " 위해"_ec : "야 하다"_ec);
    }
    if (At(j).baseForm == "らしい"_ec && !HasConjugation(j - 1)) {
      if (At(j).surface == "らしく"_ec) {
        RuleSlot(j).korean.assign("답게"_ec);
        RuleSlot(j).korCode.assign("000");
      } else {
        RuleSlot(j).korean.assign("인 듯하다"_ec);
      }
    }

    // 17. ナ形容詞 + であるように + と: a request.
    if (At(j).surface == "ように"_ec && IsNaAdjectiveDearuForm(j - 1) && At(j + 1).surface == "と"_ec) {
      RuleSlot(j).setEndingClass('F');
      RuleSlot(j).korean.assign(" 해달라고"_ec);
      RuleSlot(j).ruleState = kStateSet;
      RuleSlot(j + 1).ruleState = kStateAbsorbed;
    }

    // 18. わけ after a verb.
    if (MorphemeReadingIs(j, "わけ"_ec) && IsVerbType(j - 1)) {
      if (IsPastForm(j - 1)) {
        RuleSlot(j).korean.assign("까닭"_ec);
      } else if (At(j + 1).baseForm == "ない"_ec || At(j + 2).baseForm == "ない"_ec ||
                 At(j + 3).baseForm == "ない"_ec) {
        RuleSlot(j).setEndingClass('L');
        RuleSlot(j).korean.assign("까닭"_ec);
      } else {
        RuleSlot(j).korean.assign("것"_ec);
      }
    }

    // 19.
    RewriteShiteImasen(j);

    // 20. いけません as an obligation, unless it means "cannot go"; after a
    // negative condition (なければ, ないと) the negation rules make it "must".
    const bool afterNegativeCondition = MorphemeIs(PreviousOpenMorpheme(j - 1), "ない"_ec) ||
                                        (MorphemeReadingIs(j - 1, "と"_ec) && MorphemeIs(j - 2, "ない"_ec));
    if (MorphemeReadingIs(j, "いけ"_ec) && MorphemeReadingIs(j + 1, "ませ"_ec) && MorphemeReadingIs(j + 2, "ん"_ec) &&
        At(j - 1).surface != "へ"_ec && At(j - 1).surface != "に"_ec && !afterNegativeCondition)
      ApplyObligation(j);
  }
}

void KoreanSentence::ApplyKotoPattern(int j) {
  const std::string_view particle = At(j + 1).surface.view();
  const bool withParticle = particle == "が"_ec || particle == "も"_ec || particle == "は"_ec;
  auto baseOf = [&](int k, std::initializer_list<std::string_view> forms) {
    for (std::string_view f : forms)
      if (At(k).baseForm == f) return true;
    return false;
  };
  // こと + (particle) + ない, or こと + ある without a particle: 적 / 일.
  auto experienceOrMatter = [&] {
    if (IsPastForm(j - 1)) {
      RuleSlot(j).korean.assign("적"_ec);
    } else {
      RuleSlot(j).korean.assign("일"_ec);
      if (At(j - 1).korCode.at(0) == '1') RuleSlot(j).setEndingClass('L');
    }
  };
  if (!withParticle) {
    if (baseOf(j + 1, {"ない"_ec, "無い"_ec, "ある"_ec, "有る"_ec})) experienceOrMatter();
    return;
  }
  auto particleKorean = [&] {
    if (particle == "も"_ec) RuleSlot(j + 1).korean.assign("도"_ec);
    else if (particle == "は"_ec) RuleSlot(j + 1).korean.assign("는"_ec);
    else RuleSlot(j + 1).ruleState = kStateAbsorbed;
  };
  if (baseOf(j + 2, {"できる"_ec, "出来る"_ec, "あり得る"_ec})) {
    particleKorean();
    RuleSlot(j).setEndingClass('L');
    RuleSlot(j).korean.assign("수"_ec);
    RuleSlot(j + 2).korean.assign("있다"_ec);
    if (MorphemeReadingIs(j + 3, "ませ"_ec) && MorphemeReadingIs(j + 4, "ん"_ec)) {
      // できません: 없습니다, with ませ read as ます (or ました before でした).
      RuleSlot(j + 2).korean.assign("없다"_ec);
      RuleSlot(j + 4).ruleState = kStateAbsorbed;
      Slot& mase = slot(j + 3);
      if (MorphemeReadingIs(j + 5, "でした"_ec)) {
        mase.surface.assign("ました"_ec);
        mase.conjForm.assign("5");
        RuleSlot(j + 5).ruleState = kStateAbsorbed;
      } else {
        mase.surface.assign("ます"_ec);
        mase.conjForm.assign("2");
      }
    }
  } else if (baseOf(j + 2, {"できない"_ec, "出来ない"_ec, "あり得ない"_ec})) {
    particleKorean();
    RuleSlot(j).setEndingClass('L');
    RuleSlot(j).korean.assign("수"_ec);
    RuleSlot(j + 2).korean.assign("없다"_ec);
  } else if (baseOf(j + 2, {"ある"_ec, "有る"_ec})) {
    if (IsPastForm(j - 1)) {
      RuleSlot(j).korean.assign("적"_ec);
    } else {
      if (At(j - 1).surface == "たい"_ec) RuleSlot(j).setEndingClass('P');
      else if (At(j - 1).korCode.at(0) == '1') RuleSlot(j).setEndingClass('L');
      RuleSlot(j).korean.assign("것"_ec);
    }
  } else if (baseOf(j + 2, {"ない"_ec, "無い"_ec})) {
    experienceOrMatter();
  }
}

}  // namespace qvt::kgen
