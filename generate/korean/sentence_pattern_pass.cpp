// The second half of the sentence rules: patterns of several morphemes (the
// potential with いる, polite copula forms after a verb, the のだ family,
// passives, こと + できる/ある/ない, ように, だけ, ため, だろう, べし, らしい,
// わけ, いけません). Some rules rewrite the Japanese side of a morpheme so
// that the predicate rules and the conjugation read it as another form.
#include <string>
#include <string_view>

#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/slot_edits.h"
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
          if (Slot* s = edit::At(*this, j + 1)) {
            s->conjForm.assign(p.masuForm);
            s->surface.assign(p.masuSurface);
          }
          retyped = true;
          break;
        }
      }
      if (!retyped && At(j).korCode.at(0) == '1' &&
          (MorphemeIs(j + 1, "する"_ec) || MorphemeIs(j + 1, "致す"_ec) || MorphemeIs(j + 1, "いたす"_ec))) {
        edit::Korean(*this, j + 1, At(j).korean.view());
        edit::State(*this, j, kStateAbsorbed);
        if (MorphemeReadingIs(j + 1, "し"_ec) && MorphemeReadingIs(j + 2, "ます"_ec)) {
          std::string_view korean = At(j + 1).korean.view();
          edit::ReplaceKoreanTail(*this, j + 1, korean.size() - LastChar(korean), "겠다"_ec);
        }
      }
    }

    // 3. The のだ family.
    if (At(j).baseForm == "のだ"_ec) {
      const std::string_view surface = At(j).surface.view();
      if (surface == "のに"_ec) {
        if (MorphemeReadingIs(j - 1, "な"_ec)) {
          edit::Korean(*this, j - 1, "인"_ec);
          edit::Korean(*this, j, "데도"_ec);
          edit::State(*this, j - 1, kStateSet);
          edit::State(*this, j, kStateSet);
        } else {
          int m = j - 1;
          while (m > 1 && At(m).ruleState == kStateAbsorbed) --m;
          auto set = [&](std::string_view korean, std::string_view code) {
            edit::Korean(*this, j, korean);
            edit::Code(*this, j, code);
          };
          const Slot& next = At(j + 1);
          if (next.surface != "ね"_ec && next.posGroup != "1" && j + 1 != end) {
            if (IsPredicateCode(At(m).korCode.at(0))) {
              set("데도"_ec, "50B");
              if (At(m).surface == "ます"_ec) {
                edit::State(*this, m, kStateAbsorbed);
              } else if (At(m).surface == "ました"_ec) {
                edit::State(*this, m, kStateAbsorbed);
                set("는데도"_ec, "50D");
              }
            } else {
              set(" 것에"_ec, "50C");
            }
          } else {
            if (IsPastForm(m)) {
              if (At(m).surface == "ました"_ec) {
                edit::State(*this, m, kStateAbsorbed);
                set("는데도"_ec, "50D");
              } else {
                set("데도"_ec, "50B");
              }
            } else {
              if (At(m).baseForm == "ます"_ec) edit::State(*this, m, kStateAbsorbed);
              set("데도"_ec, "50B");
            }
            if (At(j + 1).surface == "ね"_ec) edit::State(*this, j + 1, kStateAbsorbed);
          }
        }
      } else if (surface == "ので"_ec) {
        ApplyReasonParticle(j);
      } else if (surface == "の"_ec) {
        if ((At(j + 1).posGroup == "1" || j + 1 == end) && HasConjugation(j - 1)) {
          const bool past = IsPastForm(j - 1);
          edit::State(*this, j, kStateSet);
          if (At(j + 1).surface != "？"_ec) {
            edit::Class(*this, j, past ? 'D' : 'Y');
            edit::Korean(*this, j, past ? "어"_ec : "||");
          } else {
            edit::Korean(*this, j, "니"_ec);
            edit::Class(*this, j, past ? 'D' : 'R');
          }
        }
      } else if (surface == "のです"_ec) {
        MergeDesuIntoAdjective(j);
      }
    }

    // 4.
    if (At(j).surface == "んです"_ec) MergeDesuIntoAdjective(j);

    // 5. さ + れる is the passive 되다.
    if (MorphemeReadingIs(j, "さ"_ec) && MorphemeIs(j + 1, "れる"_ec)) {
      if (Slot* s = edit::At(*this, j + 1)) s->baseForm.assign("される"_ec);
      edit::Korean(*this, j + 1, "되다"_ec);
      edit::CodeChar(*this, j + 1, 0, '1');
      edit::CodeChar(*this, j + 1, 1, '0');
      edit::State(*this, j, kStateAbsorbed);
    }

    // 6. The passive れる/られる after a verb.
    if ((MorphemeIs(j, "れる"_ec) || MorphemeIs(j, "られる"_ec)) && At(j - 1).posGroup == "2" &&
        (At(j - 1).conjType != "1" || MorphemeIs(j + 1, "いる"_ec))) {
      std::string_view verb = At(j - 1).korean.view();
      if (verb.ends_with("하다"_ec)) {
        edit::Korean(*this, j, verb.size() < 7 ? "해지다"_ec : "되다"_ec);
        edit::Class(*this, j, 'h');
      } else {
        edit::Korean(*this, j, "지다"_ec);
        edit::Class(*this, j, 'Y');
      }
      edit::CodeChar(*this, j, 0, '1');
      edit::CodeChar(*this, j, 1, '0');
    }

    // 7. こと + が/も/は + できる/ある/ない.
    if (At(j).surface == "こと"_ec || At(j).surface == "事"_ec) ApplyKotoPattern(j);

    // 8. Verb + ように.
    if (IsVerbBaseForm(j) && MorphemeReadingIs(j + 1, "ように"_ec)) {
      edit::Class(*this, j + 1, 'R');
      edit::State(*this, j + 1, kStateSet);
      edit::Korean(*this, j + 1, "게"_ec);
      if (At(j + 2).korean.starts_with("게"_ec)) edit::State(*this, j + 1, kStateAbsorbed);
      else if (At(j + 2).endingClass() == 'F') edit::Class(*this, j + 2, '0');
    }

    // 9. ます + ように.
    if (MorphemeReadingIs(j, "ます"_ec) && At(j).posGroup == "14" && MorphemeReadingIs(j + 1, "ように"_ec)) {
      edit::Class(*this, j + 1, 'N');
      edit::State(*this, j + 1, kStateSet);
      edit::Korean(*this, j + 1, "를"_ec);
    }

    // 10. 지 않다 takes the predicate class of the word before.
    if (At(j).korean == "지 않다"_ec && IsPredicateCode(At(j - 1).korCode.at(0)))
      edit::CodeChar(*this, j, 0, At(j - 1).korCode.at(0));

    // 11. だけ.
    if (MorphemeReadingIs(j, "だけ"_ec)) {
      auto dropNi = [&] {
        edit::Korean(*this, j + 1, "||");
        edit::State(*this, j + 1, kStateFixed);
      };
      if (HasConjugation(j - 1)) {
        const Slot& before = At(j - 1);
        const bool copulaForm = before.conjType == "25" && (before.conjForm == "14" || before.conjForm == "19");
        if (!IsVerbBaseForm(j - 1) && !IsVerbPastForm(j - 1) && !copulaForm) {
          edit::CodeChar(*this, j, 0, '6');
          edit::Class(*this, j, 'C');
          edit::Korean(*this, j, " 것 만큼"_ec);
          if (MorphemeReadingIs(j + 1, "に"_ec)) dropNi();
        } else {
          edit::Korean(*this, j, " 것 뿐"_ec);
          edit::Class(*this, j, 'C');
          if (MorphemeReadingIs(j + 1, "に"_ec)) {
            edit::Korean(*this, j, " 것 만큼"_ec);
            dropNi();
          }
        }
      } else if (MorphemeReadingIs(j + 1, "に"_ec)) {
        edit::Korean(*this, j, "만큼"_ec);
        dropNi();
      }
    }

    // 12. ため after a verb.
    if (IsVerbBaseForm(j) && !At(j).surface.view().ends_with("れる"_ec) &&
        (MorphemeReadingIs(j + 1, "ため"_ec) || MorphemeReadingIs(j + 1, "為"_ec))) {
      edit::Korean(*this, j + 1, "위해서"_ec);
      edit::Class(*this, j + 1, 'N');
      const std::string_view after = At(j + 2).surface.view();
      if (after == "に"_ec || after == "で"_ec) {
        edit::Korean(*this, j + 2, "||");
        if (At(j + 3).surface != "は"_ec) edit::State(*this, j + 2, kStateFixed);
      } else if (after == "の"_ec) {
        edit::Korean(*this, j + 1, "위한"_ec);
        edit::State(*this, j + 2, kStateAbsorbed);
      }
    }

    // 13. Interim ending classes, resolved by the word before.
    {
      const bool past = IsPastForm(j - 1);
      switch (At(j).endingClass()) {
        case 'C': edit::Class(*this, j, past ? 'Q' : 'P'); break;
        case 'H': edit::Class(*this, j, past ? 'Q' : 'L'); break;
        case 'i': edit::Class(*this, j, past ? 'Q' : (At(j - 1).korCode.at(0) == '1' ? 'L' : 'P')); break;
        case 'T': edit::Class(*this, j, past ? 'D' : 'R'); break;
        case 'y': edit::Class(*this, j, IsVerbType(j - 1) ? 'Y' : '0'); break;
        default: break;
      }
    }

    // 14-16. だろう, べし, らしい.
    if (At(j).baseForm == "だろう"_ec) {
      const bool conditional = At(j).surface == "ならば"_ec;
      edit::Code(*this, j, conditional ? "30A" : "30L");
      edit::Korean(*this, j, conditional ? "면"_ec : " 것이다"_ec);
    }
    if (At(j).baseForm == "べし"_ec) {
      const bool purpose = At(j).surface == "べく"_ec;
      edit::Code(*this, j, purpose ? "00N" : "10Y");
      edit::Korean(*this, j, purpose ? " 위해"_ec : "야 하다"_ec);
    }
    if (At(j).baseForm == "らしい"_ec && !HasConjugation(j - 1)) {
      if (At(j).surface == "らしく"_ec) {
        edit::Korean(*this, j, "답게"_ec);
        edit::Code(*this, j, "000");
      } else {
        edit::Korean(*this, j, "인 듯하다"_ec);
      }
    }

    // 17. ナ形容詞 + であるように + と: a request.
    if (At(j).surface == "ように"_ec && IsNaAdjectiveDearuForm(j - 1) && At(j + 1).surface == "と"_ec) {
      edit::Class(*this, j, 'F');
      edit::Korean(*this, j, " 해달라고"_ec);
      edit::State(*this, j, kStateSet);
      edit::State(*this, j + 1, kStateAbsorbed);
    }

    // 18. わけ after a verb.
    if (MorphemeReadingIs(j, "わけ"_ec) && IsVerbType(j - 1)) {
      if (IsPastForm(j - 1)) {
        edit::Korean(*this, j, "까닭"_ec);
      } else if (At(j + 1).baseForm == "ない"_ec || At(j + 2).baseForm == "ない"_ec ||
                 At(j + 3).baseForm == "ない"_ec) {
        edit::Class(*this, j, 'L');
        edit::Korean(*this, j, "까닭"_ec);
      } else {
        edit::Korean(*this, j, "것"_ec);
      }
    }

    // 19.
    RewriteShiteImasen(j);

    // 20. いけません as an obligation, unless it means "cannot go".
    if (MorphemeReadingIs(j, "いけ"_ec) && MorphemeReadingIs(j + 1, "ませ"_ec) && MorphemeReadingIs(j + 2, "ん"_ec) &&
        At(j - 1).surface != "へ"_ec && At(j - 1).surface != "に"_ec)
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
      edit::Korean(*this, j, "적"_ec);
    } else {
      edit::Korean(*this, j, "일"_ec);
      if (At(j - 1).korCode.at(0) == '1') edit::Class(*this, j, 'L');
    }
  };
  if (!withParticle) {
    if (baseOf(j + 1, {"ない"_ec, "無い"_ec, "ある"_ec, "有る"_ec})) experienceOrMatter();
    return;
  }
  auto particleKorean = [&] {
    if (particle == "も"_ec) edit::Korean(*this, j + 1, "도"_ec);
    else if (particle == "は"_ec) edit::Korean(*this, j + 1, "는"_ec);
    else edit::State(*this, j + 1, kStateAbsorbed);
  };
  if (baseOf(j + 2, {"できる"_ec, "出来る"_ec, "あり得る"_ec})) {
    particleKorean();
    edit::Class(*this, j, 'L');
    edit::Korean(*this, j, "수"_ec);
    edit::Korean(*this, j + 2, "있다"_ec);
    if (MorphemeReadingIs(j + 3, "ませ"_ec) && MorphemeReadingIs(j + 4, "ん"_ec)) {
      // できません: 없습니다, with ませ read as ます (or ました before でした).
      edit::Korean(*this, j + 2, "없다"_ec);
      edit::State(*this, j + 4, kStateAbsorbed);
      Slot& mase = slot(j + 3);
      if (MorphemeReadingIs(j + 5, "でした"_ec)) {
        mase.surface.assign("ました"_ec);
        mase.conjForm.assign("5");
        edit::State(*this, j + 5, kStateAbsorbed);
      } else {
        mase.surface.assign("ます"_ec);
        mase.conjForm.assign("2");
      }
    }
  } else if (baseOf(j + 2, {"できない"_ec, "出来ない"_ec, "あり得ない"_ec})) {
    particleKorean();
    edit::Class(*this, j, 'L');
    edit::Korean(*this, j, "수"_ec);
    edit::Korean(*this, j + 2, "없다"_ec);
  } else if (baseOf(j + 2, {"ある"_ec, "有る"_ec})) {
    if (IsPastForm(j - 1)) {
      edit::Korean(*this, j, "적"_ec);
    } else {
      if (At(j - 1).surface == "たい"_ec) edit::Class(*this, j, 'P');
      else if (At(j - 1).korCode.at(0) == '1') edit::Class(*this, j, 'L');
      edit::Korean(*this, j, "것"_ec);
    }
  } else if (baseOf(j + 2, {"ない"_ec, "無い"_ec})) {
    experienceOrMatter();
  }
}

}  // namespace qvt::kgen
