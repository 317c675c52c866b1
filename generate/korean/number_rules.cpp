// Numbers and counters: digits and number words, the counter 本.
#include "generate/korean/korean_sentence.h"

namespace qvt::kgen {

void KoreanSentence::ApplyNumberRules() {}

}  // namespace qvt::kgen
