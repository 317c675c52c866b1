#include <gtest/gtest.h>

#include "engine/kj/user_dic/user_dic_fixture_kj.h"

namespace qvt::kj {
namespace {

class UserDicLookupKJ : public test::UserDicTestKJ {
 protected:
  struct Result {
    int hits = 0;
    std::vector<std::string> japanese;
    LookupSummary_KJ summary{};
  };
  Result LookUp(const char* korean, int dic_no, int capacity = 16, int use_order = 0, int all_pos = 0) {
    Result r;
    std::vector<UserDicEntry_KJ> entries(static_cast<std::size_t>(std::max(capacity, 1)));
    r.hits = ReadDicData(ctx(), test::Ks(korean).c_str(), dic_no, entries.data(), &r.summary, use_order, capacity, all_pos);
    entries.resize(static_cast<std::size_t>(std::clamp(r.hits, 0, capacity)));
    r.japanese = Japanese(entries);
    return r;
  }
  static std::string Key(const char (&field)[202]) { return std::string(engine::field_text(field)); }
};

TEST_F(UserDicLookupKJ, UserDictionaryKeys) {
  const std::string stem = NewDic("words");
  host_.Configure("", "", stem);
  ASSERT_EQ(Add(stem, '2', {"학교", "学校"}), 0);
  // A word that begins with a standalone letter is stored under its
  // lower-case spelling by the dictionaries of endings.
  UserDicEntry_KJ ending = Entry({"ㄴ다", "る", 6});
  SetTextField(ending.Headword, Jamo("ㄴ다", 4));
  ASSERT_EQ(UpdateUserDic(ctx(), stem.c_str(), '2', &ending, kOpAdd), 0);
  ASSERT_NE(Jamo("ㄴ다", 4), Jamo("ㄴ다", 1));

  const Result syllable = LookUp("학교", 2);
  EXPECT_EQ(syllable.hits, 1);
  EXPECT_EQ(syllable.japanese, (std::vector<std::string>{"学校"}));
  EXPECT_EQ(syllable.summary.KeyCount, 1);
  EXPECT_EQ(Key(syllable.summary.Key1), Jamo("학교"));
  EXPECT_EQ(Key(syllable.summary.Key2), "");
  EXPECT_EQ(syllable.summary.Key1Entries, 0);

  const Result letter = LookUp("ㄴ다", 2);
  EXPECT_EQ(letter.hits, 1);
  EXPECT_EQ(letter.summary.KeyCount, 2);
  EXPECT_EQ(Key(letter.summary.Key1), Jamo("ㄴ다", 1));  // a user look-up keeps both keys
  EXPECT_EQ(Key(letter.summary.Key2), Jamo("ㄴ다", 4));
  EXPECT_EQ(letter.summary.Key2Start, 0);
  EXPECT_EQ(letter.summary.OrderFlags, 0);

  // An empty slot finds nothing but reports its keys.
  const Result empty = LookUp("학교", 1);
  EXPECT_EQ(empty.hits, 0);
  EXPECT_EQ(empty.summary.KeyCount, 1);
}

TEST_F(UserDicLookupKJ, SystemDictionaryFiltersCutsAndCounts) {
  WriteSystemDic({{"학교", "学校"},
                  {"학교", "学園"},
                  {"가", "が", 10},
                  {"ㄴ다", "る$ル", 6},
                  {"는", "は$", 4}});
  // The ending is stored under its lower-case key only.
  {
    std::vector<engine::DicRecord_KJ> records;
    for (const test::Word& w : {test::Word{"학교", "学校"}, test::Word{"학교", "学園"}, test::Word{"가", "が", 10},
                                test::Word{"ㄴ다", "る$ル", 6}})
      records.push_back(Record(w));
    SetTextField(records[3].Headword, Jamo("ㄴ다", 4));
    WriteSystemDicRecords(records);
  }

  const Result school = LookUp("학교", 3);
  EXPECT_EQ(school.hits, 2);
  EXPECT_EQ(school.japanese, (std::vector<std::string>{"学校", "学園"}));
  EXPECT_EQ(school.summary.Key1Entries, 2);

  // Group 10 only with allPos; group 6 cut at '$'.
  EXPECT_EQ(LookUp("가", 3).hits, 0);
  EXPECT_EQ(LookUp("가", 3, 16, 0, 1).japanese, (std::vector<std::string>{"が"}));
  const Result ending = LookUp("ㄴ다", 3, 16, 0, 1);
  EXPECT_EQ(ending.japanese, (std::vector<std::string>{"る"}));
  // Found only under key 2: key 1 emptied, its count and key 2's start 0.
  EXPECT_EQ(ending.summary.KeyCount, 2);
  EXPECT_EQ(Key(ending.summary.Key1), "");
  EXPECT_EQ(Key(ending.summary.Key2), Jamo("ㄴ다", 4));
  EXPECT_EQ(ending.summary.Key1Entries, 0);
  EXPECT_EQ(ending.summary.Key2Entries, 1);
  EXPECT_EQ(ending.summary.Key2Start, 0);

  // Counting first: nothing filled, no order step.
  const Result count = LookUp("학교", 3, 0, 1);
  EXPECT_EQ(count.hits, 2);
  EXPECT_EQ(count.summary.OrderFlags, 0);
  // With the order step and no order file: consulted only.
  EXPECT_EQ(LookUp("학교", 3, 16, 1).summary.OrderFlags, 1);

  // No hit: a clear summary.
  const Result none = LookUp("하늘", 3);
  EXPECT_EQ(none.hits, 0);
  EXPECT_EQ(none.summary.KeyCount, 0);
}

TEST_F(UserDicLookupKJ, RefusesBadArguments) {
  LookupSummary_KJ summary{};
  UserDicEntry_KJ entry{};
  EXPECT_EQ(ReadDicData(ctx(), nullptr, 3, &entry, &summary, 0, 1, 0), -1);
  EXPECT_EQ(ReadDicData(ctx(), test::Ks("학교").c_str(), 3, &entry, nullptr, 0, 1, 0), -1);
  EXPECT_EQ(ReadDicData(ctx(), test::Ks("학교").c_str(), 3, nullptr, &summary, 0, 1, 0), -1);
  EXPECT_EQ(ReadDicData(ctx(), "", 3, nullptr, &summary, 0, 0, 0), 0);
  // A word whose key is longer than any headword matches nothing.
  std::string long_word;
  for (int i = 0; i < 40; ++i) long_word += test::Ks("학");
  EXPECT_EQ(ReadDicData(ctx(), long_word.c_str(), 3, &entry, &summary, 0, 1, 0), 0);
  // A system dictionary that does not open is reported.
  EXPECT_EQ(ReadDicData(ctx(), test::Ks("학교").c_str(), 3, &entry, &summary, 0, 1, 0), -1);
  EXPECT_FALSE(host_.notifier_.events().empty());
}

}  // namespace
}  // namespace qvt::kj
