#include "outside/lexcut/phrase_marks.h"

#include "outside/lexcut/word_class.h"

namespace qvt::lexcut {
namespace {

constexpr std::size_t kNone = kNoWord;

bool is_noun_like(const PartOfSpeechCodes& c) {
  return heads_noun_phrase(c) || is_noun_suffix(c);
}

bool is_time_or_number(const PartOfSpeechCodes& c) {
  constexpr int kNumeral = 7;  // 数詞
  constexpr int kCounter = 3;  // 名詞性名詞助数辞
  return (c.group == pos::kNoun && (c.entry == pos::kTimeNoun || c.entry == kNumeral)) ||
         (c.group == pos::kSuffix && c.entry == kCounter);
}

}  // namespace

PhraseMarker::PhraseMarker(std::span<const engine::MorphemeWord> words, std::span<const Phrase> phrases,
                           const LexcutRules& rules)
    : words_(words), phrases_(phrases), rules_(rules), marks_(phrases.size()) {}

std::vector<PhraseMarks> PhraseMarker::mark() {
  mark_adnominal();
  mark_cases();
  return marks_;
}

const engine::MorphemeLine* PhraseMarker::head(std::size_t phrase) const {
  std::size_t h = phrases_[phrase].head;
  return h == kNoWord ? nullptr : &word(h);
}

bool PhraseMarker::heads_noun_phrase(std::size_t phrase) const {
  const engine::MorphemeLine* h = head(phrase);
  return h && lexcut::heads_noun_phrase(h->codes);
}

void PhraseMarker::mark_adnominal() {
  for (std::size_t p = 0; p + 1 < phrases_.size(); ++p) {
    const engine::MorphemeLine& last = word(phrases_[p].last);
    if (!conjugates(last.codes) || !rules_.is_adnominal_form(last.codes.conj_type, last.codes.conj_form)) continue;
    if (!heads_noun_phrase(p + 1)) continue;
    const engine::MorphemeLine* h = head(p);
    bool verb = h ? h->codes.group == pos::kVerb : is_verb_like_type(last.codes.conj_type);
    marks_[p].adnominal = verb ? Adnominal::Verb : Adnominal::AdjectiveOrCopula;
  }
}

// The first particle of the phrase that names a case; a phrase such as
// 東京からの takes the case of から, the one that links it to its predicate.
std::size_t PhraseMarker::case_particle(std::size_t phrase) const {
  for (std::size_t i = phrases_[phrase].first; i <= phrases_[phrase].last; ++i) {
    if (may_mark_case(word(i).codes) && rules_.case_of_particle(word(i).surface) && !before_negation(phrase, i)) {
      return i;
    }
  }
  return kNone;
}

// で of 学生ではない is the copula the negation completes, not a case.
bool PhraseMarker::before_negation(std::size_t phrase, std::size_t particle) const {
  const Phrase& p = phrases_[phrase];
  for (std::size_t i = particle; i <= p.last; ++i) {
    if (!rules_.contains(WordList::NegatedCopulaParticles, word(i).surface)) return false;
  }
  return p.last + 1 < words_.size() && rules_.contains(WordList::NegationWords, word(p.last + 1).base_form);
}

// The predicate a phrase depends on: the next phrase headed by a verb or an
// adjective, within the same sentence.
std::size_t PhraseMarker::governing_predicate(std::size_t phrase) const {
  for (std::size_t i = phrases_[phrase].first; i <= phrases_[phrase].last; ++i) {
    if (is_sentence_end(word(i).codes)) return kNone;
  }
  for (std::size_t q = phrase + 1; q < phrases_.size(); ++q) {
    const engine::MorphemeLine* h = head(q);
    if (h && (h->codes.group == pos::kVerb || h->codes.group == pos::kAdjective)) return q;
    for (std::size_t i = phrases_[q].first; i <= phrases_[q].last; ++i) {
      if (is_sentence_end(word(i).codes)) return kNone;
    }
  }
  return kNone;
}

// する after a bare サ変 noun (説明 する) is looked up as the two together,
// so that lists can hold 説明する without holding every する.
bool PhraseMarker::predicate_in(WordList list, std::size_t phrase) const {
  if (phrase == kNone) return false;
  const engine::MorphemeLine* h = head(phrase);
  if (!h) return false;
  const std::size_t at = phrases_[phrase].head;
  if (at > 0 && is_sahen_verb_after(word(at - 1).codes, h->codes)) {
    return rules_.contains(list, std::string(word(at - 1).surface) + std::string(h->base_form));
  }
  return rules_.contains(list, h->base_form);
}

bool PhraseMarker::is_place(const engine::MorphemeLine& noun) const {
  if (noun.codes.group == pos::kNoun &&
      (noun.codes.entry == pos::kPlaceName || noun.codes.entry == pos::kOrganisationName)) {
    return true;
  }
  return rules_.semantic_code_matches(WordList::PlaceSemanticCodes, noun.semantic_codes) ||
         rules_.contains(WordList::PlaceWords, noun.surface) || rules_.contains(WordList::PlaceWords, noun.base_form) ||
         rules_.ends_with_entry(WordList::PlaceEndings, noun.surface);
}

bool PhraseMarker::is_setting(const engine::MorphemeLine& noun) const {
  return rules_.contains(WordList::SettingWords, noun.surface) ||
         rules_.contains(WordList::SettingWords, noun.base_form) ||
         rules_.ends_with_entry(WordList::SettingEndings, noun.surface);
}

void PhraseMarker::mark_cases() {
  for (std::size_t p = 0; p < phrases_.size(); ++p) {
    std::size_t m = case_particle(p);
    if (m == kNone) continue;
    CaseTag tag{*rules_.case_of_particle(word(m).surface), '1'};
    switch (tag.kind) {
      case Case::NO: tag.subtype = subtype_of_no(p, m); break;
      case Case::DE: tag.subtype = subtype_of_de(m); break;
      case Case::KR: tag.subtype = subtype_of_kara(p, m); break;
      case Case::TO: tag.subtype = subtype_of_to(p, m, marks_[p].quotation); break;
      default: break;
    }
    marks_[p].case_tag = tag;
  }
}

// '2': the noun before の is the subject of the clause that modifies the next
// noun (私の書いた本). A verb clause takes any noun as its subject; an
// adjective only the nouns and adjectives the lists name (背の高い人), since
// 東京の大きい家 keeps its の.
char PhraseMarker::subtype_of_no(std::size_t phrase, std::size_t m) const {
  if (m == 0 || !is_noun_like(word(m - 1).codes)) return '1';
  std::size_t q = phrase + 1;
  while (q < phrases_.size() && head(q) && head(q)->codes.group == pos::kAdverb) ++q;
  if (q >= phrases_.size() || marks_[q].adnominal == Adnominal::None || !head(q)) return '1';
  const engine::MorphemeLine& predicate = *head(q);
  if (predicate.codes.group == pos::kVerb) return '2';
  if (predicate.codes.group != pos::kAdjective) return '1';
  const engine::MorphemeLine& noun = word(m - 1);
  bool subject = rules_.contains(WordList::SubjectAdjectives, predicate.base_form) ||
                 rules_.contains(WordList::AttributeNouns, noun.surface) ||
                 rules_.contains(WordList::AttributeNouns, noun.base_form);
  return subject ? '2' : '1';
}

// '1': the place where something is done; '0': the occasion in which it
// happens; '2': anything else (means, material, cause, manner).
char PhraseMarker::subtype_of_de(std::size_t m) const {
  if (m == 0 || !is_noun_like(word(m - 1).codes)) return '2';
  const engine::MorphemeLine& noun = word(m - 1);
  if (rules_.contains(WordList::PlaceWords, noun.surface) || rules_.contains(WordList::PlaceWords, noun.base_form)) {
    return '1';
  }
  if (rules_.contains(WordList::SettingWords, noun.surface) ||
      rules_.contains(WordList::SettingWords, noun.base_form)) {
    return '0';
  }
  if (is_place(noun)) return '1';
  if (is_setting(noun)) return '0';
  return '2';
}

// '3': the way through (窓から入る); '5': the material (米から作る); '1':
// the starting point. A place, a time or a number before から is always a
// starting point, whatever the verb.
char PhraseMarker::subtype_of_kara(std::size_t phrase, std::size_t m) const {
  if (m == 0 || !is_noun_like(word(m - 1).codes)) return '1';
  const engine::MorphemeLine& noun = word(m - 1);
  if (is_place(noun) || is_time_or_number(noun.codes)) return '1';
  std::size_t predicate = governing_predicate(phrase);
  if (predicate_in(WordList::MaterialVerbs, predicate)) return '5';
  if (predicate == phrase + 1 && predicate_in(WordList::CompositionVerbs, predicate)) return '5';
  if (predicate_in(WordList::RouteVerbs, predicate)) return '3';
  return '1';
}

// '1': a partner (友達と遊ぶ); '2': what something becomes (医者となる);
// '3': a quotation by a verb of saying, or a clause before と; '4': と after
// an adverb or a sound word, which Korean leaves out (ばたんと); '5': と
// joining two noun phrases (りんごとみかん, 「A」と「B」); '6': a quotation
// by a verb of thinking.
char PhraseMarker::subtype_of_to(std::size_t phrase, std::size_t m, bool& quotation) const {
  quotation = false;
  if (m == 0) return '1';
  const PartOfSpeechCodes& before = word(m - 1).codes;
  if (before.group == pos::kAdverb || (before.group == pos::kInterjection && before.entry == pos::kOnomatopoeia)) {
    return '4';
  }
  bool next_is_noun_phrase = phrase + 1 < phrases_.size() && heads_noun_phrase(phrase + 1);
  bool next_opens_bracket =
      phrase + 1 < phrases_.size() && is_opening_bracket(word(phrases_[phrase + 1].first).codes);
  std::size_t predicate = governing_predicate(phrase);
  bool thought = predicate_in(WordList::ThoughtVerbs, predicate);
  bool quoting = predicate_in(WordList::QuoteVerbs, predicate);

  if (conjugates(before) || is_closing_bracket(before)) {
    if (is_closing_bracket(before) && next_opens_bracket) return '5';
    bool speech = predicate_in(WordList::SpeechVerbs, predicate) ||
                  (predicate != kNone &&
                   rules_.semantic_code_matches(WordList::QuoteSemanticCodes, head(predicate)->semantic_codes));
    quotation = thought || quoting || speech;
    return thought ? '6' : '3';
  }
  if (quoting || thought) {
    quotation = true;
    return thought ? '6' : '3';
  }
  // A noun phrase between と and the verb is the second of two joined
  // phrases (水素と酸素からなる), whatever the verb.
  if (next_is_noun_phrase || next_opens_bracket) return '5';
  if (predicate_in(WordList::ChangeVerbs, predicate)) return '2';
  return '1';
}

}  // namespace qvt::lexcut
