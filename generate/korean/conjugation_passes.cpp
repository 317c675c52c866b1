// Conjugation: Korean dictionary forms of predicates become conjugated
// forms, driven first by the ending morphemes (their ending class letter
// conjugates the predicate before them), then by the predicates themselves
// (their Japanese conjugation type and form).
#include <cstdlib>
#include <algorithm>
#include <string>
#include <vector>

#include "generate/korean/code_set.h"
#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_joining.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/text_helpers.h"
#include "generate/korean/word_tests.h"

namespace qvt::kgen {
namespace {

using Rule = KoreanSentence::EndingRule;

bool EndsIn(std::string_view text, std::string_view tail) { return EndsWith(text, tail); }

char CodeAt(const Slot& s, std::size_t i) { return s.korCode.at(i); }

int Number(const FixedText<3>& code) { return FieldCodeNumber(code, -1); }

bool In(int v, std::initializer_list<int> set) {
  for (int x : set)
    if (x == v) return true;
  return false;
}

// The alternative of a type-11 honorific verb in the imperative.
std::string HonorificImperative(const Slot& s, std::string alternative) {
  std::string_view base = s.baseForm.view();
  const bool nasaru = base == "なさる"_ec || base == "為さる"_ec;
  std::string out = (s.posGroup.at(0) != '2' && !nasaru) ? " " : "";
  if (base == "くださる"_ec || base == "下さる"_ec) return out + std::string("주십시오"_ec);
  if (nasaru) return out + std::string("세요"_ec);
  if (base == "いらっしゃる"_ec) return out + std::string("어서 오세요"_ec);
  if (base == "お越し下さる"_ec || base == "おこし下さる"_ec || base == "おこしくださる"_ec)
    return out + std::string("왕림해 주십시오"_ec);
  if (base == "仰しゃる"_ec || base == "おっしゃる"_ec) return out + std::string("말씀해 주십시오"_ec);
  // Any other honorific verb: its own Korean, made imperative at its end;
  // one that ends otherwise keeps its dictionary form rather than vanish.
  if (EndsIn(alternative, "주시다"_ec)) {
    alternative.resize(alternative.size() - std::string_view("시다"_ec).size());
    return alternative + std::string("십시오"_ec);
  }
  if (EndsIn(alternative, "시다"_ec)) {
    alternative.resize(alternative.size() - std::string_view("시다"_ec).size());
    return alternative + std::string("세요"_ec);
  }
  return alternative;
}

}  // namespace

int KoreanSentence::Next(int k) const { return At(k + 1).ruleState == kStateAbsorbed ? k + 2 : k + 1; }

bool KoreanSentence::IsClauseFinal(int k) const {
  const Slot& s = At(Next(k));
  const bool adnominal = At(At(k).phrase).phraseMarks.view().find("|R|") != std::string_view::npos;
  if (!InCodeSet("|1|2|3|6|7|8|11|13|", s.posGroup.view()) && !adnominal) return true;
  if (s.posGroup != "1") return false;
  const char entry = s.posEntry.at(0);
  return entry == '1' || entry == '4' || (entry != '2' && CodeAt(s, 0) != '0');
}

void KoreanSentence::ApplyEndingRule(int b, EndingRule rule) {
  Slot* slot = (b >= 1) ? Writable(b) : nullptr;
  if (slot == nullptr) return;
  const KoreanJoiner j(settings_.spelling());
  if (rule == Rule::EndingPastStem) {
    std::string whole(slot->korean.view());
    if (EndsIn(whole, "습니다"_ec)) {
      whole.resize(whole.size() - std::string_view("습니다"_ec).size());
      if (EndsIn(whole, "겠"_ec)) whole.resize(whole.size() - std::string_view("겠"_ec).size());
      slot->korean.assign(whole);
      return;
    }
  }
  std::vector<std::string> alternatives = SplitAlternatives(slot->korean.view());
  if (alternatives.empty()) return;
  const std::string code(slot->korCode.view());
  const bool past = IsPastForm(*this, b);
  for (std::string& a : alternatives) {
    switch (rule) {
      case Rule::EndingStem: j.StripDa(a); break;
      case Rule::EndingGo: j.StripDa(a); a += "고"_ec; break;
      case Rule::EndingGi:
        if (past) j.JoinRule(a, code); else j.StripDa(a);
        a += "기"_ec;
        break;
      case Rule::EndingFutureAdnominal:
        if (IsPlainPastForm(*this, b)) {
          j.JoinRule(a, code);
          a += "을"_ec;
        } else {
          j.JoinAdnominalFuture(a, code);
        }
        break;
      case Rule::EndingPastStem: j.JoinRule(a, code); break;
      case Rule::EndingRetrospective: j.JoinPastOrRetrospective(a, code); break;
      case Rule::EndingLinkingEu: j.JoinLinkingEu(a, code); break;
      case Rule::EndingNoHa:
        j.StripDa(a);
        if (EndsIn(a, "하"_ec)) a.resize(a.size() - std::string_view("하"_ec).size());
        break;
      case Rule::EndingDropL: j.DropFinalL(a); break;
      case Rule::EndingPastEul: j.JoinRule(a, code); a += "을"_ec; break;
      case Rule::EndingNominalM:
        if (past) {
          j.JoinRule(a, code);
          a += "음"_ec;
        } else {
          j.JoinNominalM(a, code);
        }
        break;
      case Rule::EndingBasicForm: {
        const bool declarative =
            (In(Number(slot->conjType), {21, 22, 23, 29, 30, 31}) && slot->conjForm == "2") || IsClauseFinal(b);
        if (declarative) j.JoinPlainDeclarative(a, code); else j.JoinAdnominalPresent(a, code);
        break;
      }
      case Rule::EndingAdnominalNeun:
      case Rule::EndingAdnominalEul:
        if (past) {
          j.JoinRule(a, code);
          a += "는"_ec;
        } else if (rule == Rule::EndingAdnominalNeun) {
          j.JoinAdnominalPresent(a, code);
        } else {
          j.JoinAdnominalFuture(a, code);
        }
        break;
      case Rule::EndingConnectiveEo:
        if (past) {
          j.JoinRule(a, code);
          a += "어"_ec;
        } else {
          j.JoinStemEnding(a, code);
        }
        break;
      case Rule::EndingPoliteStem: j.StripDa(a); j.JoinPoliteStem(a); break;
      case Rule::EndingPlainDeclarative: j.JoinPlainDeclarative(a, code); break;
      case Rule::EndingAdnominalPresent: j.JoinAdnominalPresent(a, code); break;
      case Rule::EndingPropositive: j.StripDa(a); a += "자"_ec; break;
      case Rule::EndingImperative:
        if (slot->conjType != "11") {
          j.JoinStemEnding(a, code);
          a += "라"_ec;
        } else {
          a = HonorificImperative(*slot, a);
        }
        break;
      case Rule::EndingConditional: j.JoinConditional(a, code); break;
      case Rule::EndingPropositivePolite: j.JoinPropositiveStem(a, code); a += "시다"_ec; break;
      case Rule::EndingConnective: j.JoinStemEnding(a, code); break;
      case Rule::EndingPast:
        if (IsClauseFinal(b)) {
          j.JoinRule(a, code);
          a += "다"_ec;
        } else if (slot->posGroup == "2" && CodeAt(*slot, 0) == '3' && CodeAt(*slot, 1) != 'A' &&
                   IsNoun(*this, Next(b))) {
          // A Japanese verb Korean says with an adjective names a state in
          // its た form before a noun (異なった意見, 優れた作品: 다른, 뛰어난);
          // いた stays past (있었던 사람).
          j.JoinAdnominalPresent(a, code);
        } else if (slot->korean == " 있다"_ec && MorphemeIs(*this, b, {"いる"_ec, "おる"_ec, "ある"_ec})) {
          // The state of ている in the past qualifies its noun in 던 alone
          // (泳いでいた少年: 헤엄치고 있던 소년, 来ていた人: 와 있던 사람).
          j.StripDa(a);
          a += "던"_ec;
        } else {
          j.JoinPastOrRetrospective(a, code);
        }
        break;
      case Rule::EndingPastConjecture: j.JoinRule(a, code); a += "을 것이다"_ec; break;
      case Rule::EndingConjecture: j.JoinAdnominalFuture(a, code); a += " 것이다"_ec; break;
      case Rule::EndingSeo: j.JoinStemEnding(a, code); a += "서"_ec; break;
      case Rule::EndingGeona: j.StripDa(a); a += "거나"_ec; break;
      case Rule::EndingAdverbial: j.JoinAdverbialGe(a); break;
      case Rule::EndingFormalPolite: j.JoinPoliteStem(a); a += "니다"_ec; break;
      case Rule::EndingJiyo: j.StripDa(a); a += "지요"_ec; break;
      case Rule::EndingPastFormalPolite: j.JoinRule(a, code); a += "습니다"_ec; break;
      case Rule::EndingPastConjecturePolite: j.JoinRule(a, code); a += "을 것입니다"_ec; break;
      case Rule::EndingMyeo: {
        j.JoinLinkingEu(a, code);
        // Before も and は the link is the 아/어 form, 어 after the copula's
        // 이 and 여 after 하 (학생이어도, 조용하여도, 패스이어서는).
        const std::string_view next = At(b + 1).surface.view();
        const bool copula = EndsIn(a, "이"_ec);
        if (next == "も"_ec) a += copula ? "어"_ec : "여"_ec;
        else if (next == "は"_ec) a += copula ? "어서"_ec : "여서"_ec;
        else a += "며"_ec;
        break;
      }
      case Rule::EndingHonorificImperative: j.JoinHonorificImperative(a); break;
    }
  }
  // A copula written as one form gets its fused form beside it; the word
  // before it chooses between them.
  if (slot->conjType == "25" && alternatives.size() == 1 && !alternatives[0].starts_with("|")) {
    std::string fused = CopulaAfterOpenSyllable(alternatives[0]);
    if (!fused.empty()) alternatives = {"|1" + alternatives[0], "|0" + fused};
  }
  std::string joined;
  for (const std::string& a : alternatives) joined += a;
  slot->korean.assign(joined);
}

void KoreanSentence::ConjugateMorpheme() {
  for (int i = 2; i < firstPhrase_; ++i) {
    const Slot& s = At(i);
    if (s.isPhrase != 0 || s.ruleState > kStateSet) continue;
    const char letter = s.endingClass();
    if (letter == '\0' || letter == '0') continue;
    ConjugateByEndingClass(i);
  }
}

void KoreanSentence::ConjugateByEndingClass(int i) {
  int b = i - 1;
  while (b > 1 && At(b).ruleState > kStateSet) --b;
  if (b < 1 || At(b).ruleState > kStateSet) return;
  Slot& stem = slot(b);
  if (CodeAt(stem, 0) != '1' && CodeAt(stem, 0) != '3' && CodeAt(stem, 1) != 'a') return;
  const std::int32_t remembered = stem.ruleState;
  stem.ruleState = kStateSet;
  const KoreanJoiner j(settings_.spelling());
  switch (At(i).endingClass()) {
    case 'A':
      ApplyEndingRule(b, Rule::EndingLinkingEu);
      // The honorific 시 of なさい drops a final ㄹ of the stem (여세요, 만드세요).
      if (At(i).baseForm == "なさる"_ec || At(i).baseForm == "為さる"_ec) ApplyEndingRule(b, Rule::EndingDropL);
      break;
    case 'B': ApplyEndingRule(b, Rule::EndingAdnominalNeun); break;
    case 'D': ApplyEndingRule(b, Rule::EndingPastStem); break;
    case 'E': ApplyEndingRule(b, Rule::EndingAdnominalEul); break;
    case 'F': ApplyEndingRule(b, Rule::EndingAdverbial); break;
    case 'G': ApplyEndingRule(b, Rule::EndingGo); break;
    case 'I': ApplyEndingRule(b, Rule::EndingPoliteStem); break;
    case 'J': break;
    case 'K': ApplyEndingRule(b, Rule::EndingPastEul); break;
    case 'L': ApplyEndingRule(b, Rule::EndingFutureAdnominal); break;
    case 'M': ApplyEndingRule(b, Rule::EndingNominalM); break;
    case 'N': ApplyEndingRule(b, Rule::EndingGi); break;
    case 'P':
      // A past predicate keeps its tense before の, よう, らしい (行ったのだ:
      // 간 것이다, 寒かったようだ: 추웠던 것 같다).
      ApplyEndingRule(b, IsPastForm(*this, b) ? Rule::EndingRetrospective : Rule::EndingAdnominalPresent);
      break;
    case 'Q': ApplyEndingRule(b, Rule::EndingRetrospective); break;
    case 'R': {
      std::string whole(stem.korean.view());
      if (EndsIn(whole, "니다"_ec)) {  // also the longer 습니다
        j.StripPoliteEnding(whole);
        stem.korean.assign(whole);
      } else {
        // A past predicate keeps its tense before the connective (来たが: 왔지만).
        ApplyEndingRule(b, IsPastForm(*this, b) ? Rule::EndingPastStem : Rule::EndingStem);
      }
      break;
    }
    case 'S': ConjugatePolite(b, i); break;
    case 'U': ApplyEndingRule(b, Rule::EndingDropL); break;
    case 'V': ApplyEndingRule(b, Rule::EndingPlainDeclarative); break;
    case 'X': ApplyEndingRule(b, Rule::EndingConnectiveEo); break;
    case 'Y': ApplyEndingRule(b, Rule::EndingConnective); break;
    case 'b':
      if (stem.conjForm != "2") stem.ruleState = kStateOpen;
      break;
    case 'h': ApplyEndingRule(b, Rule::EndingNoHa); break;
    case 's':
      if (remembered == kStateOpen && stem.conjForm == "2" && stem.conjType != "31") {
        ApplyEndingRule(b, Rule::EndingLinkingEu);
      } else {
        stem.ruleState = remembered;
      }
      break;
    default: stem.ruleState = remembered; break;
  }
}

void KoreanSentence::ConjugatePolite(int b, int i) {
  Slot& stem = slot(b);
  Slot& polite = slot(i);
  if (CodeAt(stem, 4) == 'K' && polite.surface == "ます"_ec) {
    std::string whole(stem.korean.view());
    KoreanJoiner(settings_.spelling()).StripDa(whole);
    stem.korean.assign(whole + std::string("겠습니다"_ec));
    return;
  }
  std::string_view base = polite.baseForm.view();
  if (base != "ます"_ec && base != "ございます"_ec && base != "御座います"_ec) return;
  polite.ruleState = kStateAbsorbed;
  auto byFollower = [&](char ownClass, Rule ownRule, Rule otherwise) {
    const int k = Next(i);
    Slot* after = Writable(k);
    const char cls = At(k).endingClass();
    if (cls == ownClass || (ownClass == 'P' && cls == 'N')) {
      ApplyEndingRule(b, cls == 'N' ? Rule::EndingGi : ownRule);
      if (after != nullptr) after->setEndingClass('0');
    } else if (At(k).posGroup.at(0) == '6') {
      ApplyEndingRule(b, ownRule);
    } else {
      ApplyEndingRule(b, otherwise);
    }
    stem.ruleState = kStateSet;
  };
  switch (Number(polite.conjForm)) {
    case 2: byFollower('P', Rule::EndingAdnominalPresent, Rule::EndingFormalPolite); break;
    case 3: ApplyEndingRule(b, Rule::EndingHonorificImperative); break;
    case 4: ApplyEndingRule(b, Rule::EndingPropositivePolite); break;
    case 5: byFollower('Q', Rule::EndingRetrospective, Rule::EndingPastFormalPolite); break;
    case 6: ApplyEndingRule(b, Rule::EndingConditional); break;
    case 7: ApplyEndingRule(b, Rule::EndingSeo); break;
    case 8: ApplyEndingRule(b, Rule::EndingGeona); break;
    default: break;
  }
}

void KoreanSentence::ConjugateWords() {
  for (int i = 1; i < firstPhrase_; ++i) {
    const Slot& s = At(i);
    if (s.isPhrase != 0 || (s.ruleState != kStateOpen && s.ruleState != kStateFixed)) continue;
    ConjugateSpecialClass(i);
    if ((CodeAt(s, 0) == '1' || CodeAt(s, 0) == '3') && s.conjForm != "0") ConjugateByForm(i);
  }
  for (int i = 2; i < firstPhrase_; ++i) QuoteAfterDeclarative(i);
  for (int i = 2; i < firstPhrase_; ++i) NoCommaAfterAConnective(i);
}

// Japanese closes a linked clause with a comma (雨が降り、風が吹いた);
// Korean writes none after the connectives 고 and 서 of a short clause (비가
// 내리고 바람이 불었다) and keeps it where a long clause needs a pause. A
// list of adjectives keeps its commas (얇고, 두껍고). The comma keeps its
// place and prints nothing, so that the predicate before it conjugates as
// before when the sentence is generated again.
void KoreanSentence::NoCommaAfterAConnective(int i) {
  constexpr int kShortClause = 10;  // morphemes, the comma included
  const Slot& comma = At(i);
  if (comma.isPhrase != 0 || comma.ruleState == kStateAbsorbed || !IsComma(comma.surface.view()) ||
      !comma.posGroup.starts_with("1"))
    return;
  int start = i - 1;
  while (start > 1 && !IsComma(At(start - 1).surface.view())) --start;
  const int p = PreviousOpenMorpheme(*this, i - 1);
  if (p < 1 || i - start > kShortClause) return;
  const bool progressive = At(p).korCode.starts_with("3AG");  // the いる of ている
  if (CodeAt(At(p), 0) != '1' && !progressive) return;
  const std::string_view korean = At(p).korean.view();
  if (EndsIn(korean, "고"_ec) || EndsIn(korean, "서"_ec)) slot(i).korean.assign("");
}

// A quoted clause ends in the plain declarative and takes 고 (온다고,
// 왔다고), or 는 before a noun (온다는), except the copula and 아니다 in the
// present, whose 다 becomes 라 (학생이라고, 적극적이라고, 아니라는). 라고
// and 라는 after any declarative are 고 and 는 (학생이었다고).
void KoreanSentence::QuoteAfterDeclarative(int i) {
  const Slot& quote = At(i);
  if (quote.isPhrase != 0 || quote.ruleState == kStateAbsorbed || quote.surface != "と"_ec) return;
  const bool beforeNoun = quote.korean == "는"_ec || quote.korean == "라는"_ec;
  if (quote.korean != "고"_ec && quote.korean != "라고"_ec && !beforeNoun) return;
  const int p = PreviousOpenMorpheme(*this, i - 1);
  if (p < 1) return;
  std::vector<std::string> alternatives = SplitAlternatives(At(p).korean.view());
  if (alternatives.empty()) return;
  for (const std::string& a : alternatives)
    if (!EndsIn(a, "다"_ec)) return;
  const bool descriptive = CodeAt(At(p), 0) == '3';
  // The copula standing alone after a word that ends in a vowel drops its
  // 이 (문제라고).
  const int before = PreviousOpenMorpheme(*this, p - 1);
  const bool afterVowel =
      before >= 1 && KoreanJoiner(settings_.spelling()).LastFinalClass(At(before).korean.view()) == kFinalOpen;
  std::string joined;
  for (std::string& a : alternatives) {
    const std::size_t selector = a.starts_with("|") ? std::min<std::size_t>(2, a.size()) : 0;
    const bool bareCopula = std::string_view(a).substr(selector) == "다"_ec;
    if (descriptive && (bareCopula || EndsIn(a, "이다"_ec) || EndsIn(a, "아니다"_ec))) {
      a.resize(a.size() - std::string_view("다"_ec).size());
      a += "라"_ec;
      if (afterVowel && std::string_view(a).substr(selector) == "이라"_ec) a.erase(selector, std::string_view("이"_ec).size());
    }
    joined += a;
  }
  if (joined.size() > decltype(quote.korean)::kMaxBytes) return;
  slot(p).korean.assign(joined);
  slot(i).korean.assign(beforeNoun ? "는"_ec : "고"_ec);
}

void KoreanSentence::ConjugateSpecialClass(int i) {
  Slot& s = slot(i);
  const KoreanJoiner j(settings_.spelling());
  const char cls = s.endingClass();
  if (cls == 'b' && i > 1 && IsAdjectiveType(*this, i - 1) && EndsIn(At(i - 1).korean.view(), "다"_ec)) {
    std::string before(At(i - 1).korean.view());
    before.resize(before.size() - std::string_view("다"_ec).size());
    j.JoinPoliteStem(before);
    slot(i - 1).korean.assign(before);
    s.korean.assign("니다"_ec);
  }
  if (cls == 'r') {
    int p = i - 1;
    while (p > 1 && (At(p).ruleState == kStateAbsorbed || At(p).korean.at(1) == '|')) --p;
    ApplyEndingRule(p, Rule::EndingStem);
  }
  if (cls == 's' && i > 1) {
    int p = i - 1;
    while (p > 1 && At(p).ruleState == kStateAbsorbed) --p;
    if (At(i - 1).conjType == "31") {
      s.korean.assign("만"_ec);
      return;
    }
    const Slot& pred = At(p);
    if (pred.conjForm == "2" && pred.conjType != "31") return;
    if (pred.korean.size() < 4) return;
    if (EndsIn(pred.korean.view(), "니다"_ec)) {
      s.korean.assign("만"_ec);
    } else if (EndsIn(pred.korean.view(), "다"_ec)) {
      ApplyEndingRule(p, Rule::EndingStem);
      if (j.LastFinalClass(At(p).korean.view()) == kFinalOther) s.korean.assign("으나"_ec);
    }
  }
}

// Written Korean lists actions and loose sequences with 고 (会議を開いて
// 決定した: 회의를 열고 결정했다). 서 stays after a verb of movement (行って
// 会った: 가서 만났다) and where the clause is the cause of a feeling
// (待たせてごめん: 기다리게 해서 미안).
bool KoreanSentence::TeLinksByCause(int i) const {
  if (CodeAt(At(i), 4) == 'R' || MorphemeIs(*this, i, {"使う"_ec, "つかう"_ec, "用いる"_ec, "もちいる"_ec})) return true;
  const Slot& n = At(Next(i));
  if (IsAdjectiveTypeCode(n.conjType.c_str())) return true;
  for (std::string_view feeling : {"ごめん"_ec, "すみません"_ec, "すいません"_ec, "申し訳"_ec, "悪"_ec, "安心"_ec, "残念"_ec,
                                   "感謝"_ec, "ありがと"_ec, "助か"_ec, "驚"_ec, "困"_ec, "失礼"_ec})
    if (n.surface.view().starts_with(feeling)) return true;
  return false;
}

// A te-form that says the way or the means of what follows is the bare
// 아/어 form (音楽に合わせて踊った: 음악에 맞춰 춤췄다, 交渉を通じて解決した:
// 협상을 통해 해결했다, 東京を経て: 도쿄를 거쳐); the tool one uses takes
// 서 (データを使って: 데이터를 써서).
bool KoreanSentence::TeLinksByManner(int i) const {
  static constexpr std::string_view kManner[] = {
      "통하다"_ec, "맞추다"_ec, "향하다"_ec, "거치다"_ec, "포함하다"_ec, "비롯하다"_ec, "걸치다"_ec,
      "따르다"_ec, "근거하다"_ec, "기초하다"_ec, "입각하다"_ec, "응하다"_ec, "더하다"_ec, "사용하다"_ec,
      "이용하다"_ec, "활용하다"_ec, "넘다"_ec, "가로지르다"_ec, "따라가다"_ec, "통틀다"_ec, "제외하다"_ec};
  const std::string_view verb = At(i).korean.view();
  return std::ranges::any_of(kManner, [&](std::string_view v) { return verb == v; });
}

void KoreanSentence::ConjugateByForm(int i) {
  const Slot& s = At(i);
  const int type = Number(s.conjType);
  const int form = Number(s.conjForm);
  // A comma a rule took away (a quotation's: 深刻だ、と) no longer lists.
  const bool commaNext = IsComma(At(i + 1).surface.view()) && At(i + 1).ruleState != kStateAbsorbed;
  if (form == 2) {
    // An adjective that ends its clause at a comma lists it with the next
    // (高い、大きい家: 높고, 큰 집; 薄い、…: 얇고, …).
    const bool listed = commaNext && type >= 18 && type <= 23;
    ApplyEndingRule(i, listed ? Rule::EndingGo : Rule::EndingBasicForm);
    return;
  }
  // X, comma -> 고
  auto orGoBeforeComma = [&](Rule x) {
    ApplyEndingRule(i, commaNext && CodeAt(s, 4) != 'R' ? Rule::EndingGo : x);
  };
  // te ending, else Y
  auto teEnding = [&](Rule y, bool commaRule) {
    const int n = i + 1;
    if (MorphemeHasForm(*this, n, "1", "1") || MorphemeHasForm(*this, n, "1", "4") || MorphemeHasForm(*this, n, "9", "4") ||
        n >= firstPhrase_ || At(n).isPhrase != 0) {
      ApplyEndingRule(i, Rule::EndingConnective);
    } else if (commaRule) {
      orGoBeforeComma(y);
    } else {
      ApplyEndingRule(i, y);
    }
  };
  auto apply = [&](Rule r) { ApplyEndingRule(i, r); };

  if (type >= 1 && type <= 17) {
    if (form == 15 && (type == 16 || type == 17)) apply(Rule::EndingBasicForm);
    else if (form == 4) apply(Rule::EndingPropositive);
    else if (In(form, {5, 17}) || (form == 15 && type == 1)) apply(Rule::EndingImperative);
    else if (In(form, {6, 10, 13, 14})) apply(Rule::EndingConditional);
    // The written おり links its clause as 이며 does (増えており、: 늘고
    // 있으며,).
    else if (form == 7 && s.baseForm == "おる"_ec) apply(Rule::EndingMyeo);
    else if (form == 7) orGoBeforeComma(Rule::EndingConnective);
    else if (form == 8) apply(Rule::EndingPast);
    else if (form == 9) apply(Rule::EndingPastConjecture);
    else if (form == 11 && TeLinksByManner(i)) teEnding(Rule::EndingConnective, false);
    else if (form == 11) teEnding(TeLinksByCause(i) ? Rule::EndingSeo : Rule::EndingGo, true);
    else if (form == 12) apply(Rule::EndingGeona);
    return;
  }
  if (type >= 18 && type <= 20) {
    if (In(form, {16, 19})) apply(Rule::EndingBasicForm);
    else if (In(form, {3, 20})) apply(Rule::EndingImperative);
    else if (In(form, {5, 9, 12, 13, 14, 15})) apply(Rule::EndingConditional);
    else if (form == 6) apply(commaNext || CodeAt(s, 4) == 'G' ? Rule::EndingGo : Rule::EndingAdverbial);
    else if (form == 18) apply(Rule::EndingAdverbial);
    else if (form == 7) apply(Rule::EndingPast);
    else if (form == 4) apply(Rule::EndingConjecture);
    else if (form == 8) apply(Rule::EndingPastConjecture);
    else if (form == 10) orGoBeforeComma(Rule::EndingSeo);
    else if (form == 11) apply(Rule::EndingGeona);
    return;
  }
  if (type >= 21 && type <= 23) {
    // Types 22 and 23 carry one more form from 5 on.
    const bool t21 = type == 21;
    auto is = [&](std::initializer_list<int> f21, std::initializer_list<int> f2223) {
      return In(form, t21 ? f21 : f2223);
    };
    if (form == 1) {
      // A stem before a case particle, a noun or a conjunction that joins
      // it to another is used as a noun (必要が, 安全運転, 有効または無効):
      // the Sino-Korean noun without 하다.
      const Slot& n = At(Next(i));
      // A word no dictionary knows is a noun here (特殊ハードウエアー).
      const bool beforeNoun = n.posGroup == "6" || n.posGroup == "15" || (n.posGroup == "14" && n.posEntry == "2");
      const bool particle = n.posGroup == "9";
      const bool beforeConjunction =
          particle && OneOf(n.surface.view(), {"または"_ec, "又は"_ec, "かつ"_ec, "且つ"_ec, "もしくは"_ec, "若しくは"_ec,
                                               "あるいは"_ec, "或いは"_ec, "および"_ec, "及び"_ec, "ならびに"_ec,
                                               "並びに"_ec, "ないし"_ec});
      const bool listed = particle && n.surface == "と"_ec &&
                          (IsNoun(*this, Next(i) + 1) || IsNaAdjectiveStem(*this, Next(i) + 1));
      const bool nounUse = beforeNoun || beforeConjunction || listed ||
                           (particle && OneOf(n.surface.view(), {"が"_ec, "を"_ec, "の"_ec, "は"_ec, "も"_ec, "へ"_ec,
                                                                 "から"_ec, "まで"_ec, "より"_ec, "に"_ec}));
      if (nounUse && EndsIn(s.korean.view(), "하다"_ec) && s.korean.size() > std::string_view("하다"_ec).size())
        apply(Rule::EndingNoHa);
      // A quality that Korean says with no noun of its own qualifies the
      // noun after it (別ファイル: 다른 파일, 高級機能: 고급스러운 기능).
      // One said with the copula is its noun (普通共通: 보통 공통, 大規模かつ:
      // 대규모 또한), and so is the の of a clause before a particle (問題な
      // のは: 문제인 것은); one already cut to a noun (中心的: 중심적) stays as
      // it is.
      else if (nounUse && EndsIn(s.korean.view(), "이다"_ec) &&
               s.korean.size() > std::string_view("이다"_ec).size())
        slot(i).korean.assign(std::string(s.korean.view().substr(0, s.korean.size() - std::string_view("이다"_ec).size())));
      else if (beforeNoun && EndsIn(s.korean.view(), "다"_ec)) apply(Rule::EndingAdnominalPresent);
      // A stem that ends the sentence is a plain statement (大嫌い。: 아주
      // 싫어한다), or a question in speech (大丈夫？: 괜찮아?).
      else if (MorphemeReadingIs(*this, Next(i), {"？"_ec, "?"})) apply(Rule::EndingConnectiveEo);
      else if (Next(i) >= firstPhrase_ || MorphemeHasForm(*this, Next(i), "1", "1")) apply(Rule::EndingPlainDeclarative);
      // A stem straight before a verb says how it is done, as its に form
      // does (直接会った: 직접적으로 만났다), set apart from the verb.
      else if (n.posGroup == "2" && !s.korean.starts_with("|")) {
        apply(Rule::EndingAdverbial);
        slot(i).korean.append_whole(" ");
      }
    }
    else if (is({13, 16}, {17})) apply(commaNext ? Rule::EndingGo : Rule::EndingBasicForm);
    else if (is({3, 17}, {3, 18})) apply(Rule::EndingImperative);
    else if (is({6, 10, 15, 19, 23, 31}, {7, 11, 14, 16, 20, 24, 32})) apply(Rule::EndingConditional);
    else if (is({4, 14}, {4, 5, 15})) apply(commaNext ? Rule::EndingGo : Rule::EndingAdnominalPresent);
    else if (is({7}, {8})) apply(Rule::EndingAdverbial);
    else if (is({8, 21}, {9, 22})) apply(Rule::EndingPast);
    else if (is({5, 18}, {6, 19})) apply(Rule::EndingConjecture);
    else if (is({9, 22}, {10, 23})) apply(Rule::EndingPastConjecture);
    else if (is({11, 20}, {12, 21})) teEnding(Rule::EndingSeo, true);
    else if (is({24, 32}, {25, 33})) apply(Rule::EndingMyeo);
    else if (is({12, 25, 33}, {13, 26, 34})) apply(Rule::EndingGeona);
    else if (is({26}, {27})) apply(Rule::EndingFormalPolite);
    else if (is({27, 28}, {28, 29})) apply(Rule::EndingJiyo);
    else if (is({29}, {30})) apply(Rule::EndingPastFormalPolite);
    else if (is({30}, {31})) apply(Rule::EndingPastConjecturePolite);
    return;
  }
  switch (type) {
    case 24:
      if (form == 3) apply(Rule::EndingAdverbial);
      return;
    case 25:
      if (form == 14) apply(Rule::EndingBasicForm);
      else if (In(form, {3, 15})) apply(Rule::EndingImperative);
      else if (In(form, {7, 10, 13, 17, 21, 29})) apply(Rule::EndingConditional);
      else if (In(form, {4, 5})) apply(Rule::EndingAdnominalPresent);
      else if (In(form, {8, 19})) apply(Rule::EndingPast);
      else if (In(form, {6, 16})) apply(Rule::EndingConjecture);
      else if (In(form, {9, 20})) apply(Rule::EndingPastConjecture);
      else if (form == 11) apply(Rule::EndingSeo);
      else if (form == 18) slot(i).korean.assign("이며"_ec);
      else if (In(form, {12, 23, 31})) apply(Rule::EndingGeona);
      else if (In(form, {22, 30})) apply(Rule::EndingMyeo);
      else if (form == 24) apply(Rule::EndingFormalPolite);
      else if (In(form, {25, 26})) apply(Rule::EndingJiyo);
      else if (form == 27) apply(Rule::EndingPastFormalPolite);
      else if (form == 28) apply(Rule::EndingPastConjecturePolite);
      return;
    case 27:
      if (In(form, {3, 7, 13, 14})) apply(Rule::EndingConditional);
      else if (In(form, {4, 8})) apply(Rule::EndingGo);
      else if (In(form, {5, 11})) apply(Rule::EndingConjecture);
      else if (form == 6) apply(Rule::EndingPast);
      else if (form == 9) apply(Rule::EndingPastConjecture);
      else if (In(form, {10, 12})) apply(Rule::EndingBasicForm);
      return;
    case 28:
      if (form == 4) apply(Rule::EndingBasicForm);
      else if (In(form, {5, 6})) slot(i).korean.assign(" 것입니다"_ec);
      return;
    case 29:
      if (form == 3) apply(Rule::EndingSeo);
      else if (form == 4) apply(Rule::EndingBasicForm);
      else if (form == 5) apply(Rule::EndingFormalPolite);
      return;
    case 30:
      if (form == 3 && s.surface != "べく"_ec) apply(Rule::EndingAdverbial);
      else if (form == 4) apply(s.surface == "べき"_ec ? Rule::EndingFutureAdnominal : Rule::EndingAdnominalPresent);
      return;
    case 32:
    case 33:
      if (In(form, {4, 7})) apply(Rule::EndingConditional);
      else if (form == 5) apply(Rule::EndingPast);
      else if (form == 6) apply(Rule::EndingPastConjecture);
      else if (form == 8) apply(Rule::EndingSeo);
      else if (form == 9) apply(Rule::EndingGeona);
      return;
    default:
      return;
  }
}

}  // namespace qvt::kgen
