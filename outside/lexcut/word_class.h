#pragma once
// What the parser needs to know of a word from its part-of-speech codes, in
// the numbering of the engine's part-of-speech table (group, entry within the
// group counted from 0 for the group's own line).
#include "engine/exchange/morpheme_line.h"

namespace qvt::lexcut {

namespace pos {
inline constexpr int kSpecial = 1;  // 特殊: punctuation, brackets, symbols
inline constexpr int kVerb = 2;
inline constexpr int kAdjective = 3;
inline constexpr int kCopula = 4;
inline constexpr int kAuxiliary = 5;
inline constexpr int kNoun = 6;
inline constexpr int kDemonstrative = 7;
inline constexpr int kAdverb = 8;
inline constexpr int kParticle = 9;
inline constexpr int kConjunction = 10;
inline constexpr int kAdnominal = 11;
inline constexpr int kInterjection = 12;
inline constexpr int kPrefix = 13;
inline constexpr int kSuffix = 14;
inline constexpr int kUndefined = 15;

inline constexpr int kSentenceEnd = 1;    // in kSpecial: 句点
inline constexpr int kOpeningBracket = 3;  // in kSpecial
inline constexpr int kClosingBracket = 4;  // in kSpecial
inline constexpr int kSahenNoun = 2;       // in kNoun: サ変名詞
inline constexpr int kPlaceName = 4;       // in kNoun
inline constexpr int kOrganisationName = 6;  // in kNoun
inline constexpr int kNumeral = 7;         // in kNoun: 数詞
inline constexpr int kTimeNoun = 10;       // in kNoun: 時相名詞
inline constexpr int kNounDemonstrative = 1;  // in kDemonstrative: これ, ここ
inline constexpr int kCaseParticle = 1;    // in kParticle
inline constexpr int kSahenVerbType = 16;  // conjugation type サ変動詞: する
inline constexpr int kOnomatopoeia = 2;    // in kInterjection
}  // namespace pos

using engine::PartOfSpeechCodes;

// Words that carry a phrase: each begins a new one, except inside a run of
// nouns, right after a prefix or an opening bracket, and where a verb
// completes the predicate before it (the phrase splitter decides that).
constexpr bool is_content_word(const PartOfSpeechCodes& c) {
  switch (c.group) {
    case pos::kVerb: case pos::kAdjective: case pos::kNoun: case pos::kDemonstrative:
    case pos::kAdverb: case pos::kConjunction: case pos::kAdnominal: case pos::kInterjection:
    case pos::kUndefined:
      return true;
    default:
      return false;
  }
}

constexpr bool is_prefix(const PartOfSpeechCodes& c) { return c.group == pos::kPrefix; }

constexpr bool is_opening_bracket(const PartOfSpeechCodes& c) {
  return c.group == pos::kSpecial && c.entry == pos::kOpeningBracket;
}
constexpr bool is_closing_bracket(const PartOfSpeechCodes& c) {
  return c.group == pos::kSpecial && c.entry == pos::kClosingBracket;
}
constexpr bool is_sentence_end(const PartOfSpeechCodes& c) {
  return c.group == pos::kSpecial && c.entry == pos::kSentenceEnd;
}

constexpr bool is_sahen_noun(const PartOfSpeechCodes& c) { return c.group == pos::kNoun && c.entry == pos::kSahenNoun; }

// する right after a bare サ変 noun (勉強 する): the two make one verb.
constexpr bool is_sahen_verb_after(const PartOfSpeechCodes& prev, const PartOfSpeechCodes& word) {
  return is_sahen_noun(prev) && word.group == pos::kVerb && word.conj_type == pos::kSahenVerbType;
}

// Nouns, and words the analysis could not place (mostly unknown nouns).
constexpr bool is_noun(const PartOfSpeechCodes& c) { return c.group == pos::kNoun || c.group == pos::kUndefined; }

// Heads of a noun phrase: nouns and the demonstratives that stand as nouns.
constexpr bool heads_noun_phrase(const PartOfSpeechCodes& c) {
  return is_noun(c) || (c.group == pos::kDemonstrative && c.entry == pos::kNounDemonstrative);
}

// Suffixes that make a noun of what they follow: 名詞性述語接尾辞 to
// 名詞性特殊接尾辞 (さん, 的, 本 as a counter).
constexpr bool is_noun_suffix(const PartOfSpeechCodes& c) {
  return c.group == pos::kSuffix && c.entry >= 1 && c.entry <= 4;
}

// A noun continues the noun run of the word before it (東京 大学, 3 月 10 日),
// unless one of them is a time noun, which stands as a phrase of its own
// (今日 東京 へ), or a number follows a noun that is none: the number opens
// the phrase of what it counts (りんご 三 つ: 사과 3개, 私 何 歳: 나 몇 살).
constexpr bool continues_noun_run(const PartOfSpeechCodes& prev, const PartOfSpeechCodes& next) {
  if (!is_noun(next)) return false;
  if (next.group == pos::kNoun && next.entry == pos::kTimeNoun) return false;
  if (prev.group == pos::kNoun && prev.entry == pos::kTimeNoun) return false;
  const bool numeral_next = next.group == pos::kNoun && next.entry == pos::kNumeral;
  if (numeral_next && is_noun(prev) && !(prev.group == pos::kNoun && prev.entry == pos::kNumeral)) return false;
  return is_noun(prev) || is_noun_suffix(prev);
}

constexpr bool conjugates(const PartOfSpeechCodes& c) { return c.conj_type > 0; }

// The stem of a na-adjective (必要, 静か): conjugation types 21 to 23, form 1.
constexpr bool is_na_adjective_stem(const PartOfSpeechCodes& c) {
  return c.group == pos::kAdjective && c.conj_type >= 21 && c.conj_type <= 23 && c.conj_form == 1;
}

// Particles that may end a phrase with a case: the case particles, and
// particles the dictionary left without an entry.
constexpr bool may_mark_case(const PartOfSpeechCodes& c) {
  return c.group == pos::kParticle && (c.entry == 0 || c.entry == pos::kCaseParticle);
}

// Conjugation types of verbs and of the suffixes that conjugate like them.
constexpr bool is_verb_like_type(int conj_type) {
  return (conj_type >= 1 && conj_type <= 17) || conj_type == 27 || (conj_type >= 31 && conj_type <= 33);
}

}  // namespace qvt::lexcut
