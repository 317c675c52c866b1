// Rewriting steps shared by the sentence rules: punctuation, です merged into
// an adjective, polite negatives reshaped, 方がいい, the reason particle ので,
// a morpheme retyped as ます, and the choice between two conditional texts.
#include <string>
#include <string_view>

#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/predicate_rule_support.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {

void KoreanSentence::AsciiPunctuation(int k) {
  std::string_view korean = At(k).korean.view();
  if (korean.size() < 3 || korean.size() > 99) return;
  std::string out;
  for (std::size_t i = 0; i < korean.size();) {
    std::size_t w = (IsLeadByte(korean[i]) && i + 1 < korean.size()) ? 2 : 1;
    std::string_view c = korean.substr(i, w);
    if (c == "。"_ec) out += '.';
    else if (c == "、"_ec) out += ',';
    else out += c;
    i += w;
  }
  RuleSlot(k).korean.assign(out);
}

void KoreanSentence::MergeDesuIntoAdjective(int k) {
  if (IsAdjectiveType(*this, k - 1)) {
    // 高いのです: the です stands on its own after an イ形容詞.
    Slot& desu = RuleSlot(k);
    desu.conjType.assign("26");
    desu.conjForm.assign("2");
    desu.surface.assign("です"_ec);
    desu.baseForm.assign("です"_ec);
    desu.korean.assign("||");
    desu.korCode.assign("50b");
    return;
  }
  if (IsVerbType(*this, k - 1) && (k + 1 >= firstPhrase_ || At(k + 1).posGroup == "1")) {
    // 行ったんです closing a sentence: the verb itself takes the polite
    // ending (갔습니다), as after an adjective.
    Slot& desu = RuleSlot(k);
    const bool past = IsPastForm(*this, k - 1);
    desu.korean.assign(past ? "습니다"_ec : "니다"_ec);
    desu.setEndingClass(past ? 'D' : 'I');
    desu.ruleState = kStateSet;
    return;
  }
  if (At(k - 1).conjType == "25" && At(k - 1).surface == "な"_ec && IsNoun(*this, k - 2)) {
    // 母なんです: after a noun the copula says it alone (어머니입니다).
    Slot& copula = RuleSlot(k - 1);
    copula.surface.assign("です"_ec);
    copula.conjForm.assign("24");
    RuleSlot(k).ruleState = kStateAbsorbed;
    return;
  }
  std::string_view type = At(k - 1).conjType.view();
  if ((type != "21" && type != "22" && type != "23") || At(k - 1).surface.size() <= 2) return;
  Slot& adjective = RuleSlot(k - 1);
  const std::string_view form = adjective.conjForm.view();
  const bool past = type == "21" ? (form == "8" || form == "21") : (form == "9" || form == "22");
  if (type == "21") adjective.conjForm.assign(past ? "29" : "26");
  else adjective.conjForm.assign(past ? "30" : "27");
  // The adjective's last character (な, だ...) becomes its です form.
  std::string surface(adjective.surface.view().substr(0, LastChar(adjective.surface.view())));
  surface += past ? "でした"_ec : "です"_ec;
  adjective.surface.assign(surface);
  RuleSlot(k).ruleState = kStateAbsorbed;
}

bool KoreanSentence::RewriteShiteImasen(int k) {
  if (!MorphemeReadingIs(*this, k, "して"_ec) || !MorphemeReadingIs(*this, k + 1, "い"_ec) || !MorphemeReadingIs(*this, k + 2, "ませ"_ec) ||
      !MorphemeReadingIs(*this, k + 3, "ん"_ec) || MorphemeReadingIs(*this, k + 4, "でした"_ec))
    return false;
  // していません → しませんでした.
  RuleSlot(k).surface.assign("し"_ec);
  RuleSlot(k).conjForm.assign("7");
  for (int to = k + 1; to <= k + 2; ++to) {
    Slot& t = RuleSlot(to);
    const Slot& f = At(to + 1);
    t.surface = f.surface;
    t.baseForm = f.baseForm;
    t.korean = f.korean;
    t.posGroup = f.posGroup;
    t.posEntry = f.posEntry;
    t.conjType = f.conjType;
    t.conjForm = f.conjForm;
    t.korCode = f.korCode;
  }
  Slot& copula = RuleSlot(k + 3);
  copula.surface.assign("でした"_ec);
  copula.baseForm.assign("だ"_ec);
  copula.korean.assign("|1이다|0다"_ec);
  copula.posGroup.assign("4");
  copula.posEntry.assign("0");
  copula.conjType.assign("25");
  copula.conjForm.assign("27");
  copula.korCode.assign("30");
  return true;
}

bool KoreanSentence::RewriteHouGaIi(int k) {
  if (!MorphemeReadingIs(*this, k + 1, "が"_ec)) return false;
  if (!MorphemeIs(*this, k + 2, "良い"_ec) && !MorphemeIs(*this, k + 2, "よい"_ec) && !MorphemeIs(*this, k + 2, "いい"_ec)) return false;
  if (IsVerbType(*this, k - 1)) {
    // 行った方がいい: 간 편이 낫다.
    RuleSlot(k).korean.assign("편"_ec);
    RuleSlot(k + 2).korean.assign("낫다"_ec);
    SetCodeHead(RuleSlot(k + 2), '3', '8');
  } else if (At(k - 1).posGroup.starts_with("3")) {
    RuleSlot(k).korean.assign("쪽"_ec);
  }
  return true;
}

void KoreanSentence::ApplyReasonParticle(int k) {
  const int p = PreviousOpenMorpheme(*this, k - 1);
  if (MorphemeReadingIs(*this, p, "な"_ec) && At(p).korean == "||") {
    RuleSlot(p).korean.assign("이다"_ec);
    RuleSlot(p).korCode.set_at(0, '3');
  }
  for (std::string_view polite : {"ます"_ec, "ました"_ec, "でした"_ec, "ございます"_ec, "御座います"_ec,
                                  "ございました"_ec, "御座いました"_ec})
    if (MorphemeReadingIs(*this, p, polite)) RuleSlot(p).ruleState = kStateAbsorbed;
  if (MorphemeReadingIs(*this, p, "です"_ec) && HasConjugation(*this, p - 1)) RuleSlot(p).ruleState = kStateAbsorbed;

  auto readsMase = [&](int j) {
    return MorphemeReadingIs(*this, j, "ませ"_ec) || MorphemeReadingIs(*this, j, "ございませ"_ec) ||
           MorphemeReadingIs(*this, j, "御座いませ"_ec);
  };
  if (readsMase(p - 1) && MorphemeReadingIs(*this, p, "ん"_ec)) {
    RewriteMasen(p + 1, 3);
  } else if (readsMase(p - 2) && MorphemeReadingIs(*this, p - 1, "ん"_ec) && At(p).surface == "でした"_ec) {
    RuleSlot(p).ruleState = kStateAbsorbed;
    RewriteMasen(p + 1, 4);
  }
  // Korean gives the reason with 아/어서, after the past with 기 때문에
  // (降ったので: 내렸기 때문에), and before a request or an invitation, which
  // 서 cannot precede, with (으)니까 (行きますので待ってください: 가니까
  // 기다려 주십시오).
  Slot& reason = RuleSlot(k);
  if (RequestFollows(k + 1)) {
    reason.korean.assign("|2으니까|0니까"_ec);
    reason.korCode.assign(IsPastForm(*this, p) ? "50D" : "50A");
  } else if (IsPastForm(*this, p)) {
    reason.korean.assign("기 때문에"_ec);
    reason.korCode.assign("50D");
  } else {
    reason.korean.assign("서"_ec);
    reason.korCode.assign("50Y");
  }
}

// What follows k up to the end of the sentence asks or invites: a request
// (ください, なさい, ほしい), an imperative or a volitional form.
bool KoreanSentence::RequestFollows(int k) const {
  for (; k < firstPhrase_; ++k) {
    const Slot& w = At(k);
    if (OneOf(w.baseForm.view(), {"くださる"_ec, "下さる"_ec, "なさる"_ec, "為さる"_ec, "ほしい"_ec, "欲しい"_ec}))
      return true;
    if (IsVerbType(*this, k) && OneOf(w.conjForm.view(), {"4", "5", "17"})) return true;
    if (w.baseForm == "ます"_ec && OneOf(w.surface.view(), {"ましょう"_ec, "ませ"_ec})) return true;
  }
  return false;
}

void KoreanSentence::RetypeAsMasu(int k) {
  Slot& s = RuleSlot(k);
  s.posGroup.assign("14");
  s.posEntry.assign("7");
  s.conjType.assign("31");
  s.baseForm.assign("ます"_ec);
  s.korean.assign("||");
  s.korCode.assign("30S");
}

void KoreanSentence::ChooseConditionalKorean(int k) {
  std::string_view text = At(k).korean.view();
  if (text.size() < 3 || !text.starts_with("|$")) return;
  const char letter = text[2];
  // "$" never occurs as the second byte of a double-byte character, so the
  // last one found by bytes is the separator.
  std::size_t separator = text.rfind('$');
  std::string_view first, second;
  if (separator != std::string_view::npos && separator >= 3) {
    first = text.substr(3, separator - 3);
    second = text.substr(separator + 1);
  } else {
    first = text.substr(3);
  }
  const bool keepFirst = (letter == 'Y' && HasConjugation(*this, k - 1)) || (letter == 'S' && MorphemeHasForm(*this, k - 1, "6", "2"));
  std::string kept(keepFirst ? first : second);
  RuleSlot(k).korean.assign(kept);
}

}  // namespace qvt::kgen
