// The word book, the entry history and the input history: their rules in
// the window, their files, and what damaged files give.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "lookup/window/user_lists.h"
#include "lookup/window/window_test_support.h"

namespace qvt::lookup {
namespace {

using platform::DialogEventKind;
using platform::MessageAnswer;
using test::Utf8;
using test::Window;

// Zero padding gives five characters for numbers up to 9999, so the keys sort in numeric order and
// entry 7 is k0007.
std::u16string KeyName(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "k%04d", n);
  return std::u16string(text, text + 5);
}

DictSource NumberedKeys(int count) {
  std::vector<std::u16string> keys;
  for (int i = 0; i < count; ++i) keys.push_back(KeyName(i));
  return test::Keys(1, keys);
}

DictSource Japanese() { return test::Keys(0, {u"本", u"読む", u"読書", u"山"}); }

// Takes ints so that zero bytes and bytes above 0x7f can be listed without casts or string
// escapes.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

// The Korean side has 1100 entries, more than the word book's 1000, so a full book still leaves
// entries to try. Each test starts with its own initialised window.
struct ListsTest : ::testing::Test {
  Window w{Japanese(), NumberedKeys(1100)};
  void SetUp() override { ASSERT_TRUE(w.dlg->OnInitDialog()); }
  // The button registers in the dictionary tab but deletes in the word book tab, so call this with
  // the word book not showing.
  void ShowAndRegister(std::int32_t id) {
    ASSERT_TRUE(w.dlg->SearchById(id));
    w.Event(DialogEventKind::Clicked, id::kRegister);
  }
  std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const auto& e : w.notifier.events()) out.push_back(e.text);
    return out;
  }
  void ShowWordBook() {
    w.view.set_selection(id::kKindTab, 3);
    w.Event(DialogEventKind::SelectionChanged, id::kKindTab);
  }
};

// The second attempt must add no item and answer with a warning instead of the confirmation.
TEST_F(ListsTest, RegisteringTheSameEntryTwiceKeepsOneItem) {
  ShowAndRegister(7);
  ShowAndRegister(7);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"単語帳に登録しました", "既に登録されています"}));
  EXPECT_EQ(w.notifier.events()[1].title, "単語帳");
  EXPECT_EQ(w.notifier.events()[1].icon, platform::NotifyIcon::Warning);
  EXPECT_EQ(w.Items(ListOf(1, kWordBookKind)), (std::vector<std::string>{"[k0007]"}));
}

TEST_F(ListsTest, TheThousandAndFirstRegistrationIsRefusedUntilOneIsDeleted) {
  std::vector<ListRecord> records;
  // Ids run from 999 down to 0 because EncodeListFile takes the newest record first. The list
  // therefore ends with id 0 at index 999.
  for (int i = 999; i >= 0; --i) records.push_back({i, "[k" + std::to_string(1000 + i).substr(1) + "]"});
  w.user_files.files["KJDIC/wordbook.dat"] = EncodeListFile(records, 1);
  // The lists are read during OnInitDialog, so the file has to be in place before the window is
  // restarted and initialised again.
  w.Restart();
  ASSERT_TRUE(w.dlg->OnInitDialog());
  ASSERT_EQ(w.view.item_count(ListOf(1, kWordBookKind)), 1000);

  ShowAndRegister(1050);
  EXPECT_EQ(Messages().back(), "これ以上登録できません。\n不必要な単語を削除してください。");
  EXPECT_EQ(w.view.item_count(ListOf(1, kWordBookKind)), 1000);

  ShowWordBook();
  w.view.set_selection(ListOf(1, kWordBookKind), 999);
  w.Event(DialogEventKind::SelectionChanged, ListOf(1, kWordBookKind));
  // The answer is queued before the click, since the question is asked while the click is being
  // handled.
  w.notifier.script_answers({MessageAnswer::Yes});
  w.Event(DialogEventKind::Clicked, id::kRegister);
  EXPECT_EQ(Messages().back(), "削除しますか？");
  EXPECT_EQ(w.view.item_count(ListOf(1, kWordBookKind)), 999);
  EXPECT_EQ(w.view.selection(ListOf(1, kWordBookKind)), 998) << "the last item removed: the one above";

  // Back in the dictionary tab the same button registers again; in the word book tab the click
  // would delete.
  w.view.set_selection(id::kKindTab, 0);
  w.Event(DialogEventKind::SelectionChanged, id::kKindTab);
  ShowAndRegister(1050);
  EXPECT_EQ(Messages().back(), "単語帳に登録しました");
  EXPECT_EQ(w.Items(ListOf(1, kWordBookKind)).front(), "[k1050]");
}

// Registering 1, 2 and 3 gives the order 3, 2, 1, so index 1 is k0002. Deleting it moves k0001 to
// index 1, which stays selected and is drawn in the pane.
TEST_F(ListsTest, DeletingKeepsTheIndexAndAnEmptiedListShowsAnEmptyPage) {
  ShowAndRegister(1);
  ShowAndRegister(2);
  ShowAndRegister(3);
  ShowWordBook();
  const int list = ListOf(1, kWordBookKind);
  w.view.set_selection(list, 1);
  w.Event(DialogEventKind::SelectionChanged, list);

  // Answering No must leave the three items as they are.
  w.notifier.script_answers({MessageAnswer::No});
  w.Event(DialogEventKind::Clicked, id::kRegister);
  EXPECT_EQ(w.view.item_count(list), 3);

  w.notifier.script_answers({MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes});
  w.Event(DialogEventKind::Clicked, id::kRegister);
  EXPECT_EQ(w.Items(list), (std::vector<std::string>{"[k0003]", "[k0001]"}));
  EXPECT_EQ(w.Selected(list), "[k0001]");
  EXPECT_NE(w.Pane(PaneOf(1, kWordBookKind)).last().find(u"body of k0001"), std::u16string::npos);
  // This click deletes k0001, the last item, and the selection falls back to k0003 at index 0. The
  // next click deletes that one and empties the list.
  w.Event(DialogEventKind::Clicked, id::kRegister);
  w.Event(DialogEventKind::Clicked, id::kRegister);
  EXPECT_EQ(w.view.item_count(list), 0);
  EXPECT_TRUE(w.Pane(PaneOf(1, kWordBookKind)).last().empty());
  EXPECT_FALSE(w.view.enabled(id::kRegister));
}

TEST_F(ListsTest, HistoryMovesAShownEntryToTheTopAndKeepsFifty) {
  // Ids 0 to 50 are 51 entries for 50 places, so showing id 50 pushes out id 0 and leaves id 1 at
  // the end.
  for (int id = 0; id < 51; ++id) ASSERT_TRUE(w.dlg->SearchById(id));
  const int list = ListOf(1, kHistoryKind);
  ASSERT_EQ(w.view.item_count(list), 50);
  EXPECT_EQ(w.Items(list).front(), "[k0050]");
  EXPECT_EQ(w.Items(list).back(), "[k0001]") << "the oldest went";
  // Entry 10 is already listed. Its old item is removed before the new one goes in, so the count
  // stays at 50 and nothing else is dropped.
  w.dlg->SearchById(10);
  EXPECT_EQ(w.view.item_count(list), 50);
  EXPECT_EQ(w.Items(list).front(), "[k0010]");
  std::vector<std::string> items = w.Items(list);
  EXPECT_EQ(std::count(items.begin(), items.end(), "[k0010]"), 1);
}

// Follows two words through a close and a restart, checking the bytes written as well as the lists
// read back. The word book file is oldest first although the list shows the newest first, so an
// order reversed on one side alone would show up here.
TEST(UserLists, SaveAndLoadKeepTheOrderOfBothLists) {
  Window w{Japanese(), test::Keys(1, {u"사람"})};
  ASSERT_TRUE(w.dlg->OnInitDialog());
  w.dlg->ReceiveLookup(0, 0, "%u8AAD%u3080");  // 読む
  w.Event(DialogEventKind::Clicked, id::kRegister);
  w.dlg->ReceiveLookup(0, 0, "%u8AAD%u66F8");  // 読書
  w.Event(DialogEventKind::Clicked, id::kRegister);
  w.Event(DialogEventKind::Close, 0);
  // Oldest first: id 1 "[読む]", then id 2 "[読書]", in code page 932.
  EXPECT_EQ(w.user_files.files["JKDIC/wordbook.dat"],
            Bytes({1, 0, 0, 0, 0x5b, 0x93, 0xc7, 0x82, 0xde, 0x5d, 0x0a, 2, 0, 0, 0, 0x5b, 0x93, 0xc7, 0x8f, 0x91,
                   0x5d, 0x0a}));
  // The input history file, unlike the word book, is newest first. It has a header line for each
  // direction, even for the Korean box that holds no word.
  EXPECT_EQ(w.user_files.files["history.dat"], "##0\t0\n\x93\xc7\x8f\x91\n\x93\xc7\x82\xde\n##1\t0\n");

  // The restarted window starts with empty lists, so what appears after OnInitDialog has come from
  // the files.
  w.Restart();
  ASSERT_TRUE(w.dlg->OnInitDialog());
  EXPECT_EQ(w.Items(ListOf(0, kWordBookKind)), (std::vector<std::string>{"[読書]", "[読む]"}));
  EXPECT_EQ(w.Items(ListOf(0, kHistoryKind)), (std::vector<std::string>{"[読書]", "[読む]"}));
  EXPECT_EQ(w.BoxItems(id::kJapaneseBox), (std::vector<std::string>{"読書", "読む"}));
  // A loaded entry is read from the dictionary when it is first shown.
  w.view.set_selection(id::kDirectionTab, 1);
  w.Event(DialogEventKind::SelectionChanged, id::kDirectionTab);
  w.view.set_selection(id::kKindTab, 3);
  w.Event(DialogEventKind::SelectionChanged, id::kKindTab);
  // Index 1 is the older word, whose page has to be built from an id alone.
  w.view.set_selection(ListOf(0, kWordBookKind), 1);
  w.Event(DialogEventKind::SelectionChanged, ListOf(0, kWordBookKind));
  EXPECT_NE(w.Pane(PaneOf(0, kWordBookKind)).last().find(u"body of 読む"), std::u16string::npos);
}

TEST(UserLists, InputHistoryFillsTheBoxesInOrder) {
  Window w{Japanese(), test::Keys(1, {u"사람"})};
  // The line before the first header belongs to no box and is dropped. The Korean section comes
  // first here, so words must be assigned by the number in the header, not by the position of the
  // section.
  w.user_files.files["history.dat"] = "stray\n##1\t0\nabc\n\xbb\xe7\xb6\xf7\nxyz\n##0\t0\n\x96\x7b\n";
  ASSERT_TRUE(w.dlg->OnInitDialog());
  EXPECT_EQ(w.BoxItems(id::kKoreanBox), (std::vector<std::string>{"abc", "사람", "xyz"}));
  EXPECT_EQ(w.BoxItems(id::kJapaneseBox), (std::vector<std::string>{"本"}));
}

TEST(UserLists, InputHistoryMovesAnEqualWordUpAndKeepsTen) {
  Window w{Japanese(), NumberedKeys(20)};
  ASSERT_TRUE(w.dlg->OnInitDialog());
  // Eleven words for ten places: w10 ends at the top and w0 is dropped, which leaves w1 last.
  for (int i = 0; i < 11; ++i) w.dlg->AddToInputHistory(1, "w" + std::to_string(i));
  EXPECT_EQ(w.view.item_count(id::kKoreanBox), 10);
  EXPECT_EQ(w.BoxItems(id::kKoreanBox).back(), "w1");
  // The comparison ignores case, so W5 replaces w5 instead of standing beside it, and the count
  // stays at ten.
  w.dlg->AddToInputHistory(1, "W5");
  EXPECT_EQ(w.BoxItems(id::kKoreanBox).front(), "W5");
  EXPECT_EQ(w.view.selection(id::kKoreanBox), 0);
  std::vector<std::string> words = w.BoxItems(id::kKoreanBox);
  EXPECT_EQ(std::count(words.begin(), words.end(), "w5"), 0);
  EXPECT_EQ(w.view.item_count(id::kKoreanBox), 10);
}

TEST(UserLists, DamagedRecordsAreDroppedOrCut) {
  std::string long_text(300, 'x');
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<ListRecord> expected;  // newest first
  } cases[] = {
      {"id beyond the ids", Bytes({5, 0, 0, 0}) + "a\n" + Bytes({11, 0, 0, 0}) + "b\n", {{5, "a"}}},
      {"negative id", Bytes({0xff, 0xff, 0xff, 0xff}) + "a\n", {}},
      {"record cut inside its text", Bytes({1, 0, 0, 0}) + "a\n" + Bytes({2, 0, 0, 0}) + "bc", {{1, "a"}}},
      {"record cut inside its id", Bytes({1, 0, 0, 0}) + "a\n" + Bytes({2, 0}), {{1, "a"}}},
      {"300-byte line", Bytes({3, 0, 0, 0}) + long_text + "\n", {{3, std::string(255, 'x')}}},
      {"id holding a line feed byte", Bytes({10, 0, 0, 0}) + "j\n", {{10, "j"}}},
  };
  // With 11 ids the valid ones are 0 to 10, so 11 is dropped and 10 is kept. The first byte of id
  // 10 is itself a line feed, so the four id bytes must be skipped before the end of the line is
  // sought.
  for (const Case& c : cases) EXPECT_EQ(DecodeListFile(c.bytes, 0, 11, 50), c.expected) << c.name;

  // A Korean text cut at 255 bytes keeps whole syllables.
  std::string korean;
  // 130 syllables of two bytes are 260 bytes. A cut at 255 would split the 128th syllable, so 127
  // of them, 254 bytes, remain.
  for (int i = 0; i < 130; ++i) korean += "\xb0\xa1";
  auto records = DecodeListFile(Bytes({1, 0, 0, 0}) + korean + "\n", 1, 5, 50);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].text.size(), 254u);
}

TEST(UserLists, OfMoreRecordsThanTheListHoldsTheNewestAreKept) {
  std::vector<ListRecord> newest_first;
  // Of the 60 records 59 to 0, a capacity of 50 keeps 59 to 10. The file has the oldest first, so
  // the reader must drop records from its start, not its end.
  for (int i = 59; i >= 0; --i) newest_first.push_back({i, "t"});
  auto loaded = DecodeListFile(EncodeListFile(newest_first, 0), 0, 100, 50);
  ASSERT_EQ(loaded.size(), 50u);
  EXPECT_EQ(loaded.front().id, 59);
  EXPECT_EQ(loaded.back().id, 10);
}

TEST(UserLists, FailedWritesSaySo) {
  Window w{Japanese(), test::Keys(1, {u"사람"})};
  ASSERT_TRUE(w.dlg->OnInitDialog());
  w.user_files.fail = true;
  w.Event(DialogEventKind::Close, 0);
  std::vector<std::string> texts;
  // The error text of the write follows the message after a line feed, so the comparison stops
  // there. Five messages are expected: one for the input history, then word book and history for
  // each direction.
  for (const auto& e : w.notifier.events()) texts.push_back(e.text.substr(0, e.text.find('\n')));
  EXPECT_EQ(texts, (std::vector<std::string>{"和英辞典の検索履歴を保存できませんでした。", "単語帳を保存できませんでした。",
                                             "履歴を保存できませんでした。", "単語帳を保存できませんでした。",
                                             "履歴を保存できませんでした。"}));
}

TEST(UserLists, missing_word_book_is_created) {
  // The process id in the folder name keeps test runs going on at the same time apart, and
  // remove_all clears what an aborted run may have left.
  const std::filesystem::path root = std::filesystem::temp_directory_path() / ("lexora_user_" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  FolderUserFiles files((root / "qvt" / "lexora").string());
  EXPECT_FALSE(files.Read("KJDIC/wordbook.dat"));
  // The folders above the file do not exist yet, so this write has to create them as well.
  ASSERT_EQ(files.Write("KJDIC/wordbook.dat", "record"), "");
  EXPECT_EQ(files.Read("KJDIC/wordbook.dat"), "record");
  struct stat info {};
  ASSERT_EQ(::stat((root / "qvt/lexora/KJDIC/wordbook.dat").c_str(), &info), 0);
  // The file may be read and written by its owner alone, and the folder checked below is closed to
  // other users too.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat((root / "qvt/lexora/KJDIC").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(files.Write("KJDIC/wordbook.dat", "second"), "");
  EXPECT_EQ(files.Read("KJDIC/wordbook.dat"), "second");
  // Counting the folder's entries after the second write shows that replacing the file leaves just
  // that one file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "qvt/lexora/KJDIC"), {}), 1)
      << "no temporary left behind";
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace qvt::lookup
