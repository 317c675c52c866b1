/*
 * Renders entries from small in-memory dictionaries and compares the whole page text that reaches
 * a recording pane. The fixture ties dictionary, buffer, pane and history together in one context;
 * a test fills a tab with bare record ids, calls WriteEntryHtml and then reads back the pane, the
 * tab's remembered ids and the history. Further tests call the helpers directly: icon sizes, file
 * URLs, colour text and the two page headers.
 */
#include "lookup/pages/entry_page.h"

#include <gtest/gtest.h>

#include "lookup/dict/dict_test_support.h"
#include "lookup/pages/recording_pane.h"

namespace qvt::lookup {
namespace {

using test::KeysSource;
using test::OpenedDictionary;

class RecordingHistory final : public EntryHistory {
 public:
  void AddToHistory(const HitCursor& hit) override { ids.push_back(hit.id); }
  std::vector<std::int32_t> ids;
};

// U+E100 closes the bold head and switches to Korean, and U+E200 is icon 0, the speaker. The link
// target %uC77D%uB2E4 spells 읽다 in UTF-16 units.
constexpr char16_t kSpeakerBody[] =
    u"読む\uE100 읽다 <A href=\"app:S_%uC77D%uB2E4\">\uE200</A>";

// The context refers to the dictionary set, buffer, pane and history, so these members must stay
// declared before it.
struct EntryFixture : ::testing::Test {
  // Entry 0: 読む in three records; entry 1: a plain entry after it, so the
  // walk over continuation records has to stop at the entry's end.
  std::unique_ptr<test::TestDictionary> dict = OpenedDictionary(KeysSource(
      kJapaneseDirection, {{u"よむ", {kSpeakerBody, u"\uE101二番\uE229\uE150", u"三番"}}, {u"わ", {u"和"}}}));
  PageBuffer buffer;
  RecordingPane pane;
  RecordingHistory history;
  EntryPageContext context{dict->set, buffer, &pane, PageStyle{}, "/data", &history, kDictionaryTabKind};
  HitCursor current;

  EntryFixture() { pane.FinishLoading(); }

  // A tab holding the given ids, not yet loaded (as word books keep them).
  EntryTab TabOf(std::vector<std::int32_t> ids) {
    EntryTab tab;
    for (std::int32_t id : ids) {
      HitCursor hit;
      hit.SetDirection(kJapaneseDirection);
      hit.id = id;
      tab.hits.push_back(hit);
    }
    return tab;
  }
};

TEST_F(EntryFixture, JoinsTheRecordsOfOneEntryWhicheverRecordIsChosen) {
  // The second record ends in U+E229 and U+E150. The first is 41 past U+E200, one beyond the last
  // icon, and the second is neither a switch nor an icon, so both vanish. Records are joined by
  // <BR>, and the first <BR> falls inside the Korean span because the switch back to Japanese
  // comes with the next record.
  const std::u16string expected =
      BuildEntryHeader(context.style) +
      u"読む</B></span><span class='kr'> 읽다 <A href=\"app:S_%uC77D%uB2E4\">"
      u"<IMG src=\"file:///data/html/Images/speaker.gif\" width=\"16\" height=\"16\" border=0></A>"
      u"<BR></span><span class='jp'>二番<BR>三番</span></BODY>\n</HTML>\n";
  EntryTab tab = TabOf({0, 1, 2});
  for (int index : {0, 1, 2}) {
    SCOPED_TRACE(index);
    ASSERT_TRUE(WriteEntryHtml(context, tab, current, index));
    EXPECT_EQ(pane.last(), expected);
    EXPECT_EQ(tab.first_id, 0);
    EXPECT_EQ(tab.last_id, 2);
    EXPECT_EQ(tab.last_shown_id, index);
    EXPECT_EQ(current.id, index);
    // The hit is loaded once and kept loaded.
    EXPECT_NE(tab.hits[static_cast<std::size_t>(index)].body_offset, -1);
  }
  // The history gets the id of the chosen record, not the id of the entry's first record.
  EXPECT_EQ(history.ids, (std::vector<std::int32_t>{0, 1, 2}));
}

TEST_F(EntryFixture, OtherKindsKeepNoHistoryAndBadIndexesDoNothing) {
  context.kind = 4;
  // Entry 0 takes ids 0 to 2 with its three records, so id 3 is the plain entry 和.
  EntryTab tab = TabOf({3});
  EXPECT_TRUE(WriteEntryHtml(context, tab, current, 0));
  EXPECT_TRUE(history.ids.empty());
  EXPECT_FALSE(WriteEntryHtml(context, tab, current, -1));
  EXPECT_FALSE(WriteEntryHtml(context, tab, current, 1));
  // The index is valid here but the dictionary has no record 99, so it is the loading of the hit
  // that fails.
  EntryTab missing = TabOf({99});
  EXPECT_FALSE(WriteEntryHtml(context, missing, current, 0));
  // Just the first call wrote a page; the failed ones left the pane untouched.
  EXPECT_EQ(pane.written().size(), 1u);
}

TEST_F(EntryFixture, BodyWithoutKoreanStaysBoldAndJapanese) {
  EntryTab tab = TabOf({3});
  ASSERT_TRUE(WriteEntryHtml(context, tab, current, 0));
  // The header leaves <B> open for the head word. Without U+E100 nothing closes it, and the end of
  // the page closes the span alone.
  EXPECT_EQ(pane.last(), BuildEntryHeader(context.style) + u"和</span></BODY>\n</HTML>\n");
  EXPECT_TRUE(pane.last().ends_with(u"<span class='jp'><B>和</span></BODY>\n</HTML>\n"));
}

TEST(EntryPage, LongBodyIsCutAtThePageCapacity) {
  auto dict = OpenedDictionary(KeysSource(kJapaneseDirection, {{u"あ", {std::u16string(60000, u'字')}}}));
  PageBuffer buffer;
  RecordingPane pane;
  pane.FinishLoading();
  EntryPageContext context{dict->set, buffer, &pane, PageStyle{}, "/data", nullptr, kDictionaryTabKind};
  EntryTab tab;
  HitCursor hit;
  hit.SetDirection(kJapaneseDirection);
  hit.id = 0;
  tab.hits.push_back(hit);
  HitCursor current;
  ASSERT_TRUE(WriteEntryHtml(context, tab, current, 0));
  // The page stops exactly at the capacity, and since its last unit is body text, the closing tags
  // did not fit either.
  EXPECT_EQ(pane.last().size(), kPageCapacity);
  EXPECT_EQ(pane.last().back(), u'字');
}

// Sizes are scaled by tenths / 120 and fractions are dropped: the noun icon is 13 wide at 12
// points, so 13 * 160 / 120 = 17.33 gives 17, and a height of 12 * 105 / 120 = 10.5 gives 10.
TEST(EntryPage, IconSizesScaleWithTheFont) {
  struct Case {
    const char* name;
    int icon, tenths, width, height;
  } cases[] = {{"noun", 19, 160, 17, 16}, {"noun", 19, 120, 13, 12}, {"rstem", 11, 160, 48, 16},
               {"speaker", 0, 105, 10, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tenths);
    EXPECT_STREQ(IconAt(c.icon).name, c.name);
    IconSize size = ScaledIconSize(c.icon, c.tenths);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
  }
  EXPECT_STREQ(IconAt(kIconCount - 1).name, "determiner");
}

TEST(EntryPage, IconFolderIsAnEscapedFileUrl) {
  EXPECT_EQ(IconFolderOf("/opt/qvt/LXDICDATA"), "file:///opt/qvt/LXDICDATA/html/Images");
  // The slash at the end of the folder is not doubled, and the quote becomes %22, so it cannot
  // close the src attribute.
  EXPECT_EQ(IconFolderOf("/a b/\"x\"/"), "file:///a%20b/%22x%22/html/Images");
  // Escaping works on UTF-8 bytes, so one kanji gives three escapes.
  EXPECT_EQ(FileUrlOf("/辞"), "file:///%E8%BE%9E");
}

// The low byte of the number is red: 0x00123456 is written 56, 34, 12, and 16711680, which is
// 0xFF0000, comes out as blue.
TEST(PageStyle, ColoursAreWrittenRedFirst) {
  EXPECT_EQ(CssColor(16711680), "0000ff");
  EXPECT_EQ(CssColor(255), "ff0000");
  EXPECT_EQ(CssColor(0), "000000");
  EXPECT_EQ(CssColor(0x00123456), "563412");
  PageStyle style;
  style.japanese_color = 255;
  std::u16string head = BuildEntryHeader(style);
  EXPECT_NE(head.find(u"\t.kr { font-family: KS Gothic; font-size: 16pt; color: #0000ff; line-height: 19pt }\n"),
            std::u16string::npos);
  EXPECT_NE(head.find(u"\t.jp { font-family: ＭＳ 明朝; font-size: 16pt; color: #ff0000; line-height: 19pt;}\n"),
            std::u16string::npos);
  // The size argument of 12 wins over the 16 points of the default style, and this header sets no
  // line height, unlike the entry header.
  EXPECT_EQ(BuildHtmlHeader(PageStyle{}, 12),
            u"<HTML>\n<HEAD>\n<STYLE type=\"text/css\">\n<!--\n"
            u"\t.jp { font-family: ＭＳ 明朝; font-size: 12pt; color: #000000; }\n"
            u"\t.kr { font-family: KS Gothic; font-size: 12pt; color: #0000ff; }\n-->\n"
            u"</STYLE>\n</HEAD>\n<BODY>\n");
}

}  // namespace
}  // namespace qvt::lookup
