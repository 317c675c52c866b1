// The second half of the sentence rules: patterns of several morphemes (the
// potential with いる, polite copula forms after a verb, the のだ family,
// passives, こと + できる/ある/ない, ように, だけ, ため, だろう, べし, らしい,
// わけ, いけません). Some rules rewrite the Japanese side of a morpheme so
// that the predicate rules and the conjugation read it as another form.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "generate/korean/code_set.h"
#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/predicate_rule_support.h"
#include "generate/korean/sentence_rule_table.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

bool IsPredicateCode(char c) { return c == '1' || c == '3'; }

// いる after a potential: one morpheme carries " 수 있다" on.
void PotentialWithIru(KoreanSentence& s, int j) {
  if (MorphemeIs(s, j, "いる"_ec) && MorphemeHasForm(s, j, "14", "7") && s.At(j - 1).korean.view().ends_with(" 수 있다"_ec) &&
      j > 1) {
    Slot& potential = s.RuleSlot(j - 1);
    Slot& iru = s.RuleSlot(j);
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
}

// After a verb in its 連用形: the polite copula forms read as ます, and
// する after a verbal noun carries the noun.
void VerbStemBeforeMasuOrSuru(KoreanSentence& s, int j) {
  if (IsVerbRenyouForm(s, j)) {
    struct PoliteCopula {
      std::string_view form, masuForm, masuSurface;
    };
    static constexpr PoliteCopula kPolite[] = {
        {"24", "2", "ます"_ec},     {"25", "4", "ましょう"_ec}, {"27", "5", "ました"_ec},
        {"29", "6", "ましたら"_ec}, {"30", "7", "まして"_ec},   {"31", "8", "ましたり"_ec},
    };
    bool retyped = false;
    if (s.At(j + 1).conjType == "25") {
      for (const PoliteCopula& p : kPolite) {
        if (s.At(j + 1).conjForm != p.form) continue;
        s.RetypeAsMasu(j + 1);
        s.RuleSlot(j + 1).conjForm.assign(p.masuForm);
        s.RuleSlot(j + 1).surface.assign(p.masuSurface);
        retyped = true;
        break;
      }
    }
    if (!retyped && s.At(j).korCode.at(0) == '1' &&
        (MorphemeIs(s, j + 1, "する"_ec) || MorphemeIs(s, j + 1, "致す"_ec) || MorphemeIs(s, j + 1, "いたす"_ec))) {
      s.RuleSlot(j + 1).korean.assign(s.At(j).korean.view());
      s.RuleSlot(j).ruleState = kStateAbsorbed;
      if (MorphemeReadingIs(s, j + 1, "し"_ec) && MorphemeReadingIs(s, j + 2, "ます"_ec)) {
        // 勉強します: the plain 다 becomes the intention 겠다, when it fits.
        FixedText<100>& korean = s.RuleSlot(j + 1).korean;
        std::size_t last = korean.size() - LastChar(korean.view());
        if (korean.size() - last + "겠다"_ec.size() <= korean.kMaxBytes) ReplaceEnding(korean, last, "겠다"_ec);
      }
    }
  }
}

// What follows k up to its predicate (30分かかる, 時間がかかる, 必要だ)
// says what doing something takes or serves: 必要, 十分, 便利, 使う,
// 役立つ, かかる; or what one is used to or has trouble with: 慣れる, 苦労.
bool ServesAPurpose(const KoreanSentence& s, int k) {
  static constexpr std::string_view kStems[] = {"必要"_ec, "十分"_ec, "充分"_ec, "不十分"_ec, "便利"_ec,
                                                "不便"_ec, "不可欠"_ec, "役"_ec,    "使"_ec,    "用い"_ec,
                                                "適"_ec,   "かか"_ec,   "要"_ec,   "欠か"_ec,  "最適"_ec,
                                                "慣れ"_ec, "苦労"_ec,   "手間"_ec};
  if (MorphemeReadingIs(s, k, {"は"_ec, "も"_ec}) && s.At(k).posGroup.starts_with("9")) ++k;
  // What it takes may stand between, as a noun, an amount or a subject.
  for (int steps = 0; steps < 5 && k < s.firstPhrase(); ++steps, ++k) {
    const std::string_view w = s.At(k).surface.view();
    if (std::ranges::any_of(kStems, [&](std::string_view stem) { return w.starts_with(stem); })) return true;
    const bool between = IsNoun(s, k) || s.At(k).posGroup == "14" ||
                         (s.At(k).surface == "が"_ec && s.At(k).posGroup.starts_with("9"));
    if (!between) return false;
  }
  return false;
}

// The のだ family: のに, ので, の and のです.
void NodaFamily(KoreanSentence& s, int j) {
  const int end = s.firstPhrase();
  if (s.At(j).baseForm == "のだ"_ec) {
    const std::string_view surface = s.At(j).surface.view();
    if (surface == "のに"_ec) {
      if (MorphemeReadingIs(s, j - 1, "な"_ec)) {
        // The copula's な and のに are one ending, which nothing conjugates
        // further (学生なのに: 학생인데도).
        s.RuleSlot(j - 1).ruleState = kStateAbsorbed;
        Slot& noni = s.RuleSlot(j);
        noni.korean.assign("인데도"_ec);
        noni.korCode.assign("0");
        noni.ruleState = kStateFixed;
      } else {
        int m = j - 1;
        while (m > 1 && s.At(m).ruleState == kStateAbsorbed) --m;
        auto set = [&](std::string_view korean, std::string_view code) {
          s.RuleSlot(j).korean.assign(korean);
          s.RuleSlot(j).korCode.assign(code);
        };
        const Slot& next = s.At(j + 1);
        if (IsVerbBaseForm(s, m) && ServesAPurpose(s, j + 1)) {
          // What doing it takes or serves (要求するのに必要だ: 요구하는 데
          // 필요하다), not "although".
          set(" 데"_ec, "50B");
        } else if (next.surface != "ね"_ec && next.posGroup != "1" && j + 1 != end) {
          if (IsPredicateCode(s.At(m).korCode.at(0))) {
            set("데도"_ec, "50B");
            if (s.At(m).surface == "ます"_ec) {
              s.RuleSlot(m).ruleState = kStateAbsorbed;
            } else if (s.At(m).surface == "ました"_ec) {
              s.RuleSlot(m).ruleState = kStateAbsorbed;
              set("는데도"_ec, "50D");
            }
          } else {
            set(" 것에"_ec, "50C");
          }
        } else {
          if (IsPastForm(s, m)) {
            if (s.At(m).surface == "ました"_ec) {
              s.RuleSlot(m).ruleState = kStateAbsorbed;
              set("는데도"_ec, "50D");
            } else {
              set("데도"_ec, "50B");
            }
          } else {
            if (s.At(m).baseForm == "ます"_ec) s.RuleSlot(m).ruleState = kStateAbsorbed;
            set("데도"_ec, "50B");
          }
          if (s.At(j + 1).surface == "ね"_ec) s.RuleSlot(j + 1).ruleState = kStateAbsorbed;
        }
      }
    } else if (surface == "ので"_ec && MorphemeReadingIs(s, j + 1, "は"_ec) && MorphemeIs(s, j + 2, {"ない"_ec, "無い"_ec})) {
      // のではない is the の of a clause with the negated copula, not a
      // reason: 것이 아니다 (奪っているのではない: 빼앗고 있는 것이 아니다);
      // のではなく before what is done instead negates the act (見るのではな
      // く、: 보지 않고,).
      Slot& nai = s.RuleSlot(j + 2);
      s.RuleSlot(j + 1).ruleState = kStateAbsorbed;
      if (nai.conjForm == "6" && IsVerbType(s, j - 1)) {
        s.RuleSlot(j).ruleState = kStateAbsorbed;
        nai.korean.assign("지 않다"_ec);
        nai.korCode.assign("30R");
      } else {
        s.RuleSlot(j).korean.assign(" 것이"_ec);
        s.RuleSlot(j).korCode.assign("0");
        s.RuleSlot(j).setEndingClass('P');
        s.RuleSlot(j).ruleState = kStateSet;
        nai.korean.assign(nai.conjForm == "6" ? " 아니라"_ec : " 아니다"_ec);
        nai.korCode.assign(nai.conjForm == "6" ? "0" : "30");
      }
    } else if (surface == "ので"_ec) {
      s.ApplyReasonParticle(j);
    } else if (surface == "の"_ec) {
      if ((s.At(j + 1).posGroup == "1" || j + 1 == end) && HasConjugation(s, j - 1)) {
        const bool past = IsPastForm(s, j - 1);
        s.RuleSlot(j).ruleState = kStateSet;
        if (s.At(j + 1).surface != "？"_ec) {
          s.RuleSlot(j).setEndingClass(past ? 'D' : 'Y');
          s.RuleSlot(j).korean.assign(past ? "어"_ec : "||");
        } else {
          s.RuleSlot(j).korean.assign("니"_ec);
          s.RuleSlot(j).setEndingClass(past ? 'D' : 'R');
        }
      }
    } else if (surface == "のです"_ec) {
      s.MergeDesuIntoAdjective(j);
    }
  }
}

// んです after an adjective, as のです.
void NdesuAfterAdjective(KoreanSentence& s, int j) {
  if (s.At(j).surface == "んです"_ec) s.MergeDesuIntoAdjective(j);
}

// The plain explanatory のだ / んだ closing a sentence after a predicate
// only stresses what the predicate says: Korean ends on the predicate
// itself (行ったんだ: 갔다). After the adnominal な of a noun or a
// ナ-adjective the 것이다 stays: the な form has no ending of its own.
void PlainExplanatoryNoda(KoreanSentence& s, int j) {
  const int end = s.firstPhrase();
  if ((s.At(j).surface == "のだ"_ec || s.At(j).surface == "んだ"_ec) && HasConjugation(s, j - 1) &&
      !s.At(j - 1).surface.view().ends_with("な"_ec) &&
      s.At(j).ruleState == kStateOpen && (j + 1 == end || s.At(j + 1).posGroup == "1"))
    s.RuleSlot(j).ruleState = kStateAbsorbed;
}

// A noun with を stands before the verb at v in its clause, with at most an
// adverb between.
bool ObjectBefore(const KoreanSentence& s, int v) {
  for (int k = v - 1; k >= 2 && k >= v - 3; --k) {
    if (MorphemeReadingIs(s, k, "を"_ec) && s.At(k).posGroup.starts_with("9")) return IsNoun(s, k - 1);
    if (!s.At(k).posGroup.starts_with("8")) return false;
  }
  return false;
}

// さ + れる is the passive 되다; after a quoted clause or noun it is what
// is held to be so (効果があるとされる: 효과가 있는 것으로 여겨진다).
void SaReruAsPassive(KoreanSentence& s, int j) {
  if (MorphemeReadingIs(s, j, "さ"_ec) && MorphemeIs(s, j + 1, "れる"_ec)) {
    bool heldToBe = s.At(j - 1).surface == "と"_ec && s.At(j - 1).posGroup.starts_with("9");
    s.RuleSlot(j + 1).baseForm.assign("される"_ec);
    s.RuleSlot(j + 1).korean.assign(heldToBe ? "여겨지다"_ec : "되다"_ec);
    // An act done to one, its noun the object of される, is received (邪魔を
    // された: 방해를 받았다), or suffered where it harms (暴行をされた: 폭행을
    // 당했다).
    if (MorphemeReadingIs(s, j - 1, "を"_ec) && s.At(j - 1).posGroup.starts_with("9") && IsNoun(s, j - 2))
      s.RuleSlot(j + 1).korean.assign(IsSufferedAct(s, j - 2) ? "당하다"_ec : "받다"_ec);
    // An act one receives, said as a verb in される, is 받다 as well
    // (攻撃された: 공격받았다, 歓迎された: 환영받았다).
    if (!heldToBe && IsReceivedAct(s, j - 1)) s.RuleSlot(j + 1).korean.assign("받다"_ec);
    // So is an act whose passive keeps its object, or suffered where it
    // harms (情報を提供された: 정보를 제공받았다, 財産を没収された: 재산을
    // 몰수당했다).
    if (!heldToBe && IsNoun(s, j - 1) && ObjectBefore(s, j - 1))
      s.RuleSlot(j + 1).korean.assign(IsSufferedAct(s, j - 1) ? "당하다"_ec : "받다"_ec);
    // Harm done to one is suffered (脅迫された: 협박당했다).
    if (!heldToBe && IsSufferedPassive(s, j - 1)) s.RuleSlot(j + 1).korean.assign("당하다"_ec);
    if (heldToBe && MorphemeReadingIs(s, j - 2, "必要"_ec)) {
      // What is needed is asked for (必要とされる: 요구되다).
      s.RuleSlot(j + 1).korean.assign("요구되다"_ec);
      s.RuleSlot(j - 2).ruleState = kStateAbsorbed;
      s.RuleSlot(j - 1).ruleState = kStateAbsorbed;
    }
    s.RuleSlot(j + 1).korCode.set_at(0, '1');
    s.RuleSlot(j + 1).korCode.set_at(1, '0');
    s.RuleSlot(j).ruleState = kStateAbsorbed;
  }
}

// Korean verbs with a passive of their own (알다: 알려지다), which the
// passive takes in place of the 어지다 any other verb takes. A passive of a
// state says ている with 아/어 있다 (知られている: 알려져 있다, 書かれている:
// 쓰여 있다); the others with 고 있다 (呼ばれている: 불리고 있다).
struct OwnPassive {
  std::string_view active;
  std::string_view passive;
  bool state;
};
constexpr OwnPassive kOwnPassives[] = {
    {"알다"_ec, "알려지다"_ec, true},   {"부르다"_ec, "불리다"_ec, false},   {"보다"_ec, "보이다"_ec, false},
    {"잡다"_ec, "잡히다"_ec, false},    {"쓰다"_ec, "쓰이다"_ec, true},      {"닫다"_ec, "닫히다"_ec, true},
    {"먹다"_ec, "먹히다"_ec, false},    {"팔다"_ec, "팔리다"_ec, false},     {"걸다"_ec, "걸리다"_ec, true},
    {"놓다"_ec, "놓이다"_ec, true},     {"쌓다"_ec, "쌓이다"_ec, true},      {"바꾸다"_ec, "바뀌다"_ec, true},
    {"나누다"_ec, "나뉘다"_ec, true},   {"담다"_ec, "담기다"_ec, true},      {"밀다"_ec, "밀리다"_ec, false},
    {"막다"_ec, "막히다"_ec, true},     {"끊다"_ec, "끊기다"_ec, true},      {"잊다"_ec, "잊히다"_ec, false},
    {"뽑다"_ec, "뽑히다"_ec, false},    {"빼앗다"_ec, "빼앗기다"_ec, false}, {"쫓다"_ec, "쫓기다"_ec, false},
    {"안다"_ec, "안기다"_ec, true},     {"싣다"_ec, "실리다"_ec, true},      {"듣다"_ec, "들리다"_ec, false},
    {"풀다"_ec, "풀리다"_ec, true},     {"찍다"_ec, "찍히다"_ec, true},      {"밟다"_ec, "밟히다"_ec, false},
    {"물다"_ec, "물리다"_ec, false},    {"씹다"_ec, "씹히다"_ec, false},     {"읽다"_ec, "읽히다"_ec, false},
    {"덮다"_ec, "덮이다"_ec, true},     {"섞다"_ec, "섞이다"_ec, true},      {"꺾다"_ec, "꺾이다"_ec, true},
    {"박다"_ec, "박히다"_ec, true},     {"감다"_ec, "감기다"_ec, true},      {"씻다"_ec, "씻기다"_ec, false},
    {"업다"_ec, "업히다"_ec, true},     {"자르다"_ec, "잘리다"_ec, true},    {"누르다"_ec, "눌리다"_ec, false},
    {"흔들다"_ec, "흔들리다"_ec, false}, {"뚫다"_ec, "뚫리다"_ec, true},      {"죽이다"_ec, "살해되다"_ec, false},
    {"때리다"_ec, "맞다"_ec, false},    {"부수다"_ec, "부서지다"_ec, true},  {"가두다"_ec, "갇히다"_ec, true},
    {"둘러싸다"_ec, "둘러싸이다"_ec, true}, {"감싸다"_ec, "감싸이다"_ec, true}, {"휩싸다"_ec, "휩싸이다"_ec, true},
    {"싸다"_ec, "싸이다"_ec, true},     {"속이다"_ec, "속다"_ec, false},     {"훔치다"_ec, "도둑맞다"_ec, false},
};

// After a vowel verb られる is the potential as well as the passive; negated
// it is the potential (食べられない: 먹을 수 없다, 信じられない: 믿을 수 없다).
bool NegatedPotentialOfVowelVerb(const KoreanSentence& s, int j) {
  return MorphemeIs(s, j, "られる"_ec) && s.At(j - 1).conjType == "1" &&
         (MorphemeIs(s, j + 1, {"ない"_ec, "ぬ"_ec, "ず"_ec}) ||
          (MorphemeReadingIs(s, j + 1, "ませ"_ec) && MorphemeReadingIs(s, j + 2, "ん"_ec)));
}

// The passive at j that carries the whole verb (열리다, 알려지다) prints in
// the verb's place, set apart as the verb was from a verb before it
// (공격받아 살해되었다).
void TakeThePlaceOfTheVerb(KoreanSentence& s, int j) {
  s.RuleSlot(j).posGroup = s.At(j - 1).posGroup;
  s.RuleSlot(j - 1).ruleState = kStateAbsorbed;
}

// The passive れる/られる after a verb.
void PassiveAfterVerb(KoreanSentence& s, int j) {
  if ((!MorphemeIs(s, j, "れる"_ec) && !MorphemeIs(s, j, "られる"_ec)) || s.At(j - 1).posGroup != "2") return;
  if (NegatedPotentialOfVowelVerb(s, j)) {
    s.RuleSlot(j).korean.assign(" 수 있다"_ec);
    s.RuleSlot(j).korCode.assign("3AL");
    return;
  }
  std::string_view verb = s.At(j - 1).korean.view();
  const FixedText<9>& code = s.At(j - 1).korCode;
  if (code.size() >= 4 && code.at(3) == 'J') {
    // A verb Korean says as coming about by itself (開く 열리다) is its own
    // passive: 열렸다, not 열려졌다.
    s.RuleSlot(j).korean.assign(verb);
    s.RuleSlot(j).korCode = code;
    s.RuleSlot(j).korCode.set_at(3, '0');
    TakeThePlaceOfTheVerb(s, j);
    return;
  }
  // What is said of a thing after a quotation is what it is known as
  // (天才だと言われている: 천재라고 알려져 있다), and without ている what
  // people say (最も古いと言われる: 가장 오래되었다고 한다); its past alone
  // is more often what one was told, which the quotation's と says (필요
  // 없다는 말을 들었다).
  if (verb == "말하다"_ec && s.At(j - 2).surface == "と"_ec && s.At(j - 2).posGroup.starts_with("9") &&
      !IsPastForm(s, j)) {
    if (!MorphemeIs(s, j + 1, "いる"_ec)) {
      s.RuleSlot(j).korean.assign("하다"_ec);
      s.RuleSlot(j).korCode.assign("100");
      TakeThePlaceOfTheVerb(s, j);
      return;
    }
    verb = "알다"_ec;
  }
  for (const OwnPassive& own : kOwnPassives) {
    if (verb != own.active) continue;
    s.RuleSlot(j).korean.assign(own.passive);
    s.RuleSlot(j).korCode.assign("100");
    TakeThePlaceOfTheVerb(s, j);
    const Slot& iru = s.At(j + 1);
    if (own.state && MorphemeIs(s, j + 1, "いる"_ec) && iru.korCode.starts_with("3AG") && iru.korean == " 있다"_ec)
      s.RuleSlot(j + 1).setEndingClass('Y');
    return;
  }
  if (verb.ends_with("하다"_ec)) {
    // A passive that keeps its object is what one is given or granted,
    // said with 받다 (入国を許された: 입국을 허용받았다, 情報を提供された:
    // 정보를 제공받았다).
    const bool keepsItsObject = verb.size() >= 7 && ObjectBefore(s, j - 1);
    s.RuleSlot(j).korean.assign(keepsItsObject ? "받다"_ec : verb.size() < 7 ? "해지다"_ec : "되다"_ec);
    s.RuleSlot(j).setEndingClass('h');
  } else {
    s.RuleSlot(j).korean.assign("지다"_ec);
    s.RuleSlot(j).setEndingClass('Y');
  }
  s.RuleSlot(j).korCode.set_at(0, '1');
  s.RuleSlot(j).korCode.set_at(1, '0');
}

// こと + が/も/は + できる/ある/ない.
void KotoPattern(KoreanSentence& s, int j) {
  if (s.At(j).surface == "こと"_ec || s.At(j).surface == "事"_ec) s.ApplyKotoPattern(j);
}

// Verb + ように, and its negative (遅れないように: 늦지 않게), by what
// follows it: what something seems before a verb of seeming (困ってい
// るように見える: 곤란해하고 있는 것처럼 보이다), what comes to be before
// なる (できるようになった: 할 수 있게 되었다), and as one says after a verb
// of saying before a comma (主張するように、: 주장하듯이,).
void VerbBeforeYouni(KoreanSentence& s, int j) {
  const bool verbOrNegative = IsVerbBaseForm(s, j) || (MorphemeIs(s, j, "ない"_ec) && HasConjugation(s, j - 1) &&
                                                    s.At(j).conjForm == "2");
  if (!verbOrNegative || !MorphemeReadingIs(s, j + 1, "ように"_ec)) return;
  Slot& youni = s.RuleSlot(j + 1);
  youni.setEndingClass('R');
  youni.ruleState = kStateSet;
  youni.korean.assign("게"_ec);
  const int next = j + 2;
  if (IsSeemingVerb(s, next)) {
    youni.korean.assign(" 것처럼"_ec);
    youni.setEndingClass('P');
  } else if (IsComma(s.At(next).surface.view()) &&
             (IsQuotingVerb(s, j) || (MorphemeIs(s, j, "する"_ec) && IsQuotingNoun(s, j - 1)))) {
    youni.korean.assign("듯이"_ec);
  } else if (s.At(next).korean.starts_with("게"_ec)) {
    youni.ruleState = kStateAbsorbed;
  } else if (s.At(next).endingClass() == 'F') {
    s.RuleSlot(next).setEndingClass('0');
  }
}

// ます + ように.
void MasuBeforeYouni(KoreanSentence& s, int j) {
  if (MorphemeReadingIs(s, j, "ます"_ec) && s.At(j).posGroup == "14" && MorphemeReadingIs(s, j + 1, "ように"_ec)) {
    s.RuleSlot(j + 1).setEndingClass('N');
    s.RuleSlot(j + 1).ruleState = kStateSet;
    s.RuleSlot(j + 1).korean.assign("를"_ec);
  }
}

// 지 않다 takes the predicate class of the word before.
void NegationTakesPredicateClass(KoreanSentence& s, int j) {
  if (s.At(j).korean == "지 않다"_ec && IsPredicateCode(s.At(j - 1).korCode.at(0)))
    s.RuleSlot(j).korCode.set_at(0, s.At(j - 1).korCode.at(0));
}

// だけ: 것 만큼 or 것 뿐 after a predicate, 만큼 before に. The written
// のみ after a verb is only that (当たったのみだった: 맞은 것 뿐이었다).
// A verb + だけで: with なく after it, not that alone, ㄹ 뿐만 아니라 (負けた
// だけでなく: 졌을 뿐만 아니라); without, that alone is enough, 는 것만으로
// (見るだけで楽しい: 보는 것만으로 즐겁다).
void VerbDakeDe(KoreanSentence& s, int j) {
  Slot& dake = s.RuleSlot(j);
  s.RuleSlot(j + 1).ruleState = kStateAbsorbed;
  if (MorphemeIs(s, j + 2, {"ない"_ec, "無い"_ec}) && OneOf(s.At(j + 2).surface.view(), {"なく"_ec, "無く"_ec})) {
    dake.korean.assign(" 뿐만"_ec);
    dake.setEndingClass('L');
    Slot& nai = s.RuleSlot(j + 2);
    nai.korean.assign(" 아니라"_ec);
    nai.korCode.assign("0");
    nai.ruleState = kStateFixed;
  } else {
    dake.korean.assign(" 것만으로"_ec);
    dake.setEndingClass('P');
  }
  dake.ruleState = kStateFixed;
}

void Dake(KoreanSentence& s, int j) {
  if (MorphemeReadingIs(s, j, "のみ"_ec) && (IsVerbBaseForm(s, j - 1) || IsVerbPastForm(s, j - 1)) &&
      !MorphemeReadingIs(s, j + 1, "に"_ec)) {
    s.RuleSlot(j).korean.assign(" 것 뿐"_ec);
    s.RuleSlot(j).setEndingClass('C');
    return;
  }
  if (MorphemeReadingIs(s, j, "だけ"_ec)) {
    auto dropNi = [&] {
      s.RuleSlot(j + 1).korean.assign("||");
      s.RuleSlot(j + 1).ruleState = kStateFixed;
    };
    // The して of a noun's として is no predicate: だけ limits the capacity
    // (選手としてだけ: 선수로서만).
    const bool afterToshite = s.At(j - 1).surface == "して"_ec && s.At(j - 2).surface == "と"_ec && IsNoun(s, j - 3);
    if (HasConjugation(s, j - 1) && !afterToshite) {
      const Slot& before = s.At(j - 1);
      const bool copulaForm = before.conjType == "25" && (before.conjForm == "14" || before.conjForm == "19");
      if (!IsVerbBaseForm(s, j - 1) && !IsVerbPastForm(s, j - 1) && !copulaForm) {
        s.RuleSlot(j).korCode.set_at(0, '6');
        s.RuleSlot(j).setEndingClass('C');
        s.RuleSlot(j).korean.assign(" 것 만큼"_ec);
        if (MorphemeReadingIs(s, j + 1, "に"_ec)) dropNi();
      } else {
        s.RuleSlot(j).korean.assign(" 것 뿐"_ec);
        s.RuleSlot(j).setEndingClass('C');
        if (MorphemeReadingIs(s, j + 1, "に"_ec)) {
          s.RuleSlot(j).korean.assign(" 것 만큼"_ec);
          dropNi();
        } else if (MorphemeReadingIs(s, j + 1, "で"_ec)) {
          VerbDakeDe(s, j);
        }
      }
    } else if (MorphemeReadingIs(s, j + 1, "に"_ec)) {
      s.RuleSlot(j).korean.assign("만큼"_ec);
      dropNi();
    }
  }
}

// The subject marked by が in the clause of the predicate at j names no one
// who could mean to do it (気温が下がる, 雨が降る).
bool SubjectWithoutIntent(const KoreanSentence& s, int j) {
  for (int k = j - 1; k >= 2 && !IsComma(s.At(k).surface.view()) && s.At(k).posGroup != "1"; --k) {
    if (HasConjugation(s, k) && k != j - 1) return false;
    if (s.At(k).surface == "が"_ec && s.At(k).posGroup.starts_with("9"))
      return IsNoun(s, k - 1) && !IsPersonNoun(s, k - 1) && !IsPlaceNoun(s, k - 1) && !IsPersonalPronoun(s, k - 1) &&
             !SemanticCodeIs(s, k - 1, "156", 3);
  }
  return false;
}

// ため after a verb of action is its purpose (解決するため: 해결하기 위해).
// After a state (いる, ある, できる, ている), or where the subject could not
// mean it (気温が下がるため: 내려가기 때문에), it can only be the cause
// (ホストがいるため: 있기 때문에), as the dictionary's ため says.
void TameAfterVerb(KoreanSentence& s, int j) {
  const bool state = MorphemeIs(s, j, {"いる"_ec, "居る"_ec, "ある"_ec, "有る"_ec, "在る"_ec, "おる"_ec, "できる"_ec});
  if (!IsVerbBaseForm(s, j) || state || s.At(j).surface.view().ends_with("れる"_ec) ||
      !(MorphemeReadingIs(s, j + 1, "ため"_ec) || MorphemeReadingIs(s, j + 1, "為"_ec)))
    return;
  const bool cause = SubjectWithoutIntent(s, j);
  const std::string_view after = s.At(j + 2).surface.view();
  if (cause && after == "の"_ec) return;
  s.RuleSlot(j + 1).korean.assign(cause ? "때문에"_ec : "위해"_ec);
  s.RuleSlot(j + 1).setEndingClass('N');
  if (after == "に"_ec || after == "で"_ec) {
    s.RuleSlot(j + 2).korean.assign("||");
    if (s.At(j + 3).surface != "は"_ec) s.RuleSlot(j + 2).ruleState = kStateFixed;
  } else if (after == "の"_ec) {
    s.RuleSlot(j + 1).korean.assign("위한"_ec);
    s.RuleSlot(j + 2).ruleState = kStateAbsorbed;
  }
}

// ため by the words around it, once the dictionary and the rule above have
// chosen 위해 or 때문에. After a past predicate or an adjective it is the
// cause (ボイコットしたために: 보이콧했기 때문에, 不備なために: 불비하기 때
// 문에), as after その (그 때문에). Before a noun it is a purpose (住民のた
// めの施設: 주민을 위한 시설), and so before the に of ために, whatever a
// word after that に made of it (人々のためにより良い: 사람들을 위해 더
// 좋은). A purpose before は, も, のみ or the copula is 위해서 (勝つために
// は: 이기기 위해서는, 集中するためだ: 집중하기 위해서이다).
void TameByItsNeighbours(KoreanSentence& s, int i) {
  if (!MorphemeReadingIs(s, i, {"ため"_ec, "為"_ec}) || !MorphemeHasForm(s, i, "6", "9")) return;
  const std::string_view korean = s.At(i).korean.view();
  const bool afterNo = MorphemeReadingIs(s, i - 1, "の"_ec) && s.At(i - 1).posGroup.starts_with("9");
  const bool niAfter = s.At(i + 1).surface == "に"_ec && s.At(i + 1).posGroup == "9";
  if (korean == "위해"_ec) {
    const bool pastOrState = HasConjugation(s, i - 1) && (IsPastForm(s, i - 1) || IsAdjectiveType(s, i - 1) ||
                                                          s.At(i - 1).conjType == "21" || s.At(i - 1).conjType == "25");
    if (pastOrState || s.At(i - 1).posGroup == "7") {
      s.RuleSlot(i).korean.assign("때문에"_ec);
      return;
    }
  } else if (korean == "때문에"_ec && afterNo &&
             (IsNoun(s, i - 2) || s.At(i - 2).posGroup == "14" || s.At(i - 2).posGroup == "15")) {
    const bool beforeNoun = MorphemeReadingIs(s, i + 1, "の"_ec) && s.At(i + 1).posGroup.starts_with("9") &&
                            (IsNoun(s, i + 2) || s.At(i + 2).posGroup == "15");
    if (!beforeNoun && !niAfter) return;
    s.RuleSlot(i - 1).korean.assign("|1을|0를"_ec);
    s.RuleSlot(i).korean.assign(beforeNoun ? "위한"_ec : "위해"_ec);
    Slot& after = s.RuleSlot(i + 1);
    if (beforeNoun) {
      after.ruleState = kStateAbsorbed;
      return;
    }
    after.korean.assign("||");
    after.ruleState = kStateFixed;
  } else {
    return;
  }
  const int k = niAfter ? i + 2 : i + 1;
  if (MorphemeReadingIs(s, k, {"は"_ec, "も"_ec, "のみ"_ec, "だけ"_ec}) || s.At(k).posGroup == "4")
    s.RuleSlot(i).korean.assign("위해서"_ec);
}

// Interim ending classes, resolved by the word before.
void InterimEndingClasses(KoreanSentence& s, int j) {
  const bool past = IsPastForm(s, j - 1);
  switch (s.At(j).endingClass()) {
    case 'C': s.RuleSlot(j).setEndingClass(past ? 'Q' : 'P'); break;
    case 'H': s.RuleSlot(j).setEndingClass(past ? 'Q' : 'L'); break;
    case 'i': s.RuleSlot(j).setEndingClass(past ? 'Q' : (s.At(j - 1).korCode.at(0) == '1' ? 'L' : 'P')); break;
    case 'T': s.RuleSlot(j).setEndingClass(past ? 'D' : 'R'); break;
    case 'y': s.RuleSlot(j).setEndingClass(IsVerbType(s, j - 1) ? 'Y' : '0'); break;
    default: break;
  }
}

// A predicate's adnominal form stands before what it qualifies: a noun, an
// adnominal word or prefix, or an adjective that qualifies the noun after it
// (起こすであろう主な危険).
bool QualifiesTheWordAfter(const KoreanSentence& s, int j) {
  return IsNoun(s, j + 1) || InCodeSet("|3|11|13|15|", s.At(j + 1).posGroup.view());
}

// はず, what is expected: before its noun it is the future adnominal alone
// (来るはずの人: 올 사람), and what cannot be is 리 (来るはずがない: 올 리가
// 없다).
void HazuAsExpectation(KoreanSentence& s, int j) {
  if (!HasConjugation(s, j - 1)) return;
  Slot& hazu = s.RuleSlot(j);
  // はずの is the adnominal form of the auxiliary はずだ.
  if (MorphemeReadingIs(s, j, {"はずの"_ec, "筈の"_ec}) && QualifiesTheWordAfter(s, j)) {
    hazu.korean.assign("||"_ec);
  } else if (!MorphemeReadingIs(s, j, {"はず"_ec, "筈"_ec})) {
    return;
  } else if (MorphemeReadingIs(s, j + 1, "が"_ec) && MorphemeIs(s, j + 2, {"ない"_ec, "無い"_ec})) {
    hazu.korean.assign("리"_ec);
  } else {
    return;
  }
  hazu.korCode.assign("00L");
  hazu.ruleState = kStateFixed;
}

// だろう, べし, らしい. のだろう after a verb or an adjective is the
// conjecture alone (喜んだのだろう: 기뻐했을 것이다), not 것일 것이다.
void DarouBeshiRashii(KoreanSentence& s, int j) {
  if (MorphemeReadingIs(s, j, {"のだろう"_ec, "んだろう"_ec}) && HasConjugation(s, j - 1) &&
      (s.At(j - 1).posGroup == "2" || s.At(j - 1).posGroup == "3" || s.At(j - 1).posGroup == "14")) {
    Slot& w = s.RuleSlot(j);
    w.baseForm.assign("だろう"_ec);
    w.conjType.assign("28");
    w.conjForm.assign("2");
  }
  if (s.At(j).baseForm == "だろう"_ec) {
    const bool conditional = s.At(j).surface == "ならば"_ec;
    s.RuleSlot(j).korCode.assign(conditional ? "30A" : "30L");
    s.RuleSlot(j).korean.assign(conditional ? "면"_ec : " 것이다"_ec);
    // Asked, it wonders (どうしたらいいだろう?: 어떻게 하면 좋을까?,
    // 達成しただろうか?: 달성했을까?).
    const int mark = MorphemeReadingIs(s, j + 1, "か"_ec) && s.At(j + 1).posGroup.starts_with("9") ? j + 2 : j + 1;
    if (OneOf(s.At(j).surface.view(), {"だろう"_ec, "のだろう"_ec, "んだろう"_ec}) &&
        OneOf(s.At(mark).surface.view(), {"？"_ec, "?"})) {
      s.RuleSlot(j).korean.assign("까"_ec);
      s.RuleSlot(j).korCode.set_at(0, '0');
      s.RuleSlot(j).ruleState = kStateFixed;
      if (mark == j + 2) s.RuleSlot(j + 1).ruleState = kStateAbsorbed;
    }
    // Before its noun the conjecture is the future adnominal alone (起こす
    // であろう危険: 일으킬 위험), not 것인.
    if (!conditional && QualifiesTheWordAfter(s, j) && s.At(j).ruleState == kStateOpen) {
      s.RuleSlot(j).korean.assign("||"_ec);
      s.RuleSlot(j).korCode.assign("00L");
    }
  }
  if (s.At(j).baseForm == "べし"_ec) {
    const bool purpose = s.At(j).surface == "べく"_ec;
    s.RuleSlot(j).korCode.assign(purpose ? "00N" : "10Y");
    s.RuleSlot(j).korean.assign(purpose ? " 위해"_ec : "야 하다"_ec);
  }
  if (s.At(j).baseForm == "らしい"_ec && !HasConjugation(s, j - 1)) {
    if (s.At(j).surface == "らしく"_ec) {
      s.RuleSlot(j).korean.assign("답게"_ec);
      s.RuleSlot(j).korCode.assign("000");
    } else {
      s.RuleSlot(j).korean.assign("인 듯하다"_ec);
    }
  }
}

// ナ形容詞 + であるように + と: a request.
void NaAdjectiveRequest(KoreanSentence& s, int j) {
  if (s.At(j).surface == "ように"_ec && IsNaAdjectiveDearuForm(s, j - 1) && s.At(j + 1).surface == "と"_ec) {
    s.RuleSlot(j).setEndingClass('F');
    s.RuleSlot(j).korean.assign(" 해달라고"_ec);
    s.RuleSlot(j).ruleState = kStateSet;
    s.RuleSlot(j + 1).ruleState = kStateAbsorbed;
  }
}

// ずに is how one does a thing without another: 지 않고, with no particle
// after it (何も言わずに帰った: 아무것도 말하지 않고 돌아갔다).
void ZuNi(KoreanSentence& s, int j) {
  if (!MorphemeIs(s, j, "ぬ"_ec) || s.At(j).surface != "ず"_ec || !MorphemeReadingIs(s, j + 1, "に"_ec) ||
      !s.At(j + 1).posGroup.starts_with("9"))
    return;
  // ずにはいられない: one cannot help doing it, 지 않을 수 없다 (考えずには
  // いられなかった: 생각하지 않을 수 없었다).
  // The analysis may read はいられ as 入る.
  const bool haIru = (MorphemeReadingIs(s, j + 2, "は"_ec) && OneOf(s.At(j + 3).baseForm.view(), {"いる"_ec, "居る"_ec})) ||
                     (OneOf(s.At(j + 2).baseForm.view(), {"入る"_ec, "はいる"_ec}) &&
                      s.At(j + 2).surface.view().starts_with("はい"_ec));
  if (haIru) {
    int nai = j + 3;
    while (nai < j + 6 && !MorphemeIs(s, nai, {"ない"_ec, "ぬ"_ec})) ++nai;
    if (MorphemeIs(s, nai, {"ない"_ec, "ぬ"_ec})) {
      s.RuleSlot(j).korean.assign("지 않을 수"_ec);
      s.RuleSlot(j).korCode.assign("00R");
      s.RuleSlot(j).ruleState = kStateFixed;
      for (int k = j + 1; k < nai; ++k) s.RuleSlot(k).ruleState = kStateAbsorbed;
      s.RuleSlot(nai).korean.assign("없다"_ec);
      s.RuleSlot(nai).korCode.assign("30");
      return;
    }
  }
  s.RuleSlot(j + 1).korean.assign("||"_ec);
  s.RuleSlot(j + 1).ruleState = kStateFixed;
}

// わけ after a verb.
void WakeAfterVerb(KoreanSentence& s, int j) {
  // わけではない denies what one might conclude: 것은 아니다 (賛成したわけで
  // はない: 찬성한 것은 아니다).
  const int de = MorphemeReadingIs(s, j + 1, "で"_ec) ? j + 1 : j;
  if (OneOf(s.At(j).baseForm.view(), {"わけ"_ec, "訳"_ec, "わけだ"_ec, "訳だ"_ec}) && HasConjugation(s, j - 1) &&
      OneOf(s.At(j).surface.view(), {"わけで"_ec, "訳で"_ec, "わけ"_ec, "訳"_ec}) && (de > j || s.At(j).surface.size() > 4) &&
      MorphemeReadingIs(s, de + 1, "は"_ec) && MorphemeIs(s, de + 2, {"ない"_ec, "無い"_ec})) {
    Slot& wake = s.RuleSlot(j);
    wake.korean.assign(" 것은"_ec);
    wake.korCode.assign("0");
    wake.setEndingClass('P');
    wake.ruleState = kStateSet;
    for (int k = j + 1; k <= de + 1; ++k) s.RuleSlot(k).ruleState = kStateAbsorbed;
    s.RuleSlot(de + 2).korean.assign(" 아니다"_ec);
    s.RuleSlot(de + 2).korCode.assign("30");
    return;
  }
  if (MorphemeReadingIs(s, j, "わけ"_ec) && IsVerbType(s, j - 1)) {
    if (IsPastForm(s, j - 1)) {
      s.RuleSlot(j).korean.assign("까닭"_ec);
    } else if (s.At(j + 1).baseForm == "ない"_ec || s.At(j + 2).baseForm == "ない"_ec ||
               s.At(j + 3).baseForm == "ない"_ec) {
      s.RuleSlot(j).setEndingClass('L');
      s.RuleSlot(j).korean.assign("까닭"_ec);
    } else {
      s.RuleSlot(j).korean.assign("것"_ec);
    }
  }
}

// していません is read as しませんでした.
void ShiteImasen(KoreanSentence& s, int j) {
  s.RewriteShiteImasen(j);
}

// いけません as an obligation, unless it means "cannot go"; after a
// negative condition (なければ, ないと) the negation rules make it "must".
void IkemasenAsObligation(KoreanSentence& s, int j) {
  const bool afterNegativeCondition = MorphemeIs(s, PreviousOpenMorpheme(s, j - 1), "ない"_ec) ||
                                      (MorphemeReadingIs(s, j - 1, "と"_ec) && MorphemeIs(s, j - 2, "ない"_ec));
  if (MorphemeReadingIs(s, j, "いけ"_ec) && MorphemeReadingIs(s, j + 1, "ませ"_ec) && MorphemeReadingIs(s, j + 2, "ん"_ec) &&
      s.At(j - 1).surface != "へ"_ec && s.At(j - 1).surface != "に"_ec && !afterNegativeCondition)
    s.ApplyObligation(j);
}

// The rules in the order they run at each word; a later rule sees what the
// earlier ones wrote.
constexpr SentenceRule kPatternRules[] = {
    {PotentialWithIru, "the potential is one word before the predicate rules read it"},
    {VerbStemBeforeMasuOrSuru, "rewrites the Japanese form that the predicate rules read"},
    {NodaFamily, "the explanatory forms, before the predicate rules conjugate them"},
    {NdesuAfterAdjective, "with the のだ family"},
    {PlainExplanatoryNoda, "after the のだ family has taken its own forms"},
    {SaReruAsPassive, "the passive, before the predicate rules conjugate it"},
    {PassiveAfterVerb, "after さ + れる, which it would read as a verb"},
    {KotoPattern, "a fixed pattern that the predicate rules must not split"},
    {VerbBeforeYouni, "the ending class of ように, read by the conjugation"},
    {MasuBeforeYouni, "the ending class of ように, read by the conjugation"},
    {NegationTakesPredicateClass, "the class the conjugation of 않다 follows"},
    {Dake, "the ending class of だけ, read by the conjugation"},
    {TameAfterVerb, "the ending class of ため, read by the conjugation"},
    {TameByItsNeighbours, "after TameAfterVerb, whose choice it reads"},
    {InterimEndingClasses, "after every rule above that sets an interim class"},
    {DarouBeshiRashii, "whole-word translations the conjugation reads"},
    {HazuAsExpectation, "the ending class of はず, read by the conjugation"},
    {NaAdjectiveRequest, "before the quotation rules read the と"},
    {WakeAfterVerb, "the ending class of わけ, read by the conjugation"},
    {ZuNi, "before the particle rules give に its own Korean"},
    {ShiteImasen, "rewrites the Japanese form that the predicate rules read"},
    {IkemasenAsObligation, "after the rewrites above, which the obligation rule reads"},
};

}  // namespace

void KoreanSentence::ApplyPatternRules() { ApplyAtEachMorpheme(*this, kPatternRules); }

// A verb + ことで is the means, ㅁ으로써 (変えることで: 바꿈으로써), or in the
// past the cause, 기 때문에 (受けたことで: 받았기 때문에); before だろう the
// こと adds nothing to the conjecture (提供し続けることであろう: 계속해서
// 제공할 것이다).
bool KoreanSentence::KotoDeOrDarou(int j) {
  const bool past = IsPastForm(*this, j - 1);
  if (!IsVerbType(*this, j - 1) && !(HasConjugation(*this, j - 1) && past)) return false;
  if (OneOf(At(j + 1).surface.view(), {"だろう"_ec, "であろう"_ec})) {
    RuleSlot(j).ruleState = kStateAbsorbed;
    Slot& conjecture = RuleSlot(j + 1);
    conjecture.korean.assign("것이다"_ec);
    conjecture.korCode.assign("00L");
    conjecture.ruleState = kStateFixed;
    return true;
  }
  if (!MorphemeReadingIs(*this, j + 1, "で"_ec) || !At(j + 1).posGroup.starts_with("9") ||
      MorphemeReadingIs(*this, j + 2, {"は"_ec, "も"_ec}))
    return false;
  Slot& koto = RuleSlot(j);
  koto.ruleState = kStateFixed;
  if (past) {
    koto.korean.assign("기 때문에"_ec);
    koto.korCode.assign("00D");
    RuleSlot(j + 1).ruleState = kStateAbsorbed;
    JoinPhraseAt(j);
    return true;
  }
  koto.korean.assign("||"_ec);
  koto.korCode.assign("00M");
  Slot& de = RuleSlot(j + 1);
  de.korean.assign("으로써"_ec);
  de.ruleState = kStateFixed;
  return true;
}

// A verb in the present before the こと at j whose clause has its own subject
// or object says a whole event, so that ことがある and ことが多い tell how
// often it happens (雨が降ることがある: 비가 내리는 경우가 있다), where a
// clause with a gap names the thing (言いたいことがある: 말하고 싶은 것이
// 있다).
bool KoreanSentence::Occasionally(int j) const {
  if (!IsVerbBaseForm(*this, j - 1) || !OneOf(At(j + 1).surface.view(), {"が"_ec, "は"_ec, "も"_ec})) return false;
  for (int k = j - 2, steps = 0; k >= 1 && steps < 12; --k, ++steps) {
    const Slot& w = At(k);
    if (w.posGroup == "1" || HasConjugation(*this, k)) return false;
    if (w.posGroup.starts_with("9") && OneOf(w.surface.view(), {"が"_ec, "を"_ec})) return true;
  }
  return false;
}

void KoreanSentence::ApplyKotoPattern(int j) {
  if (KotoDeOrDarou(j)) return;
  const std::string_view particle = At(j + 1).surface.view();
  const bool withParticle = particle == "が"_ec || particle == "も"_ec || particle == "は"_ec;
  auto baseOf = [&](int k, std::initializer_list<std::string_view> forms) {
    for (std::string_view f : forms)
      if (At(k).baseForm == f) return true;
    return false;
  };
  // こと + (particle) + ない, or こと + ある without a particle: 적 / 일.
  auto experienceOrMatter = [&] {
    if (IsPastForm(*this, j - 1)) {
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
    if (MorphemeReadingIs(*this, j + 3, "ませ"_ec) && MorphemeReadingIs(*this, j + 4, "ん"_ec)) {
      // できません: 없습니다, with ませ read as ます (or ました before でした).
      RuleSlot(j + 2).korean.assign("없다"_ec);
      RuleSlot(j + 4).ruleState = kStateAbsorbed;
      Slot& mase = RuleSlot(j + 3);
      if (MorphemeReadingIs(*this, j + 5, "でした"_ec)) {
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
  } else if (Occasionally(j) && baseOf(j + 2, {"ある"_ec, "有る"_ec, "多い"_ec, "少ない"_ec})) {
    RuleSlot(j).korean.assign("경우"_ec);
    RuleSlot(j).setEndingClass('P');
  } else if (baseOf(j + 2, {"ある"_ec, "有る"_ec})) {
    if (IsPastForm(*this, j - 1)) {
      RuleSlot(j).korean.assign("적"_ec);
    } else {
      if (At(j - 1).surface == "たい"_ec) RuleSlot(j).setEndingClass('P');
      else if (At(j - 1).korCode.at(0) == '1') RuleSlot(j).setEndingClass('L');
      RuleSlot(j).korean.assign("것"_ec);
    }
  } else if (baseOf(j + 2, {"ない"_ec, "無い"_ec})) {
    experienceOrMatter();
  } else if (particle == "が"_ec && baseOf(j + 2, {"分かる"_ec, "わかる"_ec, "判る"_ec, "解る"_ec}) &&
             HasConjugation(*this, j - 1) && ClosesTheStatement(j + 3)) {
    // What a finding shows: in the present what can be seen from it
    // (高くなっていることがわかる: 높아지고 있는 것을 알 수 있다), in the
    // past what it turned out to be (不足であることがわかった: 부족인 것으로
    // 나타났다).
    const bool past = IsPastForm(*this, j + 2);
    RuleSlot(j + 1).korean.assign(past ? "으로"_ec : "|1을|0를"_ec);
    RuleSlot(j + 1).ruleState = kStateFixed;
    RuleSlot(j + 2).korean.assign(past ? "나타나다"_ec : "알 수 있다"_ec);
    RuleSlot(j + 2).korCode.assign(past ? "10" : "3A");
  }
}

// The word at k ends what is said: the end of the sentence, a full stop,
// a closing mark, or the と that quotes it.
bool KoreanSentence::ClosesTheStatement(int k) const {
  return k >= firstPhrase_ || MorphemeHasForm(*this, k, "1", "1") || MorphemeHasForm(*this, k, "1", "4") ||
         (At(k).surface == "と"_ec && At(k).posGroup.starts_with("9")) || At(k).baseForm == "だろう"_ec;
}

}  // namespace qvt::kgen
