#pragma once
// Test support for the Korean-to-Japanese dictionary functions: an engine
// stand-in as their host (slots, folders, a recording notifier), the code
// converter, a small system dictionary, and short ways to write words and
// groups and to read them back.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/common/dic_layouts.h"
#include "engine/common/dic_test_support.h"
#include "engine/common/system_dic.h"
#include "engine/common/user_dic_kj.h"
#include "engine/frame/dic_slots.h"
#include "engine/kj/user_dic/user_dic_functions_kj.h"
#include "engine/kj/user_dic/user_dic_service_kj.h"
#include "engine/user_dic/user_dic_test_support.h"
#include "platform/code_page.h"
#include "platform/notifier.h"

namespace qvt::kj::test {

using user_dic::test::FromKs;
using user_dic::test::FromSjis;
using user_dic::test::Ks;
using user_dic::test::Sjis;

// One word: Korean headword and Japanese in UTF-8, the codes, and its place
// in a group.
struct Word {
  const char* korean;
  const char* japanese;
  std::uint8_t group = 5;
  std::uint8_t entry = 1;
  std::int16_t mark = 0;
  std::int16_t link = 0;
};

// The jamo form of a Korean text (UTF-8) as a key of `kind`.
inline std::string JamoForm(const engine::EngineCodec_KJ& codec, const char* korean, int kind = 1) {
  std::string text = Ks(korean);
  codec.KsToEngine(text);
  std::string out;
  codec.ToJamoForm(out, text, kind);
  return out;
}

// The entry a caller of the dictionary functions gives for `w`.
inline UserDicEntry_KJ EntryOf(const engine::EngineCodec_KJ& codec, const Word& w) {
  UserDicEntry_KJ e{};
  SetTextField(e.Headword, JamoForm(codec, w.korean));
  SetTextField(e.Japanese, Sjis(w.japanese));
  SetTextField(e.Attributes, "2");
  e.PosGroup = w.group;
  e.PosEntry = w.entry;
  e.Mark = w.mark;
  e.GroupLink = w.link;
  return e;
}

// The engine as the dictionary functions see it, over a folder of its own.
class TestDicHost final : public DicHost {
 public:
  explicit TestDicHost(const std::filesystem::path& root) {
    folders_.engine = root;
    folders_.dictionary = root / "systemdic";
    folders_.writable = root;
    folders_.log = root / "Log";
    folders_.order_file = folders_.dictionary / "SYSTEM_KJ.IDX";
    folders_.system_dictionary_stem = folders_.dictionary / "KJMAIN";
    folders_.error_log = root / "errorlog.txt";
    std::filesystem::create_directories(folders_.dictionary);
  }
  void LockDicSlot(char slot) override { slots_.Lock(slot); }
  void UnlockDicSlot(char slot) override { slots_.Unlock(slot); }
  const std::string& dic_path_locked(int slot) const override { return slots_.path_locked(slot); }
  std::string dic_path_snapshot(int slot) const override { return slots_.path_snapshot(slot); }
  void ClearDicPathLocked(int slot) override { slots_.ClearPathLocked(slot); }
  std::mutex& order_file_lock() override { return order_lock_; }
  const frame::EngineFolders& folders() const override { return folders_; }
  platform::Notifier& notifier() const override { return notifier_; }
  bool show_messages() const override { return messages; }
  std::string_view library_name() const override { return "QKKJDLL"; }

  void Configure(const std::string& p0, const std::string& p1 = "", const std::string& p2 = "") {
    slots_.Configure({p0, p1, p2});
  }

  bool messages = false;
  mutable platform::RecordingNotifier notifier_;

 private:
  frame::DicSlots slots_;
  std::mutex order_lock_;
  frame::EngineFolders folders_;
};

class UserDicTestKJ : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string problem;
    service_ = UserDicService_KJ::Make(host_.folders(), &problem);
    ASSERT_NE(service_, nullptr) << problem;
    std::filesystem::create_directories(dics());
  }

  UserDicContext_KJ ctx() { return {host_, service_->codec(), system(), files_}; }
  // Opened on first use; a test whose threads make contexts opens it first.
  SystemDicAccess_KJ& system() {
    if (!system_) system_ = std::make_unique<SystemDicAccess_KJ>(host_.folders().system_dictionary().string());
    return *system_;
  }
  std::filesystem::path dics() const { return std::filesystem::path(dir_.folder()) / "dics"; }
  std::string NewDic(const std::string& name) {
    const std::string stem = (dics() / name).string();
    EXPECT_EQ(CreateUserDic(stem.c_str()), 0);
    return stem;
  }
  // The jamo form of a Korean text (UTF-8) as a key of `kind`.
  std::string Jamo(const char* korean, int kind = 1) const { return JamoForm(service_->codec(), korean, kind); }
  UserDicEntry_KJ Entry(const Word& w) const { return EntryOf(service_->codec(), w); }
  engine::DicRecord_KJ Record(const Word& w) const { return RecordFromEntry(Entry(w)); }
  int Add(const std::string& stem, char slot, const Word& w) {
    UserDicEntry_KJ e = Entry(w);
    return UpdateUserDic(ctx(), stem.c_str(), slot, &e, kOpAdd);
  }
  // Appends records straight to the files, groups included (links as given).
  void Append(const std::string& stem, const std::vector<Word>& words) {
    engine::UserDic_KJ dic;
    ASSERT_EQ(dic.OpenUserDic(stem, "r+b"), 0);
    for (const Word& w : words) {
      dic.Record() = Record(w);
      ASSERT_GT(dic.Insert(engine::kPlaceBehind), 0);
    }
  }
  // Every live entry of a dictionary in `slot`, forward from the first.
  std::vector<UserDicEntry_KJ> ListAll(const std::string& stem, char slot) {
    std::vector<UserDicEntry_KJ> all(64);
    all[0].RecordNo = -1;
    const int n = ListUserDic(ctx(), stem.c_str(), slot, 2, all.data(), static_cast<int>(all.size()));
    EXPECT_GE(n, 0);
    all.resize(static_cast<std::size_t>(std::max(n, 0)));
    return all;
  }
  // The Japanese of entries (UTF-8).
  static std::vector<std::string> Japanese(const std::vector<UserDicEntry_KJ>& entries) {
    std::vector<std::string> texts;
    for (const auto& e : entries) texts.push_back(FromSjis(engine::field_text(e.Japanese)));
    return texts;
  }
  // Record n of a dictionary's data file as stored.
  engine::DicRecord_KJ Stored(const std::string& stem, std::int32_t n) {
    engine::UserDic_KJ dic;
    EXPECT_EQ(dic.OpenUserDic(stem, "rb"), 0);
    EXPECT_GE(dic.ReadRecord(n), 0);
    return dic.ReadBuffer();
  }
  // The live records in record order, as "Japanese mark link".
  std::vector<std::string> Records(const std::string& stem) {
    engine::UserDic_KJ dic;
    EXPECT_EQ(dic.OpenUserDic(stem, "rb"), 0);
    std::vector<std::string> out;
    for (std::int32_t n = 1; n <= dic.RecordCount(); ++n) {
      if (dic.ReadRecord(n) != 0) continue;
      const auto& r = dic.ReadBuffer();
      out.push_back(FromSjis(engine::field_text(r.Japanese)) + " " + std::to_string(r.Mark) + " " +
                    std::to_string(r.GroupLink));
    }
    return out;
  }

  // Writes the system dictionary KJMAIN from words in file order, each
  // indexed under its headword.
  void WriteSystemDic(const std::vector<Word>& words) {
    std::vector<engine::DicRecord_KJ> records;
    for (const Word& w : words) records.push_back(Record(w));
    WriteSystemDicRecords(records);
  }
  void WriteSystemDicRecords(const std::vector<engine::DicRecord_KJ>& records) {
    std::vector<std::vector<std::uint8_t>> images;
    std::map<std::string, std::vector<std::int32_t>> keys;
    for (std::size_t i = 0; i < records.size(); ++i) {
      const engine::DicRecord_KJ& r = records[i];
      platform::ByteWriter w;
      r.write(w);
      images.push_back(w.take());
      keys[std::string(r.headword())].push_back(static_cast<std::int32_t>(i + 1));
    }
    std::vector<engine::KeyTreeLeaf> leaves;
    for (auto& [k, v] : keys) leaves.push_back({k, v});
    ASSERT_EQ(engine::WriteSystemDic(host_.folders().system_dictionary().string(), engine::kSystemDicShape_KJ,
                                     engine::DicRecord_KJ::kSize, images, leaves),
              0);
    system_.reset();
  }

  engine::test::ScratchDir dir_;
  TestDicHost host_{dir_.folder()};
  std::unique_ptr<UserDicService_KJ> service_;
  std::unique_ptr<SystemDicAccess_KJ> system_;
  user_dic::test::FaultyFileOps files_;
};

}  // namespace qvt::kj::test
