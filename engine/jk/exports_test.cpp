// The library as its callers see it: a copy loaded from an engine folder of
// its own, reached only through its exports.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/frame/testdata/unload_probe_run.h"
#include "engine/jk/engine.h"
#include "engine/jk/qkjkdll.h"
#include "engine/jk/testdata/engine_folder_fixture.h"
#include "engine/jk/user_dic/user_dic_entry.h"

namespace qvt::jk {
namespace {

class LoadedEngine {
 public:
  explicit LoadedEngine(const std::filesystem::path& folder)
      : handle_(dlopen((folder / "libQKJKDLL.so").c_str(), RTLD_NOW | RTLD_LOCAL)) {}
  ~LoadedEngine() {
    if (handle_ != nullptr) dlclose(handle_);
  }
  LoadedEngine(const LoadedEngine&) = delete;
  LoadedEngine& operator=(const LoadedEngine&) = delete;

  bool loaded() const { return handle_ != nullptr; }
  template <typename F>
  F get(const char* name) const {
    return reinterpret_cast<F>(dlsym(handle_, name));
  }

 private:
  void* handle_;
};

// 足 through a loaded engine, Unicode in and out.
std::string TranslateFoot(const LoadedEngine& library) {
  char out[64];
  std::int32_t size = sizeof out;
  EXPECT_EQ(library.get<decltype(&JK_Transfer)>("JK_Transfer")(0, 65001, 65001, "足", out, &size, nullptr, nullptr), 0);
  return std::string(out);
}

// Puts the second translation of 足, in the order the engine gives now,
// first; that writes the order file.
void SwapFirstTwoTranslationsOfFoot(const LoadedEngine& library) {
  std::array<UserDicEntry_JK, 4> entries{};
  std::int16_t flags = 0;
  const std::string word = "\x91\xab";  // 足 in Shift-JIS
  ASSERT_EQ(library.get<decltype(&nReadJKDicData)>("nReadJKDicData")(word.c_str(), 3, entries.data(), &flags, 1, 4), 2);
  ASSERT_EQ(library.get<decltype(&nJKDicOrderChange)>("nJKDicOrderChange")('4', entries.data(), 2, 1, 0), 0);
}

constexpr std::array<const char*, 15> kExports = {
    "JK_Transfer", "Set_JKTrans_Configure", "QKJK_ReHanModerate", "CheckIfUDicFile_JK", "nCreatUserDic_JK",
    "nGetUserDicInfo_JK", "nListDataFromUserDic_JK", "nUpdateUserDic_JK", "nReadJKDicData", "nJKDicOrderChange",
    "nGetKatsuForm_Gobi", "UserDicIkkatuAppend_JK", "UserDicMerge_JK", "UserDicRecover_JK", "nRemoveSystemIdx_JK"};

TEST(Exports, StartsOnFirstUseAndTranslates) {
  test::EngineFolder folder({.engine_library = true});
  LoadedEngine library(folder.path());
  ASSERT_TRUE(library.loaded()) << dlerror();
  for (const char* name : kExports) EXPECT_NE(library.get<void*>(name), nullptr) << name;
  // Nothing of the frame's inside leaks out.
  EXPECT_EQ(library.get<void*>("_ZN3qvt2jk9Engine_JK5StartENS0_11StartInputsERNS0_11StartStatusE"), nullptr);

  auto transfer = library.get<decltype(&JK_Transfer)>("JK_Transfer");
  char out[64];
  std::int32_t size = sizeof out;
  // Through the analysis and the stand-in generator, which writes the Korean
  // field of each word: letters no dictionary knows stay letters.
  EXPECT_EQ(transfer(0, 932, 10932, "abc", out, &size, nullptr, nullptr), 0);
  EXPECT_STREQ(out, "abc");
  EXPECT_EQ(library.get<decltype(&QKJK_Start)>("QKJK_Start")(), 0);
  // An unknown katakana word is written in Hangul between lens brackets,
  // across code pages.
  size = sizeof out;
  EXPECT_EQ(transfer(0, 65001, 65001, "ポニョペ", out, &size, nullptr, nullptr), 0);
  EXPECT_STREQ(out, "【포뇨페】");

  TransConfig_JK config;
  std::memset(&config, 0, sizeof config);
  EXPECT_EQ(library.get<decltype(&Set_JKTrans_Configure)>("Set_JKTrans_Configure")(config), 1);
  const std::string dic = (folder.path() / "mine").string();
  EXPECT_EQ(library.get<decltype(&nCreatUserDic_JK)>("nCreatUserDic_JK")(dic.c_str()), 0);
  EXPECT_EQ(library.get<decltype(&CheckIfUDicFile_JK)>("CheckIfUDicFile_JK")(dic.c_str()), 1);
  char log_path[4];
  EXPECT_EQ(library.get<decltype(&QKJK_ImportErrorLogPath)>("QKJK_ImportErrorLogPath")(log_path, sizeof log_path),
            static_cast<int>((folder.path() / "errorlog.txt").string().size()));
  EXPECT_EQ(std::strlen(log_path), 3u);
}

TEST(Exports, EveryExportFailsWhenTheStartFailed) {
  test::EngineFolder folder({.system_dictionary = false, .engine_library = true});
  LoadedEngine library(folder.path());
  ASSERT_TRUE(library.loaded()) << dlerror();
  testing::internal::CaptureStderr();  // the dictionary's message box
  char out[64] = "untouched";
  std::int32_t size = sizeof out;
  EXPECT_EQ(library.get<decltype(&JK_Transfer)>("JK_Transfer")(0, 932, 10932, "abc", out, &size, nullptr, nullptr),
            -1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("JKMAIN"), std::string::npos);
  EXPECT_STREQ(out, "untouched");
  EXPECT_EQ(library.get<decltype(&QKJK_Start)>("QKJK_Start")(), static_cast<int>(StartFailure::SystemDictionary));
  char message[8];
  const int length = library.get<decltype(&QKJK_StartMessage)>("QKJK_StartMessage")(message, sizeof message);
  EXPECT_GT(length, 7);
  EXPECT_EQ(std::strlen(message), 7u);
  TransConfig_JK config;
  std::memset(&config, 0, sizeof config);
  EXPECT_EQ(library.get<decltype(&Set_JKTrans_Configure)>("Set_JKTrans_Configure")(config), 0);
  EXPECT_EQ(library.get<decltype(&CheckIfUDicFile_JK)>("CheckIfUDicFile_JK")("x"), 0);
  EXPECT_EQ(library.get<decltype(&nRemoveSystemIdx_JK)>("nRemoveSystemIdx_JK")(), -1);
}

// A word registered in a user dictionary reaches the translation.
TEST(Exports, RegisteredWordChangesTheTranslation) {
  test::EngineFolder folder({.engine_library = true});
  LoadedEngine library(folder.path());
  ASSERT_TRUE(library.loaded()) << dlerror();
  auto transfer = library.get<decltype(&JK_Transfer)>("JK_Transfer");
  const char* sentence = "\x8C\xA2\x82\xAA\x82\xA2\x82\xE9\x81\x42";  // 犬がいる。 in Shift-JIS
  char before[256];
  std::int32_t size = sizeof before;
  ASSERT_EQ(transfer(0, 932, 65001, sentence, before, &size, nullptr, nullptr), 0);

  const std::string dic = (folder.path() / "mine").string();
  ASSERT_EQ(library.get<decltype(&nCreatUserDic_JK)>("nCreatUserDic_JK")(dic.c_str()), 0);
  TransConfig_JK config;
  std::memset(&config, 0, sizeof config);
  std::strncpy(config.UserDicPath0, dic.c_str(), sizeof config.UserDicPath0 - 1);
  config.PeriodOnly = 1;
  library.get<decltype(&Set_JKTrans_Configure)>("Set_JKTrans_Configure")(config);
  UserDicEntry_JK entry{};
  std::memcpy(entry.Headword, "\x8C\xA2", 2);  // 犬
  std::memcpy(entry.Korean, "\x8E\xDC\x8E\xDC", 4);  // engine code of a word no dictionary gives it
  entry.Attributes[0] = '2';
  entry.PosGroup = 6;
  entry.PosEntry = 1;
  ASSERT_EQ(library.get<decltype(&nUpdateUserDic_JK)>("nUpdateUserDic_JK")(dic.c_str(), '0', &entry, 0), 0);
  char after[256];
  size = sizeof after;
  ASSERT_EQ(transfer(0, 932, 65001, sentence, after, &size, nullptr, nullptr), 0);
  EXPECT_STRNE(before, after);
}

// With PerUserFiles=1 the order file lives in the user's state folder while
// JKMAIN, whose time stamp binds it, stays in the engine's systemdic folder;
// the analysis must look for each in its own place.
TEST(Exports, RegressionPerUserOrderFileIsCheckedAgainstTheSystemDictionary) {
  test::EngineFolder folder({.engine_library = true});
  std::ofstream(folder.path() / "QKJKDLL.INI") << "[Folders]\nPerUserFiles=1\n";
  ::setenv("XDG_STATE_HOME", (folder.path() / "state").c_str(), 1);
  LoadedEngine library(folder.path());
  ASSERT_TRUE(library.loaded()) << dlerror();
  ASSERT_EQ(TranslateFoot(library), "발");

  SwapFirstTwoTranslationsOfFoot(library);
  const auto order_file = folder.path() / "state" / "qvt" / "QKJKDLL" / "systemdic" / "SYSTEM_JK.IDX";
  ASSERT_TRUE(std::filesystem::exists(order_file));

  testing::internal::CaptureStderr();  // where a failed order-file check would be told
  EXPECT_EQ(TranslateFoot(library), "다리");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ::unsetenv("XDG_STATE_HOME");
}

// One loaded engine looks for its order file at every call: a file made,
// removed or rewritten between two calls shows in the second.
TEST(Exports, OrderFileIsNoticedWhenItAppearsGoesOrChangesBetweenCalls) {
  test::EngineFolder folder({.engine_library = true});
  LoadedEngine library(folder.path());
  ASSERT_TRUE(library.loaded()) << dlerror();
  const auto order_file = folder.path() / "systemdic" / "SYSTEM_JK.IDX";
  ASSERT_EQ(TranslateFoot(library), "발");

  SwapFirstTwoTranslationsOfFoot(library);
  ASSERT_TRUE(std::filesystem::exists(order_file));
  EXPECT_EQ(TranslateFoot(library), "다리");
  ASSERT_TRUE(std::filesystem::remove(order_file));
  EXPECT_EQ(TranslateFoot(library), "발");
  SwapFirstTwoTranslationsOfFoot(library);
  EXPECT_EQ(TranslateFoot(library), "다리");
  SwapFirstTwoTranslationsOfFoot(library);  // the file stays, with the first order again
  ASSERT_TRUE(std::filesystem::exists(order_file));
  EXPECT_EQ(TranslateFoot(library), "발");
}

}  // namespace
}  // namespace qvt::jk

namespace qvt::jk {
namespace {

// The built library in the build's program folder, with the real parser,
// generator and system dictionary beside it.
// A host that unloads the started engine after translating into Unicode
// exits cleanly, and the library is gone once it is unloaded.
TEST(Exports, UnloadsAfterTranslatingAndTheHostExitsCleanly) {
  test::EngineFolder folder({.engine_library = true});
  EXPECT_EQ(frame::test::RunUnloadProbe(folder.path() / "libQKJKDLL.so", "QKJK_Start", "JK_Transfer",
                                        "\xe7\x8a\xac\xe3\x81\xa7\xe3\x81\x99"),  // 犬です
            "0");
}

TEST(EndToEnd, TranslatesASentenceThroughParserAndGenerator) {
  LoadedEngine library(std::filesystem::path(QVT_BINARY_DIR) / "bin");
  ASSERT_TRUE(library.loaded()) << dlerror();
  auto transfer = library.get<decltype(&JK_Transfer)>("JK_Transfer");
  char out[256];
  std::int32_t size = sizeof out;
  ASSERT_EQ(transfer(0, 65001, 65001, "本を読む。", out, &size, nullptr, nullptr), 0);
  EXPECT_STREQ(out, "책을 읽는다. ");
}

}  // namespace
}  // namespace qvt::jk
