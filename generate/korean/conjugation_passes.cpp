// Conjugation: Korean dictionary forms of predicates become conjugated
// forms, driven first by the ending morphemes, then by the predicates.
#include "generate/korean/korean_sentence.h"

namespace qvt::kgen {

void KoreanSentence::ConjugateMorpheme() {}

void KoreanSentence::ConjugateWords() {}

}  // namespace qvt::kgen
