/*
 * Checks the settings store from the text format up to files shared between processes. The
 * document tests compare whole serialized texts, so a stray change to a neighbouring line fails
 * them as well as a wrong value. The memory registry shows how refused and needless writes are
 * reported. The file tests each make a ScratchHome before they ask for a settings path, then check
 * the file's modes, its text, its other writers and what is left after a failed write.
 */
#include "platform/settings_registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/settings_file.h"
#include "platform/testing/child_process.h"
#include "platform/testing/scratch_home.h"

namespace qvt::platform {
namespace {

constexpr std::string_view kSetting = "VARNOTEK\\ORVIK_DESK\\DUOPANE\\Setting";
constexpr std::string_view kToolbar = "VARNOTEK\\ORVIK_DESK\\DUOPANE\\Toolbar";

// Reads in binary mode so that line ends arrive unchanged. A file that cannot be opened gives an
// empty text, not an error.
std::string read_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string golden() { return read_text(std::filesystem::path(QVT_SOURCE_DIR) / "platform/testdata/settings_golden.conf"); }

TEST(SettingsDocument, GoldenFileReadsEveryValueAndWritesBackByteForByte) {
  const std::string text = golden();
  SettingsDocument doc = SettingsDocument::parse(text);
  EXPECT_EQ(doc.serialize(), text);

  EXPECT_EQ(doc.get(kSetting, "unicode"), SettingValue::of_dword(0));
  // The largest dword, 4294967295, shows that the full unsigned range is read.
  EXPECT_EQ(doc.get(kSetting, "LineLength"), SettingValue::of_dword(0xFFFFFFFFu));
  EXPECT_EQ(doc.get(kSetting, "FontColor"), SettingValue::of_sz("自動"));
  // 93, FA and 96 are not valid UTF-8 here, so quote() writes them as \x93\xfa\x96, while the
  // brace after them stays plain. The closing line break is stored as \x0a.
  EXPECT_EQ(doc.get(kSetting, "Path"), SettingValue::of_sz("/home/\x93\xfa\x96{/doc \"a\"\\b\n"));
  EXPECT_EQ(doc.get(kToolbar, "Customize1"), SettingValue::of_binary("\x01\x02\xff"));
  EXPECT_EQ(doc.get(kToolbar, "Empty"), SettingValue::of_binary(""));
  EXPECT_EQ(doc.get(kToolbar, "Broken"), std::nullopt) << "a damaged line is ignored for reading";
  // Names are compared whole, so the Toolbar section cannot satisfy this lookup of TOOL.
  EXPECT_TRUE(doc.key_exists("varnotek\\orvik_desk\\duopane\\TOOL"));
  EXPECT_TRUE(doc.key_exists("VARNOTEK")) << "a key above an existing one exists";
  EXPECT_FALSE(doc.key_exists("VARNOTEK\\ORVIK_DESK\\DUOPANE\\Direct"));

  // Writing a value back unchanged changes nothing; writing the path again
  // from its bytes gives the same line.
  EXPECT_EQ(doc.set(kSetting, "PATH", *doc.get(kSetting, "Path")), SettingsDocument::Edit::Unchanged);
  EXPECT_EQ(doc.serialize(), text);
}

TEST(SettingsDocument, AChangeTouchesOnlyItsOwnLine) {
  const std::string text = golden();
  SettingsDocument doc = SettingsDocument::parse(text);
  ASSERT_EQ(doc.set(kSetting, "fontcolor", SettingValue::of_sz("赤")), SettingsDocument::Edit::Changed);
  std::string expected = text;
  // The expected text is the original with one line replaced, so a difference anywhere else fails
  // the comparison too.
  expected.replace(expected.find("\"FontColor\"=sz:\"自動\""), std::string("\"FontColor\"=sz:\"自動\"").size(),
                   "\"FontColor\"=sz:\"赤\"");
  EXPECT_EQ(doc.serialize(), expected) << "the first spelling of the name stays";

  // A new value goes after the section's last readable value.
  ASSERT_EQ(doc.set(kToolbar, "Customize2", SettingValue::of_dword(7)), SettingsDocument::Edit::Changed);
  // "Broken" does not parse as a value and so does not move the insertion point: the new line
  // lands above it, and the blank line before the next header stays.
  EXPECT_NE(doc.serialize().find("\"Empty\"=binary:\n\"Customize2\"=dword:7\n\"Broken\"=dword:12x\n\n[VARNOTEK"),
            std::string::npos);

  // A value of another type replaces the old one.
  ASSERT_EQ(doc.set(kSetting, "UNICODE", SettingValue::of_sz("1")), SettingsDocument::Edit::Changed);
  EXPECT_EQ(doc.get(kSetting, "Unicode"), SettingValue::of_sz("1"));
}

TEST(SettingsDocument, KeysAreMadeRemovedAndRefused) {
  SettingsDocument doc;
  EXPECT_EQ(doc.create_key("A\\B"), SettingsDocument::Edit::Changed);
  // Key names match without regard to case, so no second header is added.
  EXPECT_EQ(doc.create_key("a\\b"), SettingsDocument::Edit::Unchanged);
  EXPECT_EQ(doc.set("A\\B\\C", "x", SettingValue::of_dword(1)), SettingsDocument::Edit::Changed);
  EXPECT_EQ(doc.set("A\\D", "x", SettingValue::of_dword(2)), SettingsDocument::Edit::Changed);
  // Each new section is preceded by one blank line, except the first, which is added to an empty
  // document.
  EXPECT_EQ(doc.serialize(), "[A\\B]\n\n[A\\B\\C]\n\"x\"=dword:1\n\n[A\\D]\n\"x\"=dword:2\n");

  EXPECT_EQ(doc.remove_key("a\\B"), SettingsDocument::Edit::Changed) << "with every key below it";
  EXPECT_FALSE(doc.key_exists("A\\B\\C"));
  EXPECT_EQ(doc.get("A\\D", "X"), SettingValue::of_dword(2));
  EXPECT_EQ(doc.remove_key("A\\B"), SettingsDocument::Edit::Unchanged);
  EXPECT_EQ(doc.remove_value("A\\D", "x"), SettingsDocument::Edit::Changed);
  EXPECT_EQ(doc.remove_value("A\\D", "x"), SettingsDocument::Edit::Unchanged);
  // The header line is still there, and key_exists() looks at headers only.
  EXPECT_TRUE(doc.key_exists("A\\D")) << "removing the last value keeps the key";

  // In order: no name, an empty name in the middle, one at the end, brackets, a line break, an
  // empty name in front, a control character and a byte that is not UTF-8.
  for (const std::string_view bad : {"", "A\\\\B", "A\\", "A[1]", "A\nB", "\\A", "A\x01", "\xff"}) {
    EXPECT_EQ(doc.create_key(bad), SettingsDocument::Edit::Invalid) << bad;
    EXPECT_EQ(doc.set(bad, "x", SettingValue::of_dword(1)), SettingsDocument::Edit::Invalid) << bad;
  }
}

TEST(SettingsDocument, AnyByteStringSurvivesAsNameAndText) {
  std::string all;
  // In ascending order no byte above 0x7F is followed by the continuation bytes it would need, so
  // all of them are escaped.
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  all += "\xe6\x97\xa5";  // 日 kept as it is
  // The NUL is added by length, since a literal would end at it; "after" shows that nothing is cut
  // off behind it.
  all += std::string(1, '\0') + "after";
  SettingsDocument doc;
  ASSERT_EQ(doc.set("K", all, SettingValue::of_sz(all)), SettingsDocument::Edit::Changed);
  const std::string text = doc.serialize();
  // One line end after [K] and one after the value line; the 0x0A inside the name and text is
  // written as \x0a.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << "no raw line break inside a value";
  EXPECT_NE(text.find("日"), std::string::npos);
  const SettingsDocument again = SettingsDocument::parse(text);
  EXPECT_EQ(again.get("K", all), SettingValue::of_sz(all));
}

TEST(SettingsDocument, UnparsableLinesAreKeptAndIgnored) {
  // "Orphan" stands before any header. The lines b to f fail in turn on a missing quote, a digit
  // that is not hex, an unknown escape, a number above 4294967295 and a minus sign. The second
  // header fails because its path contains a bracket.
  const std::string text =
      "\"Orphan\"=dword:1\n[K]\r\n\"a\"=dword:1\r\n\"b\"=sz:\"unterminated\n\"c\"=binary:0g\n\"d\"=sz:\"\\q\"\n"
      "\"e\"=dword:99999999999\n\"f\"=dword:-1\n[bad]key]\n\"g\"=dword:2";
  SettingsDocument doc = SettingsDocument::parse(text);
  EXPECT_EQ(doc.serialize(), text) << "a missing final line end stays missing";
  EXPECT_EQ(doc.get("K", "a"), SettingValue::of_dword(1)) << "CR LF line ends read";
  for (const char* name : {"b", "c", "d", "e", "f"}) EXPECT_EQ(doc.get("K", name), std::nullopt) << name;
  EXPECT_EQ(doc.get("K", "g"), SettingValue::of_dword(2)) << "a damaged header leaves the lines in K";
  ASSERT_EQ(doc.set("K", "h", SettingValue::of_dword(3)), SettingsDocument::Edit::Changed);
  // "g" is the last line and has no line end; adding "h" after it supplies that one and its own.
  EXPECT_EQ(doc.serialize(), text + "\n\"h\"=dword:3\n");
}

TEST(MemorySettingsRegistry, FailingWritesLeaveTheTreeAsItWas) {
  MemorySettingsRegistry registry;
  ASSERT_TRUE(registry.set("K", "a", SettingValue::of_dword(1)));
  registry.fail_writes(true);
  EXPECT_FALSE(registry.set("K", "a", SettingValue::of_dword(2)));
  // The value equals the stored one, so the edit ends before the write failure applies.
  EXPECT_TRUE(registry.set("K", "a", SettingValue::of_dword(1))) << "nothing to write";
  // K still exists, so removing it would need a write.
  EXPECT_FALSE(registry.remove_key("K"));
  EXPECT_TRUE(registry.remove_key("Other")) << "already gone";
  EXPECT_EQ(registry.get("K", "a"), SettingValue::of_dword(1));
}

TEST(FileSettingsRegistry, LivesWhereTheBaseDirectoriesSay) {
  testing::ScratchHome home;
  EXPECT_EQ(user_settings_file(), home.config() / "qvt/settings.conf");
  EXPECT_EQ(machine_settings_file(), home.machine_config() / "qvt/settings.conf");
  ::setenv("XDG_CONFIG_DIRS", (home.root() / "m1:/etc/xdg").c_str(), 1);
  // Of the two folders in the list only the first is used. The result follows the variable between
  // calls, so the path must not be remembered from the first one.
  EXPECT_EQ(machine_settings_file(), home.root() / "m1/qvt/settings.conf");
  ::unsetenv("XDG_CONFIG_DIRS");
  EXPECT_EQ(machine_settings_file(), "/etc/xdg/qvt/settings.conf");
}

// Two objects on one file stand in for two programs.
TEST(FileSettingsRegistry, WritesAPrivateFileAndSeesOtherWriters) {
  testing::ScratchHome home;
  FileSettingsRegistry one(user_settings_file(), false);
  FileSettingsRegistry two(user_settings_file(), false);
  // Asked before the file exists, so the later reads also show that this first, empty answer is
  // not kept.
  EXPECT_EQ(one.get(kSetting, "UNICODE"), std::nullopt);
  ASSERT_TRUE(one.set(kSetting, "UNICODE", SettingValue::of_dword(2)));
  struct stat st {};
  ASSERT_EQ(::stat(user_settings_file().c_str(), &st), 0);
  // Only the owner may read or write the file; the folder, checked next, is closed to others as
  // well.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(user_settings_file().parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(two.get(kSetting, "unicode"), SettingValue::of_dword(2));
  ASSERT_TRUE(two.set(kSetting, "Other", SettingValue::of_sz("x")));
  // `one` last used the file before `two` wrote to it, so an answer from its old copy would miss
  // "Other".
  EXPECT_EQ(one.get(kSetting, "OTHER"), SettingValue::of_sz("x")) << "the reader notices the new file";
  // Both values share one section: the second writer added to the first one's text instead of
  // replacing it.
  EXPECT_EQ(read_text(user_settings_file()),
            "[VARNOTEK\\ORVIK_DESK\\DUOPANE\\Setting]\n\"UNICODE\"=dword:2\n\"Other\"=sz:\"x\"\n");
}

TEST(FileSettingsRegistry, AWriteStoppedBeforeTheRenameLeavesTheOldFile) {
  testing::ScratchHome home;
  FileSettingsRegistry registry(user_settings_file(), false);
  ASSERT_TRUE(registry.set("K", "a", SettingValue::of_dword(1)));
  const std::string before = read_text(user_settings_file());
  // The temporary is complete at this point, so the old file's survival depends on the rename
  // alone.
  registry.set_before_rename([] { return false; });
  EXPECT_FALSE(registry.set("K", "a", SettingValue::of_dword(2)));
  EXPECT_FALSE(registry.remove_key("K"));
  EXPECT_EQ(read_text(user_settings_file()), before);
  // The failed edits must not show in what the registry reads afterwards either.
  EXPECT_EQ(registry.get("K", "a"), SettingValue::of_dword(1));
  // The lock file may stay; a temporary may not.
  for (const auto& entry : std::filesystem::directory_iterator(user_settings_file().parent_path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "settings.conf" || name == "settings.conf.lock") << "temporary left behind: " << name;
  }
}

// Each process makes 200 separate changes to the same file, so a change based on an outdated text
// would lose values of the other one.
TEST(FileSettingsRegistry, TwoProcessesWritingAtOnceKeepAllTheirValues) {
  testing::ScratchHome home;
  constexpr int kEach = 200;
  std::vector<testing::ChildProcess> children;
  // Room for both handles up front keeps the vector from moving the first when the second is
  // added.
  children.reserve(2);
  for (int p = 0; p < 2; ++p) {
    children.push_back(testing::ChildProcess::Fork([p] {
      // Made inside the child, so that each process has its own registry object.
      FileSettingsRegistry registry(user_settings_file(), false);
      int failures = 0;
      for (int i = 0; i < kEach; ++i) {
        failures += !registry.set(p == 0 ? "One" : "Two", "v" + std::to_string(i), SettingValue::of_dword(
                                                                                        static_cast<std::uint32_t>(i)));
      }
      return failures == 0 ? 0 : 1;
    }));
    ASSERT_GT(children.back().pid(), 0);
  }
  // Both children must have ended before the file is counted, or values could still be missing.
  for (testing::ChildProcess& child : children) EXPECT_EQ(child.WaitExit(testing::kPatience), 0);
  FileSettingsRegistry registry(user_settings_file(), false);
  int found = 0;
  for (const char* key : {"One", "Two"}) {
    for (int i = 0; i < kEach; ++i) {
      found += registry.get(key, "v" + std::to_string(i)) == SettingValue::of_dword(static_cast<std::uint32_t>(i));
    }
  }
  // 2 * 200 = 400 values; a smaller count means that one process overwrote the other's work.
  EXPECT_EQ(found, 2 * kEach);
}

TEST(FileSettingsRegistry, TheMachineRootIsNeverCreatedOrWritten) {
  testing::ScratchHome home;
  FileSettingsRegistry machine(machine_settings_file(), true);
  EXPECT_FALSE(machine.create_key("K"));
  EXPECT_FALSE(machine.set("K", "a", SettingValue::of_dword(1)));
  // Even the folder must not appear, not just the file.
  EXPECT_FALSE(std::filesystem::exists(home.machine_config() / "qvt"));

  std::filesystem::create_directories(home.machine_config() / "qvt");
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the next read.
  std::ofstream(machine_settings_file()) << "[K]\n\"a\"=dword:5\n";
  EXPECT_EQ(machine.get("k", "A"), SettingValue::of_dword(5));
  EXPECT_TRUE(machine.create_key("K")) << "opening an existing key succeeds";
  // Unlike K, this key would need a new header, which a read-only registry refuses.
  EXPECT_FALSE(machine.create_key("K\\Sub"));
}

TEST(FileSettingsRegistry, AnUnreadableFileIsNeverReplaced) {
  testing::ScratchHome home;
  // A folder where the file should be cannot be read, even by root.
  std::filesystem::create_directories(user_settings_file() / "inside");
  FileSettingsRegistry registry(user_settings_file(), false);
  EXPECT_EQ(registry.get("K", "a"), std::nullopt);
  // Treating the unreadable file as empty would let this write replace it with "b" alone, so the
  // change has to fail.
  EXPECT_FALSE(registry.set("K", "b", SettingValue::of_dword(2)));
  // The inner folder shows that the one at the settings path was neither removed nor replaced.
  EXPECT_TRUE(std::filesystem::exists(user_settings_file() / "inside"));
}

}  // namespace
}  // namespace qvt::platform
