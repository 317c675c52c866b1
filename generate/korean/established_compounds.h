#pragma once
// Nouns that Korean writes as one word though two nouns spell them
// (인공지능, 국회의원, 민주주의), where the nouns of other compounds stand
// apart (의학부 교수). The list is mecab-ko-dic's, built into the generator.
#include <string_view>

namespace qvt::kgen {

// Whether `first` followed by `second` (engine code) is one such word.
bool IsEstablishedCompound(std::string_view first, std::string_view second);

}  // namespace qvt::kgen
