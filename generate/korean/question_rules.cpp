// Questions: か after the predicate forms, でしょう(か), the question mark
// after a plain predicate and the greeting 今日は. These rules change
// nothing yet.
#include "generate/korean/korean_sentence.h"

namespace qvt::kgen {

void KoreanSentence::ApplyQuestionParticle(int) {}
void KoreanSentence::ApplyDeshou(int) {}
void KoreanSentence::ApplyQuestionMark(int) {}
void KoreanSentence::ApplyGreeting(int) {}

}  // namespace qvt::kgen
