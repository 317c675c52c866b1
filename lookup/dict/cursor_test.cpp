/*
 * Checks how a HitCursor moves through a small test dictionary and what it reads there. The
 * walking tests set a key and call Load, or Seek a headword, then step by key or by record and
 * compare position, flags and body text. The others cover the cursor's reset, its stored byte form
 * and the cutting of headwords to a buffer.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "lookup/dict/dict_dump.h"
#include "lookup/dict/dict_test_support.h"
#include "lookup/dict/hit_cursor.h"

namespace qvt::lookup {
namespace {

using test::KeysSource;
using test::OpenedDictionary;

// Record ids run on across keys: the first key owns 0 to 2 and the second owns 3. Callers keep the
// returned pointer alive while they use its set.
std::unique_ptr<test::TestDictionary> ThreeRecordEntry() {
  return OpenedDictionary(KeysSource(kKoreanDirection, {{u"가", {u"abcdefg", u"second", u"third"}}, {u"나", {u"na"}}}));
}

HitCursor KoreanCursor() {
  HitCursor c;
  c.SetDirection(kKoreanDirection);
  return c;
}

TEST(HitCursorTest, ContinuationFlags) {
  // All ones has the top bit set, yet only ContinuesEntry takes it as a continuation; the
  // load-time check excludes it.
  EXPECT_FALSE(ContinuesEntryOnLoad(0xFFFFFFFFu));
  EXPECT_TRUE(ContinuesEntry(0xFFFFFFFFu));
  EXPECT_TRUE(ContinuesEntryOnLoad(0x80000010u));
  EXPECT_FALSE(ContinuesEntryOnLoad(0x00000010u));

  auto dict = ThreeRecordEntry();
  DictionarySet& set = dict->set;
  HitCursor c = KoreanCursor();
  c.key = 0;
  ASSERT_EQ(c.Load(set), 1);
  const struct {
    std::int32_t id;
    std::int32_t key;
    bool continuation;
    std::u16string body;
  } kWalk[] = {{0, 0, false, u"abcdefg"}, {1, 0, true, u"second"}, {2, 0, true, u"third"}, {3, 1, false, u"na"}};
  for (std::size_t i = 0; i < std::size(kWalk); ++i) {
    // The first row is checked as Load left it. The last step crosses from key 0 to key 1, where
    // the continuation flag must drop.
    if (i > 0) {
      ASSERT_EQ(c.NextId(set), 1);
    }
    EXPECT_EQ(c.id, kWalk[i].id);
    EXPECT_EQ(c.key, kWalk[i].key);
    EXPECT_EQ(c.continuation(), kWalk[i].continuation);
    EXPECT_EQ(ReadWholeBody(set, c), kWalk[i].body);
  }
}

TEST(HitCursorTest, EndsLeaveTheCursorUnchanged) {
  auto dict = ThreeRecordEntry();
  DictionarySet& set = dict->set;
  HitCursor c = KoreanCursor();
  c.key = 1;
  ASSERT_EQ(c.Load(set), 1);
  HitCursor before = c;
  EXPECT_EQ(c.NextKey(set), 0);
  EXPECT_EQ(c.NextId(set), 0);
  // Comparing the raw bytes shows that a failed move changes no field at all, not just key and id.
  EXPECT_EQ(std::memcmp(&c, &before, sizeof c), 0);
  ASSERT_EQ(c.PrevKey(set), 1);
  EXPECT_EQ(c.key, 0);
  // Stepping back a key lands on that key's first record, 0, not on its last, 2.
  EXPECT_EQ(c.id, 0);
  before = c;
  EXPECT_EQ(c.PrevKey(set), 0);
  EXPECT_EQ(c.PrevId(set), 0);
  EXPECT_EQ(std::memcmp(&c, &before, sizeof c), 0);
}

TEST(HitCursorTest, ReadBodyInPiecesThenStartsAgain) {
  auto dict = ThreeRecordEntry();
  HitCursor c = KoreanCursor();
  c.Seek(dict->set, u"가");
  std::array<char16_t, 3> piece{};
  std::u16string got;
  // Seven units through a buffer of three come as 3, 3 and 1. The empty read marks the end, and
  // the one after it starts over.
  const std::u16string expected[] = {u"abc", u"def", u"g", u"", u"abc"};
  for (const std::u16string& e : expected) {
    int n = c.ReadBody(dict->set, piece);
    EXPECT_EQ(std::u16string(piece.data(), static_cast<std::size_t>(n)), e);
  }
}

TEST(HitCursorTest, ResetDirectionAndLayout) {
  HitCursor c;
  c.key = 4;
  c.id = 5;
  c.body_offset = 6;
  c.body_length = 7;
  c.flags = 0xF;
  // The call returns the flags as they were and clears bit 0, so 0xF becomes 0xE. Reset then
  // clears bit 1 as well, leaving 0xC.
  EXPECT_EQ(c.SetDirection(0), 0xF);
  EXPECT_EQ(c.flags, 0xE);
  c.Reset();
  EXPECT_EQ(c.key, -1);
  EXPECT_EQ(c.id, -1);
  EXPECT_EQ(c.body_offset, -1);
  EXPECT_EQ(c.body_length, 0);
  EXPECT_EQ(c.flags, 0xC);  // the reverse-list bits stay
  std::array<std::uint8_t, kHitCursorSize> bytes{};
  StoreHitCursor(c, bytes);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[20], 0x0C);
  HitCursor back = ParseHitCursor(bytes);
  EXPECT_EQ(std::memcmp(&back, &c, sizeof c), 0);
}

TEST(HitCursorTest, HeadwordInTheDirectionsCodePage) {
  DictSource ja;
  ja.direction = kJapaneseDirection;
  ja.entries = {{u"b"}};
  // 255 kana take 510 bytes in code page 932, so the 400-byte buffer is not what limits the
  // result.
  ja.keys = {{u"あ", std::u16string(255, u'あ'), 0}};
  DictSource ko;
  ko.direction = kKoreanDirection;
  ko.entries = {{u"b"}};
  ko.keys = {{u"가", u"가나다라마바", 0}};
  test::TestDictionary dict(ja, ko);
  ASSERT_TRUE(dict.Open().ok());
  std::array<char, 400> out{};
  HitCursor c;
  EXPECT_EQ(c.GetHeadword(dict.set, out), 0);  // no key
  c.key = 0;
  EXPECT_EQ(c.GetHeadword(dict.set, out), 1);
  EXPECT_EQ(std::strlen(out.data()), 254u);  // 256 bytes at most, cut at a character
  c.SetDirection(kKoreanDirection);
  // Ten bytes leave nine beside the terminator, which hold four two-byte characters; the fifth is
  // dropped whole.
  std::array<char, 10> small{};
  EXPECT_EQ(c.GetHeadword(dict.set, small), 1);
  EXPECT_STREQ(small.data(), "\xB0\xA1\xB3\xAA\xB4\xD9\xB6\xF3");  // 가나다라 in code page 949
}

}  // namespace
}  // namespace qvt::lookup
