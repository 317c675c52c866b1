/*
 * Exercises merging one user dictionary into another: which records are added, which slots are
 * emptied afterwards, and what remains on disk when a merge fails. Tests create dictionaries, put
 * them in slots with Configure, add words through those slots and then call MergeUserDics.
 * Successful merges are checked by listing the second dictionary, failed ones by comparing an
 * image of the folder taken before the call with one taken after it. Faults are injected through
 * files_, whose settings must be renewed for each case. The last test runs additions, merges and
 * configurations in parallel.
 */
#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "engine/jk/user_dic/user_dic_fixture.h"

namespace qvt::jk {
namespace {

class UserDicMerge : public test::UserDicTest {
 protected:
  // Copies the complete set of files under a new name in the same folder. The name must be unused,
  // since copy_file throws when the target exists.
  std::string CopyOf(const std::string& stem, const std::string& name) {
    const std::string copy = (dics() / name).string();
    for (std::string_view ext : kUserDicExtensions)
      std::filesystem::copy_file(stem + std::string(ext), copy + std::string(ext));
    return copy;
  }
};

TEST_F(UserDicMerge, AddsOnlyWhatTheSecondLacks) {
  const std::string first = NewDic("first");
  const std::string second = NewDic("second");
  Configure(first, second);
  for (const test::Word& w : {test::Word{"犬", "개"}, test::Word{"学校", "학교"}, test::Word{"猫", "고양이"}})
    ASSERT_EQ(Add(first, '0', w), 0);
  UserDicEntry_JK deleted{};
  // Records are numbered in the order of entry, so 3 is 猫.
  deleted.RecordNo = 3;
  ASSERT_EQ(UpdateUserDic(ctx(), first.c_str(), '0', &deleted, kOpDelete), 0);
  ASSERT_EQ(Add(second, '1', {"犬", "강아지"}), 0);
  ASSERT_EQ(Add(second, '1', {"学校", "학교"}), 0);

  EXPECT_EQ(MergeUserDics(ctx(), first.c_str(), second.c_str(), 1), 0);
  // The translation the second lacked comes behind the one it had; the
  // deleted word is not carried over.
  EXPECT_EQ(Texts(ListAll(second, '1')), (std::vector<std::string>{"学校/학교", "犬/강아지", "犬/개"}));
  // Characters and words are merged in separate passes, so 犬/개 has to arrive behind 犬/강아지 in the
  // character dictionary too.
  EXPECT_EQ(CharPair(second), (std::vector<std::string>{"犬/강아지", "犬/개"}));
  EXPECT_EQ(engine_->dic_path_snapshot(0), first);  // kept

  // Into a copy of itself: nothing new.
  const std::string copy = CopyOf(second, "copy");
  const test::FolderImage before = test::ImageOf(dics());
  // The second path is given with an extension; the merge reduces both paths to their stems before
  // it opens files.
  EXPECT_EQ(MergeUserDics(ctx(), second.c_str(), (copy + ".DIC").c_str(), 1), 0);
  engine::WordDic_JK words;
  ASSERT_EQ(words.Open(copy, "rb"), 0);
  // Still 学校 once and 犬 twice: an exact match in the target keeps a record from being added again.
  EXPECT_EQ(words.RecordCount(), 3);
  EXPECT_EQ(std::string(test::ImageOf(dics()).at("copy.DDB").data(), 10),
            std::string(before.at("copy.DDB").data(), 10));
}

// A slot is emptied after a successful merge with keep 0, and only if its path equals the first
// path as the caller spelled it. An added extension or a different letter case leaves the slot
// alone, even though the merge itself succeeds.
TEST_F(UserDicMerge, ClearsTheSlotOfAnInputNoLongerInUse) {
  const std::string first = NewDic("first");
  const std::string second = NewDic("second");
  struct Case { const char* name; std::string path; int keep; bool cleared; };
  std::string upper = first;
  upper.back() = 'T';
  const Case cases[] = {
      {"kept", first, 1, false},
      {"with an extension", first + ".DDB", 0, false},
      {"in other letter case", upper, 0, false},
      {"dropped", first, 0, true},
  };
  for (const Case& c : cases) {
    // Sets both slots again for each case, so that no case depends on what an earlier one cleared.
    Configure(second, first);
    // The other spelling needs files of its own where file names are case-sensitive; without them
    // the merge would end with -11.
    if (c.path == upper) std::filesystem::copy_file(first + ".DDB", upper + ".DDB");
    for (std::string_view ext : kUserDicExtensions)
      if (c.path == upper && ext != ".DDB") std::filesystem::copy_file(first + std::string(ext), upper + std::string(ext));
    // Both dictionaries are empty. Nothing is copied, yet the result is 0, and that is what the
    // clearing of the slot depends on.
    EXPECT_EQ(MergeUserDics(ctx(), c.path.c_str(), second.c_str(), c.keep), 0) << c.name;
    EXPECT_EQ(engine_->dic_path_snapshot(1).empty(), c.cleared) << c.name;
    EXPECT_EQ(engine_->dic_path_snapshot(0), second) << c.name;
  }
  // The next configuration with the same paths sets the slot again.
  Configure(second, first);
  EXPECT_EQ(engine_->dic_path_snapshot(1), first);
}

TEST_F(UserDicMerge, FailuresLeaveTheSecondAsItWas) {
  const std::string first = NewDic("first");
  const std::string second = NewDic("second");
  Configure(first, second);
  ASSERT_EQ(Add(first, '0', {"犬", "개"}), 0);
  ASSERT_EQ(Add(second, '1', {"学校", "학교"}), 0);
  // The first dictionary is checked thoroughly before anything is copied, so one missing file is
  // enough for -11.
  std::filesystem::remove(first + ".CCT");
  const test::FolderImage no_bitmap = test::ImageOf(dics());
  EXPECT_EQ(MergeUserDics(ctx(), first.c_str(), second.c_str(), 0), -11);
  EXPECT_EQ(test::ImageOf(dics()), no_bitmap);
  // keep is 0 here, but a failed merge must not empty the slot.
  EXPECT_EQ(engine_->dic_path_snapshot(0), first);
  // Completes the first dictionary again; otherwise the cases below would stop at -11 and never
  // reach the injected faults.
  std::filesystem::copy_file(second + ".CCT", first + ".CCT");

  const std::string lacking = CopyOf(second, "lacking");
  std::filesystem::remove(lacking + ".DB1");
  const test::FolderImage before = test::ImageOf(dics());
  // A second dictionary with a file missing is refused with its own code, before a working copy
  // replaces anything.
  EXPECT_EQ(MergeUserDics(ctx(), first.c_str(), lacking.c_str(), 1), -2);
  EXPECT_EQ(test::ImageOf(dics()), before);

  struct Case { const char* name; int write; int rename; };
  // Positions count from 0 and -1 means no fault. With the rename at 3, three renames have already
  // gone through when the fourth fails, so their effect has to be undone for the folder to match
  // its image.
  const Case cases[] = {{"a write of the copy", 3, -1}, {"the fourth rename", -1, 3}};
  for (const Case& c : cases) {
    // A fresh object also restarts the counting of calls; a count left from the previous case
    // would shift the position of the fault.
    files_ = test::FaultyFileOps{};
    files_.fail_write_at = c.write;
    files_.fail_rename_at = c.rename;
    EXPECT_EQ(MergeUserDics(ctx(), first.c_str(), second.c_str(), 0), -4) << c.name;
    EXPECT_EQ(test::ImageOf(dics()), before) << c.name;
    EXPECT_EQ(engine_->dic_path_snapshot(0), first) << c.name;
  }
}

TEST_F(UserDicMerge, RegressionADictionaryIsNotMergedIntoItself) {
  // Merged into itself with keep 0, a dictionary was taken out of its slot.
  const std::string dic = NewDic("words");
  Configure(dic);
  ASSERT_EQ(Add(dic, '0', {"犬", "개"}), 0);
  ASSERT_EQ(Add(dic, '0', {"学校", "학교"}), 0);
  std::filesystem::create_directory_symlink(dics(), folder_.path() / "linked");
  // Five spellings of one set of files. As strings four of them differ from the slot's path, so
  // comparing text would not be enough to recognise the same dictionary.
  const std::string spellings[] = {
      dic,
      dic + ".DDB",
      (dics() / "." / "words").string(),
      std::filesystem::relative(dic, std::filesystem::current_path()).string(),
      (folder_.path() / "linked" / "words").string(),
  };
  const test::FolderImage before = test::ImageOf(dics());
  for (const std::string& other : spellings) {
    // Tried in both directions, since either argument may carry the other spelling. With keep 0
    // the slot would be lost if the merge were taken for a success.
    EXPECT_EQ(MergeUserDics(ctx(), dic.c_str(), other.c_str(), 0), -1) << other;
    EXPECT_EQ(MergeUserDics(ctx(), other.c_str(), dic.c_str(), 0), -1) << other;
    EXPECT_EQ(test::ImageOf(dics()), before) << other;
    EXPECT_EQ(engine_->dic_path_snapshot(0), dic) << other;
  }
}

TEST_F(UserDicMerge, RegressionMergeThroughLinksUpdatesTheLinkedFiles) {
  // The second dictionary's files are links into another folder: the merge
  // replaced the links by plain files and left the linked files as they were.
  const std::string first = NewDic("first");
  const std::filesystem::path elsewhere = folder_.path() / "elsewhere";
  std::filesystem::create_directories(elsewhere);
  const std::string real = (elsewhere / "real").string();
  ASSERT_EQ(CreateUserDic(real.c_str()), 0);
  const std::string second = (dics() / "second").string();
  // Each file is linked on its own, so the second dictionary's folder is real and only its files
  // lead elsewhere.
  for (std::string_view ext : kUserDicExtensions)
    std::filesystem::create_symlink(real + std::string(ext), second + std::string(ext));
  // The linked set is also in slot 2 under its own path, which lets the test add to it and list it
  // without going through the links.
  Configure(first, second, real);
  ASSERT_EQ(Add(first, '0', {"犬", "개"}), 0);
  ASSERT_EQ(Add(first, '0', {"学校", "학교"}), 0);
  ASSERT_EQ(Add(real, '2', {"猫", "고양이"}), 0);

  EXPECT_EQ(MergeUserDics(ctx(), first.c_str(), second.c_str(), 1), 0);
  // Renaming a file onto a link replaces the link, not its target, so the merge has to work on the
  // files the links lead to.
  for (std::string_view ext : kUserDicExtensions)
    EXPECT_TRUE(std::filesystem::is_symlink(second + std::string(ext))) << ext;
  EXPECT_EQ(Texts(ListAll(real, '2')), (std::vector<std::string>{"学校/학교", "犬/개", "猫/고양이"}));
  EXPECT_EQ(CheckIfUDicFile(second.c_str()), 1);
  // No working file is left in either folder.
  for (const std::filesystem::path& folder : {dics(), elsewhere})
    for (const auto& e : std::filesystem::directory_iterator(folder))
      EXPECT_EQ(e.path().filename().string().find("$$temp$$"), std::string::npos) << e.path();
}

// Functions of single slots, of all three and the configuration run at
// once; the slot locks are always taken in one order, so all finish.
TEST_F(UserDicMerge, CallsOnEverySlotAtOnceFinish) {
  const std::string a = NewDic("a"), b = NewDic("b"), c = NewDic("c");
  Configure(a, b, c);
  std::vector<std::thread> threads;
  const std::array<std::string, 3> stems{a, b, c};
  for (int slot = 0; slot < 3; ++slot)
    threads.emplace_back([&, slot] {
      for (int i = 0; i < 20; ++i) {
        // The numbers of the three threads do not overlap: slot 0 uses 0 to 19, slot 1 uses 100 to
        // 119 and slot 2 uses 200 to 219. No addition meets a duplicate.
        const std::string korean = "가" + std::to_string(slot * 100 + i);
        EXPECT_EQ(Add(stems[static_cast<std::size_t>(slot)], static_cast<char>('0' + slot), {"犬", korean.c_str()}),
                  0);
      }
    });
  threads.emplace_back([&] {
    // Takes the locks of all slots while the third thread adds to the same target. keep is 1
    // because 0 would empty slot 0 while the first thread still adds through it.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(MergeUserDics(ctx(), a.c_str(), c.c_str(), 1), 0);
  });
  threads.emplace_back([&] {
    for (int i = 0; i < 5; ++i) Configure(a, b, c);
  });
  for (std::thread& t : threads) t.join();
  // Nothing is merged into a, so its count is exact.
  EXPECT_EQ(ListAll(a, '0').size(), 20u);
  // c has its own 20 words plus those of a that were present when a merge ran, so the total
  // depends on timing and lies between 20 and 40. Additions lost to a merge replacing the files
  // would push it below 20.
  EXPECT_GE(ListAll(c, '2').size(), 20u);
}

}  // namespace
}  // namespace qvt::jk
