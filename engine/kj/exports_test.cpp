// The library as its callers see it: a copy loaded from an engine folder of
// its own, reached only through its exports.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/frame/testdata/unload_probe_run.h"
#include "engine/kj/engine_kj.h"
#include "engine/kj/qkkjdll.h"
#include "engine/kj/testdata/kj_engine_folder.h"
#include "engine/kj/user_dic/dic_exports_kj.h"
#include "engine/kj/user_dic/user_dic_fixture_kj.h"
#include "platform/library_loader.h"

namespace qvt::kj {
namespace {

constexpr std::array<std::string_view, 7> kExports{"QKKJ_Start",        "QKKJ_StartMessage", "KJ_Transfer",
                                                   "Set_KJTrans_Configure", "QKKJ_ReWaModerate", "nCreatUserDic_KJ",
                                                   "nUpdateUserDic_KJ"};
enum { kStart, kStartMessage, kTransfer, kConfigure, kRegenerate, kCreateDic, kUpdateDic };

// What the HTML translator hands over: a longer block that begins with the record.
struct HtmlConfigBlock {
  TransConfig_KJ record;
  char rest[1840 - sizeof(TransConfig_KJ)];
};
static_assert(sizeof(HtmlConfigBlock) == 1840);

// The copy from `folder`, unloaded with the returned library.
std::optional<platform::LoadedLibrary> load(const test::KjEngineFolder& folder) {
  platform::LibraryLoad load = platform::LoadedLibrary::open(folder.path(), "QKKJDLL", kExports);
  EXPECT_TRUE(load.ok()) << load.failure.detail;
  return std::move(load.library);
}

// The output, and after "|" the records of the table's (last) sentence.
std::string translate(const platform::LoadedLibrary& library, int mode, const char* utf8) {
  char out[256];
  std::int32_t size = sizeof out;
  std::vector<engine::PosRecord> table(16);
  std::int32_t capacity = 16;
  const int result = library.entry_as<decltype(&KJ_Transfer)>(kTransfer)(mode, 65001, 65001, utf8, out, &size,
                                                                        table.data(), &capacity);
  return result == 0 ? std::string(out) + "|" + std::to_string(capacity) : "[" + std::to_string(result) + "]";
}

TEST(ExportsKJ, StartsOnFirstUseAndTakesTheLongerConfigurationBlock) {
  test::KjEngineFolder folder({.engine_library = true});
  const std::optional<platform::LoadedLibrary> loaded = load(folder);
  ASSERT_TRUE(loaded);
  const platform::LoadedLibrary& library = *loaded;
  EXPECT_EQ(library.entry_as<decltype(&QKKJ_Start)>(kStart)(), 0);
  // Nothing of the frame's inside leaks out.
  EXPECT_FALSE(platform::LoadedLibrary::open(folder.path(), "QKKJDLL",
                                             std::array<std::string_view, 1>{"_ZN3qvt2kj9Engine_KJD1Ev"})
                   .ok());

  // The same record by itself and at the head of the HTML translator's block
  // configure the engine alike: with question marks switched on, "?" ends a
  // sentence, and the table holds the records of the last one only.
  const char* text = "\xea\xb0\x80? \xeb\x82\x98";  // 가? 나
  HtmlConfigBlock block;
  std::memset(&block, 0x5A, sizeof block);
  std::memset(&block.record, 0, sizeof block.record);
  block.record.PeriodOnly = 1;
  block.record.QuestionMark = 1;
  auto configure_html = reinterpret_cast<int (*)(HtmlConfigBlock)>(library.entry(kConfigure));
  EXPECT_EQ(configure_html(block), 1);
  const std::string after_block = translate(library, 1, text);
  block.record.QuestionMark = 0;
  EXPECT_EQ(library.entry_as<decltype(&Set_KJTrans_Configure)>(kConfigure)(block.record), 1);
  const std::string without_marks = translate(library, 1, text);
  block.record.QuestionMark = 1;
  EXPECT_EQ(library.entry_as<decltype(&Set_KJTrans_Configure)>(kConfigure)(block.record), 1);
  EXPECT_EQ(translate(library, 1, text), after_block);
  EXPECT_NE(after_block, without_marks);

  // Regeneration reaches the generator the engine loaded.
  char again[16] = "x";
  engine::PosRecord table[4]{};
  EXPECT_EQ(library.entry_as<decltype(&QKKJ_ReWaModerate)>(kRegenerate)(again, sizeof again, table), 0);
  EXPECT_STREQ(again, "");
}

TEST(ExportsKJ, EveryExportFailsWhenTheStartFailed) {
  struct Case { const char* name; test::KjFolderContents contents; StartFailure_KJ failure; const char* mentions; };
  const Case cases[] = {
      {"no pre-processor", {.hanfore = false, .engine_library = true}, StartFailure_KJ::HanForeNotLoaded,
       "libHanFore.so"},
      {"no generator", {.wamod = false, .engine_library = true}, StartFailure_KJ::WaModNotLoaded, "libWaMod.so"},
      {"no kana converter", {.slimchar = false, .engine_library = true}, StartFailure_KJ::SlimcharNotLoaded,
       "libSlimchar.so"},
  };
  for (const Case& c : cases) {
    test::KjEngineFolder folder(c.contents);
    const std::optional<platform::LoadedLibrary> loaded = load(folder);
  ASSERT_TRUE(loaded);
  const platform::LoadedLibrary& library = *loaded;
    EXPECT_EQ(library.entry_as<decltype(&QKKJ_Start)>(kStart)(), static_cast<int>(c.failure)) << c.name;
    char message[512];
    const int length = library.entry_as<decltype(&QKKJ_StartMessage)>(kStartMessage)(message, sizeof message);
    EXPECT_GT(length, 0) << c.name;
    EXPECT_NE(std::string(message).find(c.mentions), std::string::npos) << c.name << ": " << message;
    EXPECT_EQ(translate(library, 0, "a"), "[-1]") << c.name;
    TransConfig_KJ config{};
    EXPECT_EQ(library.entry_as<decltype(&Set_KJTrans_Configure)>(kConfigure)(config), 0) << c.name;
    char again[16];
    engine::PosRecord table[4]{};
    EXPECT_EQ(library.entry_as<decltype(&QKKJ_ReWaModerate)>(kRegenerate)(again, sizeof again, table), -1) << c.name;
  }
}

// A word entered through the dictionary functions reaches the translation.
TEST(ExportsKJ, RegisteredWordChangesTheTranslation) {
  test::KjEngineFolder folder({.engine_library = true});
  const std::optional<platform::LoadedLibrary> loaded = load(folder);
  ASSERT_TRUE(loaded);
  const platform::LoadedLibrary& library = *loaded;
  const char* word = "퀑뷁";  // no dictionary has it: read out in katakana
  const std::string before = translate(library, 0, word);

  const std::string dic = (folder.path() / "mine").string();
  ASSERT_EQ(library.entry_as<decltype(&nCreatUserDic_KJ)>(kCreateDic)(dic.c_str()), 0);
  TransConfig_KJ config;
  std::memset(&config, 0, sizeof config);
  std::strncpy(config.UserDicPath0, dic.c_str(), sizeof config.UserDicPath0 - 1);
  config.PeriodOnly = 1;
  ASSERT_EQ(library.entry_as<decltype(&Set_KJTrans_Configure)>(kConfigure)(config), 1);
  UserDicEntry_KJ entry = test::EntryOf(*engine::EngineCodec_KJ::LoadBuiltin(), {.korean = word, .japanese = "珍語"});
  ASSERT_EQ(library.entry_as<decltype(&nUpdateUserDic_KJ)>(kUpdateDic)(dic.c_str(), '0', &entry, kOpAdd), 0);

  const std::string after = translate(library, 0, word);
  EXPECT_NE(after, before);
  EXPECT_EQ(after, "珍語|2");
}

// A host that unloads the started engine after translating into Unicode
// exits cleanly, and the library is gone once it is unloaded.
TEST(ExportsKJ, UnloadsAfterTranslatingAndTheHostExitsCleanly) {
  test::KjEngineFolder folder({.engine_library = true});
  EXPECT_EQ(frame::test::RunUnloadProbe(folder.path() / "libQKKJDLL.so", "QKKJ_Start", "KJ_Transfer",
                                        "\xea\xb0\x80\xeb\x82\x98"),  // 가나
            "0");
}

}  // namespace
}  // namespace qvt::kj
