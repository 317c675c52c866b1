/*
 * Checks the spelling tables against real hangul, against their own reverse look-up and against
 * damaged copies. engine() brings a UTF-8 character through EUC-KR into engine code, so the
 * expected spellings stand beside readable letters. lower() is the table used unless a test asks
 * for the capitalised one, which is compared with it cell by cell. The damage cases hand altered
 * copies to Parse and leave the built-in tables untouched.
 */
#include "engine/common/hangul_spelling_table.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/common/code_tables.h"
#include "engine/common/engine_codec.h"
#include "platform/code_page.h"

namespace qvt::engine {
namespace {

const HangulSpellingTable& lower() { return HangulSpellingTable::BuiltinLower(); }

// The engine code of one Hangul character given in UTF-8.
Code engine(std::string_view utf8) {
  static const EngineCodec_JK codec = *EngineCodec_JK::LoadBuiltin();
  std::string ks = platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::EucKr).bytes;
  codec.KsToEngine(ks);
  return code_at(ks, 0);
}

// A cell filled to five letters, like koain, has no blank; find then gives npos and substr returns
// the whole cell.
std::string_view trimmed(std::string_view cell) { return cell.substr(0, cell.find(' ')); }

TEST(HangulSpelling, SpellsSyllablesAndLetters) {
  struct Case {
    const char* hangul;
    const char* spelling;
  };
  // f spells both the silent ㅇ at the start and the final one, so 앙 is faf.
  constexpr Case cases[] = {
      {"가", "ka   "}, {"각", "kak  "}, {"아", "fa   "}, {"앙", "faf  "}, {"힝", "hif  "},
      {"뢨", "loaq "}, {"괜", "koain"}, {"닭", "dalk "}, {"ㄱ", "k    "}, {"ㄸ", "w    "},
      {"ㅄ", "vs   "}, {"ㅝ", "ur   "}, {"ㅣ", "i    "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lower().SpellingOf(engine(c.hangul)), c.spelling) << c.hangul;
  }
  EXPECT_EQ(lower().SpellingOf(kFirstHangul), "ka   ");
  EXPECT_EQ(lower().SpellingOf(kFirstJamo), "k    ");
}

TEST(HangulSpelling, EverySpellingIsUniqueAndLeadsBack) {
  std::set<std::string_view> seen;
  std::vector<Code> codes;
  for (Code c = kFirstJamo; c <= kLastModernJamo; ++c) {
    if (is_trail_byte(trail_of(c))) codes.push_back(c);
  }
  for (unsigned lead = 0x88; lead <= 0x94; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
      const Code c = make_code(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
      if (is_hangul_syllable(c)) codes.push_back(c);
    }
  }
  // Thirteen leads of 188 trails are 2,444 codes, less the 94 below 0x889F: 2,350 syllables.
  ASSERT_EQ(codes.size(), 51u + 2350u);
  for (Code c : codes) {
    const std::string_view s = trimmed(lower().SpellingOf(c));
    ASSERT_FALSE(s.empty()) << std::hex << c;
    // The set keeps views into the table's own bytes, which live as long as the program; insert
    // reports false for a spelling seen before.
    EXPECT_TRUE(seen.insert(s).second) << s;
    EXPECT_EQ(lower().CodeOf(s), c) << s;
  }
}

TEST(HangulSpelling, CellArithmetic) {
  EXPECT_EQ(spelling_cell_of(0x889F), 94u);
  EXPECT_EQ(spelling_cell_of(0x94FC), 2443u);
  EXPECT_EQ(spelling_cell_of(0x9540), 0u);
  EXPECT_EQ(spelling_cell_of(0x9580), 63u);
  for (std::size_t i = 0; i < HangulSpellingTable::kSpelledCells; ++i) {
    EXPECT_EQ(spelling_cell_of(code_of_spelling_cell(i)), i) << i;
  }
}

TEST(HangulSpelling, CodesWithoutSpellingGiveBlanks) {
  // Different ways to have no spelling: 0x8840 lies below the first syllable, 0x95A0 past the jamo
  // row, 0x887F has an invalid trail byte, and 0x9573 is a jamo cell, number 51, that holds
  // blanks.
  for (Code c : {Code{0x8140}, Code{0x8840}, Code{0x95A0}, Code{0x887F}, Code{0x4142}, Code{0x9573}}) {
    EXPECT_EQ(lower().SpellingOf(c), "     ") << std::hex << c;
  }
  EXPECT_EQ(lower().Cell(2447), "     ");
  EXPECT_EQ(lower().Cell(99999), "     ");
}

TEST(HangulSpelling, ReverseLookUpRefusesWhatNoCellHolds) {
  // Ka fails because the lower table is searched by exact bytes, with no case folding.
  for (std::string_view s : {"", " ", "kaaaaa", "xyan", "qq", "Ka"}) {
    EXPECT_FALSE(lower().CodeOf(s)) << s;
  }
  EXPECT_EQ(lower().CodeOf("xan"), engine("칸"));
}

TEST(HangulSpelling, CapitalisedTableDiffersOnlyInFirstLetters) {
  const auto& cap = HangulSpellingTable::BuiltinCapitalised();
  EXPECT_TRUE(cap.capitalised());
  EXPECT_EQ(cap.SpellingOf(engine("가")), "Ka   ");
  EXPECT_EQ(cap.SpellingOf(engine("뢨")), "Loaq ");
  EXPECT_EQ(cap.SpellingOf(engine("ㄲ")), "G    ");
  EXPECT_EQ(cap.CodeOf("Fa"), engine("아"));
  // Read from the resource, as the parsed table's view stops before the end byte.
  const auto bytes = resources().find(kCapitalisedSpellingType, kSpellingTable);
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 12241u);
  EXPECT_EQ(bytes->back(), 0x1A);
  for (std::size_t i = 0; i < HangulSpellingTable::kCells; ++i) {
    const auto a = lower().Cell(i), b = cap.Cell(i);
    EXPECT_EQ(a.substr(1), b.substr(1));
    EXPECT_EQ(std::toupper(static_cast<unsigned char>(a[0])), static_cast<unsigned char>(b[0]));
  }
}

TEST(HangulSpelling, RefusesDamagedTables) {
  const auto lower_bytes = resources().find(kCodeTableType, kSpellingTable);
  ASSERT_TRUE(lower_bytes);
  std::vector<std::uint8_t> good(lower_bytes->begin(), lower_bytes->end());
  ASSERT_EQ(good.size(), 12240u);
  struct Damage {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* problem;
  };
  auto with = [&](std::size_t at, std::uint8_t v) {
    auto b = good;
    b[at] = v;
    return b;
  };
  const std::vector<std::uint8_t> cut(good.begin(), good.end() - 1);
  // At 12,241 bytes this is taken for the capitalised form, and so fails on its last byte.
  auto no_end = good;
  no_end.push_back(0);
  // Byte 500 is the first of cell 500 / 5 = 100, and byte 470 that of cell 94, where a capital is
  // valid in the other form alone.
  const Damage damages[] = {
      {"short", cut, "size 12239"},
      {"capitalised without 0x1A", no_end, "0x1A"},
      {"NUL in a cell", with(500, 0), "cell 100"},
      {"upper case in the lower table", with(470, 'K'), "cell 94"},
  };
  for (const auto& d : damages) {
    std::string problem;
    EXPECT_FALSE(HangulSpellingTable::Parse(d.bytes, &problem)) << d.what;
    EXPECT_NE(problem.find(d.problem), std::string::npos) << d.what << ": " << problem;
  }
}

}  // namespace
}  // namespace qvt::engine
