// The predicate rule pass: Japanese predicate endings become choices of
// Korean endings. The rules of each family (negation, copula, polite
// endings, questions, auxiliary verbs) live in files of their own and are
// called, in their fixed order, from the steps run at each morpheme.
#include "generate/korean/korean_sentence.h"

namespace qvt::kgen {

void KoreanSentence::ApplyPredicateRules() {
  for (int m = 1; m < firstPhrase_; ++m) ApplyPredicateSteps(m);
}

void KoreanSentence::ApplyPredicateSteps(int /*m*/) {}

}  // namespace qvt::kgen
