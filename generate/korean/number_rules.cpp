// Numbers and counters: numerals whose Korean mixes digits and number words
// are written in digits, the counter for 本 follows what is counted, 何日 is
// 며칠, and an
// ending that carries the politeness itself absorbs ます/です before it.
#include <array>
#include <string>

#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/number_words.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

// Longest Korean of a numeral that is converted.
constexpr std::size_t kMaxNumeralBytes = 64;

bool HasNumberWord(std::string_view korean) {
  return ContainsText(korean, "십"_ec) || ContainsText(korean, "백"_ec) || ContainsText(korean, "천"_ec);
}

}  // namespace

void KoreanSentence::ApplyNumberRules() {
  for (int i = 1; i < firstPhrase_; ++i) {
    if (MorphemeHasForm(*this, i, "6", "7")) {
      if (HasNumberWord(At(i).korean.view())) ConvertNumberWords(i);
      if (MorphemeHasForm(*this, i + 1, "14", "3") && MorphemeReadingIs(*this, i + 1, "本"_ec)) ChooseHonCounter(i);
      // One day is 하루; a 1 after a month is the first of it (4월 1일).
      if (At(i).korean == "1" && MorphemeHasForm(*this, i + 1, "14", "3") && MorphemeReadingIs(*this, i + 1, "日"_ec) &&
          !EndsWithText(At(i - 1).surface.view(), "月"_ec) && !MorphemeHasForm(*this, i - 1, "6", "7")) {
        RuleSlot(i).korean.assign("하루"_ec);
        RuleSlot(i + 1).korean.assign("||"_ec);
      }
      // 몇 + 일 is spelled 며칠, never 몇일 (몇일간 likewise 며칠간).
      if (At(i).korean == "몇"_ec && MorphemeHasForm(*this, i + 1, "14", "3")) {
        const bool days = MorphemeReadingIs(*this, i + 1, "日"_ec), span = MorphemeReadingIs(*this, i + 1, "日間"_ec);
        if (days || span) {
          RuleSlot(i).korean.assign("며칠"_ec);
          RuleSlot(i + 1).korean.assign(span ? "간"_ec : "||"_ec);
        }
      }
    }
    const char c = At(i).endingClass();
    if ((c == 'R' || c == 'A') && At(i).baseForm != "ぬ"_ec && At(i).baseForm != "が"_ec) {
      if (MorphemeIs(*this, i - 1, "ます"_ec) || MorphemeIs(*this, i - 1, "です"_ec)) RuleSlot(i - 1).ruleState = kStateAbsorbed;
    }
  }
}

void KoreanSentence::ConvertNumberWords(int i) {
  if (!IsMorphemeAt(i)) return;
  Slot& numeral = RuleSlot(i);
  const std::string_view korean = numeral.korean.view();
  if (ContainsText(korean, "몇"_ec) || ContainsText(korean, "零"_ec) || korean.size() > kMaxNumeralBytes) return;
  // Only decimals and digit groups follow a mark: "3십.5", never "3십.오".
  const std::array<std::string_view, 3> marks = {".", ",", "・"_ec};
  for (std::string_view mark : marks) {
    const std::size_t at = FindText(korean, mark);
    if (at != std::string_view::npos && !IsAllDigits(korean.substr(at + mark.size()))) return;
  }
  std::string digits;
  if (ParseNumberWords(korean, digits)) numeral.korean.assign(digits);
}

// 本 counts bottles and cigarettes with their own Korean counters.
void KoreanSentence::ChooseHonCounter(int i) {
  const int c = (At(i - 1).posGroup.starts_with("9") && i - 1 > 1) ? i - 2 : i - 1;
  if (!At(c).posGroup.starts_with("6")) return;
  if (SemanticCodeIs(*this, c, "14350", 5)) {
    RuleSlot(i + 1).korean.assign("병"_ec);
  } else if (SemanticCodeIs(*this, c, "14351", 5)) {
    RuleSlot(i + 1).korean.assign("개피"_ec);
  }
}

}  // namespace qvt::kgen
