// The look-up window's searches, commands and tabs on a fake view.
#include <gtest/gtest.h>

#include "lookup/window/window_test_support.h"

namespace qvt::lookup {
namespace {

using platform::DialogEventKind;
using test::Utf8;
using test::Window;

DictSource Japanese() { return test::Keys(0, {u"本", u"読む", u"読書", u"山"}); }
// An entry's id is its position here, so 사람 is 2 and 사랑 is 3, the ids the tests below use.
DictSource Korean() { return test::Keys(1, {u"가다", u"나무", u"사람", u"사랑", u"산"}); }

struct SearchTest : ::testing::Test {
  Window w{Japanese(), Korean()};
  void SetUp() override { ASSERT_TRUE(w.dlg->OnInitDialog()); }
  int korean_list = ListOf(1, kDictionaryKind);
};

TEST_F(SearchTest, StartsOnTheKoreanDictionaryTab) {
  EXPECT_EQ(w.view.caption(), "青葉書房韓日・日韓辞典");
  EXPECT_EQ(w.dlg->direction(), 1);
  // Tab index and direction value run opposite ways: index 0 stands for direction 1, Korean.
  EXPECT_EQ(w.view.selection(id::kDirectionTab), 0);
  EXPECT_EQ(w.view.selection(id::kKindTab), 0);
  EXPECT_EQ(w.view.focus(), id::kKoreanBox);
  EXPECT_TRUE(w.view.visible(korean_list));
  EXPECT_FALSE(w.view.visible(ListOf(0, kDictionaryKind)));
  EXPECT_EQ(w.host.loads, 1);
  EXPECT_EQ(w.view.control(id::kKindTab).tab_look,
            (platform::TabLook{600, {0, 0, 0xFF}, 500, {0x32, 0x32, 0x32}, true}));
}

// An uncommitted search returns at once unless the dictionary tab is showing, so typing changes
// neither tab nor list. Enter commits the search, which switches to the dictionary tab, selects
// the first hit and moves the focus to the list.
TEST_F(SearchTest, TypingInTheWordBookTabDoesNotSearchButEnterDoes) {
  w.view.set_selection(id::kKindTab, 3);
  w.Event(DialogEventKind::SelectionChanged, id::kKindTab);
  ASSERT_EQ(w.dlg->state(1).kind, kWordBookKind);
  w.Type(id::kKoreanBox, u"사람");
  EXPECT_EQ(w.dlg->state(1).kind, kWordBookKind);
  EXPECT_TRUE(w.Items(korean_list).empty());

  w.Enter(id::kKoreanBox);
  EXPECT_EQ(w.dlg->state(1).kind, kDictionaryKind);
  EXPECT_EQ(w.Selected(korean_list), "[사람]");
  EXPECT_NE(w.Pane(PaneOf(1, 1)).last().find(u"body of 사람"), std::u16string::npos);
  EXPECT_EQ(w.view.focus(), korean_list);
  // The input history keeps the word in code page 949, where 사람 is BB E7 B6 F7, while the view
  // works in UTF-8.
  EXPECT_EQ(w.host.input_history, (std::vector<std::pair<int, std::string>>{{1, "\xBB\xE7\xB6\xF7"}}));
  EXPECT_EQ(w.host.history, (std::vector<std::int32_t>{2}));
}

// A plain search lists keys from the nearest one onward, not just matches, so 산 appears although
// it does not begin with the syllable 사. The first choice clears the pending state, so the second
// adds nothing to the input history.
TEST_F(SearchTest, TypingListsHitsWithoutSelectingAndTheFirstChoiceFeedsTheInputHistory) {
  w.Type(id::kKoreanBox, u"사");
  EXPECT_EQ(w.Items(korean_list), (std::vector<std::string>{"[사람]", "[사랑]", "[산]"}));
  EXPECT_EQ(w.view.selection(korean_list), -1);
  EXPECT_FALSE(w.view.enabled(id::kRegister));
  EXPECT_TRUE(w.host.input_history.empty());
  w.view.set_selection(korean_list, 1);
  w.Event(DialogEventKind::SelectionChanged, korean_list);
  EXPECT_EQ(w.host.input_history.size(), 1u);
  EXPECT_TRUE(w.view.enabled(id::kRegister));
  w.view.set_selection(korean_list, 2);
  w.Event(DialogEventKind::SelectionChanged, korean_list);
  EXPECT_EQ(w.host.input_history.size(), 1u);
}

// Method 1 makes the pattern 사*, which drops 산 from the list. A search that finds nothing empties
// the list before the message is shown, so the two earlier hits are gone by then.
TEST_F(SearchTest, PrefixMethodMakesAWildcardSearchThatSelectsNothing) {
  w.view.set_selection(id::kMethodBox, 1);
  w.Event(DialogEventKind::SelectionChanged, id::kMethodBox);
  w.Type(id::kKoreanBox, u"사");
  EXPECT_TRUE(w.Items(korean_list).empty()) << "typing never searches with a method";

  w.Enter(id::kKoreanBox);
  EXPECT_EQ(w.Items(korean_list), (std::vector<std::string>{"[사람]", "[사랑]"}));
  EXPECT_EQ(w.view.selection(korean_list), -1);
  EXPECT_TRUE(w.dlg->wildcard());
  EXPECT_TRUE(w.notifier.events().empty());

  w.view.control(id::kKoreanBox).text = Utf8(u"없음");
  w.Enter(id::kKoreanSearch);
  ASSERT_EQ(w.notifier.events().size(), 1u);
  EXPECT_EQ(w.notifier.events()[0].text, "条件に一致する結果が見つかりませんでした.");
  EXPECT_EQ(w.notifier.events()[0].title, "韓日・日韓辞典");
  EXPECT_TRUE(w.Items(korean_list).empty()) << "no items left over from the search before";
}

// The pattern becomes *람, and 사람 is the one key ending in that syllable. Typing is ignored because
// an uncommitted wildcard search returns before it touches the list.
TEST_F(SearchTest, SuffixMethodSearchesOnEnterOnly) {
  w.view.set_selection(id::kMethodBox, 2);
  w.Event(DialogEventKind::SelectionChanged, id::kMethodBox);
  w.Type(id::kKoreanBox, u"람");
  EXPECT_TRUE(w.Items(korean_list).empty());
  w.Event(DialogEventKind::Clicked, id::kKoreanSearch);
  EXPECT_EQ(w.Items(korean_list), (std::vector<std::string>{"[사람]"}));
}

// 사랍 is not a key, but a text search without wildcards does not fail: it lists from where Seek
// lands. Typing leaves the hits unselected, Enter selects the first.
TEST_F(SearchTest, AWordNotInTheDictionaryListsTheNearestKeys) {
  w.Type(id::kKoreanBox, u"사랍");
  ASSERT_FALSE(w.Items(korean_list).empty());
  EXPECT_EQ(w.view.selection(korean_list), -1);
  w.Enter(id::kKoreanBox);
  std::string first = w.Items(korean_list)[0];
  EXPECT_EQ(w.Selected(korean_list), first);
  // Four bytes cover the bracket and one syllable, which takes three bytes in UTF-8.
  EXPECT_EQ(first.substr(0, 4), "[사");
}

// The input history still holding one word after Enter on the list shows that no second search was
// made.
TEST_F(SearchTest, EnterOnTheRegisterButtonPressesItAndOnAListDoesNothing) {
  w.view.control(id::kKoreanBox).text = Utf8(u"산");
  w.Enter(id::kKoreanBox);
  w.Enter(korean_list);
  EXPECT_EQ(w.host.registers, 0);
  EXPECT_EQ(w.host.input_history.size(), 1u);
  w.Enter(id::kRegister);
  EXPECT_EQ(w.host.registers, 1);
}

// The same button serves both tabs, so its text and its enabled state have to follow each change
// of tab. In the word book it stays disabled until something is selected.
TEST_F(SearchTest, WordBookTabTurnsTheButtonIntoDeleteEnabledWithASelection) {
  w.view.set_selection(id::kKindTab, 3);
  w.Event(DialogEventKind::SelectionChanged, id::kKindTab);
  EXPECT_EQ(w.view.text(id::kRegister), "削除");
  EXPECT_FALSE(w.view.enabled(id::kRegister));
  EXPECT_TRUE(w.view.visible(ListOf(1, kWordBookKind)));
  EXPECT_TRUE(w.view.visible(PaneOf(1, kWordBookKind)));
  EXPECT_FALSE(w.view.visible(korean_list));

  w.view.set_selection(id::kKindTab, 0);
  w.Event(DialogEventKind::SelectionChanged, id::kKindTab);
  EXPECT_EQ(w.view.text(id::kRegister), "登録");
  w.view.set_selection(id::kKindTab, 1);
  w.Event(DialogEventKind::SelectionChanged, id::kKindTab);
  EXPECT_FALSE(w.view.enabled(id::kRegister)) << "the examples tab has no list";
}

TEST_F(SearchTest, DirectionTabIndexZeroIsKorean) {
  w.view.set_selection(id::kDirectionTab, 1);
  w.Event(DialogEventKind::SelectionChanged, id::kDirectionTab);
  EXPECT_EQ(w.dlg->direction(), 0);
  EXPECT_TRUE(w.view.visible(ListOf(0, kDictionaryKind)));
  EXPECT_EQ(w.view.item_count(id::kKindTab), 4);
  w.view.set_selection(id::kDirectionTab, 0);
  w.Event(DialogEventKind::SelectionChanged, id::kDirectionTab);
  EXPECT_EQ(w.dlg->direction(), 1);
}

TEST_F(SearchTest, TypingInTheOtherBoxSwitchesDirection) {
  w.Type(id::kJapaneseBox, u"読");
  EXPECT_EQ(w.dlg->direction(), 0);
  EXPECT_EQ(w.view.selection(id::kDirectionTab), 1);
  // The expected order is that of code page 932: 読 (93 C7) comes before 本 (96 7B), which therefore
  // follows the two matches, while 山 (8E 52) lies before the starting point.
  EXPECT_EQ(w.Items(ListOf(0, 1)), (std::vector<std::string>{"[読む]", "[読書]", "[本]"}));
}

// Id 3 is 사랑, and an id search is committed, so its hit is selected. Id 99 has no entry and gives
// false.
TEST_F(SearchTest, LinkToAnEntrySearchesItById) {
  EXPECT_TRUE(w.dlg->SearchById(3));
  EXPECT_EQ(w.Selected(korean_list), "[사랑]");
  EXPECT_FALSE(w.dlg->SearchById(99));
}

// The word arrives escaped, with %u672C standing for the UTF-16 unit of 本, and must be decoded
// before it goes into the box.
TEST_F(SearchTest, HandOverPutsTheWordIntoTheBoxAndSearches) {
  w.dlg->ReceiveLookup(0, 0, "%u672C");
  EXPECT_EQ(w.dlg->direction(), 0);
  EXPECT_EQ(w.view.text(id::kJapaneseBox), "本");
  EXPECT_EQ(w.Selected(ListOf(0, 1)), "[本]");
}

TEST_F(SearchTest, CommandsOfTheMenu) {
  w.Event(DialogEventKind::Command, id::kHelpTopics);
  EXPECT_EQ(w.speech.help, (std::vector<int>{200}));
  w.Event(DialogEventKind::Command, id::kFontSettings);
  w.Event(DialogEventKind::Command, id::kInputSettings);
  w.Event(DialogEventKind::Command, id::kAbout);
  w.Event(DialogEventKind::Command, id::kPrint);
  EXPECT_EQ(w.host.fonts + w.host.inputs + w.host.abouts, 3);
  EXPECT_EQ(w.host.printed, (std::vector<int>{2056}));

  w.Event(DialogEventKind::Command, id::kSpeechSettings);
  EXPECT_EQ(w.host.speeches, 1);
  // Loading is switched off after the command has worked once, so the unchanged count of 1 below
  // shows that the disabled command was not carried out.
  w.speech.is_loaded = false;
  platform::CommandUi ui(id::kSpeechSettings);
  w.dlg->commands().update(ui);
  EXPECT_FALSE(ui.state().enabled);
  w.Event(DialogEventKind::Command, id::kSpeechSettings);
  EXPECT_EQ(w.host.speeches, 1) << "disabled while speech is not loaded";

  // Escape must leave the window open, so no end code is set yet. Close saves once and ends with
  // OK.
  w.Event(DialogEventKind::Escape, id::kKoreanBox);
  EXPECT_EQ(w.view.ended(), platform::DialogView::kNone);
  w.Event(DialogEventKind::Close, 0);
  EXPECT_EQ(w.host.saves, 1);
  EXPECT_EQ(w.view.ended(), platform::kDialogOk);
}

TEST(LookupInit, MissingDataEndsTheWindowWithCancel) {
  Window w;
  EXPECT_FALSE(w.dlg->OnInitDialog());
  ASSERT_EQ(w.notifier.events().size(), 1u);
  EXPECT_EQ(w.notifier.events()[0].text, "辞書の読み込みに失敗しました。");
  EXPECT_EQ(w.notifier.events()[0].icon, platform::NotifyIcon::Warning);
  EXPECT_EQ(w.view.ended(), platform::kDialogCancel);
}

// The third field of a key is the index of its entry. The search starts at かき, given as
// %u304B%u304D; カキ leads to the same entry 1 and is skipped, and さけ adds entry 2. あか sorts before
// the start, so it is not listed.
TEST(LookupInit, TwoKeysOfOneEntryGiveOneItem) {
  DictSource japanese;
  japanese.direction = 0;
  japanese.entries = {{u"body a"}, {u"body kaki"}, {u"body z"}};
  japanese.keys = {{u"あか", u"[赤]", 0}, {u"かき", u"[柿]", 1}, {u"カキ", u"[柿]", 1}, {u"さけ", u"[酒]", 2}};
  Window w(japanese, Korean(), {0, 0, "%u304B%u304D"});
  ASSERT_TRUE(w.dlg->OnInitDialog());
  EXPECT_EQ(w.Items(ListOf(0, 1)), (std::vector<std::string>{"[柿]", "[酒]"}));
}

// 100 / 14 + 1 = 8 is raised to 15, and 4000 / 14 + 1 = 286 is lowered to 100. The zero item
// height must give the minimum without dividing.
TEST(LookupInit, PageSizeIsAScreenfulWithinItsBounds) {
  struct Case {
    int screen, item, size;
  } cases[] = {{768, 14, 55}, {100, 14, 15}, {4000, 14, 100}, {768, 0, 15}};
  for (const Case& c : cases) EXPECT_EQ(PageSizeFor(c.screen, c.item), c.size) << c.screen << "/" << c.item;
}

// The word is 1 + 29 * 2 = 59 bytes long. The letter shifts the pairs, so one syllable occupies
// bytes 50 and 51; it is kept whole, giving 51.
TEST(LookupCut, korean_cut_keeps_whole_characters) {
  std::string syllable = "\xB0\xA1";  // 가 in code page 949
  std::string word = "a";
  for (int i = 0; i < 29; ++i) word += syllable;
  std::string cut = CutSearchWord(word, 1);
  EXPECT_EQ(cut.size(), 51u);
  EXPECT_EQ(cut.substr(1), std::string(word.substr(1, 50)));

  // A trail byte of 949 in Shift-JIS's lead range must not pull in a stray
  // byte: 50 bytes of whole syllables stay 50.
  std::string even;
  // Without the leading letter, 25 syllables fill the 50 bytes exactly and no character straddles
  // the limit.
  for (int i = 0; i < 30; ++i) even += "\xB0\xA1";
  EXPECT_EQ(CutSearchWord(even, 1).size(), 50u);

  std::string japanese = "a";
  for (int i = 0; i < 30; ++i) japanese += "\x96\x7B";  // 本
  EXPECT_EQ(CutSearchWord(japanese, 0).size(), 51u);
  // The 49 letters and the y fill the 50 bytes, so the cut falls right before the control byte.
  EXPECT_EQ(CutSearchWord(std::string(49, 'x') + "y\x01zzzz", 0), std::string(49, 'x') + "y");
  EXPECT_EQ(CutSearchWord("short\x01", 0), "short\x01") << "short words are left alone";
}

}  // namespace
}  // namespace qvt::lookup
