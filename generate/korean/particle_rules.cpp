// Particles: the Korean form of each Japanese particle, chosen by the words
// around it, the phrase's case tag and the register of the sentence.
#include "generate/korean/korean_sentence.h"

namespace qvt::kgen {

// Repairs a sentence that begins with a particle.
void KoreanSentence::FixLeadingParticle() {}

// Visits every particle and applies the rule of its Japanese form.
void KoreanSentence::ChooseParticles() {}

}  // namespace qvt::kgen
