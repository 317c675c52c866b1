/*
 * Exercises the look-up of words by dictionary form, in a user dictionary and in a system
 * dictionary, and the moving of translations within the list a look-up returns. A test writes its
 * dictionary first, through NewDic, Configure and Add or through WriteSystemDic, and then calls
 * LookUp, which keeps the raw entries in last_. DicOrderChange takes its list from there, because
 * the entries carry the record numbers and index positions a move depends on. A second look-up
 * then shows whether the new order reached the files. Refused moves are checked by their code or
 * by comparing the folder before and after.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/common/order_index.h"
#include "engine/common/system_dic.h"
#include "engine/jk/user_dic/user_dic_fixture.h"

namespace qvt::jk {
namespace {

using test::Word;

constexpr std::uint8_t kVerb = 2, kAdjective = 3, kNoun = 6;
constexpr std::uint8_t kVowelVerb = 1, kSuruVerb = 16;

class UserDicLookUp : public test::UserDicTest {
 protected:
  struct Result {
    int hits;
    std::vector<std::string> texts;  // headword / Korean of the entries written
    std::vector<std::string> forms;
    std::int16_t flags;
  };
  // Runs ReadDicData and turns the written entries into UTF-8 text. The hit count may exceed the
  // capacity, so the loop stops at the smaller of the two; a result of -1 gives no texts at all.
  Result LookUp(const char* word_utf8, int dic_no, int capacity = 16, int use_order = 0) {
    std::vector<UserDicEntry_JK> entries(static_cast<std::size_t>(std::max(capacity, 1)));
    // Starts at -1 so that a 0 in the result shows that the call itself cleared the flags.
    std::int16_t flags = -1;
    const std::string word = test::Sjis(word_utf8);
    // Braced initialisers are evaluated from left to right, so flags is read after ReadDicData has
    // set it.
    Result r{ReadDicData(ctx(), word.c_str(), dic_no, entries.data(), &flags, use_order, capacity), {}, {}, flags};
    for (int i = 0; i < std::min(r.hits, capacity); ++i) {
      r.texts.push_back(Texts({entries[static_cast<std::size_t>(i)]})[0]);
      r.forms.push_back(test::FromSjis(engine::field_text(entries[static_cast<std::size_t>(i)].DictionaryForm)));
    }
    // The vector keeps its full size, blank entries after the hits included; tests that need a
    // list cut it to the number of hits.
    last_ = entries;
    return r;
  }

  // Writes JKMAIN with the records in order (record n is records[n-1]).
  struct SysWord {
    Word word;
    const char* korean_alt = "";
    std::uint8_t conj_form = 0;
  };
  // Builds the record images and the key leaves of a system dictionary. Words sharing a headword
  // collect their record numbers under one key: three words 犬 give a single leaf with records 1, 2
  // and 3. The map hands the keys over in ascending byte order.
  void WriteSystemDic(const std::vector<SysWord>& words) {
    std::vector<std::vector<std::uint8_t>> images;
    std::map<std::string, std::vector<std::int32_t>> keys;
    for (std::size_t i = 0; i < words.size(); ++i) {
      engine::DicRecord_JK r = WordRecordFromEntry(Entry(words[i].word));
      SetTextField(r.KoreanAlt, language_->KsToEngine(test::Ks(words[i].korean_alt)));
      r.ConjForm = words[i].conj_form;
      images.push_back(engine::RecordBytes(r));
      keys[std::string(r.headword())].push_back(static_cast<std::int32_t>(i + 1));
    }
    std::vector<engine::KeyTreeLeaf> leaves;
    for (auto& [k, v] : keys) leaves.push_back({k, v});
    ASSERT_EQ(engine::WriteSystemDic(engine_->folders().system_dictionary().string(), engine::kSystemDicShape_JK, 176,
                                     images, leaves),
              0);
  }

  // Overwritten by each LookUp, so a list needed for longer has to be copied first.
  std::vector<UserDicEntry_JK> last_;
};

TEST_F(UserDicLookUp, FindsWordsByDictionaryForm) {
  // The look-up cuts る and する off the word to get its stem. The words below are found only if the
  // language data forms the dictionary form with the same endings.
  ASSERT_EQ(language_->Ending(kVowelVerb, 2), test::Sjis("る"));
  ASSERT_EQ(language_->Ending(kSuruVerb, 2), test::Sjis("する"));
  const std::string dic = NewDic("words");
  Configure(dic);
  for (const Word& w : {Word{"食べ", "먹", kVerb, 0, kVowelVerb}, Word{"勉強", "공부", kNoun, 2},
                        Word{"勉強", "공부하", kVerb, 0, kSuruVerb}, Word{"ア", "아"}, Word{"アイ", "아이"},
                        Word{"アイス", "아이스"}})
    ASSERT_EQ(Add(dic, '0', w), 0);

  // In Shift-JIS 食べる has 6 bytes; its last 2 are る, which leaves the stem 食べ. From 勉強する the 4
  // bytes of する go, which leaves 勉強. Both records of 勉強 are visited in either case, and the
  // comparison of the whole dictionary form picks the noun or the verb. する alone is nothing but an
  // ending and returns 0 before a dictionary is opened.
  struct Case { const char* word; std::vector<std::string> texts; std::vector<std::string> forms; };
  const Case cases[] = {
      {"食べる", {"食べ/먹"}, {"食べる"}},
      {"勉強する", {"勉強/공부하"}, {"勉強する"}},
      {"勉強", {"勉強/공부"}, {"勉強"}},
      {"アイ", {"アイ/아이"}, {"アイ"}},  // the stem is ア; the walk reaches アイ
      {"する", {}, {}},
      {"", {}, {}},
  };
  for (const Case& c : cases) {
    const Result r = LookUp(c.word, 0);
    EXPECT_EQ(r.texts, c.texts) << c.word;
    EXPECT_EQ(r.forms, c.forms) << c.word;
    // Flags are set by look-ups in the system dictionary; for a user dictionary they stay 0.
    EXPECT_EQ(r.flags, 0) << c.word;
  }
  EXPECT_EQ(LookUp("食べる", 0).hits, 1);
  EXPECT_EQ(last_[0].RecordNo, 1);
  EXPECT_EQ(last_[0].DicNo, 0);
  // The index position is what a later order change writes through, so a user dictionary hit must
  // carry one.
  EXPECT_NE(last_[0].IndexPos, 0);
  EXPECT_EQ(LookUp("食べる", 1).hits, 0);  // an empty slot
}

// Hits are counted past the capacity, so a caller can learn the size it needs from a call with
// capacity 0.
TEST_F(UserDicLookUp, CapacityBoundsWhatIsWritten) {
  const std::string dic = NewDic("words");
  Configure(dic);
  for (const char* k : {"개", "강아지", "멍멍이"}) ASSERT_EQ(Add(dic, '0', {"犬", k}), 0);
  const Result none = LookUp("犬", 0, 0);
  EXPECT_EQ(none.hits, 3);
  EXPECT_TRUE(none.texts.empty());
  const Result two = LookUp("犬", 0, 2);
  EXPECT_EQ(two.hits, 3);
  EXPECT_EQ(two.texts.size(), 2u);
  EXPECT_EQ(last_[1].RecordNo, 2);
}

TEST_F(UserDicLookUp, SystemDictionaryOffersOnlyBaseFormsOfContentWords) {
  // Records are numbered from 1 in this order. Record 2 is dropped for its non-zero ConjForm,
  // record 3 for part-of-speech group 5, and record 5 because entry 7 of group 6 lies in the
  // skipped range 7 to 9.
  WriteSystemDic({
      {{"食べ", "먹", kVerb, 0, kVowelVerb}},
      {{"食べ", "먹었", kVerb, 0, kVowelVerb}, "", 8},  // a conjugated form
      {{"食べる", "먹다", 5, 0}},                        // an auxiliary
      {{"本", "책"}, "북"},
      {{"本", "권", kNoun, 7}},                          // a numeral noun
  });
  EXPECT_EQ(LookUp("食べる", 3).texts, (std::vector<std::string>{"食べ/먹"}));
  // Numbers above 2 lead to the system dictionary, and the number asked for comes back in DicNo.
  // The look-up stores no index position there, so IndexPos stays 0.
  EXPECT_EQ(LookUp("本", 4).texts, (std::vector<std::string>{"本/책"}));
  EXPECT_EQ(last_[0].RecordNo, 4);
  EXPECT_EQ(last_[0].DicNo, 4);
  EXPECT_EQ(last_[0].IndexPos, 0);
  TransConfig_JK config{};
  // With this flag the look-up shows KoreanAlt in place of Korean where it is filled: record 4
  // changes from 책 to 북.
  config.UseGairaiFlag = 1;
  engine_->Configure(config);
  EXPECT_EQ(LookUp("本", 3).texts, (std::vector<std::string>{"本/북"}));
}

TEST_F(UserDicLookUp, SystemOrderChangeCreatesTheOrderFileAndPersists) {
  WriteSystemDic({{{"犬", "개"}}, {{"犬", "강아지"}}, {{"犬", "멍멍이"}}});
  const std::filesystem::path order_file = engine_->folders().order_file;
  ASSERT_FALSE(std::filesystem::exists(order_file));
  Result r = LookUp("犬", 3, 16, 1);
  EXPECT_EQ(r.texts, (std::vector<std::string>{"犬/개", "犬/강아지", "犬/멍멍이"}));
  EXPECT_EQ(r.flags, 1);  // consulted; no file

  std::vector<UserDicEntry_JK> list(last_.begin(), last_.begin() + 3);
  // A move from 1 to 1 changes nothing and must not create the order file.
  EXPECT_EQ(DicOrderChange(ctx(), '4', list.data(), 3, 1, 1), 0);
  EXPECT_FALSE(std::filesystem::exists(order_file));
  // Moves the third entry to the second place; the caller's list is rearranged along with the
  // stored order.
  ASSERT_EQ(DicOrderChange(ctx(), '4', list.data(), 3, 2, 1), 0);
  EXPECT_TRUE(std::filesystem::exists(order_file));
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"犬/개", "犬/멍멍이", "犬/강아지"}));

  r = LookUp("犬", 3, 16, 1);
  EXPECT_EQ(r.texts, (std::vector<std::string>{"犬/개", "犬/멍멍이", "犬/강아지"}));
  // The look-up itself sets 1; 2 and 4 are added by reading the stored order.
  EXPECT_EQ(r.flags, 1 | 2 | 4);
  // A second change rewrites the stored run in place.
  ASSERT_EQ(DicOrderChange(ctx(), '4', list.data(), 3, 0, 1), 0);
  EXPECT_EQ(LookUp("犬", 3, 16, 1).texts, (std::vector<std::string>{"犬/멍멍이", "犬/개", "犬/강아지"}));
  // Without the order, and with too little room, the dictionary order.
  EXPECT_EQ(LookUp("犬", 3, 16, 0).texts, (std::vector<std::string>{"犬/개", "犬/강아지", "犬/멍멍이"}));
  // Three hits do not fit in two entries, and the look-up returns before it consults the order: an
  // incomplete list cannot be sorted by it.
  EXPECT_EQ(LookUp("犬", 3, 2, 1).flags, 0);

  EXPECT_EQ(engine_->RemoveSystemIdx(), 0);
  EXPECT_FALSE(std::filesystem::exists(order_file));
}

TEST_F(UserDicLookUp, UserOrderChangeSwapsIndexEntriesAndPersists) {
  const std::string dic = NewDic("words");
  Configure(dic);
  for (const Word& w : {Word{"犬", "개"}, Word{"犬", "강아지"}, Word{"学校", "학교"}, Word{"学校", "교실"}})
    ASSERT_EQ(Add(dic, '0', w), 0);
  for (const char* word : {"犬", "学校"}) {
    LookUp(word, 0);
    std::vector<UserDicEntry_JK> list(last_.begin(), last_.begin() + 2);
    const std::vector<std::string> before = Texts(list);
    ASSERT_EQ(DicOrderChange(ctx(), '0', list.data(), 2, 0, 1), 0) << word;
    EXPECT_EQ(Texts(list), (std::vector<std::string>{before[1], before[0]})) << word;
    // The look-up reads the dictionary afresh, so this compares the stored order with the list the
    // call rearranged.
    EXPECT_EQ(LookUp(word, 0).texts, Texts(list)) << word;
    // The list the call handed back serves the next move.
    ASSERT_EQ(DicOrderChange(ctx(), '0', list.data(), 2, 1, 0), 0) << word;
    EXPECT_EQ(LookUp(word, 0).texts, before) << word;
  }
  // The two moves cancel out, so the character entries of 犬 are back in their starting order, the
  // newer first. 学校 has two characters and has no entry here.
  EXPECT_EQ(CharPair(dic), (std::vector<std::string>{"犬/강아지", "犬/개"}));
}

TEST_F(UserDicLookUp, UserOrderChangeRefusals) {
  const std::string dic = NewDic("words");
  Configure(dic);
  for (const Word& w : {Word{"来", "오", kVerb, 0, 15}, Word{"来", "내", kVerb, 0, kVowelVerb},
                        Word{"赤", "빨갛", kAdjective, 0, 18}, Word{"赤", "빨강"}})
    ASSERT_EQ(Add(dic, '0', w), 0);
  // Each pair listed from its newer record, which comes first.
  std::vector<UserDicEntry_JK> list(2);
  // ListUserDic starts at the record number found in the first entry: 2 is the second 来, and 4
  // further down is the second 赤.
  list[0].RecordNo = 2;
  ASSERT_EQ(ListUserDic(ctx(), dic.c_str(), '0', 1, list.data(), 2), 2);
  // Both 来 are verbs, but their conjugation types differ, 15 against 1.
  EXPECT_EQ(DicOrderChange(ctx(), '0', list.data(), 2, 0, 1), -11);
  std::vector<UserDicEntry_JK> red(2);
  red[0].RecordNo = 4;
  ASSERT_EQ(ListUserDic(ctx(), dic.c_str(), '0', 1, red.data(), 2), 2);
  // Here the parts of speech differ: an adjective and a noun.
  EXPECT_EQ(DicOrderChange(ctx(), '0', red.data(), 2, 0, 1), -12);
  struct Case { const char* name; char slot; int count; int from; int to; };
  // The list still holds the 来 pair, which gives -11 in slot 0; a result of -1 therefore shows
  // that the arguments were refused before the pair was compared.
  const Case cases[] = {{"slot 3", '3', 2, 0, 1}, {"from out of range", '0', 2, 2, 1},
                        {"no entries", '0', 0, 0, 0}, {"empty slot", '1', 2, 0, 1}};
  for (const Case& c : cases) EXPECT_EQ(DicOrderChange(ctx(), c.slot, list.data(), c.count, c.from, c.to), -1) << c.name;
}

// The list comes from an earlier look-up; entries entered since may have
// moved the index entries it names. Writing through stale positions would
// point index entries at records of other headwords.
TEST_F(UserDicLookUp, OrderChangeWithStaleIndexPositionsWritesNothing) {
  const std::string dic = NewDic("words");
  Configure(dic);
  ASSERT_EQ(Add(dic, '0', {"犬", "개"}), 0);
  ASSERT_EQ(Add(dic, '0', {"犬", "강아지"}), 0);
  LookUp("犬", 0);
  std::vector<UserDicEntry_JK> list(last_.begin(), last_.begin() + 2);
  // Entering a word ahead of them in the same leaf shifts their entries.
  ASSERT_EQ(Add(dic, '0', {"あ", "아"}), 0);
  const test::FolderImage before = test::ImageOf(dics());
  EXPECT_EQ(DicOrderChange(ctx(), '0', list.data(), 2, 0, 1), -1);
  EXPECT_EQ(test::ImageOf(dics()), before);
  // Two translations of different headwords with one dictionary form.
  ASSERT_EQ(Add(dic, '0', {"見", "보", kVerb, 0, kVowelVerb}), 0);
  ASSERT_EQ(Add(dic, '0', {"見る", "보기", kVerb, 0, 0}), 0);
  // 見 with its ending る and 見る without one have the same dictionary form. The walk starts at the
  // stem 見 and reaches both, although they stand under two headwords.
  ASSERT_EQ(LookUp("見る", 0).hits, 2);
  list.assign(last_.begin(), last_.begin() + 2);
  const test::FolderImage before_forms = test::ImageOf(dics());
  // The positions are fresh this time, so the refusal comes from the differing headwords.
  EXPECT_EQ(DicOrderChange(ctx(), '0', list.data(), 2, 0, 1), -1);
  EXPECT_EQ(test::ImageOf(dics()), before_forms);
}

TEST_F(UserDicLookUp, ConjugationEndings) {
  // Filled beforehand, so that an empty ending must have been written by the call.
  char ending[22] = "untouched";
  EXPECT_EQ(GetKatsuFormGobi(*language_, 50, 2, ending), -1);
  EXPECT_EQ(GetKatsuFormGobi(*language_, 1, -1, ending), -1);
  // An empty ending is a valid answer and returns 0; -1 is kept for a type or form outside the
  // table, such as type 50 or form -1.
  EXPECT_EQ(GetKatsuFormGobi(*language_, kVowelVerb, 1, ending), 0);
  EXPECT_STREQ(ending, "");
  EXPECT_EQ(GetKatsuFormGobi(*language_, kSuruVerb, 2, ending), 0);
  EXPECT_EQ(std::string(ending), test::Sjis("する"));
  EXPECT_EQ(GetKatsuFormGobi(*language_, 49, 49, ending), 0);  // a cell the table does not fill
  EXPECT_STREQ(ending, "");
}

}  // namespace
}  // namespace qvt::jk
