/*
 * Runs the user dictionary functions on real files and checks both what they return and what they
 * leave behind. A test makes a dictionary with NewDic and binds it to a slot with Configure, since
 * updates and listings refuse a path the slot does not hold. Records are numbered from 1 in the
 * order of adding, which is why tests can name them by plain numbers. ListAll, CharPair and
 * WordFindable read the results back, so that the word list, the character pair and the look-up
 * are checked separately.
 */
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "engine/jk/user_dic/user_dic_fixture.h"

namespace qvt::jk {
namespace {

using test::Word;

class UserDicUpdate : public test::UserDicTest {};

// While it lives, this thread does without the capability that lets the
// super-user open any file for writing, so a read-only file is read-only to
// every user the tests run as. For an ordinary user it changes nothing.
class WithoutOverridingPermissions {
 public:
  // Clears the capability in the effective set alone. It stays in the permitted set, which is what
  // allows the destructor to raise it again. When capget fails, `lowered_` stays false and nothing
  // is restored.
  WithoutOverridingPermissions() {
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    // Version 3 capability sets are 64 bits wide, passed as two 32-bit halves. The change is made
    // on a copy because `saved_` has to keep the old state.
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    EXPECT_TRUE(lowered_) << "cannot lower the file-permission capability";
  }
  ~WithoutOverridingPermissions() {
    if (lowered_) ::syscall(SYS_capset, &header_, saved_);
  }
  // A copy's destructor would give the capability back while the first object still relies on its
  // absence.
  WithoutOverridingPermissions(const WithoutOverridingPermissions&) = delete;
  WithoutOverridingPermissions& operator=(const WithoutOverridingPermissions&) = delete;

 private:
  // Pid 0 addresses the calling thread.
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2] = {};
  bool lowered_ = false;
};

TEST_F(UserDicUpdate, AddRefusesEqualRecordsAndPutsNewTranslationsFirst) {
  const std::string dic = NewDic("words");
  Configure(dic);
  struct Case { Word word; int result; };
  const Case cases[] = {
      {{"学校", "학교"}, 0},
      {{"学校", "학교"}, -2},  // every compared field equal
      {{"学校", "교실"}, 0},   // another translation of the same headword
      {{"犬", "개"}, 0},
      {{"犬", "개"}, -2},
  };
  for (const Case& c : cases) EXPECT_EQ(Add(dic, '0', c.word), c.result) << c.word.headword << c.word.korean;
  // 교실 was added after 학교 but stands before it, since an add goes ahead of its headword's records.
  // Headwords follow key order: 学 is 8A 77 in Shift-JIS, 犬 8C A2.
  EXPECT_EQ(Texts(ListAll(dic, '0')), (std::vector<std::string>{"学校/교실", "学校/학교", "犬/개"}));
}

TEST_F(UserDicUpdate, OneCharacterWordsLiveInBothFilePairs) {
  const std::string dic = NewDic("words");
  Configure(dic);
  ASSERT_EQ(Add(dic, '0', {"犬", "개"}), 0);
  ASSERT_EQ(Add(dic, '0', {"学校", "학교"}), 0);
  EXPECT_EQ(CharPair(dic), (std::vector<std::string>{"犬/개"}));
  EXPECT_TRUE(WordFindable(dic, {"犬", "개"}));
}

TEST_F(UserDicUpdate, RefusesWhatIsNotTheSlotsDictionary) {
  const std::string dic = NewDic("Words");
  Configure(dic);
  UserDicEntry_JK e = Entry({"犬", "개"});
  std::string other_case = dic;
  other_case.back() = 'S';
  struct Case { const char* name; const char* path; char slot; UserDicEntry_JK* entry; };
  const Case cases[] = {
      {"path differing in case", other_case.c_str(), '0', &e},
      {"slot without a dictionary", dic.c_str(), '1', &e},
      {"slot out of range", dic.c_str(), '4', &e},
      {"no path", nullptr, '0', &e},
      {"no entry", dic.c_str(), '0', nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(UpdateUserDic(ctx(), c.path, c.slot, c.entry, kOpAdd), -1) << c.name;
  // The refusals come before the word files are opened for the add, so none of them may leave a
  // word.
  EXPECT_TRUE(ListAll(dic, '0').empty());
}

TEST_F(UserDicUpdate, ReadReturnsKoreanInKsAndReadsDeletedRecords) {
  const std::string dic = NewDic("words");
  Configure(dic);
  ASSERT_EQ(Add(dic, '0', {"学校", "학교"}), 0);
  UserDicEntry_JK e{};
  e.RecordNo = 1;
  ASSERT_EQ(UpdateUserDic(ctx(), dic.c_str(), '0', &e, kOpRead), 0);
  EXPECT_EQ(test::FromKs(engine::field_text(e.Korean)), "학교");
  // A read clears the record number, so a caller has to set it again before using the entry for
  // another operation.
  EXPECT_EQ(e.RecordNo, 0);
  EXPECT_EQ(e.DictionaryForm[0], '\0');

  ASSERT_EQ(UpdateUserDic(ctx(), dic.c_str(), '0', &e, kOpDelete), -3);  // RecordNo 0 is no record
  e.RecordNo = 1;
  ASSERT_EQ(UpdateUserDic(ctx(), dic.c_str(), '0', &e, kOpDelete), 0);
  UserDicEntry_JK deleted{};
  deleted.RecordNo = 1;
  // A deleted record keeps its text, and a read loads by number without asking whether the word is
  // live.
  EXPECT_EQ(UpdateUserDic(ctx(), dic.c_str(), '0', &deleted, kOpRead), 0);
  EXPECT_EQ(test::FromSjis(engine::field_text(deleted.Headword)), "学校");
  // Only one record was ever added, so number 2 cannot be loaded; a read reports that as -4, a
  // delete as -3.
  deleted.RecordNo = 2;
  EXPECT_EQ(UpdateUserDic(ctx(), dic.c_str(), '0', &deleted, kOpRead), -4);
  EXPECT_EQ(UpdateUserDic(ctx(), dic.c_str(), '0', &deleted, 7), 0);  // no such operation
}

TEST_F(UserDicUpdate, ChangeKeepingTheHeadwordRewritesBothPairs) {
  const std::string dic = NewDic("words");
  Configure(dic);
  ASSERT_EQ(Add(dic, '0', {"犬", "개"}), 0);
  UserDicEntry_JK e = Entry({"犬", "강아지"});
  e.RecordNo = 1;
  EXPECT_EQ(UpdateUserDic(ctx(), dic.c_str(), '0', &e, kOpChange), 0);
  EXPECT_EQ(Texts(ListAll(dic, '0')), (std::vector<std::string>{"犬/강아지"}));
  EXPECT_EQ(CharPair(dic), (std::vector<std::string>{"犬/강아지"}));
  // A change to the content it already has is refused.
  EXPECT_EQ(UpdateUserDic(ctx(), dic.c_str(), '0', &e, kOpChange), -2);
}

// The index keeps the key a record was entered with: a changed headword
// written over the old record would be found under neither headword.
TEST_F(UserDicUpdate, ChangedHeadwordStaysFindable) {
  const std::string dic = NewDic("words");
  Configure(dic);
  struct Case { Word from, to; std::vector<std::string> pair; };
  const Case cases[] = {
      {{"犬", "개"}, {"猫", "고양이"}, {"猫/고양이"}},    // one character to one character
      {{"学校", "학교"}, {"学生", "학생"}, {}},           // longer to longer
      {{"犬", "개"}, {"子犬", "강아지"}, {}},             // one character to longer
      {{"学校", "학교"}, {"校", "학교"}, {"校/학교"}},     // longer to one character
  };
  for (const Case& c : cases) {
    // Each case starts with an empty dictionary, so `c.from` is record 1 and 本 record 2; the
    // changed word is entered afresh as record 3.
    const std::string stem = NewDic("change");
    Configure(stem);
    ASSERT_EQ(Add(stem, '0', c.from), 0);
    ASSERT_EQ(Add(stem, '0', {"本", "책"}), 0);
    UserDicEntry_JK e = Entry(c.to);
    e.RecordNo = 1;  // c.from
    ASSERT_EQ(UpdateUserDic(ctx(), stem.c_str(), '0', &e, kOpChange), 0) << c.to.headword;
    EXPECT_TRUE(WordFindable(stem, c.to)) << c.to.headword;
    EXPECT_FALSE(WordFindable(stem, c.from)) << c.from.headword;
    std::vector<std::string> pair = c.pair;
    pair.push_back("本/책");
    // Both sides are sorted because the pair is listed by key, an order the expected strings do
    // not follow.
    std::sort(pair.begin(), pair.end());
    std::vector<std::string> got = CharPair(stem);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, pair) << c.to.headword;
    // The entry now names the new record, so a further change finds it.
    UserDicEntry_JK read{};
    read.RecordNo = e.RecordNo;
    ASSERT_EQ(UpdateUserDic(ctx(), stem.c_str(), '0', &read, kOpRead), 0);
    EXPECT_EQ(test::FromSjis(engine::field_text(read.Headword)), c.to.headword);
    std::int32_t n = 0;
    std::string key;
    engine::WordDic_JK words;
    ASSERT_EQ(words.Open(stem, "rb"), 0);
    // The index position has to be refreshed along with the record number, or moving the word up
    // or down would be refused.
    ASSERT_EQ(words.EntryAt(e.IndexPos, n, key), 0);
    EXPECT_EQ(n, e.RecordNo);
    // Three records were written and the old one deleted, which leaves two live.
    EXPECT_EQ(words.LiveCount(), 2);
  }
}

TEST_F(UserDicUpdate, DeleteRemovesBothRecords) {
  const std::string dic = NewDic("words");
  Configure(dic);
  ASSERT_EQ(Add(dic, '0', {"犬", "개"}), 0);
  ASSERT_EQ(Add(dic, '0', {"猫", "고양이"}), 0);
  UserDicEntry_JK e{};
  e.RecordNo = 1;
  ASSERT_EQ(UpdateUserDic(ctx(), dic.c_str(), '0', &e, kOpDelete), 0);
  EXPECT_EQ(Texts(ListAll(dic, '0')), (std::vector<std::string>{"猫/고양이"}));
  EXPECT_EQ(CharPair(dic), (std::vector<std::string>{"猫/고양이"}));
}

// The character record equal to a word deleted before belongs to the word
// entered again since; deleting the old record once more must not take it.
TEST_F(UserDicUpdate, DeletingADeletedRecordAgainKeepsTheReenteredWord) {
  const std::string dic = NewDic("words");
  Configure(dic);
  ASSERT_EQ(Add(dic, '0', {"犬", "개"}), 0);
  UserDicEntry_JK e{};
  e.RecordNo = 1;
  ASSERT_EQ(UpdateUserDic(ctx(), dic.c_str(), '0', &e, kOpDelete), 0);
  ASSERT_EQ(Add(dic, '0', {"犬", "개"}), 0);
  e.RecordNo = 1;
  // The word entered again is record 2. Record 1 is no longer live, so the call returns 0 before
  // it searches the character pair.
  EXPECT_EQ(UpdateUserDic(ctx(), dic.c_str(), '0', &e, kOpDelete), 0);
  EXPECT_EQ(CharPair(dic), (std::vector<std::string>{"犬/개"}));
  EXPECT_TRUE(WordFindable(dic, {"犬", "개"}));
}

TEST_F(UserDicUpdate, ChangingADeletedRecordIsRefused) {
  const std::string dic = NewDic("words");
  Configure(dic);
  ASSERT_EQ(Add(dic, '0', {"学校", "학교"}), 0);
  UserDicEntry_JK e = Entry({"学校", "교실"});
  e.RecordNo = 1;
  ASSERT_EQ(UpdateUserDic(ctx(), dic.c_str(), '0', &e, kOpDelete), 0);
  // The new content equals no existing record, so the refusal comes from the test for a live
  // record and gives -3, not -2.
  EXPECT_EQ(UpdateUserDic(ctx(), dic.c_str(), '0', &e, kOpChange), -3);
  EXPECT_TRUE(ListAll(dic, '0').empty());
}

TEST_F(UserDicUpdate, AWordMissingFromAnOutOfStepPairIsNotAddedTwice) {
  const std::string dic = NewDic("words");
  Configure(dic);
  {
    engine::CharDic_JK chars;
    ASSERT_EQ(chars.Open(dic), 0);
    // Puts 犬/개 in the character pair alone, with the same mirroring an add uses, so that the add's
    // search meets an exact match.
    chars.Record() = MirrorCharRecord(WordRecordFromEntry(Entry({"犬", "개"})));
    ASSERT_GT(chars.Insert(0), 0);
  }
  EXPECT_EQ(Add(dic, '0', {"犬", "개"}), -3);
  EXPECT_FALSE(WordFindable(dic, {"犬", "개"}));
}

TEST_F(UserDicUpdate, ListsForwardAndBackward) {
  const std::string dic = NewDic("words");
  Configure(dic);
  // Added out of key order, so that listing by record number would differ from listing by index: う
  // is record 2 but third in the list.
  for (const char* h : {"い", "う", "え", "お", "あ"}) ASSERT_EQ(Add(dic, '0', {h, "가"}), 0);
  const std::vector<UserDicEntry_JK> all = ListAll(dic, '0');
  ASSERT_EQ(all.size(), 5u);
  const std::int32_t u_record = all[2].RecordNo;  // う
  // The start goes in through the first element's record number. A negative return skips the loop
  // and gives an empty text, just as an empty list does.
  auto heads = [&](int start, int step, int n) {
    std::vector<UserDicEntry_JK> out(static_cast<std::size_t>(n));
    out[0].RecordNo = start;
    const int got = ListUserDic(ctx(), dic.c_str(), '0', step, out.data(), n);
    std::string text;
    for (int i = 0; i < got; ++i) text += test::FromSjis(engine::field_text(out[static_cast<std::size_t>(i)].Headword));
    return text;
  };
  struct Case { const char* name; int start; int step; int n; const char* heads; };
  // The sign of the step gives the direction; size 2 begins beyond the start record, size 1 with
  // it. A start of -1 includes the first word even with step 2.
  const Case cases[] = {
      {"from the first forward", -1, 2, 10, "あいうえお"},
      {"from the first forward, room for two", -1, 2, 2, "あい"},
      {"after a record forward", u_record, 2, 10, "えお"},
      {"before a record backward", u_record, -2, 10, "いあ"},
      {"from a record backward", u_record, -1, 10, "ういあ"},
      {"from a record forward", u_record, 1, 10, "うえお"},
      {"no such record", 99, 2, 10, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(heads(c.start, c.step, c.n), c.heads) << c.name;
  EXPECT_EQ(all[0].DicNo, 0);
  EXPECT_EQ(test::FromSjis(engine::field_text(all[0].DictionaryForm)), "あ");
  UserDicEntry_JK none{};
  EXPECT_EQ(ListUserDic(ctx(), dic.c_str(), '0', 2, &none, 0), -1);
}

TEST_F(UserDicUpdate, InfoFindsSlotsPathsAndCounts) {
  const std::string a = NewDic("a");
  const std::string b = NewDic("b");
  Configure(a, b);
  ASSERT_EQ(Add(b, '1', {"犬", "개"}), 0);
  ASSERT_EQ(Add(b, '1', {"猫", "고양이"}), 0);

  char slot = '1';
  char path[516] = {};
  int count = -1;
  EXPECT_EQ(GetUserDicInfo(ctx(), &slot, path, &count), 0);
  EXPECT_EQ(std::string(path), b);
  EXPECT_EQ(count, 2);

  // A zero slot turns the call round: the path is now the input and the slot the answer.
  slot = '\0';
  std::strcpy(path, b.c_str());
  EXPECT_EQ(GetUserDicInfo(ctx(), &slot, path, &count), 0);
  EXPECT_EQ(slot, '1');
  EXPECT_EQ(count, 2);

  slot = '\0';
  std::strcpy(path, (dics() / "elsewhere").c_str());
  // A path that no slot holds is not an error: the slot stays zero and the count becomes 0.
  EXPECT_EQ(GetUserDicInfo(ctx(), &slot, path, &count), 0);
  EXPECT_EQ(slot, '\0');
  EXPECT_EQ(count, 0);

  slot = '2';
  EXPECT_EQ(GetUserDicInfo(ctx(), &slot, path, &count), 0);
  EXPECT_EQ(path[0], '\0');

  slot = 'x';
  EXPECT_EQ(GetUserDicInfo(ctx(), &slot, path, &count), -1);

  // A configured dictionary whose files are gone is reported.
  std::filesystem::remove(a + ".DDB");
  slot = '0';
  EXPECT_EQ(GetUserDicInfo(ctx(), &slot, path, &count), -1);
  // One event in total, so the refusal of slot 'x' above reported nothing.
  ASSERT_EQ(notifier_.events().size(), 1u);  // the beep; boxes are off
}

TEST_F(UserDicUpdate, CheckAcceptsOnlyWholeUserDictionaries) {
  const std::string dic = NewDic("words");
  EXPECT_EQ(CheckIfUDicFile(dic.c_str()), 1);
  EXPECT_EQ(CheckIfUDicFile((dics() / "missing").c_str()), 0);
  EXPECT_EQ(CheckIfUDicFile(nullptr), 0);
  std::filesystem::remove(dic + ".DC1");
  EXPECT_EQ(CheckIfUDicFile(dic.c_str()), 0);
  const std::string locked = NewDic("locked");
  std::filesystem::permissions(locked + ".DDB", std::filesystem::perms::owner_read);
  WithoutOverridingPermissions override_off;
  EXPECT_EQ(CheckIfUDicFile(locked.c_str()), 0);
}

// An entry with raw Shift-JIS headword bytes and a Korean text in engine code.
UserDicEntry_JK RawEntry(std::string_view headword, std::string_view korean) {
  UserDicEntry_JK e{};
  // A plain byte copy lets a broken character at the end reach the check. The last byte of the
  // field stays zero from the initialization and ends the text.
  std::memcpy(e.Headword, headword.data(), std::min(headword.size(), sizeof e.Headword - 1));  // uncut
  SetTextField(e.Korean, korean);
  SetTextField(e.Attributes, "2");
  e.PosGroup = 6;
  e.PosEntry = 1;
  return e;
}

TEST_F(UserDicUpdate, RegressionWordsNoLookUpWouldFindAreRefused) {
  const std::string dic = NewDic("words");
  Configure(dic);
  const std::string ga = language_->KsToEngine(test::Ks("가"));
  struct Case { const char* what; std::string headword; std::string korean; };
  const Case cases[] = {
      {"empty headword", "", ga},
      {"empty Korean", test::Sjis("犬"), ""},
      {"a lone lead byte", "\x88", ga},
      {"a lone lead byte behind a word", test::Sjis("学校") + "\x88", ga},
      {"a lead byte before a blank", "\x88 ", ga},
      {"a byte pair outside the code page", "\x85\x40", ga},
      {"three letters: no pair bit, never found", "abc", ga},
  };
  const test::FolderImage before = test::ImageOf(dics());
  for (const Case& c : cases) {
    UserDicEntry_JK add = RawEntry(c.headword, c.korean);
    EXPECT_EQ(UpdateUserDic(ctx(), dic.c_str(), '0', &add, kOpAdd), -1) << c.what;
  }
  EXPECT_EQ(test::ImageOf(dics()), before);
  // A change to such content is refused the same way.
  ASSERT_EQ(Add(dic, '0', {"犬", "개"}), 0);
  // Record 1 is a live word, so the new headword is the only reason left for a refusal.
  UserDicEntry_JK change = RawEntry("\x88", ga);
  change.RecordNo = 1;
  EXPECT_EQ(UpdateUserDic(ctx(), dic.c_str(), '0', &change, kOpChange), -1);
}

// A random headword of valid Shift-JIS: two double-byte characters first (so
// that the search has a pair to test), then up to eight more of either width.
std::string RandomHeadword(std::mt19937& rng) {
  auto double_byte = [&] {
    for (;;) {
      // Lead bytes come from two ranges because 0xA0 to 0xDF do not start a double-byte character.
      // Invalid trail bytes such as 0x7F and unassigned pairs show up as substitutions and are
      // drawn again.
      const auto lead = static_cast<char>(rng() % 2 == 0 ? std::uniform_int_distribution<int>(0x81, 0x9F)(rng)
                                                         : std::uniform_int_distribution<int>(0xE0, 0xFC)(rng));
      const auto trail = static_cast<char>(std::uniform_int_distribution<int>(0x40, 0xFC)(rng));
      const std::string c{lead, trail};
      if (platform::to_utf16(c, platform::CodePage::Cp932).substitutions == 0) return c;
    }
  };
  // The result is 4 bytes at the shortest and 20 when all eight further characters are
  // double-byte.
  std::string h = double_byte() + double_byte();
  const int more = std::uniform_int_distribution<int>(0, 8)(rng);
  for (int i = 0; i < more; ++i) {
    if (rng() % 4 == 0) h += static_cast<char>(std::uniform_int_distribution<int>('A', 'Z')(rng));
    else h += double_byte();
  }
  return h;
}

TEST_F(UserDicUpdate, EveryAcceptedRandomHeadwordIsFoundByTheLookUp) {
  const std::string dic = NewDic("words");
  Configure(dic);
  // The fixed seed repeats the same headwords on each run with the same standard library.
  std::mt19937 rng(46);
  const std::string korean = language_->KsToEngine(test::Ks("단어"));
  std::vector<std::string> added;
  for (int i = 0; i < 1000; ++i) {
    const std::string headword = RandomHeadword(rng);
    UserDicEntry_JK e = RawEntry(headword, korean);
    const int rc = UpdateUserDic(ctx(), dic.c_str(), '0', &e, kOpAdd);
    // Only the headword varies, so -2 means it was drawn before and is already in `added`.
    ASSERT_TRUE(rc == 0 || rc == -2) << rc;
    if (rc == 0) added.push_back(headword);
  }
  int missing = 0;
  std::vector<UserDicEntry_JK> hits(16);
  for (const std::string& headword : added) {
    std::int16_t flags = 0;
    const int n = ReadDicData(ctx(), headword.c_str(), 0, hits.data(), &flags, 0, static_cast<int>(hits.size()));
    // Clamping keeps the range inside the 16 hits even when the call returns a negative or larger
    // number.
    const bool found = std::any_of(hits.begin(), hits.begin() + std::clamp(n, 0, 16),
                                   [&](const UserDicEntry_JK& e) { return engine::field_text(e.Headword) == headword; });
    if (!found) ++missing;
  }
  EXPECT_EQ(missing, 0) << "of " << added.size();
}

}  // namespace
}  // namespace qvt::jk
