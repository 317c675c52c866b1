// Look-ups in the dictionary the build packed into build/bin/LXDICDATA.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "lookup/dict/dict_dump.h"
#include "lookup/dict/hit_cursor.h"
#include "lookup/dict/kana_text.h"
#include "lookup/dict/url_codec.h"
#include "platform/code_page.h"

namespace qvt::lookup {
namespace {

std::string Utf8(std::u16string_view s) { return platform::from_utf16(s, platform::CodePage::Utf8).bytes; }

// Opens the packed dictionary once for the whole suite. The tests share that set and only read
// from it; each keeps its position in a HitCursor of its own.
class LexoraDataTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    set_ = new DictionarySet(files_, clock_);
    DictOpenResult r = set_->Open(std::string(QVT_BINARY_DIR) + "/bin/LXDICDATA");
    ASSERT_TRUE(r.ok()) << DictErrorName(r.error);
  }
  static void TearDownTestSuite() { delete set_; }

  // The direction is set before the search because it selects which dictionary is searched.
  static HitCursor Seek(int direction, std::u16string_view word) {
    HitCursor c;
    c.SetDirection(direction);
    c.Seek(*set_, word);
    return c;
  }
  static std::u16string Headword(const HitCursor& c) { return set_->Headword(c.direction(), c.key); }
  // Takes the cursor by value, so reading a body leaves the caller's cursor where it was.
  static std::u16string Body(HitCursor c) { return ReadWholeBody(*set_, c); }

  static PosixFiles files_;
  static SystemClock clock_;
  static DictionarySet* set_;
};
PosixFiles LexoraDataTest::files_;
SystemClock LexoraDataTest::clock_;
DictionarySet* LexoraDataTest::set_ = nullptr;

// Collects the decoded word of each speaker link in a body, in order of appearance. A link's word
// runs from after the prefix to the next double quote; a body without links gives an empty list.
std::vector<std::u16string> SpeakerTexts(const std::u16string& body) {
  std::vector<std::u16string> out;
  const std::u16string open = u"app:S_";
  for (std::size_t at = body.find(open); at != std::u16string::npos; at = body.find(open, at + 1)) {
    std::size_t end = body.find(u'"', at);
    std::string encoded = Utf8(body.substr(at + open.size(), end - at - open.size()));
    // The buffer has one unit for each encoded byte and one to spare; the returned length then
    // cuts off the unused tail.
    std::u16string word(encoded.size() + 1, u'\0');
    int n = UrlDecodeWide(word.data(), static_cast<int>(word.size()), encoded.data(), static_cast<int>(encoded.size()));
    out.push_back(word.substr(0, static_cast<std::size_t>(n)));
  }
  return out;
}

TEST_F(LexoraDataTest, LookUpTable) {
  HitCursor yomu = Seek(kJapaneseDirection, u"読む");
  EXPECT_EQ(Headword(yomu), u"読む【よむ】");
  std::u16string body = Body(yomu);
  EXPECT_NE(body.find(u"읽다"), std::u16string::npos) << Utf8(body);
  // Comparing the whole list also proves that the body has exactly one speaker link.
  EXPECT_EQ(SpeakerTexts(body), std::vector<std::u16string>{u"읽다"});
  // The kana spellings, hiragana or katakana, must lead to the same entry as the kanji.
  EXPECT_EQ(Seek(kJapaneseDirection, u"よむ").id, yomu.id);
  EXPECT_EQ(Seek(kJapaneseDirection, u"ヨム").id, yomu.id);

  std::u16string benkyou = Body(Seek(kJapaneseDirection, u"勉強"));
  EXPECT_NE(benkyou.find(u"공부"), std::u16string::npos) << Utf8(benkyou);
  // 면강 is the Korean reading of the two characters; the entry must give the real translation
  // instead.
  EXPECT_EQ(benkyou.find(u"면강"), std::u16string::npos);

  const struct {
    std::u16string key;
    std::u16string holds;
  } kKorean[] = {{u"공부", u"勉強"}, {u"학교", u"学校"}, {u"듣다", u"\uE208"}};
  for (const auto& c : kKorean) {
    HitCursor hit = Seek(kKoreanDirection, c.key);
    // The key is checked too, so a cursor resting on another word cannot pass just because its
    // body holds the text.
    EXPECT_EQ(set_->Key(kKoreanDirection, false, hit.key), c.key);
    EXPECT_NE(Body(hit).find(c.holds), std::u16string::npos) << Utf8(c.key) << ": " << Utf8(Body(hit));
  }
}

TEST_F(LexoraDataTest, SuruPatternFindsSuruVerbs) {
  HitCursor c;
  std::u16string pattern = u"*する";
  ASSERT_EQ(SearchPattern(*set_, c, pattern), 1);
  int hits = 0;
  bool ai_suru = false;
  // The search has already put the cursor on the first hit, so the body runs before the first
  // Next.
  do {
    std::u16string key = set_->Key(kJapaneseDirection, false, c.key);
    // Folds the key in place, so one ending in スル compares equal to する.
    KatakanaToHiragana(key);
    // Guards the subtraction below, which would wrap round for a shorter key.
    ASSERT_GE(key.size(), 2u);
    EXPECT_EQ(key.substr(key.size() - 2), u"する");
    ai_suru |= key == u"愛する" || key == u"あいする";
    ++hits;
  } while (c.Next(*set_));
  EXPECT_GT(hits, 20);
  EXPECT_TRUE(ai_suru);
}

TEST_F(LexoraDataTest, ExamplesHoldSchool) {
  auto file = OpenExistingFile(files_, clock_, std::string(QVT_BINARY_DIR) + "/bin/LXDICDATA/KJDIC/examples.dat");
  ASSERT_NE(file, nullptr);
  std::vector<std::uint8_t> bytes(file->Size());
  // The file is read as two-byte records, one for each UTF-16 unit, and the call must return the
  // full number asked for.
  ASSERT_EQ(ReadExamplesRecords(*file, 0, bytes, 2, bytes.size() / 2), bytes.size() / 2);
  std::u16string text = platform::utf16_from_le_bytes(std::string(bytes.begin(), bytes.end()));
  bool found = false;
  std::size_t start = 0;
  // start is always the first unit after the last LF seen. For a text of four units ending in LF,
  // lf is 3 and start ends as 4, the size; a tail without LF would leave start short of it.
  for (std::size_t lf = text.find(u'\n'); lf != std::u16string::npos; start = lf + 1, lf = text.find(u'\n', start)) {
    std::u16string line = text.substr(start, lf - start);
    std::size_t tab = line.find(u'\t');
    ASSERT_NE(tab, std::u16string::npos);
    // Only the part before the tab, the Japanese side, is searched.
    found |= line.substr(0, tab).find(u"学校") != std::u16string::npos;
  }
  EXPECT_EQ(start, text.size());  // every line ends with LF
  EXPECT_TRUE(found);
}

// Every body holds only the private codes of the format, every speaker link
// decodes to Hangul, every cross-reference names an id of its direction.
TEST_F(LexoraDataTest, BodiesHoldOnlyTheFormatsCodesAndLinks) {
  const std::wregex id_link(L"app:([0-9]{7})");
  for (int d : {kJapaneseDirection, kKoreanDirection}) {
    HitCursor c;
    c.SetDirection(d);
    // The loop steps the id inside the cursor itself, and LoadById then fills in the rest for that
    // id. Ids must therefore be dense from 0 to id_count - 1.
    for (c.id = 0; c.id < set_->id_count(d); ++c.id) {
      ASSERT_EQ(c.LoadById(*set_), 1);
      std::u16string body = Body(c);
      for (char16_t u : body) {
        if (u >= 0xE000 && u <= 0xF8FF) {
          ASSERT_TRUE(u == 0xE100 || u == 0xE101 || (u >= 0xE200 && u <= 0xE228)) << d << " " << c.id;
        }
      }
      for (const std::u16string& word : SpeakerTexts(body)) {
        ASSERT_FALSE(word.empty());
        for (char16_t u : word) ASSERT_TRUE((u >= 0xAC00 && u <= 0xD7A3) || u == u' ') << Utf8(word);
      }
      // Ids are written with seven digits, so app:0000123 names id 123. Searching for the leading
      // zero skips speaker links, which go on with S_, and finds ids below 1000000.
      for (std::size_t at = body.find(u"app:0"); at != std::u16string::npos; at = body.find(u"app:0", at + 1)) {
        int id = std::stoi(Utf8(body.substr(at + 4, 7)));
        ASSERT_LT(id, set_->id_count(d));
      }
    }
  }
}

}  // namespace
}  // namespace qvt::lookup
