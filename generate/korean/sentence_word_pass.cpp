// The first half of the sentence rules: the Korean of single words and
// short fixed expressions, decided by the word and its immediate
// neighbours before the number, predicate and particle rules run.
#include <string_view>

#include "generate/korean/code_set.h"
#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/morpheme_edits.h"
#include "generate/korean/predicate_rule_support.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

bool IsEmptyClass(char c) { return c == '\0' || c == ' ' || c == '0'; }

// The parser marks the phrase of a quotation, or tags its と as said (TO3)
// or thought (TO6).
bool IsQuotationPhrase(const KoreanSentence& s, int k) {
  const Slot& phrase = s.At(s.At(k).phrase);
  const std::string_view tag = phrase.caseTag.view();
  return tag == "TO3" || tag == "TO6" || ContainsText(phrase.phraseMarks.view(), "|I|");
}

}  // namespace

void KoreanSentence::ApplyWordRules() {
  const int end = firstPhrase_;  // the first phrase slot stands for the end of the sentence
  const std::string_view trigger = settings_.notice().trigger;
  for (int i = 1; i < end; ++i) {
    const Slot& w = At(i);

    // 1. The notice word: its translation is the whole notice.
    if (!trigger.empty() && w.surface == trigger) RuleSlot(i).korean.assign(settings_.notice().notice);

    // 2. A Korean text that depends on the word before.
    if (w.korean.starts_with("|$") && (w.korean.at(2) == 'Y' || w.korean.at(2) == 'S')) ChooseConditionalKorean(i);

    // 3, 4. Marks of the dictionary code.
    const char mark = w.korCode.at(3);
    if (mark == '1') RuleSlot(i).ruleState = kStateFixed;
    if (mark == 'Z') RuleSlot(i).ruleState = kStateAbsorbed;
    if (mark == '2') {
      RuleSlot(i).ruleState = kStateFixed;
      if (IsVerbType(i - 1) && At(i - 1).conjForm == "4") {
        // After a volitional form the word takes 려 in front (가려고).
        std::string withRyeo("려"_ec);
        withRyeo += w.korean.view();
        if (withRyeo.size() <= decltype(w.korean)::kMaxBytes) {
          RuleSlot(i).korean.assign(withRyeo);
          RuleSlot(i).setEndingClass('A');
        }
      }
    }
    // 5. The verb before 있다 takes its 아/어 form.
    if (mark == 'J' && At(i + 1).baseForm == "いる"_ec && At(i + 1).korCode.starts_with("3AG") &&
        At(i + 1).korean == " 있다"_ec)
      RuleSlot(i + 1).setEndingClass('Y');

    // 6-8. Words printed without a blank before them.
    if (w.posGroup.starts_with("6") && w.korean == "||" && At(i - 1).posGroup.starts_with("9") &&
        At(i - 1).korean == "||")
      JoinPhraseAt(i);
    if (w.endingClass() == 'R') JoinPhraseAt(i);
    if (w.korCode.at(1) == 'X' || (w.korCode.at(1) == 'Y' && HasConjugation(i - 1))) JoinPhraseAt(i);

    // 9. A verb before a particle is made a noun with 기.
    if (IsVerbRenyouForm(i) && At(i + 1).posGroup.starts_with("9") && IsEmptyClass(At(i + 1).endingClass()))
      RuleSlot(i + 1).setEndingClass('N');

    // 10. くれ as a request.
    if (w.surface == "くれ"_ec && w.korean == " 주다"_ec) {
      const bool beforeTo = At(i + 1).surface == "と"_ec;
      if (!beforeTo && (i + 1 == end || At(i + 1).posGroup == "1")) {
        RuleSlot(i).korean.assign(" 줄래"_ec);
        RuleSlot(i).ruleState = kStateSet;
        RuleSlot(i + 1).korCode.set_byte(2, '\0');
      } else if (beforeTo) {
        RuleSlot(i).korean.assign(" 달라"_ec);
        RuleSlot(i).ruleState = kStateSet;
        RuleSlot(i + 1).korean.assign("고"_ec);
        RuleSlot(i + 1).ruleState = kStateFixed;
        RuleSlot(i + 1).korCode.set_byte(2, '\0');
      }
    }

    // 11. 前 after a place, a person or a thing is 앞, not 전.
    if (MorphemeReadingIs(i, "前"_ec) && MorphemeHasForm(i, "14", "2") && IsConcreteNoun(i - 1))
      RuleSlot(i).korean.assign("앞"_ec);

    // 時 after a predicate takes its future adnominal, as 때 always does
    // in Korean: 갈 때, 갔을 때, 추울 때. So do nouns of what is yet to be
    // done after a verb in the present (입원할 필요, 갈 예정, 돌아갈 시간).
    static constexpr std::string_view kYetToBeDone[] = {"필요"_ec, "필요하다"_ec, "예정"_ec, "시간"_ec, "기회"_ec,
                                                        "방법"_ec, "계획"_ec, "준비"_ec, "가능성"_ec};
    bool yetToBeDone = false;
    for (std::string_view noun : kYetToBeDone) yetToBeDone = yetToBeDone || At(i).korean == noun;
    if (HasConjugation(i - 1) && IsEmptyClass(At(i).endingClass()) &&
        (At(i).korean == "때"_ec || (yetToBeDone && IsVerbBaseForm(i - 1))))
      RuleSlot(i).setEndingClass('L');

    // 君 is a suffix only after a name; after anything else it is the
    // pronoun (どうして君の: 왜 너의).
    if (MorphemeReadingIs(i, "君"_ec) && MorphemeHasForm(i, "14", "2") && !IsNoun(i - 1) && At(i - 1).posGroup != "15")
      RuleSlot(i).korean.assign(" 너"_ec);

    // 12. さん after a person's name is dropped.
    if (MorphemeReadingIs(i, "さん"_ec) && MorphemeHasForm(i, "14", "2") && SemanticCodeIs(i - 1, "12", 2) &&
        !SemanticCodeIs(i - 1, "12490", 5))
      RuleSlot(i).korean.assign("||");

    // 13, 14. 方 as a person, and 方/ほう がいい.
    if (MorphemeReadingIs(i, "方"_ec) && MorphemeHasForm(i, "6", "9") && !RewriteHouGaIi(i)) {
      const Slot& before = At(i - 1);
      if (before.conjForm == "2" || IsVerbPastForm(i - 1) || (IsAdjectiveType(i - 1) && before.conjForm == "7")) {
        RuleSlot(i).korean.assign("분"_ec);
        RuleSlot(i).semanticCodes.assign("12000");
        if (MorphemeReadingIs(i + 1, "から"_ec)) {
          RuleSlot(i + 1).korean.assign("으로부터"_ec);
          RuleSlot(i + 1).ruleState = kStateFixed;
        }
      }
    }
    if (MorphemeReadingIs(i, "ほう"_ec) && MorphemeHasForm(i, "6", "9")) RewriteHouGaIi(i);

    // 15. なくては is read as なければ.
    if (w.surface == "なくて"_ec && At(i + 1).surface == "は"_ec && w.baseForm == "ない"_ec) {
      RuleSlot(i + 1).korean.assign("||");
      RuleSlot(i + 1).ruleState = kStateAbsorbed;
      slot(i).surface.assign("なければ"_ec);
      slot(i).conjForm.assign("5");
    }

    // 16. ある at the start of a sentence or clause is the determiner 어떤.
    if (w.surface == "ある"_ec) {
      const std::string_view before = At(i - 1).surface.view();
      const bool clauseStart = i == 1 || before == "。"_ec || before == "．"_ec || before == "、"_ec || before == "，"_ec;
      if (clauseStart && InCodeSet("|2|3|6|7|8|11|13|15|", At(i + 1).posGroup.view())) {
        RuleSlot(i).korean.assign("어떤"_ec);
        RuleSlot(i).ruleState = kStateSet;
      }
    }

    // 17. 去る before a date is 지난.
    if ((w.surface == "さる"_ec || w.surface == "去る"_ec) && MorphemeHasForm(i + 1, "6", "7")) {
      RuleSlot(i).korean.assign("지난"_ec);
      RuleSlot(i).ruleState = kStateSet;
    }

    // 18. Words the dictionary did not know keep Japanese text as Korean.
    if (w.posGroup == "15") {
      if (w.korean == "【】"_ec) RuleSlot(i).korean.assign("||");
      else if (w.korean == "の"_ec) RuleSlot(i).korean.assign("의"_ec);
      else if (w.korean == "、"_ec) RuleSlot(i).korean.assign(",");
      else if (w.korean == "。"_ec) RuleSlot(i).korean.assign(".");
      if (w.korean == "っ"_ec && At(i - 1).posGroup != "15" && At(i + 1).posGroup != "15") RuleSlot(i).korean.assign("||");
      if (w.korean == "な"_ec && (At(i - 1).posGroup.starts_with("6") || At(i - 1).posGroup == "15"))
        RuleSlot(i).korean.assign("한 "_ec);
      if (w.korean == "ん"_ec) RuleSlot(i).korean.assign("||");
      if (w.korean == "だ"_ec && At(i + 1).posGroup == "15" && At(i + 1).korean == "ろ"_ec) {
        RuleSlot(i + 1).korean.assign("");
        if (HasConjugation(i - 1)) {
          RuleSlot(i).korean.assign("것이다"_ec);
          RuleSlot(i).setEndingClass('H');
        } else {
          RuleSlot(i).korean.assign("일 것이다"_ec);
        }
      }
      AsciiPunctuation(i);
    }

    // 19. じゃ as a topic particle.
    if (MorphemeReadingIs(i, "じゃ"_ec) && !MorphemeHasForm(i + 1, "1", "1") && i + 1 != end &&
        w.posGroup.starts_with("9"))
      RuleSlot(i).korean.assign("|1은|0는"_ec);

    // 20. The humble first person.
    if (settings_.watashi() != 0 && (w.surface == "私"_ec || w.surface == "わたし"_ec || w.surface == "わたくし"_ec)) {
      if (w.korean == "나"_ec) RuleSlot(i).korean.assign("저"_ec);
      else if (w.korean == "내"_ec) RuleSlot(i).korean.assign("제"_ec);
    }

    // 21. The spoken って: before a verb of saying, or where the parser found
    // a quotation, it is read as the quoting と so that the rules of quotation
    // apply to it (行くって言った, 田中っていう人); before anything else
    // but the end of the sentence it names the topic (猫って可愛い).
    if (w.surface == "って"_ec && w.posGroup.starts_with("9")) {
      if (IsQuotingVerb(i + 1)) {
        if (Slot* phrase = PhraseOf(*this, i)) phrase->caseTag.assign("TO3");
        slot(i).surface.assign("と"_ec);
      } else if (IsQuotationPhrase(*this, i)) {
        slot(i).surface.assign("と"_ec);
      } else if (i + 1 != end && !MorphemeHasForm(i + 1, "1", "1")) {
        RuleSlot(i).korean.assign("|1은|0는"_ec);
      }
    }
  }
}

}  // namespace qvt::kgen
