#include "generate/japanese/transliteration.h"

#include <vector>

#include "generate/common/engine_literal.h"
#include "generate/japanese/word_text.h"
#include "kana/slimchar.h"
#include "platform/text_bounds.h"

namespace qvt::jgen {

using gen::operator""_ec;

namespace {

// When a suffix applies, by the last letter of the stem before it.
enum class StemEnd { Any, Vowel, NotVowel, VowelOrL, NotVowelOrL };

struct Suffix {
  std::string_view korean;    // capitalised spelling
  std::string_view japanese;  // code page 932
  StemEnd condition;
};

// Longer suffixes stand before the shorter ones they end with.
constexpr Suffix kSuffixes[] = {
    {"FriSrNen", "では"_ec, StemEnd::Any},       {"FiLaNen", "という"_ec, StemEnd::NotVowel},
    {"FriKriSr", "から"_ec, StemEnd::Any},       {"FriKriLo", "に"_ec, StemEnd::Any},
    {"FivNiDa", "です"_ec, StemEnd::Any},        {"FivNiGa", "ですか"_ec, StemEnd::Any},
    {"FiLaKo", "と"_ec, StemEnd::NotVowel},      {"FiDaKo", "だと"_ec, StemEnd::NotVowel},
    {"FriKriNen", "には"_ec, StemEnd::Any},      {"FriSrFei", "での"_ec, StemEnd::Any},
    {"LaNen", "という"_ec, StemEnd::Vowel},      {"LaKo", "と"_ec, StemEnd::Vowel},
    {"FriSr", "で"_ec, StemEnd::Any},            {"FeLo", "で"_ec, StemEnd::NotVowelOrL},
    {"FriKri", "に"_ec, StemEnd::Any},           {"FriNen", "には"_ec, StemEnd::Any},
    {"FiDa", "だ"_ec, StemEnd::NotVowel},        {"FiKo", "で"_ec, StemEnd::NotVowel},
    {"FyrqDa", "だった"_ec, StemEnd::Any},       {"FiLan", "という"_ec, StemEnd::NotVowel},
    {"CrLrm", "のように"_ec, StemEnd::Any},      {"FoaFei", "との"_ec, StemEnd::Vowel},
    {"KoaFei", "との"_ec, StemEnd::NotVowel},    {"GaJi", "まで"_ec, StemEnd::Any},
    {"DaKo", "だと"_ec, StemEnd::Vowel},         {"Fei", "の"_ec, StemEnd::Any},
    {"Nen", "は"_ec, StemEnd::Vowel},            {"Fen", "は"_ec, StemEnd::NotVowel},
    {"Lel", "を"_ec, StemEnd::Vowel},            {"Fel", "を"_ec, StemEnd::NotVowel},
    {"Ka", "が"_ec, StemEnd::Vowel},             {"Fi", "が"_ec, StemEnd::NotVowel},
    {"Foa", "と"_ec, StemEnd::Vowel},            {"Koa", "と"_ec, StemEnd::NotVowel},
    {"Do", "も"_ec, StemEnd::Any},               {"Fri", "に"_ec, StemEnd::Any},
    {"Lo", "で"_ec, StemEnd::VowelOrL},          {"Da", "だ"_ec, StemEnd::Vowel},
    {"Ko", "で"_ec, StemEnd::Vowel},             {"Lan", "という"_ec, StemEnd::Vowel},
};
static_assert(std::size(kSuffixes) == 40);

// Spellings are at most five letters.
constexpr std::size_t kSpellingLetters = 5;
// A word's Japanese holds 200 bytes at most.
constexpr std::size_t kReadingLimit = 200;

bool IsVowelLetter(char c) { return std::string_view("aiueor").find(c) != std::string_view::npos; }

bool Holds(StemEnd condition, std::string_view stem) {
  if (EndsWith(stem, "】"_ec)) return true;
  const char last = stem.empty() ? '\0' : stem.back();
  const bool vowel = last != '\0' && IsVowelLetter(last);
  switch (condition) {
    case StemEnd::Any: return true;
    case StemEnd::Vowel: return vowel;
    case StemEnd::NotVowel: return !vowel;
    case StemEnd::VowelOrL: return vowel || last == 'l';
    case StemEnd::NotVowelOrL: return !vowel && last != 'l';
  }
  return false;
}

bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

std::string SpellingToHangul(const engine::HangulSpellingTable* table, std::string_view romanised) {
  std::string out;
  std::string spelling;
  bool tooLong = false;
  auto flush = [&] {
    if (!spelling.empty() && !tooLong)
      if (auto code = HangulFromSpelling(table, spelling)) {
        out += static_cast<char>(*code >> 8);
        out += static_cast<char>(*code & 0xFF);
      }
    spelling.clear();
    tooLong = false;
  };
  for (std::size_t i = 0; i < romanised.size();) {
    const char c = romanised[i];
    if (IsUpperLetter(c)) {
      flush();
      spelling += static_cast<char>(c - 'A' + 'a');
      ++i;
    } else if (IsLowerLetter(c)) {
      if (spelling.size() < kSpellingLetters)
        spelling += c;
      else
        tooLong = true;
      ++i;
    } else {
      flush();
      if (platform::is_sjis_lead(static_cast<unsigned char>(c)) && i + 1 < romanised.size()) {
        const std::string_view pair = romanised.substr(i, 2);
        if (pair == "　"_ec)
          out += ' ';
        else
          out += pair;
        i += 2;
      } else {
        out += c;
        ++i;
      }
    }
  }
  flush();
  return out;
}

std::optional<std::string> TransliterateHangul(const engine::HangulSpellingTable* table, std::string_view romanised) {
  const Suffix* suffix = nullptr;
  for (const Suffix& s : kSuffixes) {
    if (s.korean.size() >= romanised.size() || !EndsWith(romanised, s.korean)) continue;
    if (!Holds(s.condition, romanised.substr(0, romanised.size() - s.korean.size()))) continue;
    suffix = &s;
    break;
  }
  if (suffix != nullptr) romanised.remove_suffix(suffix->korean.size());
  const std::string hangul = SpellingToHangul(table, romanised);
  const auto length = static_cast<std::int32_t>(hangul.size());
  const std::int32_t needed = KNChange(0, hangul.c_str(), length, nullptr, 0, 0, 1);
  const std::size_t added = suffix != nullptr ? suffix->japanese.size() : 0;
  if (needed < 0 || static_cast<std::size_t>(needed) + added >= kReadingLimit) return std::nullopt;
  std::vector<char> reading(static_cast<std::size_t>(needed) + 1);
  if (KNChange(0, hangul.c_str(), length, reading.data(), needed + 1, 0, 1) != 0) return std::nullopt;
  std::string out(reading.data());
  if (suffix != nullptr) out += suffix->japanese;
  return out;
}

}  // namespace qvt::jgen
