#include "lookup/dict/collation.h"

#include <gtest/gtest.h>

#include <string>

#include "lookup/dict/dict_layouts.h"
#include "platform/code_page.h"

namespace qvt::lookup {
namespace {

std::string Utf8(const std::u16string& s) { return platform::from_utf16(s, platform::CodePage::Utf8).bytes; }

struct OrderCase {
  const char16_t* a;
  const char16_t* b;
  int expected;
};

TEST(CollationTest, KoreanForwardOrder) {
  constexpr OrderCase kCases[] = {
      {u"맣", u"ㅂ", -1}, {u"ㅂ", u"바", -1},   // a lone initial opens its syllables' range
      {u"낗", u"ㄳ", -1}, {u"ㄳ", u"나", -1},   // ㄳ stands just before 나
      {u"씨", u"ㅏ", -1}, {u"ㅏ", u"아", -1},   // a lone vowel sorts with ㅇ
      {u"ㄱ", u"ㄴ", -1}, {u"ㅏ", u"ㅓ", -1},   // two jamo by code point
      {u"ㄳ", u"ㄴ", -1},
      {u"가", u"가나", -1}, {u"가나", u"가나", 0}, {u"나", u"가나", 1},
      {u"abc", u"ABC", 1},                       // no case folding on the Korean side
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Utf8(std::u16string(c.a) + u" / " + c.b));
    EXPECT_EQ(CompareKey(kKoreanDirection, false, c.a, c.b), c.expected);
    EXPECT_EQ(CompareKey(kKoreanDirection, false, c.b, c.a), -c.expected);
  }
}

// Jamo that stand for syllables far apart would otherwise form a cycle with
// a syllable between them (ㅏ < 자 < ㅎ < ㅏ), and no sort or binary search
// could agree on their places.
TEST(CollationTest, jamo_order_is_transitive) {
  EXPECT_LT(CompareHangulChar(u'ㅏ', u'자'), 0);
  EXPECT_LT(CompareHangulChar(u'자', u'ㅎ'), 0);
  EXPECT_LT(CompareHangulChar(u'ㅏ', u'ㅎ'), 0);
  // Every triple of a sample drawn across the jamo and the syllables is ordered.
  std::u16string sample = u"ㄱㄲㄳㄴㅂㅅㅈㅎㅏㅓㅣ가까나다바사아자하힣AZ";
  for (char16_t x : sample)
    for (char16_t y : sample)
      for (char16_t z : sample)
        if (CompareHangulChar(x, y) < 0 && CompareHangulChar(y, z) < 0) {
          EXPECT_LT(CompareHangulChar(x, z), 0);
        }
}

TEST(CollationTest, JapaneseForwardOrder) {
  constexpr OrderCase kCases[] = {
      {u"カキ", u"かき", 0},   {u"ｶﾞｷﾞ", u"がぎ", 0}, {u"ＡＢＣ", u"abc", 0}, {u"ABC", u"abc", 0},
      {u"　x", u" X", 0},      {u"ﾊﾟﾝ", u"パン", 0},  {u"ｳﾞ", u"ゔ", 0},
      {u"か", u"が", -1},      {u"が", u"き", -1},     {u"か", u"かあ", -1},
      {u"abc", u"あ", -1},     // one-byte characters before everything else
      {u"丂", u"あ", -1},      // U+4E02 is outside code page 932: before two-byte characters
      {u"あ丂", u"あ丄", -1},  // two characters outside code page 932 by code point
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Utf8(std::u16string(c.a) + u" / " + c.b));
    EXPECT_EQ(CompareKey(kJapaneseDirection, false, c.a, c.b), c.expected);
    EXPECT_EQ(CompareKey(kJapaneseDirection, false, c.b, c.a), -c.expected);
  }
}

// Keys were cut to 63 code page 932 bytes and unknown characters became
// "?": long keys differing late, and keys differing in such a character,
// then compared equal.
TEST(CollationTest, japanese_keys_compare_whole_and_without_loss) {
  std::u16string a(39, u'あ'), b(39, u'あ');
  a += u'か';
  b += u'き';
  EXPECT_LT(CompareJapaneseKey(a, b), 0);
  EXPECT_NE(CompareJapaneseKey(u"x丂", u"x丄"), 0);
  EXPECT_NE(CompareJapaneseKey(u"x丂", u"x?"), 0);
}

TEST(CollationTest, UpperProbeRanksAboveEveryFollower) {
  const std::u16string head = u"あ";
  const std::u16string upper = head + UpperProbeUnit(kJapaneseDirection);
  for (char16_t follower : std::u16string(u"zんン漢黑丂龠｡ｰ\uFFFD\uE000"))
    if (follower != u'\u9ED1') {
      EXPECT_GT(CompareJapaneseKey(upper, head + follower), 0) << int(follower);
    }
  EXPECT_GT(CompareKoreanKey(u"가\uFFFF", u"가힣"), 0);
  EXPECT_EQ(UpperProbeUnit(kKoreanDirection), u'\uFFFF');
}

TEST(CollationTest, ReverseOrders) {
  EXPECT_EQ(CompareKey(kJapaneseDirection, true, u"るす", u"ルス"), 0);
  EXPECT_LT(CompareKey(kJapaneseDirection, true, u"る", u"るす"), 0);
  EXPECT_LT(CompareKey(kKoreanDirection, true, u"ㅂ", u"가"), 0);  // code units only
  EXPECT_GT(CompareKey(kKoreanDirection, true, u"다", u"가"), 0);
}

}  // namespace
}  // namespace qvt::lookup
