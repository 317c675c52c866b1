// The choice among alternative Korean forms ("|1이|0가"): the form is chosen
// by the final consonant of the word printed before it.
#include <string>

#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_joining.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

// A list holds at most four alternatives; one more step than that means the
// text is not a list this pass can shorten.
constexpr int kMaxAlternativeSteps = 5;

// The text of the first alternative of a list: after "|" and its selector,
// up to the next "|".
std::string_view FirstAlternative(std::string_view list) {
  if (list.size() < 2) return {};
  std::string_view rest = list.substr(2);
  return rest.substr(0, rest.find('|'));
}

bool IsHangulSyllable(std::string_view c) {
  if (c.size() < 2) return false;
  unsigned lead = static_cast<unsigned char>(c[0]);
  unsigned trail = static_cast<unsigned char>(c[1]);
  unsigned code = lead << 8 | trail;
  return code >= 0x889F && code <= 0x94FC && trail >= 0x40 && trail != 0x7F && trail <= 0xFC;
}

bool IsVowelLetter(char letter) { return letter == 'A' || letter == 'E' || letter == 'I' || letter == 'O' || letter == 'U'; }

// The capitals ending at `last` end like a word one reads (JOB, CAT): three
// letters or more, a vowel before a final consonant.
bool ReadAsAWord(std::string_view word, std::size_t last) {
  if (last == 0) return false;
  const std::size_t second = PrevChar(word, last);
  if (second == 0) return false;
  const char final = LatinLetterOf(word.substr(last));
  const char vowel = LatinLetterOf(word.substr(second));
  const char first = LatinLetterOf(word.substr(PrevChar(word, second)));
  return first != 0 && IsVowelLetter(vowel) && !IsVowelLetter(final);
}

// An uppercase Latin letter, ASCII or full width.
bool IsCapitalLetter(std::string_view c) {
  if (c.empty()) return false;
  const auto b0 = static_cast<unsigned char>(c[0]);
  if (b0 >= 'A' && b0 <= 'Z') return true;
  return b0 == 0x82 && c.size() >= 2 && static_cast<unsigned char>(c[1]) >= 0x60 && static_cast<unsigned char>(c[1]) <= 0x79;
}

}  // namespace

int KoreanSentence::PrecedingWord(int k) const {
  if (k <= 1) return 0;
  int d = k - 1;
  // A closing bracket is no word: the particle after a quotation follows the
  // quoted word. The dictionary may give the bracket a Korean mark of its own
  // (」 → "), so its Japanese surface counts as well.
  const std::string_view closing[] = {"」"_ec, "』"_ec, ","};
  bool quoted = false;
  for (std::string_view c : closing)
    if ((At(d).korean == c || (c != "," && At(d).surface == c)) && d > 1) {
      d = k - 2;
      quoted = c != ",";
      break;
    }
  // Inside a quotation the sentence's own full stop or mark stands before
  // the bracket ("…했다."라고): the word is before it.
  auto closesTheSentence = [&](int w) {
    return quoted && OneOf(At(w).surface.view(), {"。"_ec, "．"_ec, "！"_ec, "？"_ec, "、"_ec, "，"_ec});
  };
  while ((At(d).korean.empty() || At(d).ruleState == kStateAbsorbed || closesTheSentence(d)) && d > 1) --d;
  return d;
}

int KoreanSentence::PrecedingFinalClass(int d) const {
  if (d <= 0) return kFinalUnknown;
  std::string_view word = At(d).korean.view();
  if (word.empty()) return kFinalUnknown;
  const HangulSpelling& sp = settings_.spelling();
  std::size_t last = LastChar(word);
  int e = sp.WordFinalClass(word, last);
  if (e != kFinalUnknown) return e;
  // A percent sign is read 퍼센트 (40%가, 3%를).
  if (word.substr(last) == "%" || word.substr(last) == "％"_ec) return kFinalOpen;
  // A number ends as its last digit is read in Sino-Korean: 일, 칠, 팔 in ㄹ;
  // 이, 사, 오, 구 open; 삼, 육 and the tens, hundreds and thousands of a
  // final 0 (십, 백, 천, 만) in another consonant.
  if (const char digit = word[last]; digit >= '0' && digit <= '9') {
    if (digit == '1' || digit == '7' || digit == '8') return kFinalRieul;
    if (digit == '2' || digit == '4' || digit == '5' || digit == '9') return kFinalOpen;
    return kFinalOther;
  }
  // Capitals after a capital or alone are read letter by letter (BBC가,
  // ATM을, 비타민C를): only the names of L and R end in ㄹ, of M and N in
  // another consonant. Three or more ending in a vowel and a consonant are
  // read as a word (JOB이).
  if (IsCapitalLetter(word.substr(last)) && (last == 0 || IsCapitalLetter(word.substr(PrevChar(word, last))) ||
                                             LatinLetterOf(word.substr(PrevChar(word, last))) == 0) &&
      !ReadAsAWord(word, last)) {
    switch (LatinLetterOf(word.substr(last))) {
      case 'L': case 'R': return kFinalRieul;
      case 'M': case 'N': return kFinalOther;
      default: return kFinalOpen;
    }
  }
  switch (char letter = LatinLetterOf(word.substr(last))) {
    case 0:
      return sp.FinalConsonantClass(word.substr(PrevChar(word, last)));
    case 'B': case 'C': case 'G': case 'K': case 'M': case 'N': case 'P':
      return kFinalOther;
    case 'L':
      return kFinalRieul;
    case 'E': {
      if (word.size() <= 1) return kFinalOpen;
      char before = word[word.size() - 2];
      if (before == 'L' || before == 'l') return kFinalRieul;
      if (before == 'M' || before == 'N' || before == 'm' || before == 'n') return kFinalOther;
      return kFinalOpen;
    }
    default:
      (void)letter;
      return kFinalOpen;
  }
}

// After a vowel the 이 of the copula merges with the ending that follows it:
// 학교였다, 의사여서, 친구예요 (학교이었다 is not written). This catches the
// copula texts that reach this point without their fused alternative.
void KoreanSentence::ContractCopula(int k) {
  Slot& s = slot(k);
  if (s.posGroup != "4") return;
  std::string fused = CopulaAfterOpenSyllable(s.korean.view());
  if (fused.empty() || PrecedingFinalClass(PrecedingWord(k)) != kFinalOpen) return;
  s.korean.assign(fused);
}

void KoreanSentence::ResolveAlternatives() {
  for (int k = 1; k < firstPhrase_; ++k) {
    Slot& s = slot(k);
    if (s.isPhrase == 0) ContractCopula(k);
    if (s.isPhrase != 0 || !s.korean.starts_with("|")) continue;
    if (s.korean.at(1) == '|') {
      s.korean.clear();
      continue;
    }
    const int d = PrecedingWord(k);
    const int e = PrecedingFinalClass(d);
    for (int step = 0; step < kMaxAlternativeSteps && s.korean.starts_with("|"); ++step) {
      bool take = false;
      bool known = true;
      switch (s.korean.at(1)) {
        case '0': take = true; break;
        case '1': take = e != kFinalOpen; break;
        case '2': take = e == kFinalOther; break;
        case '4': {
          std::string_view word = At(d).korean.view();
          take = d > 0 && !word.empty() && word.substr(LastChar(word)) == "없"_ec;
          break;
        }
        default: known = false; break;
      }
      if (!known) break;  // an unknown selector leaves the list as it stands
      if (take) {
        TakeAlternative(k);
        break;
      }
      DropAlternative(k);
    }
  }
}

void KoreanSentence::TakeAlternative(int k) {
  Slot& s = slot(k);
  std::string chosen(FirstAlternative(s.korean.view()));
  Slot* before = k > 1 ? Writable(k - 1) : nullptr;
  if (IsJamo(chosen) && before != nullptr && before->isPhrase == 0) {
    // The letter becomes the final consonant of the syllable before it; it
    // is joined only to a Hangul syllable, never to anything else.
    std::string_view word = before->korean.view();
    std::size_t at = word.empty() ? 0 : LastChar(word);
    if (IsHangulSyllable(word.substr(at))) {
      const HangulSpelling& sp = settings_.spelling();
      Spelling syllable = sp.SpellHangul(word.substr(at));
      Spelling letter = sp.SpellHangul(std::string_view(chosen).substr(0, 2));
      std::string joined;
      for (char c : syllable)
        if (c != ' ') joined += c;
      for (char c : letter)
        if (c != ' ') joined += c;
      char code[2];
      if (!joined.empty() && joined.size() <= 5 && sp.HangulFromSpelling(joined, code)) {
        std::string rebuilt(word);
        rebuilt[at] = code[0];
        rebuilt[at + 1] = code[1];
        before->korean.assign(rebuilt);
        chosen.erase(0, 2);
      }
    }
  }
  s.korean.assign(chosen);
}

void KoreanSentence::DropAlternative(int k) {
  Slot& s = slot(k);
  std::string_view list = s.korean.view();
  std::size_t next = list.size() >= 2 ? list.find('|', 2) : std::string_view::npos;
  s.korean.assign(next == std::string_view::npos ? std::string_view() : std::string(list.substr(next)));
}

}  // namespace qvt::kgen
