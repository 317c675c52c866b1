// Numbers and counters: numerals whose Korean mixes digits and number words
// are written in digits, the counter for 本 follows what is counted, 何日 is
// 며칠, and an
// ending that carries the politeness itself absorbs ます/です before it.
#include <array>
#include <cctype>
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
      // 何 before a power of ten is some: 何十年 수십 년, 何百万 수백만.
      if (At(i).korean.view().starts_with("몇"_ec) && At(i).korean.size() > "몇"_ec.size()) {
        std::string some("수"_ec);
        some.append(At(i).korean.view().substr("몇"_ec.size()));
        RuleSlot(i).korean.assign(some);
      }
      if (HasNumberWord(At(i).korean.view())) ConvertNumberWords(i);
      GroupThousands(i);
      if (MorphemeHasForm(*this, i + 1, "14", "3") && MorphemeReadingIs(*this, i + 1, "本"_ec)) ChooseHonCounter(i);
      // One day is 하루; a 1 after a month is the first of it (4월 1일).
      if (At(i).korean == "1" && MorphemeHasForm(*this, i + 1, "14", "3") && MorphemeReadingIs(*this, i + 1, "日"_ec) &&
          !EndsWithText(At(i - 1).surface.view(), "月"_ec) && !MorphemeHasForm(*this, i - 1, "6", "7")) {
        RuleSlot(i).korean.assign("하루"_ec);
        RuleSlot(i + 1).korean.assign("||"_ec);
      }
      CountTimesInKoreanNumerals(i);
      // 種 after a number counts kinds (135種: 135종), not seeds.
      if (MorphemeReadingIs(*this, i + 1, "種"_ec))
        RuleSlot(i + 1).korean.assign("종"_ec);
      // 몇 + 일 is spelled 며칠, never 몇일 (몇일간 likewise 며칠간); some
      // weeks are 몇 주.
      if (At(i).korean == "몇"_ec && MorphemeHasForm(*this, i + 1, "14", "3")) {
        const bool days = MorphemeReadingIs(*this, i + 1, "日"_ec), span = MorphemeReadingIs(*this, i + 1, "日間"_ec);
        if (days || span) {
          RuleSlot(i).korean.assign("며칠"_ec);
          RuleSlot(i + 1).korean.assign(span ? "간"_ec : "||"_ec);
        } else if (MorphemeReadingIs(*this, i + 1, "週間"_ec)) {
          RuleSlot(i + 1).korean.assign("주"_ec);
        }
      }
      SpaceCounterAfterNumberWord(i);
      SpaceUnitsOfTenThousand(i);
    }
    JoinAcrossDigitMark(i);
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

// A count of a thousand or more is written in groups of three digits
// (10000人: 10,000명), a year, a date or a number in a series never.
void KoreanSentence::GroupThousands(int i) {
  const std::string_view digits = At(i).korean.view();
  if (digits.size() < 4 || digits.size() > 18 || !IsAllDigits(digits) || digits[0] == '0') return;
  const bool counter = MorphemeHasForm(*this, i + 1, "14", "3") &&
                       !MorphemeReadingIs(*this, i + 1, {"年"_ec, "年代"_ec, "年度"_ec, "号"_ec, "番"_ec, "番目"_ec,
                                                         "番地"_ec, "世紀"_ec, "月"_ec, "日"_ec, "時"_ec, "分"_ec,
                                                         "秒"_ec, "系"_ec, "型"_ec, "回目"_ec, "号線"_ec});
  const bool unit = IsNoun(*this, i + 1) && SemanticCodeIs(*this, i + 1, "119", 3);
  if ((!counter && !unit) || MorphemeReadingIs(*this, i - 1, {"第"_ec, "＃"_ec, "#"}) ||
      MorphemeHasForm(*this, i - 1, "6", "7"))
    return;
  std::string grouped;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (k > 0 && (digits.size() - k) % 3 == 0) grouped += ',';
    grouped += digits[k];
  }
  RuleSlot(i).korean.assign(grouped);
}

// Times, ordinals and things are counted in Korean numerals (2回: 두 번,
// 2回目: 두 번째, 1番目: 첫 번째, 二つ: 두 개); a number in 番 alone stays a
// number (3番: 3번), and so do ten and more (10回目: 10번째). People keep
// the digits news writes (3명).
void KoreanSentence::CountTimesInKoreanNumerals(int i) {
  // 度 after a number of two digits or more is a degree (30度: 30도): times
  // are few.
  if (At(i).korean.size() > 1 && MorphemeHasForm(*this, i + 1, "14", "3") && MorphemeReadingIs(*this, i + 1, "度"_ec) &&
      !MorphemeReadingIs(*this, i + 2, "目"_ec)) {
    RuleSlot(i + 1).korean.assign("도"_ec);
    return;
  }
  static constexpr std::string_view kNumerals[] = {"한"_ec, "두"_ec, "세"_ec, "네"_ec, "다섯"_ec,
                                                   "여섯"_ec, "일곱"_ec, "여덟"_ec, "아홉"_ec};
  const std::string_view digit = At(i).korean.view();
  if (digit.size() != 1 || digit[0] < '1' || digit[0] > '9' || !MorphemeHasForm(*this, i + 1, "14", "3")) return;
  const bool times = MorphemeReadingIs(*this, i + 1, {"回"_ec, "度"_ec});
  const bool ordinal = MorphemeReadingIs(*this, i + 1, "番目"_ec) || (times && MorphemeReadingIs(*this, i + 2, "目"_ec));
  const bool things = MorphemeReadingIs(*this, i + 1, "つ"_ec);
  if (!times && !ordinal && !things) return;
  const int n = digit[0] - '1';
  if (things) {
    // Before の and a noun the numeral counts the noun itself (二つの国: 두
    // 나라); alone, one thing is 하나 and more take 개 (두 개).
    const bool beforeANoun = MorphemeReadingIs(*this, i + 2, "の"_ec) && At(i + 2).posGroup == "9" && IsNoun(*this, i + 3);
    RuleSlot(i).korean.assign(beforeANoun ? kNumerals[n] : n == 0 ? "하나"_ec : kNumerals[n]);
    if (beforeANoun) RuleSlot(i + 2).ruleState = kStateAbsorbed;
    if (beforeANoun || n == 0) RuleSlot(i + 1).ruleState = kStateAbsorbed;
    else RuleSlot(i).korean.append(" ");
    return;
  }
  // 二度と before a negative is never again: 두 번 다시.
  if (n == 1 && MorphemeReadingIs(*this, i + 1, "度"_ec) && MorphemeReadingIs(*this, i + 2, "と"_ec)) {
    RuleSlot(i + 1).korean.assign("번 다시"_ec);
    RuleSlot(i + 2).ruleState = kStateAbsorbed;
  }
  RuleSlot(i).korean.assign(n == 0 && ordinal ? "첫"_ec : kNumerals[n]);
  RuleSlot(i).korean.append(" ");
}

// Korean spaces a number written with units by its units of ten thousand:
// 1억 2,500만, 6억 4900만 (the Japanese 1億2,500万 has no blanks).
void KoreanSentence::SpaceUnitsOfTenThousand(int i) {
  const std::string_view korean = At(i).korean.view();
  std::string spaced;
  for (std::size_t k = 0; k < korean.size();) {
    const std::size_t next = k + (IsLeadByte(korean[k]) && k + 1 < korean.size() ? 2 : 1);
    const std::string_view c = korean.substr(k, next - k);
    spaced += c;
    if (EndsInTenThousandsUnit(c) && next < korean.size() && korean[next] >= '0' && korean[next] <= '9')
      spaced += ' ';
    k = next;
  }
  if (spaced.size() != korean.size()) RuleSlot(i).korean.assign(spaced);
}

// A comma or hyphen between digits or Latin letters is part of one token:
// a digit group (16,700), a score (1-0), a telephone number (859-292-3680),
// a name (Roche-Posay). The word after it is not spaced off.
void KoreanSentence::JoinAcrossDigitMark(int i) {
  const std::string_view before = At(i - 1).korean.view(), after = At(i + 1).korean.view();
  auto asciiAlnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  // The Japanese list comma 、 prints a comma too, but separates words.
  if (!MorphemeReadingIs(*this, i, {",", "，"_ec, "-", "－"_ec}) || before.empty() || after.empty() ||
      !asciiAlnum(before.back()) || !asciiAlnum(after.front()))
    return;
  JoinPhraseAt(i + 1);
}

// A counter stands apart from a numeral written in words (몇 명, 수십 년,
// 3만 명), joined only to digits (3년) and to the day of 며칠.
void KoreanSentence::SpaceCounterAfterNumberWord(int i) {
  const std::string_view numeral = At(i).korean.view();
  const std::string_view counter = At(i + 1).korean.view();
  if (numeral.empty() || static_cast<unsigned char>(numeral[LastChar(numeral)]) < 0x88 || numeral == "며칠"_ec ||
      !MorphemeHasForm(*this, i + 1, "14", "3") || At(i + 1).ruleState >= kStateAbsorbed || counter.empty() ||
      static_cast<unsigned char>(counter[0]) < 0x88)
    return;
  RuleSlot(i).korean.append(" ");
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
