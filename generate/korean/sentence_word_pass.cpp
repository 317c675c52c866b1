// The first half of the sentence rules: the Korean of single words and
// short fixed expressions, decided by the word and its immediate
// neighbours before the number, predicate and particle rules run.
#include <string_view>

#include "generate/korean/code_set.h"
#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/slot_edits.h"

namespace qvt::kgen {
namespace {

bool IsEmptyClass(char c) { return c == '\0' || c == ' ' || c == '0'; }

}  // namespace

void KoreanSentence::ApplyWordRules() {
  const int end = firstPhrase_;  // the first phrase slot stands for the end of the sentence
  const std::string_view trigger = settings_.notice().trigger;
  for (int i = 1; i < end; ++i) {
    const Slot& w = At(i);

    // 1. The notice word: its translation is the whole notice.
    if (!trigger.empty() && w.surface == trigger) edit::Korean(*this, i, settings_.notice().notice);

    // 2. A Korean text that depends on the word before.
    if (w.korean.starts_with("|$") && (w.korean.at(2) == 'Y' || w.korean.at(2) == 'S')) ChooseConditionalKorean(i);

    // 3, 4. Marks of the dictionary code.
    const char mark = w.korCode.at(3);
    if (mark == '1') edit::State(*this, i, kStateFixed);
    if (mark == 'Z') edit::State(*this, i, kStateAbsorbed);
    if (mark == '2') {
      edit::State(*this, i, kStateFixed);
      if (IsVerbType(i - 1) && At(i - 1).conjForm == "4") {
        // After a volitional form the word takes 려 in front (가려고).
        std::string withRyeo("려"_ec);
        withRyeo += w.korean.view();
        if (withRyeo.size() <= decltype(w.korean)::kMaxBytes) {
          edit::Korean(*this, i, withRyeo);
          edit::Class(*this, i, 'A');
        }
      }
    }
    // 5. The verb before 있다 takes its 아/어 form.
    if (mark == 'J' && At(i + 1).baseForm == "いる"_ec && At(i + 1).korCode.starts_with("3AG") &&
        At(i + 1).korean == " 있다"_ec)
      edit::Class(*this, i + 1, 'Y');

    // 6-8. Words printed without a blank before them.
    if (w.posGroup.starts_with("6") && w.korean == "||" && At(i - 1).posGroup.starts_with("9") &&
        At(i - 1).korean == "||")
      JoinPhraseAt(i);
    if (w.endingClass() == 'R') JoinPhraseAt(i);
    if (w.korCode.at(1) == 'X' || (w.korCode.at(1) == 'Y' && HasConjugation(i - 1))) JoinPhraseAt(i);

    // 9. A verb before a particle is made a noun with 기.
    if (IsVerbRenyouForm(i) && At(i + 1).posGroup.starts_with("9") && IsEmptyClass(At(i + 1).endingClass()))
      edit::Class(*this, i + 1, 'N');

    // 10. くれ as a request.
    if (w.surface == "くれ"_ec && w.korean == " 주다"_ec) {
      const bool beforeTo = At(i + 1).surface == "と"_ec;
      if (!beforeTo && (i + 1 == end || At(i + 1).posGroup == "1")) {
        edit::Korean(*this, i, " 줄래"_ec);
        edit::State(*this, i, kStateSet);
        edit::ClearClass(*this, i + 1);
      } else if (beforeTo) {
        edit::Korean(*this, i, " 달라"_ec);
        edit::State(*this, i, kStateSet);
        edit::Korean(*this, i + 1, "고"_ec);
        edit::State(*this, i + 1, kStateFixed);
        edit::ClearClass(*this, i + 1);
      }
    }

    // 11. 前 after a place, a person or a thing is 앞, not 전.
    if (MorphemeReadingIs(i, "前"_ec) && MorphemeHasForm(i, "14", "2") &&
        (SemanticCodeIs(i - 1, "117", 3) || SemanticCodeIs(i - 1, "12", 2) || SemanticCodeIs(i - 1, "14", 2) ||
         SemanticCodeIs(i - 1, "15", 2)) &&
        !SemanticCodeIs(i - 1, "1249", 4))
      edit::Korean(*this, i, "앞"_ec);

    // 12. さん after a person's name is dropped.
    if (MorphemeReadingIs(i, "さん"_ec) && MorphemeHasForm(i, "14", "2") && SemanticCodeIs(i - 1, "12", 2) &&
        !SemanticCodeIs(i - 1, "12490", 5))
      edit::Korean(*this, i, "||");

    // 13, 14. 方 as a person, and 方/ほう がいい.
    if (MorphemeReadingIs(i, "方"_ec) && MorphemeHasForm(i, "6", "9") && !RewriteHouGaIi(i)) {
      const Slot& before = At(i - 1);
      if (before.conjForm == "2" || IsVerbPastForm(i - 1) || (IsAdjectiveType(i - 1) && before.conjForm == "7")) {
        edit::Korean(*this, i, "분"_ec);
        if (Slot* s = edit::At(*this, i)) s->semanticCodes.assign("12000");
        if (MorphemeReadingIs(i + 1, "から"_ec)) {
          edit::Korean(*this, i + 1, "으로부터"_ec);
          edit::State(*this, i + 1, kStateFixed);
        }
      }
    }
    if (MorphemeReadingIs(i, "ほう"_ec) && MorphemeHasForm(i, "6", "9")) RewriteHouGaIi(i);

    // 15. なくては is read as なければ.
    if (w.surface == "なくて"_ec && At(i + 1).surface == "は"_ec && w.baseForm == "ない"_ec) {
      edit::Korean(*this, i + 1, "||");
      edit::State(*this, i + 1, kStateAbsorbed);
      slot(i).surface.assign("なければ"_ec);
      slot(i).conjForm.assign("5");
    }

    // 16. ある at the start of a sentence or clause is the determiner 어떤.
    if (w.surface == "ある"_ec) {
      const std::string_view before = At(i - 1).surface.view();
      const bool clauseStart = i == 1 || before == "。"_ec || before == "．"_ec || before == "、"_ec || before == "，"_ec;
      if (clauseStart && InCodeSet("|2|3|6|7|8|11|13|15|", At(i + 1).posGroup.view())) {
        edit::Korean(*this, i, "어떤"_ec);
        edit::State(*this, i, kStateSet);
      }
    }

    // 17. 去る before a date is 지난.
    if ((w.surface == "さる"_ec || w.surface == "去る"_ec) && MorphemeHasForm(i + 1, "6", "7")) {
      edit::Korean(*this, i, "지난"_ec);
      edit::State(*this, i, kStateSet);
    }

    // 18. Words the dictionary did not know keep Japanese text as Korean.
    if (w.posGroup == "15") {
      if (w.korean == "【】"_ec) edit::Korean(*this, i, "||");
      else if (w.korean == "の"_ec) edit::Korean(*this, i, "의"_ec);
      else if (w.korean == "、"_ec) edit::Korean(*this, i, ",");
      else if (w.korean == "。"_ec) edit::Korean(*this, i, ".");
      if (w.korean == "っ"_ec && At(i - 1).posGroup != "15" && At(i + 1).posGroup != "15") edit::Korean(*this, i, "||");
      if (w.korean == "な"_ec && (At(i - 1).posGroup.starts_with("6") || At(i - 1).posGroup == "15"))
        edit::Korean(*this, i, "한 "_ec);
      if (w.korean == "ん"_ec) edit::Korean(*this, i, "||");
      if (w.korean == "だ"_ec && At(i + 1).posGroup == "15" && At(i + 1).korean == "ろ"_ec) {
        edit::Korean(*this, i + 1, "");
        if (HasConjugation(i - 1)) {
          edit::Korean(*this, i, "것이다"_ec);
          edit::Class(*this, i, 'H');
        } else {
          edit::Korean(*this, i, "일 것이다"_ec);
        }
      }
      AsciiPunctuation(i);
    }

    // 19. じゃ as a topic particle.
    if (MorphemeReadingIs(i, "じゃ"_ec) && !MorphemeHasForm(i + 1, "1", "1") && i + 1 != end &&
        w.posGroup.starts_with("9"))
      edit::Korean(*this, i, "|1은|0는"_ec);

    // 20. The humble first person.
    if (settings_.watashi() != 0 && (w.surface == "私"_ec || w.surface == "わたし"_ec || w.surface == "わたくし"_ec)) {
      if (w.korean == "나"_ec) edit::Korean(*this, i, "저"_ec);
      else if (w.korean == "내"_ec) edit::Korean(*this, i, "제"_ec);
    }
  }
}

}  // namespace qvt::kgen
