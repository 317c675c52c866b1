/*
 * Checks the lookup order of the settings stores, their writes and removals, and the raw product
 * read. Most tests seed two in-memory registries through Stores and read through the user store,
 * which turns to the machine store for values it lacks. Switching fail_writes on a registry
 * imitates one that cannot be changed, which also stops section keys from being created by a read.
 * The last test uses the process-wide stores over settings files in a scratch home.
 */
#include "editor/app/settings_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <variant>

#include "platform/settings_file.h"
#include "platform/testing/scratch_home.h"

namespace qvt::editor {
namespace {

using platform::MemorySettingsRegistry;
using platform::SettingValue;

// A user store over a machine store, both in memory; the machine one
// refuses writes as the real one does.
struct Stores {
  // The registries come before the stores that point at them, and machine comes before user, which
  // keeps its address. A copied Stores would still point into the original.
  MemorySettingsRegistry user_registry;
  MemorySettingsRegistry machine_registry;
  CSettingsStore machine{machine_registry, nullptr};
  CSettingsStore user{user_registry, &machine};
  Stores() { machine_registry.fail_writes(true); }
};

struct ReadCase {
  const char* what;
  std::optional<SettingValue> user;
  std::optional<SettingValue> machine;
  std::variant<int, const char*> default_value;  // the call: GetInt or GetString
  std::variant<int, std::string> expected;
};

TEST(CSettingsStore, ReadsFollowUserThenMachineThenDefault) {
  // A value of the wrong type counts as missing: the binary value gives way to the machine's 9, or
  // to the default 4 when the machine has none, and the text "1" read as a number gives the
  // default 0. A nullptr default selects the const char* alternative, so those rows call
  // GetString.
  const ReadCase cases[] = {
      {"machine-only int", std::nullopt, SettingValue::of_dword(7), 1, 7},
      {"user hides machine", SettingValue::of_dword(3), SettingValue::of_dword(7), 1, 3},
      {"neither: default", std::nullopt, std::nullopt, 36, 36},
      {"negative int", SettingValue::of_dword(0xFFFFFFFFu), std::nullopt, 0, -1},
      {"5-byte binary falls back", SettingValue::of_binary("12345"), SettingValue::of_dword(9), 1, 9},
      {"5-byte binary, no machine", SettingValue::of_binary("12345"), std::nullopt, 4, 4},
      {"text \"1\" is not 49", SettingValue::of_sz("1"), std::nullopt, 0, 0},
      {"machine-only text", std::nullopt, SettingValue::of_sz("赤"), "青", std::string("赤")},
      {"user text hides machine", SettingValue::of_sz("紫"), SettingValue::of_sz("赤"), "青", std::string("紫")},
      {"null default is empty", std::nullopt, std::nullopt, nullptr, std::string()},
      {"text default", std::nullopt, std::nullopt, "&[ﾌｧｲﾙ名]", std::string("&[ﾌｧｲﾙ名]")},
      {"dword read as text falls back", SettingValue::of_dword(5), SettingValue::of_sz("m"), nullptr,
       std::string("m")},
      {"text ends at its first zero", SettingValue::of_sz(std::string("ab\0cd", 5)), std::nullopt, nullptr,
       std::string("ab")},
      {"file path bytes unchanged", SettingValue::of_sz("C:\\\x93\xfa\x96{"), std::nullopt, nullptr,
       std::string("C:\\\x93\xfa\x96{")},
  };
  for (const ReadCase& c : cases) {
    Stores s;
    const std::string key = CSettingsStore::SectionKey("Setting");
    if (c.user) {
      ASSERT_TRUE(s.user_registry.set(key, "Value", *c.user)) << c.what;
    }
    if (c.machine) {
      // Writes are let through just for the seeding, then refused again so that the read meets a
      // machine registry it cannot change.
      s.machine_registry.fail_writes(false);
      ASSERT_TRUE(s.machine_registry.set(key, "Value", *c.machine)) << c.what;
      s.machine_registry.fail_writes(true);
    }
    if (std::holds_alternative<int>(c.default_value)) {
      // The value was stored under "Setting" and "Value"; the different spelling here makes each
      // row also check that case is ignored.
      EXPECT_EQ(s.user.GetInt("setting", "VALUE", std::get<int>(c.default_value)), std::get<int>(c.expected))
          << c.what;
    } else {
      EXPECT_EQ(s.user.GetString("setting", "VALUE", std::get<const char*>(c.default_value)),
                std::get<std::string>(c.expected))
          << c.what;
    }
  }
}

TEST(CSettingsStore, AReadOnAFreshAccountLeavesAnEmptySection) {
  Stores s;
  EXPECT_EQ(s.user.GetInt("Tool", "Inhouse", 0), 0);
  // The read found no value but had to create the user's section. The machine store tried the same
  // during the fallback and was refused, which is why its text stays empty.
  EXPECT_EQ(s.user_registry.text(), "[VARNOTEK\\ORVIK_DESK\\DUOPANE\\Tool]\n");
  EXPECT_EQ(s.machine_registry.text(), "") << "nothing is made under the machine root";
}

TEST(CSettingsStore, AStoreThatCannotBeOpenedGivesTheDefaultWithoutFallback) {
  Stores s;
  s.machine_registry.fail_writes(false);
  s.machine_registry.set(CSettingsStore::SectionKey("Setting"), "UNICODE", SettingValue::of_dword(2));
  // The user registry is empty and now refuses to create the section, so the read stops there. The
  // machine's 2 is present but must not be returned.
  s.user_registry.fail_writes(true);
  EXPECT_EQ(s.user.GetInt("Setting", "UNICODE", 0), 0);
  EXPECT_EQ(s.user.GetString("Setting", "UNICODE", "d"), "d");
}

TEST(CSettingsStore, WritesInTheirThreeFormsAndSectionNamesIgnoreCase) {
  Stores s;
  ASSERT_TRUE(s.user.WriteInt("Setting", "UNICODE", 2));
  ASSERT_TRUE(s.user.WriteString("setting", "FontColor", "自動"));
  EXPECT_EQ(s.user.GetInt("SETTING", "unicode", 0), 2);
  EXPECT_EQ(s.user.GetString("Setting", "fontcolor"), "自動");

  ASSERT_TRUE(s.user.WriteString("Setting", "FontColor", nullptr));
  EXPECT_EQ(s.user.GetString("Setting", "FontColor", "none"), "none");
  EXPECT_EQ(s.user.GetInt("Setting", "UNICODE", 0), 2) << "only that value is gone";

  ASSERT_TRUE(s.user.WriteString("Other", "A", "1"));
  ASSERT_TRUE(s.user.WriteString("setting", nullptr, "ignored"));
  // Asks the registry directly, because a read through the store would create the section again.
  EXPECT_FALSE(s.user_registry.key_exists(CSettingsStore::SectionKey("Setting")));
  EXPECT_EQ(s.user.GetString("Other", "A"), "1");

  s.user_registry.fail_writes(true);
  EXPECT_FALSE(s.user.WriteInt("Other", "B", 1));
  // Both pointers are null, so this is the removal of a whole section, and a refused one must
  // leave "A" in place.
  EXPECT_FALSE(s.user.WriteString("Other", nullptr, nullptr));
  EXPECT_EQ(s.user.GetString("Other", "A"), "1") << "a failed write leaves the settings as they were";
}

TEST(CSettingsStore, TheMachineStoreIsNeverWritten) {
  Stores s;
  EXPECT_FALSE(s.machine.WriteInt("Setting", "UNICODE", 1));
  EXPECT_EQ(s.machine_registry.text(), "");
}

TEST(CSettingsStore, TheProcessStoresUseTheSettingsFiles) {
  platform::testing::ScratchHome home;
  // The folder has to exist first, since opening the stream below creates the file but not its
  // directories.
  std::filesystem::create_directories(home.machine_config() / "qvt");
  std::ofstream(platform::machine_settings_file())
      << "[VARNOTEK\\ORVIK_DESK\\DUOPANE\\HM_Color]\n\"HM100\"=sz:\"赤\"\n"
      << "[VARNOTEK\\ORVIK_DESK\\Sorivox]\n\"DicPath\"=sz:\"/usr/share/voice\"\n";
  ASSERT_TRUE(UserSettingsStore().WriteInt("Direct", "JtoK", 1));
  EXPECT_EQ(UserSettingsStore().GetInt("direct", "jtok", 0), 1);
  // "HM100" is present in the machine file alone, so the answer shows the fallback at work between
  // the two process stores.
  EXPECT_EQ(UserSettingsStore().GetString("HM_Color", "HM100", "青"), "赤");
  EXPECT_FALSE(MachineSettingsStore().WriteInt("Direct", "JtoK", 0));

  ASSERT_TRUE(platform::user_settings_registry().set("VARNOTEK\\ORVIK_DESK\\PhraseVault", "AgreementRate",
                                                     SettingValue::of_sz("85")));
  EXPECT_EQ(ReadProductRegistry(false, "PhraseVault", "AgreementRate", 10), "85");
  // "85" and its terminating zero need 3 bytes, one more than the buffer holds.
  EXPECT_EQ(ReadProductRegistry(false, "PhraseVault", "AgreementRate", 2), std::nullopt) << "does not fit";
  EXPECT_EQ(ReadProductRegistry(true, "Sorivox", "DicPath", 260), "/usr/share/voice");
  // The value was just read from the machine side; asking the user's side finds nothing, because
  // this function has no fallback.
  EXPECT_EQ(ReadProductRegistry(false, "Sorivox", "DicPath", 260), std::nullopt);
  EXPECT_FALSE(platform::user_settings_registry().key_exists("VARNOTEK\\ORVIK_DESK\\Sorivox"))
      << "a raw read creates nothing";
}

}  // namespace
}  // namespace qvt::editor
