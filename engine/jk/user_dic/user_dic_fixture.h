#pragma once
// Test support for the dictionary functions: an engine started in a folder of
// its own, the language data, file operations that fail on request, and
// short ways to write words and read dictionary files.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/common/char_dic_jk.h"
#include "engine/common/word_dic_jk.h"
#include "engine/jk/engine.h"
#include "engine/jk/testdata/engine_folder_fixture.h"
#include "engine/user_dic/dic_file_ops.h"
#include "engine/user_dic/user_dic_test_support.h"
#include "engine/jk/user_dic/user_dic_file_set.h"
#include "engine/jk/user_dic/user_dic_functions.h"
#include "platform/code_page.h"
#include "platform/notifier.h"

namespace qvt::jk::test {

using user_dic::test::FromKs;
using user_dic::test::FromSjis;
using user_dic::test::Ks;
using user_dic::test::Sjis;

using user_dic::test::FaultyFileOps;
using user_dic::test::FolderImage;
using user_dic::test::ImageOf;

struct Word {
  const char* headword;  // UTF-8
  const char* korean;    // UTF-8
  std::uint8_t group = 6;
  std::uint8_t entry = 1;
  std::uint8_t conj_type = 0;
};

class UserDicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartInputs inputs;
    inputs.folder = folder_.path();
    inputs.parts = FakeParts();
    inputs.notifier = &notifier_;
    StartStatus status;
    engine_ = Engine_JK::Start(std::move(inputs), status);
    ASSERT_NE(engine_, nullptr) << status.message;
    std::string problem;
    language_ = DicLanguage_JK::LoadBuiltin(&problem);
    ASSERT_NE(language_, nullptr) << problem;
    system_ = std::make_unique<SystemDicAccess_JK>(engine_->folders().system_dictionary().string());
    std::filesystem::create_directories(dics());
  }

  UserDicContext ctx() { return {*engine_, *language_, *system_, files_}; }
  std::filesystem::path dics() const { return folder_.path() / "dics"; }
  // A new, empty dictionary in the dictionary folder; its stem.
  std::string NewDic(const std::string& name) {
    const std::string stem = (dics() / name).string();
    EXPECT_EQ(CreateUserDic(stem.c_str()), 0);
    return stem;
  }
  void Configure(const std::string& p0, const std::string& p1 = "", const std::string& p2 = "",
                 bool messages = false) {
    TransConfig_JK config;
    std::memset(&config, 0, sizeof config);
    std::strncpy(config.UserDicPath0, p0.c_str(), sizeof config.UserDicPath0 - 1);
    std::strncpy(config.UserDicPath1, p1.c_str(), sizeof config.UserDicPath1 - 1);
    std::strncpy(config.UserDicPath2, p2.c_str(), sizeof config.UserDicPath2 - 1);
    config.PeriodOnly = 1;
    config.ShowMessages = messages ? 1 : 0;
    engine_->Configure(config);
  }
  // The entry nUpdateUserDic_JK takes: Korean in engine code.
  UserDicEntry_JK Entry(const Word& w) const {
    UserDicEntry_JK e{};
    SetTextField(e.Headword, Sjis(w.headword));
    SetTextField(e.Korean, language_->KsToEngine(Ks(w.korean)));
    SetTextField(e.Attributes, "2");
    e.PosGroup = w.group;
    e.PosEntry = w.entry;
    e.ConjType = w.conj_type;
    return e;
  }
  int Add(const std::string& stem, char slot, const Word& w) {
    UserDicEntry_JK e = Entry(w);
    return UpdateUserDic(ctx(), stem.c_str(), slot, &e, kOpAdd);
  }
  // Writes `utf8` as a UTF-16LE text for bulk registration, with its
  // byte-order mark unless `bom` is false; its path.
  std::string TextFile(const std::string& utf8, bool bom = true) {
    const std::string path = (folder_.path() / ("import" + std::to_string(text_files_++) + ".txt")).string();
    std::ofstream out(path, std::ios::binary);
    if (bom) out << "\xFF\xFE";
    out << platform::utf16_to_le_bytes(platform::to_utf16(utf8, platform::CodePage::Utf8).text);
    return path;
  }
  int Import(const std::string& text, const std::string& dic) {
    return ImportUserDic(ctx(), text.c_str(), (dic + ".DDB").c_str());
  }
  // Every entry of a dictionary in slot `slot`, forward from the first.
  std::vector<UserDicEntry_JK> ListAll(const std::string& stem, char slot) {
    std::vector<UserDicEntry_JK> all(64);
    all[0].RecordNo = -1;
    const int n = ListUserDic(ctx(), stem.c_str(), slot, 2, all.data(), static_cast<int>(all.size()));
    EXPECT_GE(n, 0);
    all.resize(static_cast<std::size_t>(std::max(n, 0)));
    return all;
  }
  // Headword / Korean of entries, in UTF-8.
  static std::vector<std::string> Texts(const std::vector<UserDicEntry_JK>& entries) {
    std::vector<std::string> texts;
    for (const auto& e : entries)
      texts.push_back(FromSjis(engine::field_text(e.Headword)) + "/" + FromKs(engine::field_text(e.Korean)));
    return texts;
  }
  // The live one-character records of a dictionary's character pair, as
  // headword / Korean (UTF-8).
  std::vector<std::string> CharPair(const std::string& stem) {
    std::vector<std::string> texts;
    engine::CharDic_JK chars;
    EXPECT_EQ(chars.Open(stem), 0);
    for (std::int32_t rc = chars.First(); rc > 0; rc = chars.NextLive())
      texts.push_back(FromSjis(chars.Record().headword()) + "/" +
                      FromKs(language_->EngineToKs(engine::field_text(chars.Record().Korean))));
    return texts;
  }
  // Headwords found by an exact search of the word files.
  bool WordFindable(const std::string& stem, const Word& w) {
    engine::WordDic_JK words;
    EXPECT_EQ(words.Open(stem, "rb"), 0);
    words.Record() = WordRecordFromEntry(Entry(w));
    return words.FindExact() > 0;
  }

  EngineFolder folder_;
  platform::RecordingNotifier notifier_;
  std::unique_ptr<Engine_JK> engine_;
  std::unique_ptr<const DicLanguage_JK> language_;
  std::unique_ptr<SystemDicAccess_JK> system_;
  FaultyFileOps files_;
  int text_files_ = 0;
};

}  // namespace qvt::jk::test
