#pragma once
// Decides the marks of every phrase that the Korean generator reads: whether
// the phrase modifies the noun phrase after it, whether it is a quotation,
// and the case of its particle with the subtype the words decide.
//
// A PhraseMarker is a per-sentence work object over views of the caller's
// words and phrases and the shared read-only rules; it lives for one call.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/exchange/morpheme_line.h"
#include "outside/lexcut/lexcut_rules.h"
#include "outside/lexcut/phrase_splitter.h"

namespace qvt::lexcut {

enum class Adnominal {
  None,
  Verb,               // a verb clause before a noun (読んだ 本)
  AdjectiveOrCopula,  // an adjective or a noun with the copula (高い 山, 学生だった 人)
};

// Case subtypes. Each case has a plain subtype '1' for the meaning the words
// do not narrow down, except で, whose '1' means a place (see data/lexcut).
struct CaseTag {
  Case kind = Case::NI;
  char subtype = '1';
};

struct PhraseMarks {
  Adnominal adnominal = Adnominal::None;
  bool quotation = false;  // ends with と before a verb of saying or thinking
  std::optional<CaseTag> case_tag;
};

class PhraseMarker {
 public:
  PhraseMarker(std::span<const engine::MorphemeWord> words, std::span<const Phrase> phrases,
               const LexcutRules& rules);

  // Both passes in order: the case of の looks at the noun-modifying marks.
  std::vector<PhraseMarks> mark();

  void mark_adnominal();
  void mark_cases();
  const std::vector<PhraseMarks>& marks() const { return marks_; }

 private:
  const engine::MorphemeLine& word(std::size_t i) const { return words_[i].line; }
  const engine::MorphemeLine* head(std::size_t phrase) const;
  std::size_t case_particle(std::size_t phrase) const;
  bool before_negation(std::size_t phrase, std::size_t particle) const;
  std::size_t governing_predicate(std::size_t phrase) const;
  bool predicate_in(WordList list, std::size_t phrase) const;
  bool is_place(const engine::MorphemeLine& noun) const;
  bool is_setting(const engine::MorphemeLine& noun) const;
  bool heads_noun_phrase(std::size_t phrase) const;

  char subtype_of_no(std::size_t phrase, std::size_t particle) const;
  char subtype_of_de(std::size_t particle) const;
  char subtype_of_kara(std::size_t phrase, std::size_t particle) const;
  char subtype_of_to(std::size_t phrase, std::size_t particle, bool& quotation) const;

  std::span<const engine::MorphemeWord> words_;
  std::span<const Phrase> phrases_;
  const LexcutRules& rules_;
  std::vector<PhraseMarks> marks_;
};

}  // namespace qvt::lexcut
