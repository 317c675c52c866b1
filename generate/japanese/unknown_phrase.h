#pragma once
// Korean the engine could not analyse, written as one katakana word.
//
// Work on one sentence; any thread on distinct sentences.
#include "generate/japanese/japanese_sentence.h"

namespace qvt::jgen {

// 1 when word a keeps its own translation, 0 when it belongs to a phrase
// the engine could not analyse.
int StandsAlone(const JapaneseSentence& s, int a);

// When word a does not stand alone: the phrase around it, up to the nearest
// symbol words, is transliterated into its first word; the others write
// nothing, and all become fixed unknown words (16, 4) of form Z.
void MergeUnknownPhrase(JapaneseSentence& s, int a);

}  // namespace qvt::jgen
