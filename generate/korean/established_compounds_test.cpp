#include "generate/korean/established_compounds.h"

#include <gtest/gtest.h>

#include <iterator>

#include "generate/korean/engine_literal.h"
#include "generate/korean/established_compounds_table.h"

namespace qvt::kgen {
namespace {

TEST(EstablishedCompound, OnlyAWordOfItsOwnIsOne) {
  struct Case {
    std::string_view first, second;
    bool oneWord;
  } const cases[] = {
      {"인공"_ec, "지능"_ec, true},     // words of the list, cut where
      {"국회"_ec, "의원"_ec, true},     // their parts meet
      {"유럽"_ec, "연합"_ec, true},
      {"의학부"_ec, "교수"_ec, false},  // two words
      {"인공지"_ec, "능"_ec, true},     // the cut does not matter
      {"인공"_ec, "지"_ec, false},      // a word's beginning is no word
      {""_ec, "인공지능"_ec, false},
      {"인공지능"_ec, ""_ec, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsEstablishedCompound(c.first, c.second), c.oneWord);
}

// Every word of the built list is found, whatever its cut: the list is in
// the order the search expects.
TEST(EstablishedCompound, EveryListedWordIsFound) {
  const std::size_t count = std::size(established::kCompoundStarts) - 1;
  for (std::size_t k = 0; k < count; ++k) {
    const std::uint32_t from = established::kCompoundStarts[k];
    const std::string_view word(established::kCompoundWords + from, established::kCompoundStarts[k + 1] - from - 1);
    ASSERT_GE(word.size(), 8u);
    EXPECT_TRUE(IsEstablishedCompound(word.substr(0, 4), word.substr(4))) << k;
    EXPECT_TRUE(IsEstablishedCompound(word.substr(0, word.size() - 2), word.substr(word.size() - 2))) << k;
  }
}

}  // namespace
}  // namespace qvt::kgen
