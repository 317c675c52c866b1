/*
 * Checks the katakana conversion from whole texts down to single stages. Expected strings are
 * written as UTF-8 and turned into Shift-JIS or KS X 1001 bytes before comparing, so the tests
 * compare the converter's real output encoding. One converter, loaded on first use, serves the
 * tests; this works because its conversions are const and keep nothing between calls.
 */
#include "kana/kana_converter.h"

#include <gtest/gtest.h>

#include "platform/code_page.h"

namespace qvt::kana {
namespace {

using platform::CodePage;

const KanaConverter& kana() {
  static const KanaConverter k = [] {
    std::string problem;
    auto loaded = KanaConverter::LoadBuiltin(&problem);
    EXPECT_TRUE(loaded) << problem;
    return *loaded;
  }();
  return k;
}

std::string sjis(std::string_view utf8) { return platform::convert(utf8, CodePage::Utf8, CodePage::Cp932).bytes; }
std::string euc_kr(std::string_view utf8) { return platform::convert(utf8, CodePage::Utf8, CodePage::EucKr).bytes; }
std::string read_ks(std::string_view korean, int mode = 0) { return kana().Read(mode, euc_kr(korean), true); }

struct Case {
  const char* korean;
  const char* reading;
};

// The pairs show how surroundings decide voicing: the same syllable reads カ alone but ガ after a
// vowel in アガ, and a blank, a bracket or 、 starts a new word, so 대 becomes テ there. A lone letter
// has no reading and comes out as 〓.
TEST(KanaConverter, ReadsKoreanAsKatakana) {
  constexpr Case cases[] = {
      {"한국어", "ハングゴ"},   {"학교", "ハッキョ"},       {"같이", "カチ"},
      {"합니다", "ハムニダ"},   {"신라", "シルラ"},         {"감사합니다", "カムサハムニダ"},
      {"김 대중", "キム テジュン"}, {"아자", "アジャ"},     {"가", "カ"},
      {"아가", "アガ"},         {"서울", "ソウル"},         {"「대중」", "「テジュン」"},
      {"대、대", "テ、テ"},     {"밥", "パプ"},             {"ㄱ", "〓"},
      {"ㄱㄴ", "〓〓"},         {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read_ks(c.korean), sjis(c.reading)) << c.korean;
  }
}

TEST(KanaConverter, TextBelowTheHangulRowsComesBackUnchanged) {
  // These characters have lead bytes 0x81 and 0x83, below the syllable and Hanja rows, so with
  // input conversion off they must come through byte for byte.
  const std::string text = sjis("ABC 、カナ「」");
  EXPECT_EQ(kana().Read(0, text, false), text);
}

TEST(KanaConverter, HanjaAsKanjiNewFormOnlyInModeZero) {
  EXPECT_EQ(read_ks("假", 0), sjis("仮"));
  EXPECT_EQ(read_ks("假", 1), sjis("假"));
  EXPECT_EQ(read_ks("檢", 0), sjis("検"));
  EXPECT_EQ(read_ks("辯", 0), sjis("弁"));
  EXPECT_EQ(read_ks("日本", 0), sjis("日本"));
}

TEST(KanaConverter, EngineCodeInputEqualsKsInput) {
  std::string engine = euc_kr("감사합니다");
  kana().ToInternalCode(engine);
  EXPECT_EQ(kana().Read(0, engine, false), read_ks("감사합니다"));
}

TEST(KanaConverter, LeadByteAtTheEndBecomesABlank) {
  // A lead byte with no trail gives one ASCII blank, not a full-width one.
  EXPECT_EQ(kana().Read(0, "A\x88", false), "A ");
  // The explicit length 5 carries the zero byte and CD into the call; without it the view would
  // end at AB and the stop at zero would go untested.
  EXPECT_EQ(kana().Read(0, std::string_view("AB\0CD", 5), false), "AB");
}

TEST(KanaConverter, HangulCodeWithBadTrailPassesThrough) {
  // 0x8920 is in the syllable range by its lead byte only.
  EXPECT_EQ(kana().Read(0, "\x89\x20", false), "\x89\x20");
}

TEST(KanaConverter, Liaison) {
  struct LiaisonCase {
    const char* p;
    const char* n;
    const char* p_after;
    const char* n_after;
  };
  // The letter in each remark names the rule group exercised. For example, kak + ha drops the
  // final k and merges it with h into x, giving ka + xa.
  constexpr LiaisonCase cases[] = {
      {"kuk", "fr", "ku", "kr"},     // A: the final moves onto ㅇ
      {"gat", "fi", "ga", "ci"},     // A: t before exactly fi
      {"gat", "fa", "ga", "ta"},
      {"kad", "fi", "ka", "ji"},
      {"kan", "fyo", "kan", "nyo"},  // A: n stays before fyo
      {"kan", "fa", "ka", "na"},
      {"kanh", "fa", "ka", "na"},    // A: nh before ㅇ
      {"koh", "fa", "ko", "fa"},
      {"kaf", "fa", "kaf", "fa"},    // A: ㅇ stays
      {"kak", "ha", "ka", "xa"},     // B: aspiration
      {"kav", "ha", "ka", "pa"},
      {"kaj", "ha", "ka", "ca"},
      {"kal", "na", "kal", "la"},    // C
      {"kal", "ja", "kal", "za"},
      {"kalt", "na", "kalt", "la"},  // D
      {"kat", "ma", "kan", "ma"},
      {"hav", "ni", "ham", "ni"},    // E
      {"kaks", "na", "kaf", "na"},
      {"kalk", "na", "kaf", "na"},
      {"kalv", "ma", "kam", "ma"},
      {"kaq", "na", "kan", "na"},
      {"sin", "la", "sil", "la"},    // F
      {"kak", "la", "kaf", "na"},
      {"kam", "la", "kam", "na"},
      {"kag", "la", "kaf", "la"},
      {"hak", "xyo", "has", "xyo"},  // H: doubled consonant
      {"kav", "pa", "kas", "pa"},
      {"kalv", "va", "kalv", "va"},  // H: not after l
      {"kam", "sa", "kam", "sa"},    // no group
      {"ka", "fa", "ka", "fa"},      // P too short
  };
  for (const auto& c : cases) {
    // ApplyLiaison edits both strings in place, so each case works on fresh copies. Both are
    // compared because a rule may change one side only: kat + ma alters the first, kal + na the
    // second.
    std::string p = c.p, n = c.n;
    KanaConverter::ApplyLiaison(p, n);
    EXPECT_EQ(p, c.p_after) << c.p << "+" << c.n;
    EXPECT_EQ(n, c.n_after) << c.p << "+" << c.n;
  }
}

TEST(KanaConverter, ComposesReadingsForSpellingsNoSyllableHas) {
  // The result starts with the voiced グ although the spelling starts with k, since voicing by
  // position is a separate stage.
  EXPECT_EQ(kana().RomanToKana("koan"), sjis("グァン"));
  EXPECT_EQ(kana().RomanToKana("tyai"), sjis("ティェ"));
  EXPECT_FALSE(kana().RomanToKana("ka"));
  EXPECT_FALSE(kana().RomanToKana("yak"));   // no initial
  EXPECT_FALSE(kana().RomanToKana("kyyk"));  // no such vowel
}

TEST(KanaConverter, HalfWidth) {
  // Here the first field holds the full-width text and the second the half-width one. ガ grows into
  // two characters because the half-width voicing mark stands apart, and kana without a half-width
  // form become ~.
  constexpr Case cases[] = {
      {"ガ", "ｶﾞ"}, {"パン", "ﾊﾟﾝ"}, {"ヴ", "ｳﾞ"}, {"カ", "ｶ"}, {"ヮヰヱヵヶ", "~~~~~"}, {"ァ", "ｧ"}, {"日本", "日本"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kana().ToHalfWidthKana(sjis(c.korean)), sjis(c.reading)) << c.korean;
  }
  EXPECT_EQ(kana().ToHalfWidthKana("A\x83"), "A ");
}

}  // namespace
}  // namespace qvt::kana
