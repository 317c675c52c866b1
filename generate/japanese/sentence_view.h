#pragma once
// Word tests of the rule passes: free functions over a sentence they only
// read. Every reach to a neighbour goes through them and stays inside the
// words 1 .. count - 1.
#include <string_view>

#include "generate/japanese/japanese_sentence.h"

namespace qvt::jgen {

// Word a exists, its Korean is exactly `korean`, and no rule fixed or
// absorbed it.
bool IsWord(const JapaneseSentence& s, int a, std::string_view korean);
// Word a exists and is the blank between Korean words (1, 6).
bool IsBlank(const JapaneseSentence& s, int a);
// Word a exists and is of class `cls` (and subclass `sub` when given).
bool IsClass(const JapaneseSentence& s, int a, int cls, int sub = -1);
// Nouns as the expression rules see them: class 5 not of subclass 14, or 15.
bool IsPlainNoun(const JapaneseSentence& s, int a);

// The word after a, skipping one blank; 0 when there is none.
int NextAfterBlank(const JapaneseSentence& s, int a);
// The word before a, skipping one blank; 0 when there is none.
int PreviousBeforeBlank(const JapaneseSentence& s, int a);
// The word two after a when the word between is a blank; 0 otherwise.
int AfterOneBlank(const JapaneseSentence& s, int a);

// The word's length in Korean characters.
int SourceLength(const JapaneseSentence& s, int a);

}  // namespace qvt::jgen
