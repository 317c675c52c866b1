/*
 * Runs the example search on small files held in memory and checks the page text, the kept offsets
 * and the notices. The first tests cover splitting, matching and field access on plain strings.
 * The fixture then stores a text with PutLines, sets the word and direction in the context and
 * calls WriteResultHtml, which writes into a recording pane. Expected offsets are byte offsets,
 * twice the number of units before the line.
 */
#include "lookup/pages/examples_page.h"

#include <gtest/gtest.h>

#include "lookup/dict/dict_writer.h"
#include "lookup/dict/memory_files.h"
#include "lookup/pages/recording_pane.h"

namespace qvt::lookup {
namespace {

std::vector<std::u16string> Words(std::u16string_view text) {
  std::vector<std::u16string> words;
  SplitWords(text, words);
  return words;
}

TEST(SplitWords, KeepsRunsOfWordCharactersUpToFifteen) {
  EXPECT_EQ(Words(u"abc 123"), std::vector<std::u16string>{});
  // Comma and space separate words, while a conjoining jamo (U+1100) and a compatibility jamo
  // (U+3131) stay in one word with the syllables before them.
  EXPECT_EQ(Words(u"本を,よむ 읽다ᄀㄱ"), (std::vector<std::u16string>{u"本を", u"よむ", u"읽다ᄀㄱ"}));
  std::u16string many;
  for (int i = 0; i < 20; ++i) many += u"語 ";
  EXPECT_EQ(Words(many).size(), 15u);
}

// The pairs show the borders of each rule: 読む inside （＝…） is skipped but counts inside plain （…）,
// the words may stand in another order than in the field, and a TAB ends the field.
TEST(MatchExampleField, SkipsMarkupNotesAndEquivalences) {
  struct Case {
    std::u16string field, words;
    int expected;
  } cases[] = {
      {u"本を読む", u"読む", 1},
      {u"<b読む>本", u"読む", 0},
      {u"本〔読む〕", u"読む", 0},
      {u"本（＝読む）だ", u"読む", 0},
      {u"本（読む）", u"読む", 1},
      {u"カタカナ", u"かたかな", 1},
      {u"ひらがな", u"ヒラガナ", 1},
      {u"本を読む", u"読む 本", 1},
      {u"本を見る", u"読む 本", 0},
      {u"本\t読む", u"読む", 0},
      {u"読", u"読む", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field.begin(), c.field.end()));
    EXPECT_EQ(MatchExampleField(c.field, Words(c.words)), c.expected);
  }
}

TEST(GetExampleField, EndsAtTabLineFeedOrEnd) {
  EXPECT_EQ(GetExampleField(u"あ\tい\n", 0), u"あ");
  EXPECT_EQ(GetExampleField(u"あ\tい\n", 1), u"い");
  EXPECT_EQ(GetExampleField(u"あ\tい", 1), u"い");
  // The line feed comes before the first TAB, so field 1 does not exist and い of the following
  // line is not taken for it.
  EXPECT_EQ(GetExampleField(u"あ\n\tい", 1), u"");
}

constexpr const char* kPath = "/data/KJDIC/examples.dat";

struct ExamplesFixture : ::testing::Test {
  MemoryFiles files;
  FakeClock clock;
  platform::RecordingNotifier notifier;
  PageBuffer buffer;
  RecordingPane pane;
  ExamplesPageContext context{files, clock, notifier, buffer, &pane, "/data", PageStyle{}, 0, u""};
  KeptLines kept{kKeptEnd};

  ExamplesFixture() { pane.FinishLoading(); }
  // Stores the text in the scrambled form that the search reads, starting at offset 0.
  void PutLines(const std::u16string& text) {
    std::vector<std::uint8_t> bytes = ScrambledText(text, 0);
    files.Put(kPath, bytes);
  }
  // Built from the style at the time of the call, so it follows a change of font size within a
  // test.
  std::u16string Head() const { return BuildHtmlHeader(context.style, context.style.size_tenths / 10); }
};

TEST_F(ExamplesFixture, FindsLinesInEitherDirectionAndWritesBothSentences) {
  PutLines(u"本を読む。\t책을 읽는다.\n水を飲む。\t물을 마신다.\n");
  context.word = u"読む 本";
  ASSERT_TRUE(WriteResultHtml(context, kept, true));
  EXPECT_EQ(pane.last(), Head() +
                             u"<span class='jp'>本を読む。｜</span><span class='kr'>책을 읽는다.</span><BR>\n"
                             u"</BODY>\n</HTML>\n");
  EXPECT_EQ(kept, (KeptLines{0, kKeptEnd}));

  context.direction = 1;
  context.word = u"마신다";
  ASSERT_TRUE(WriteResultHtml(context, kept, true));
  // The first line has 5 units of Japanese, a TAB, 7 of Korean and a line feed, 14 in all, so the
  // second starts at byte 28.
  EXPECT_EQ(kept, (KeptLines{2 * 14, kKeptEnd}));
  EXPECT_NE(pane.last().find(u"水を飲む。｜"), std::u16string::npos);
}

TEST_F(ExamplesFixture, PromptsForAWordAndReportsNothingFound) {
  PutLines(u"本を読む。\t책\n");
  // Latin letters are not word characters, so no word is left and the prompt appears instead of a
  // search.
  context.word = u"read";
  ASSERT_TRUE(WriteResultHtml(context, kept, true));
  EXPECT_EQ(pane.last(), Head() + u"検索対象を入力してください。<BR>\n</BODY>\n</HTML>\n");
  context.word = u"書く";
  ASSERT_TRUE(WriteResultHtml(context, kept, true));
  EXPECT_EQ(pane.last(), Head() + u"該当する項目が見つかりませんでした。<BR>\n</BODY>\n</HTML>\n");
  EXPECT_EQ(kept, KeptLines{kKeptEnd});
}

TEST_F(ExamplesFixture, KeepsAtMost255LinesAndRedrawsWithoutSearching) {
  std::u16string text;
  for (int i = 0; i < 300; ++i) text += u"犬が走る。\t개가 달린다.\n";
  PutLines(text);
  context.word = u"犬";
  ASSERT_TRUE(WriteResultHtml(context, kept, true));
  // 255 offsets and the end mark, although 300 lines match.
  ASSERT_EQ(kept.size(), 256u);
  EXPECT_EQ(kept.back(), kKeptTruncated);
  const std::u16string note = u"<FONT color=red>検索結果が多すぎます。一部省略されました。</FONT>";
  std::u16string first = pane.last();
  EXPECT_NE(first.find(note), std::u16string::npos);

  // A font change draws the same lines from the kept offsets only.
  std::uint64_t read_before = files.reads_of(kPath);
  context.style.size_tenths = 120;
  ASSERT_TRUE(WriteResultHtml(context, kept, false));
  std::u16string redrawn = pane.last();
  std::uint64_t redraw_bytes = files.reads_of(kPath) - read_before;
  // Redrawing reads at most one 4096-byte block for each kept line.
  EXPECT_LE(redraw_bytes, 255u * 4096u);
  EXPECT_LT(redraw_bytes, read_before);
  // Each page is compared without its own header, as the first was drawn at 16 points and the
  // second at 12.
  EXPECT_EQ(redrawn.substr(Head().size()), first.substr(BuildHtmlHeader(PageStyle{}, 16).size()));
  EXPECT_EQ(redrawn.find(u"該当する項目"), std::u16string::npos);
}

TEST_F(ExamplesFixture, RedrawOfAnEmptyResultWritesNoNotFoundText) {
  PutLines(u"本\t책\n");
  context.word = u"犬";
  ASSERT_TRUE(WriteResultHtml(context, kept, true));
  ASSERT_TRUE(WriteResultHtml(context, kept, false));
  // The not-found text belongs to a new search; a redraw with nothing kept is an empty page.
  EXPECT_EQ(pane.last(), Head() + u"</BODY>\n</HTML>\n");
}

TEST_F(ExamplesFixture, MatchesAFieldAcrossTheChunkBorder) {
  // The first line fills the first chunk but for a few units, so the word of
  // the second line straddles the border.
  std::u16string first = std::u16string(kExampleChunkUnits - 6, u'あ') + u"\tk\n";
  // The first line takes 8185 + 3 = 8188 units, so ん読む fills units 8188 to 8190, the last of the
  // first chunk, and its TAB opens the second. The field is collected in one read and tested in
  // the next.
  std::u16string second = u"ん読む\tx\n";
  PutLines(first + second);
  context.word = u"読む";
  ASSERT_TRUE(WriteResultHtml(context, kept, true));
  EXPECT_EQ(kept, (KeptLines{static_cast<std::int32_t>(2 * first.size()), kKeptEnd}));

  std::vector<std::u16string> words = Words(u"ん読む");
  auto file = files.Open(kPath);
  EXPECT_EQ(FindExampleLine(*file, 0, 0, words), static_cast<std::int64_t>(2 * first.size()));
  // Starting one unit into the line leaves 読む as its field 0, which no longer holds ん読む.
  EXPECT_EQ(FindExampleLine(*file, 0, 2 * first.size() + 2, words), -1);
}

TEST_F(ExamplesFixture, LastLineWithoutLineFeedStillCounts) {
  PutLines(u"本\t책\n犬\t개");
  context.word = u"犬";
  ASSERT_TRUE(WriteResultHtml(context, kept, true));
  // The first line is 4 units with its line feed, so the second starts at byte 8.
  EXPECT_EQ(kept, (KeptLines{8, kKeptEnd}));
}

TEST_F(ExamplesFixture, MissingFileLeavesThePageAsItWas) {
  pane.SetHtml(u"old");
  context.word = u"犬";
  EXPECT_FALSE(WriteResultHtml(context, kept, true));
  EXPECT_EQ(pane.last(), u"old");
  ASSERT_EQ(notifier.events().size(), 1u);
  EXPECT_EQ(notifier.events()[0].text, "ファイルオープン失敗");
  // The offsets of the last search survive a failed one.
  EXPECT_EQ(kept, KeptLines{kKeptEnd});
}

}  // namespace
}  // namespace qvt::lookup
