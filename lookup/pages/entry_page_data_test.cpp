// The entry page of a word from the dictionary the build packed into
// build/bin/LXDICDATA.
#include <gtest/gtest.h>

#include "lookup/dict/file_access.h"
#include "lookup/pages/entry_page.h"
#include "lookup/pages/recording_pane.h"

namespace qvt::lookup {
namespace {

// The tab needs no list from a real search: one cursor, set to the Japanese direction and then
// moved to the word, is the whole hit list.
TEST(EntryPageData, YomuShowsItsKoreanWordWithTheSpeaker) {
  const std::string folder = std::string(QVT_BINARY_DIR) + "/bin/LXDICDATA";
  PosixFiles files;
  SystemClock clock;
  DictionarySet set(files, clock);
  ASSERT_TRUE(set.Open(folder).ok());
  HitCursor hit;
  hit.SetDirection(kJapaneseDirection);
  hit.Seek(set, u"読む");
  EntryTab tab;
  tab.hits.push_back(hit);

  PageBuffer buffer;
  RecordingPane pane;
  pane.FinishLoading();
  // The kind is the dictionary one while the history is null, so rendering has to manage without a
  // history to add to.
  EntryPageContext context{set, buffer, &pane, PageStyle{}, folder, nullptr, kDictionaryTabKind};
  HitCursor current;
  ASSERT_TRUE(WriteEntryHtml(context, tab, current, 0));
  const std::u16string& page = pane.last();
  EXPECT_NE(page.find(u"<span class='kr'>"), std::u16string::npos);
  EXPECT_NE(page.find(u"읽다"), std::u16string::npos);
  EXPECT_NE(page.find(u"app:S_"), std::u16string::npos);
  // The search text starts after the data folder, whose place depends on the build machine.
  EXPECT_NE(page.find(u"/html/Images/speaker.gif\" width=\"16\" height=\"16\""), std::u16string::npos);
  for (char16_t u : page) EXPECT_FALSE(u >= u'\uE100' && u <= u'\uF000');
}

}  // namespace
}  // namespace qvt::lookup
