// The word and expression passes of the sentence, each an ordered table of
// named rules run at every word.
#include "generate/common/rule_table.h"
#include "generate/japanese/japanese_sentence.h"
#include "generate/japanese/word_text.h"

namespace qvt::jgen {

namespace {

using WordRule = gen::RuleStep<JapaneseSentence>;

// A word starts where the Korean of the words before it ends.
void SetSourceOffset(JapaneseSentence& s, int a) {
  s.word(a).sourceOffset = a == 1 ? 0 : s.word(a - 1).sourceOffset + SourceLength(s.word(a - 1).korean.view());
}

constexpr WordRule kWordRules[] = {
    {SetSourceOffset, "first: the spans of the output read every word's place in the source"},
};

}  // namespace

void JapaneseSentence::ApplyWordRules() {
  gen::ApplyAtEachPosition(*this, std::span<const WordRule>(kWordRules), 1, count_);
  // The end record closes the last word's source span.
  const JapaneseWord& last = word(count_ - 1);
  endRecord().sourceOffset = count_ == 1 ? 0 : last.sourceOffset + SourceLength(last.korean.view());
}

// The particle and expression rules leave the engine's choices as they are
// until they exist.
void JapaneseSentence::ApplyExpressionRules() {}

}  // namespace qvt::jgen
