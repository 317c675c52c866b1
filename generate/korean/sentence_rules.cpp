// Sentence rules: fixed Korean for single words and short expressions
// (word pass), then for patterns of several morphemes (pattern pass).
#include "generate/korean/korean_sentence.h"

namespace qvt::kgen {

void KoreanSentence::ApplyWordRules() {}

void KoreanSentence::ApplyPatternRules() {}

}  // namespace qvt::kgen
