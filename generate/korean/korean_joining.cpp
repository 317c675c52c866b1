/*
 * Joins Korean stems and endings by editing the spelling of the last syllable. The Join methods
 * mostly strip the dictionary ending 다, class the stem's final sound, and then either rebuild the
 * last syllable with changed letters or append whole syllables. The first character of korCode
 * gives the kind of word and the second its irregular class, and these pick the branch. Rebuild
 * makes the letter changes and fails without touching the text when the code set has no such
 * syllable, so callers that need a fallback test its result.
 */
#include "generate/korean/korean_joining.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "engine/common/engine_code.h"
#include "generate/korean/engine_literal.h"
#include "generate/korean/text_helpers.h"
#include "generate/korean/word_classes.h"  // made from data/korean/word_classes.tsv
#include "platform/text_bounds.h"

namespace qvt::kgen {
namespace {

// One alternative of a list holds at most this many bytes.
constexpr std::size_t kAlternativeBytes = 40;
constexpr std::size_t kMaxAlternatives = 4;

// Needs two bytes from the position on, so it also guards the code_at calls behind it.
bool IsSyllableAt(std::string_view text, std::size_t at) {
  return at + 1 < text.size() && engine::is_hangul_syllable(engine::code_at(text, at));
}

// An unknown final counts as a consonant and gets the fuller ending. ㄹ is left out because it has
// rules of its own.
bool IsConsonantFinal(int cls) { return cls == kFinalOther || cls == kFinalUnknown; }

bool EndsIn(std::string_view text, std::string_view tail) { return EndsWith(text, tail); }

// The text must end in the tail; otherwise the subtraction can wrap or the wrong bytes go.
void CutTail(std::string& text, std::string_view tail) { text.resize(text.size() - tail.size()); }

}  // namespace

// Text without a leading bar is one alternative, uncut. With one, up to four pieces come back,
// each keeping its bar: |ab|cd gives |ab and |cd. A doubled bar at the start gives none.
std::vector<std::string> SplitAlternatives(std::string_view korean) {
  std::vector<std::string> out;
  if (korean.empty()) return out;
  if (korean[0] != '|') {
    out.emplace_back(korean);
    return out;
  }
  if (korean.size() >= 2 && korean[1] == '|') return out;
  std::size_t j = 0;
  while (j < korean.size() && out.size() < kMaxAlternatives) {
    // The search steps over double-byte characters whole, so that a trail byte equal to the bar
    // does not end a piece.
    std::size_t end = std::min(j + 2, korean.size());
    while (end < korean.size() && korean[end] != '|') end += IsLeadByte(korean[end]) && end + 1 < korean.size() ? 2 : 1;
    end = std::min(end, korean.size());
    std::string_view alt = korean.substr(j, end - j);
    out.emplace_back(alt.substr(0, platform::sjis_bounded_length(alt, kAlternativeBytes)));
    // Moves to the next bar, not to the cut, so the rest of an overlong piece is dropped rather
    // than read as another one.
    j = end;
  }
  return out;
}

// Contracts the copula at the start of the text: 이었다 becomes 였다. An empty result means that
// nothing fused and the caller keeps its own text.
std::string CopulaAfterOpenSyllable(std::string_view joined) {
  struct Fusion {
    std::string_view full;
    std::string_view fused;
  };
  static constexpr Fusion kFusions[] = {{"이었"_ec, "였"_ec}, {"이어"_ec, "여"_ec}, {"이에"_ec, "예"_ec}};
  for (const Fusion& f : kFusions)
    if (joined.starts_with(f.full)) return std::string(f.fused) + std::string(joined.substr(f.full.size()));
  return {};
}

// For a last character that is not Hangul the position is set but the spelling stays empty, and
// callers test for that.
KoreanJoiner::LastSyllable KoreanJoiner::Last(std::string_view text) const {
  LastSyllable s;
  if (text.empty()) return s;
  s.at = LastChar(text);
  if (!IsSyllableAt(text, s.at)) return s;
  Spelling sp = spelling_.SpellHangul(text.substr(s.at));
  s.spelling.assign(sp.begin(), sp.end());
  while (!s.spelling.empty() && s.spelling.back() == ' ') s.spelling.pop_back();
  return s;
}

int KoreanJoiner::LastFinalClass(std::string_view text) const {
  LastSyllable s = Last(text);
  return s.spelling.empty() ? kFinalUnknown : FinalClassOfLetter(s.spelling.back());
}

// Two bytes replace two bytes, so the length and positions taken earlier stay valid.
bool KoreanJoiner::Rebuild(std::string& text, std::size_t at, std::string_view spelling) const {
  if (!IsSyllableAt(text, at) || spelling.empty()) return false;
  char code[2];
  if (!spelling_.HangulFromSpelling(spelling, code)) return false;
  if (!engine::is_hangul_syllable(engine::code_at(code, 0))) return false;
  text[at] = code[0];
  text[at + 1] = code[1];
  return true;
}

// An empty addition just drops the final letter: dov becomes do, 돕 to 도.
bool KoreanJoiner::ReplaceLastLetter(std::string& text, std::string_view add) const {
  LastSyllable s = Last(text);
  if (s.spelling.empty()) return false;
  s.spelling.pop_back();
  s.spelling += add;
  return Rebuild(text, s.at, s.spelling);
}

bool KoreanJoiner::AppendLetters(std::string& text, std::string_view add) const {
  LastSyllable s = Last(text);
  if (s.spelling.empty()) return false;
  return Rebuild(text, s.at, s.spelling + std::string(add));
}

// A stem left ending in the digit 0 gets 이: 10다 becomes 10이.
void KoreanJoiner::StripDa(std::string& text) const {
  if (!EndsIn(text, "다"_ec)) return;
  CutTail(text, "다"_ec);
  if (!text.empty() && text.back() == '0') text += "이"_ec;
}

// Tries the longer ending first, since 습니다 also ends in 니다. 먹겠습니다 gives 먹, and 갑니다 loses 니다 and
// then its ㅂ to give 가.
int KoreanJoiner::StripPoliteEnding(std::string& text) const {
  if (EndsIn(text, "습니다"_ec)) {
    CutTail(text, "습니다"_ec);
    if (EndsIn(text, "겠"_ec)) CutTail(text, "겠"_ec);
    return 1;
  }
  if (EndsIn(text, "니다"_ec)) {
    CutTail(text, "니다"_ec);
    LastSyllable s = Last(text);
    if (!s.spelling.empty() && s.spelling.back() == 'v') {
      ReplaceLastLetter(text, "");
    } else {
      // No ㅂ before it, so 니 belongs to the stem: 아니다 gives 아니.
      text += "니"_ec;
    }
    return 1;
  }
  return 0;
}

// Starts after the last blank or digit; a text ending in one gives an empty word.
std::string_view KoreanJoiner::LastWord(std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == ' ' || (text[i] >= '0' && text[i] <= '9')) start = i + 1;
  return text.substr(start);
}

bool KoreanJoiner::IsBrightVowel(std::string_view text, std::string_view korCode) const {
  const char cls = korCode.size() > 1 ? korCode[1] : '\0';
  if (text.empty()) return false;
  std::size_t at = LastChar(text);
  // In these classes the last syllable loses its vowel or goes entirely, so the one before
  // decides: 모르 looks at 모. A lone syllable has none before it and counts as dark.
  if (cls == '1' || cls == '2') {
    if (text.size() < 3) return false;
    at = PrevChar(text, at);
  }
  Spelling sp = spelling_.SpellHangul(text.substr(at));
  std::string spelling(sp.begin(), sp.end());
  while (!spelling.empty() && spelling.back() == ' ') spelling.pop_back();
  // Of the ㅂ stems, just 돕 and 곱 take 와; the others take 워.
  if (cls == '6' && spelling != "dov" && spelling != "kov") return false;
  std::string_view w = LastWord(text);
  // ㅐ is spelled with an a, which would make 맺 bright, but it takes 어.
  if (w == "맺"_ec || w == "끝맺"_ec) return false;
  // A final ㅆ is the past or future marker (갔, 않았, 겠): it always takes 어.
  if (!spelling.empty() && spelling.back() == 'q') return false;
  if (spelling.find('a') != std::string::npos) return true;
  return spelling.find('o') != std::string::npos && spelling.find("oi") == std::string::npos;
}

// Adds the linking 아 or 어, contracted where the stem allows it. The early tests settle 하 and stems
// that already hold the vowel, then come the contractions, then the irregular classes; what is
// left gets the vowel whole.
void KoreanJoiner::JoinStemEnding(std::string& text, std::string_view korCode) const {
  const char cls = korCode.size() > 1 ? korCode[1] : '\0';
  StripDa(text);
  // Taken before any edit, since the branches below remove the very syllables it looks at.
  const bool bright = IsBrightVowel(text, korCode);
  const std::string_view aEo = bright ? "아"_ec : "어"_ec;
  LastSyllable s = Last(text);
  if (!text.empty() && text.substr(s.at) == "하"_ec) {
    Rebuild(text, s.at, "hai");
    return;
  }
  if (!s.spelling.empty() && IsAEoSyllableSpelling(s.spelling)) return;
  // A stem in an open ㅕ (켜다, 펴다) already holds the 어 it would take (켜 + 었 = 켰).
  if (s.spelling.size() == 3 && s.spelling.compare(1, 2, "yr") == 0) return;
  std::string_view w = LastWord(text);
  // The byte length serves as a switch: above 2, meaning more than one syllable, it allows the
  // contractions below. The word lists override it, 100 forcing them and 0 forbidding them.
  std::size_t n = w.size();
  if (s.spelling.size() == 2 && s.spelling[1] == 'o') {
    // 돌보 contracts to 돌봐, while the listed stems stay open: 보 becomes 보아.
    if (!OneOf(w, {"맛보"_ec, "쏘"_ec, "깔보"_ec, "보"_ec, "바라보"_ec, "노려보"_ec, "꼬"_ec})) {
      AppendLetters(text, "a");
      return;
    }
    n = 0;
  }
  if (OneOf(w, {"치"_ec, "키"_ec, "지"_ec, "피"_ec, "찌"_ec})) n = 100;
  // These keep their vowel in spite of their length: 버티 becomes 버티어.
  if (OneOf(w, {"비추"_ec, "아니"_ec, "다루"_ec, "나누"_ec, "부수"_ec, "바꾸"_ec, "갖추"_ec, "낮추"_ec,
                "멈추"_ec, "달구"_ec, "살피"_ec, "버티"_ec, "벌리"_ec, "호평이"_ec, "것이"_ec, "살찌"_ec}))
    n = 0;
  const bool descriptiveI = !korCode.empty() && korCode[0] == '3' && EndsIn(w, "이"_ec);
  // 가두 becomes 가둬 and 이기 becomes 이겨; a word of kind 3 ending in 이 is left out.
  if (n > 2 && !descriptiveI && s.spelling.size() == 2) {
    if (s.spelling[1] == 'u') {
      AppendLetters(text, "r");
      return;
    }
    if (s.spelling[1] == 'i') {
      ReplaceLastLetter(text, "yr");
      return;
    }
  }
  switch (cls) {
    case '1':
      // The stem vowel gives way to the ending: 아프 becomes 아파, 쓰 becomes 써.
      ReplaceLastLetter(text, bright ? "a" : "r");
      return;
    case '2': {
      if (s.spelling.empty()) break;
      // 르 goes, the syllable before it gains ㄹ and a new syllable follows: 모르 becomes 몰라, 부르
      // becomes 불러.
      text.resize(s.at);
      if (!text.empty()) AppendLetters(text, "l");
      text += bright ? "라"_ec : "러"_ec;
      return;
    }
    case '3':
      text += "러"_ec;
      return;
    case '4':
      // 푸 becomes 퍼.
      ReplaceLastLetter(text, "r");
      return;
    case '6':
      // ㅂ turns into a vowel: 돕 becomes 도와, 굽 becomes 구워.
      ReplaceLastLetter(text, "");
      text += bright ? "와"_ec : "워"_ec;
      return;
    case '7':
      // ㄷ turns into ㄹ: 걷 becomes 걸어.
      ReplaceLastLetter(text, "l");
      text += aEo;
      return;
    case '8':
      // The final goes but no contraction follows: 짓 becomes 지어. 어떻 stops at 어떠, which already
      // ends in the dark vowel.
      ReplaceLastLetter(text, "");
      if (LastWord(text) == "어떠"_ec) return;
      text += aEo;
      return;
    case '9': {
      if (s.spelling.size() < 2) break;
      std::string sp = s.spelling.substr(0, s.spelling.size() - 1);
      // Both branches drop ㅎ. A bright vowel gains i, as 하얗 to 하얘; a dark one is replaced by ai,
      // as 퍼렇 to 퍼래.
      if (bright) {
        sp += "i";
      } else {
        sp.pop_back();
        sp += "ai";
      }
      Rebuild(text, s.at, sp);
      return;
    }
    default:
      break;
  }
  text += aEo;
}

// Builds the past stem: JoinStemEnding adds the vowel and q, the letter for ㅆ, closes the
// syllable. 먹다 goes by 먹어 to 먹었, 하다 by 해 to 했. For class a it just takes off the polite ending.
void KoreanJoiner::JoinRule(std::string& text, std::string_view korCode) const {
  if (korCode.size() > 1 && korCode[1] == 'a') {
    StripPoliteEnding(text);
    return;
  }
  std::string stem = text;
  JoinStemEnding(text, korCode);
  // The code set lacks some contracted syllables (설레 + 었 = 렜): the
  // stem then takes the past marker whole (설레었다), as Korean also writes.
  if (!AppendLetters(text, "q")) {
    const std::size_t last = LastChar(text);
    if (korCode.size() > 1 && korCode[1] == '9') {
      // An ㅎ-irregular stem whose contraction the code set lacks (하얘 +
      // 었 = 하얬) keeps its ㅎ before the marker, as Korean is often
      // written (하얗었다).
      StripDa(stem);
      text = stem + std::string("었"_ec);
    } else if (IsSyllableAt(text, last)) {
      text += IsBrightVowel(text, korCode) ? "았"_ec : "었"_ec;
    }
  }
}

// Words of kind 1 alone change: 먹다 becomes 먹는다, 가다 becomes 간다, and 살다 loses its ㄹ to become 산다.
void KoreanJoiner::JoinPlainDeclarative(std::string& text, std::string_view korCode) const {
  if (korCode.empty() || korCode[0] != '1' || (korCode.size() > 3 && korCode[3] == 'G')) return;
  StripDa(text);
  int cls = LastFinalClass(text);
  if (IsConsonantFinal(cls)) {
    text += "는다"_ec;
    return;
  }
  LastSyllable s = Last(text);
  if (cls == kFinalRieul) s.spelling.pop_back();
  // If the syllable with ㄴ does not exist, the text is still the whole stem and takes 는다.
  text += Rebuild(text, s.at, s.spelling + "n") ? "다"_ec : "는다"_ec;
}

void KoreanJoiner::JoinAdnominalPresent(std::string& text, std::string_view korCode) const {
  const char kind = korCode.empty() ? '\0' : korCode[0];
  const char cls = korCode.size() > 1 ? korCode[1] : '\0';
  // Other kinds have no 는 form and share the ㄴ or 은 of the past: 크다 becomes 큰.
  if (kind != '1' && cls != 'A' && cls != 'a') {
    JoinAdnominalPast(text, korCode);
    return;
  }
  if (cls == 'a') StripPoliteEnding(text); else StripDa(text);
  // ㄹ drops before 는: 살다 becomes 사는.
  if (LastFinalClass(text) == kFinalRieul) ReplaceLastLetter(text, "");
  text += "는"_ec;
}

// Regular stems and class 7 are settled first: 가다 becomes 간, 먹다 becomes 먹은, 걷다 becomes 걸은. The
// rest lose their final letter before the ending: 살다 becomes 산, 돕다 becomes 도운, 짓다 becomes 지은, 하얗다
// becomes 하얀.
void KoreanJoiner::JoinAdnominalPast(std::string& text, std::string_view korCode) const {
  const char k = korCode.size() > 1 ? korCode[1] : '\0';
  if (k == 'b') StripPoliteEnding(text); else StripDa(text);
  const int c = LastFinalClass(text);
  if (c != kFinalRieul && k != '6' && k != '8' && k != '9') {
    if (c == kFinalOpen) {
      if (AppendLetters(text, "n")) return;
    } else if (k == '7') {
      ReplaceLastLetter(text, "l");
    }
    text += "은"_ec;
    return;
  }
  LastSyllable s = Last(text);
  if (!s.spelling.empty()) s.spelling.pop_back();
  if (c == kFinalRieul || k == '9') {
    if (!Rebuild(text, s.at, s.spelling + "n")) text += "은"_ec;
  } else {
    Rebuild(text, s.at, s.spelling);
    text += k == '6' ? "운"_ec : "은"_ec;
  }
}

void KoreanJoiner::JoinAdnominalFuture(std::string& text, std::string_view korCode) const {
  const char k = korCode.size() > 1 ? korCode[1] : '\0';
  StripDa(text);
  const int c = LastFinalClass(text);
  // The test for ㄹ has to come first, because the helper edits the text when it applies. 살 is
  // already complete, 돕 becomes 도울 and 걷 becomes 걸을.
  if (c == kFinalRieul || JoinEuAfterIrregularStem(text, k, "을"_ec, "울"_ec)) return;
  if (k == '9') ReplaceLastLetter(text, "l");
  else if (c == kFinalOpen) AppendLetters(text, "l");
  else text += "을"_ec;
}

void KoreanJoiner::JoinNominalM(std::string& text, std::string_view korCode) const {
  const char k = korCode.size() > 1 ? korCode[1] : '\0';
  StripDa(text);
  const int c = LastFinalClass(text);
  // Open stems and those in ㄹ take m directly, the ㄹ being kept: 가다 becomes 감.
  if (!IsConsonantFinal(c)) {
    AppendLetters(text, "m");
    return;
  }
  if (k == '6' || k == '8') {
    ReplaceLastLetter(text, "");
    text += k == '6' ? "움"_ec : "음"_ec;
  } else if (k == '9') {
    ReplaceLastLetter(text, "m");
  } else {
    text += "음"_ec;
  }
}

// Leaves a stem ready for 니다: 살다 gives 삽, 먹다 gives 먹습, 가다 gives 갑.
void KoreanJoiner::JoinPoliteStem(std::string& text) const {
  StripDa(text);
  const int c = LastFinalClass(text);
  if (c == kFinalRieul) ReplaceLastLetter(text, "v");
  else if (IsConsonantFinal(c)) text += "습"_ec;
  else AppendLetters(text, "v");
}

// Returns the class found before the drop, so a caller can still tell a ㄹ stem from an open one.
int KoreanJoiner::DropFinalL(std::string& text) const {
  StripDa(text);
  const int c = LastFinalClass(text);
  if (c == kFinalRieul) ReplaceLastLetter(text, "");
  return c;
}

// True means that the ending has been added and the caller is done. False leaves the text
// unchanged, also for class 9, which callers treat themselves.
bool KoreanJoiner::JoinEuAfterIrregularStem(std::string& text, char stemClass, std::string_view eu,
                                            std::string_view u) const {
  switch (stemClass) {
    case '6':
      ReplaceLastLetter(text, "");
      text += u;
      return true;
    case '7':
      ReplaceLastLetter(text, "l");
      text += eu;
      return true;
    case '8':
      ReplaceLastLetter(text, "");
      text += eu;
      return true;
    default:
      return false;
  }
}

// Prepares a stem for endings such as 면: 먹다 gives 먹으, 걷다 gives 걸으, 돕다 gives 도우. Stems that are
// open or end in ㄹ stay as they are.
void KoreanJoiner::JoinLinkingEu(std::string& text, std::string_view korCode) const {
  const char k = korCode.size() > 1 ? korCode[1] : '\0';
  StripDa(text);
  const int c = LastFinalClass(text);
  if (c == kFinalRieul || JoinEuAfterIrregularStem(text, k, "으"_ec, "우"_ec)) return;
  if (k == '9') ReplaceLastLetter(text, "");
  else if (IsConsonantFinal(c)) text += "으"_ec;
}

// The ㅂ closes an open syllable or replaces ㄹ, as 가다 to 갑 and 살다 to 삽; after other consonants it
// comes as 읍, as in 먹읍.
void KoreanJoiner::JoinPropositiveStem(std::string& text, std::string_view korCode) const {
  const char k = korCode.size() > 1 ? korCode[1] : '\0';
  StripDa(text);
  const int c = LastFinalClass(text);
  if (c == kFinalRieul) {
    ReplaceLastLetter(text, "v");
    return;
  }
  if (JoinEuAfterIrregularStem(text, k, "읍"_ec, "웁"_ec)) return;
  if (k == '9') {
    ReplaceLastLetter(text, "");
    text += "읍"_ec;
  } else if (IsConsonantFinal(c)) {
    text += "읍"_ec;
  } else {
    AppendLetters(text, "v");
  }
}

void KoreanJoiner::JoinAdverbialGe(std::string& text) const {
  // The list is searched with the word as it arrived, so this must run before 다 is stripped.
  const bool hi = std::ranges::find(word_class::kHiAdverb, LastWord(text)) != std::end(word_class::kHiAdverb);
  StripDa(text);
  if (hi && EndsIn(text, "하"_ec)) {
    CutTail(text, "하"_ec);
    text += "히"_ec;
  } else if (EndsIn(text, "하"_ec)) {
    text += "게"_ec;
  } else if (EndsIn(text, "같"_ec)) {
    text += "이"_ec;
  } else if (EndsIn(text, "적이"_ec)) {
    CutTail(text, "이"_ec);
    text += "으로"_ec;
  } else {
    text += "게"_ec;
  }
}

void KoreanJoiner::JoinConditional(std::string& text, std::string_view korCode) const {
  // The copula after 것 takes 라 before 면: 것이다 becomes 것이라면, while 먹다 becomes 먹으면.
  if (EndsIn(text, "것이다"_ec)) {
    CutTail(text, "다"_ec);
    text += "라"_ec;
  } else {
    JoinLinkingEu(text, korCode);
  }
  text += "면"_ec;
}

void KoreanJoiner::JoinHonorificImperative(std::string& text) const {
  const int c = DropFinalL(text);
  // The class dates from before ㄹ was dropped, so 살다 gives 사십시오 without 으, and 먹다 gives 먹으십시오.
  text += IsConsonantFinal(c) ? "으십시오"_ec : "십시오"_ec;
}

// Kind 1 takes the plain past form, 먹다 to 먹은; other kinds take the past stem and 던, 작다 to 작았던.
void KoreanJoiner::JoinPastOrRetrospective(std::string& text, std::string_view korCode) const {
  if (!korCode.empty() && korCode[0] == '1') {
    JoinAdnominalPast(text, korCode);
    return;
  }
  JoinRule(text, korCode);
  text += "던"_ec;
}

}  // namespace qvt::kgen
