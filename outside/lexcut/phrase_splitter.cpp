#include "outside/lexcut/phrase_splitter.h"

#include <optional>

#include "outside/lexcut/word_class.h"

namespace qvt::lexcut {
namespace {

using Words = std::span<const engine::MorphemeWord>;

// Whether word `i` opens a phrase of its own by its part of speech alone,
// given the word before it.
bool opens_phrase(const PartOfSpeechCodes& prev, const PartOfSpeechCodes& word) {
  // A prefix or an opening bracket has opened the phrase for this word.
  if (is_prefix(prev) || is_opening_bracket(prev)) return false;
  if (is_prefix(word)) return !(is_noun(prev) || is_noun_suffix(prev));
  // An opening bracket belongs with what it opens, not with the phrase
  // before it, so that the blank between phrases falls before it.
  if (is_opening_bracket(word)) return true;
  if (!is_content_word(word)) return false;
  return !continues_noun_run(prev, word);
}

bool is_predicate_word(const PartOfSpeechCodes& c) { return c.group == pos::kVerb || c.group == pos::kAdjective; }

// A negation after particles: a phrase of its own when it negates the noun
// before them (学生では|ない); none when it negates the predicate form
// before them (行くではないか, 高くはない) or follows the copula's own
// form (学生でない). Empty when the word is no such negation.
std::optional<bool> negation_opens(Words words, std::size_t i, const LexcutRules& rules) {
  const engine::MorphemeLine& word = words[i].line;
  if (!rules.contains(WordList::NegationWords, word.base_form)) return std::nullopt;
  std::size_t k = i;
  bool particle = false;
  while (k > 0 && rules.contains(WordList::NegatedCopulaParticles, words[k - 1].line.surface) &&
         (words[k - 1].line.codes.group == pos::kParticle || words[k - 1].line.codes.group == pos::kCopula)) {
    --k;
    particle = particle || words[k].line.codes.group == pos::kParticle;
  }
  if (k == i) return std::nullopt;
  if (!particle) return false;
  // A na-adjective stem before the particles stands as a noun (必要は|ない:
  // 필요는 없다).
  return k == 0 || !conjugates(words[k - 1].line.codes) || is_na_adjective_stem(words[k - 1].line.codes);
}

// A verb or adjective that completes the predicate before it: the second
// verb of a compound, or an auxiliary after a te-form.
bool completes_predicate(const engine::MorphemeLine& prev, const engine::MorphemeLine& word,
                         const LexcutRules& rules) {
  if (!is_predicate_word(word.codes) || !conjugates(prev.codes)) return false;
  const int type = prev.codes.conj_type;
  const int form = prev.codes.conj_form;
  if (rules.has_form(FormTable::Compound, type, form)) return !rules.contains(WordList::SecondVerbsApart, word.base_form);
  return rules.has_form(FormTable::Te, type, form) && rules.contains(WordList::TeAuxiliaries, word.base_form);
}

// する, or a verb of the sahen list, after a bare サ変 noun: the two make one
// verb (勉強する, 勉強できる).
bool completes_sahen_noun(const engine::MorphemeLine& prev, const engine::MorphemeLine& word,
                          const LexcutRules& rules) {
  if (is_sahen_verb_after(prev.codes, word.codes)) return true;
  return is_sahen_noun(prev.codes) && word.codes.group == pos::kVerb &&
         rules.contains(WordList::SahenVerbs, word.base_form);
}

bool opens_phrase_at(Words words, std::size_t i, const LexcutRules& rules) {
  const engine::MorphemeLine& prev = words[i - 1].line;
  const engine::MorphemeLine& word = words[i].line;
  if (std::optional<bool> negation = negation_opens(words, i, rules)) return *negation;
  if (completes_predicate(prev, word, rules)) return false;
  if (completes_sahen_noun(prev, word, rules)) return false;
  return opens_phrase(prev.codes, word.codes);
}

}  // namespace

std::vector<Phrase> split_phrases(Words words, const LexcutRules& rules) {
  std::vector<Phrase> phrases;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // A sentence that begins with a function word still needs a phrase for it.
    if (phrases.empty() || opens_phrase_at(words, i, rules)) phrases.push_back({i, i, kNoWord});
    Phrase& p = phrases.back();
    p.last = i;
    if (p.head == kNoWord && is_content_word(words[i].line.codes)) p.head = i;
    // The phrase of 勉強する is a verb phrase: する heads it.
    if (i > p.first && completes_sahen_noun(words[i - 1].line, words[i].line, rules)) p.head = i;
  }
  return phrases;
}

}  // namespace qvt::lexcut
