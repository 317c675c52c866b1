#include "outside/lexcut/phrase_splitter.h"

#include "outside/lexcut/word_class.h"

namespace qvt::lexcut {
namespace {

// Whether word `i` opens a phrase of its own, given the word before it.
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

}  // namespace

std::vector<Phrase> split_phrases(std::span<const engine::MorphemeWord> words) {
  std::vector<Phrase> phrases;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const PartOfSpeechCodes& word = words[i].line.codes;
    // A sentence that begins with a function word still needs a phrase for it.
    if (phrases.empty() || opens_phrase(words[i - 1].line.codes, word)) phrases.push_back({i, i, kNoWord});
    Phrase& p = phrases.back();
    p.last = i;
    if (p.head == kNoWord && is_content_word(word)) p.head = i;
  }
  return phrases;
}

}  // namespace qvt::lexcut
