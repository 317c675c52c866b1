// The multi-word pass over dictionaries built in the test, and the reader
// over damaged ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "generate/japanese/generation_call.h"
#include "generate/japanese/generation_dictionary.h"
#include "generate/japanese/test_lines.h"
#include "platform/binary_io.h"
#include "tools/kjmdf/kjmdf_files.h"
#include "tools/kjmdf/kjmdf_source.h"

namespace qvt::jgen {
namespace {

using test::Blank;
using test::Sentence;
using test::Utf8;
using test::W;

// Gives each test its own folder, named by process and test, so that runs side by side do not
// overwrite one another's dictionaries.
class MultiwordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("kjmdf_pass_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Stem() const { return (dir_ / "kjmdf").string(); }
  // A failed assertion in here ends only Build; the calling test still goes on.
  void Build(std::string_view source) {
    auto parsed = kjmdf::ParseSource(source);
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(kjmdf::WriteDictionary(Stem(), parsed.expressions), "");
  }
  // Makes a new context and calls the text export's work without a table. The pass opens the
  // dictionary anew for each sentence, so files changed by Build or Patch take effect on the next
  // call.
  std::string Generate(const std::string& lines) {
    const GeneratorContext context = test::Context(notifier_, Stem());
    char out[1000];
    GenerateText(context, lines.c_str(), out, nullptr, nullptr, 1, sizeof out);
    return Utf8(out);
  }
  // Overwrites 4 bytes of one of the files.
  void Patch(std::string_view ext, std::uint64_t offset, std::int32_t value) {
    // Opened for reading and writing together, because writing alone would empty the file before
    // the patch.
    std::fstream f(Stem() + std::string(ext), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(offset));
    std::uint8_t b[4];
    platform::store_u32(b, 0, static_cast<std::uint32_t>(value));
    f.write(reinterpret_cast<const char*>(b), 4);
  }

  std::filesystem::path dir_;
  platform::RecordingNotifier notifier_;
};

// 수(가) 있다 → ことができる, tried after 수도 있다 → こともできる.
constexpr std::string_view kCan =
    "20001\t0\n20001\t\t5\t\t\tことも\t\n\tDo\t97\t\t\t||\t\n\tFiq\t2\t\t\tできる\t8e\n\n"
    "20001\t0\n20001\t\t5\t\t\tことが\t\n\tKa\t97\t\tS\t||\t\n\tFiq\t2\t\t\tできる\t8e\n\n"
    "1\t0\n1\t\t\t\t\tX\t\n\n"
    "20002222\t0\n20002222\t\t\t\t\tY\t\n\n"
    "30001\t1\n\tKi\t99\t\t\t||\t\n30001\t\t5\t\t\tため\t\n";

// The keyed word of the 20001 expressions. It comes out as 方法 when none of them matches, and as
// ことが or ことも when one does.
const auto kSu = [] { return W("Su", 5, 1, "方法", "", "", "20001"); };

TEST_F(MultiwordTest, ExpressionsMatchAsTheirWordsAllow) {
  // For 수가 있다 the first record fails at Do, and Next brings the second, whose Ka fits. In 수 있다 Ka
  // is missing; its S lets it be absent, so Fiq is compared with the second word instead of the
  // third. As class 5, Fiq fits neither record and both words stay.
  Build(kCan);
  struct Case {
    const char* name;
    std::string lines;
    std::string expected;
  } cases[] = {
      {"the second record of a key is tried",
       Sentence({kSu(), W("Ka", 9, 1, "が", "", "U"), W("Fiq", 2, 1, "ある")}), "ことができる"},
      {"the first record matches first",
       Sentence({kSu(), W("Do", 10, 1, "も", "", "U"), W("Fiq", 2, 1, "ある")}), "こともできる"},
      {"a missing optional word shifts the words after it", Sentence({kSu(), W("Fiq", 2, 1, "ある")}),
       "ことができる"},
      {"a word that fails no optional word can excuse", Sentence({kSu(), W("Fiq", 5, 1, "ある")}), "方法ある"},
      {"an expression reaching past the end does not match", Sentence({kSu()}), "方法"},
      {"an expression reaching before the start does not match",
       Sentence({W("WaiMun", 5, 1, "理由", "", "", "30001"), W("Fri", 9, 1, "に")}), "理由に"},
      {"the keyed word in the middle", Sentence({W("Ki", 6, 3, "こと"), W("WaiMun", 5, 1, "理由", "", "", "30001")}),
       "ため"},
      {"the key 1 is never looked up", Sentence({W("Su", 5, 1, "方法", "", "", "1")}), "方法"},
      {"an empty key is never looked up", Sentence({W("Su", 5, 1, "方法", "", "", "")}), "方法"},
      {"a key over 8 characters is never looked up", Sentence({W("Su", 5, 1, "方法", "", "", "200022223")}),
       "方法"},
  };
  // The keys 1 and 20002222 do exist in kCan, with the results X and Y, so 方法 proves that 1 was
  // skipped and that 200022223 was not cut to 8 characters. The 1 in the head line of 30001 puts
  // its keyed word second: with 이유 as word 1 the expression would have to begin at record 0, and
  // with Ki before it, it fits and gives ため.
  for (const auto& c : cases) EXPECT_EQ(Generate(c.lines), c.expected) << c.name;
  EXPECT_TRUE(notifier_.events().empty());
}

TEST_F(MultiwordTest, ConditionsOfTheWordLines) {
  // The first sentence meets every condition, and each of the three after it changes one: the
  // subclass from 2 to 3, the marker from UX to PX, or the second word's class from 26, which 98
  // accepts, to 3, which it does not.
  Build("7\t0\n7\t\tM502\tU\t\tA\t9\n\t\t98\t\t\tB\t\n");
  EXPECT_EQ(Generate(Sentence({W("x", 5, 2, "x", "", "UX", "7"), W("y", 26, 1, "y")})), "AB");
  EXPECT_EQ(Generate(Sentence({W("x", 5, 3, "x", "", "UX", "7"), W("y", 26, 1, "y")})), "xy");  // subclass
  EXPECT_EQ(Generate(Sentence({W("x", 5, 2, "x", "", "PX", "7"), W("y", 26, 1, "y")})), "xy");  // marker
  EXPECT_EQ(Generate(Sentence({W("x", 5, 2, "x", "", "UX", "7"), W("y", 3, 1, "y")})), "xy");   // class group
}

TEST_F(MultiwordTest, WithoutTheDictionaryEverySentenceShowsTheBoxOnceAndIsGenerated) {
  // Nothing was built, so the folder is empty. Two sentences make two attempts to open the
  // dictionary, hence two boxes, while the text of both is still generated.
  const std::string lines = Sentence({kSu(), W("Fiq", 2, 1, "ある")}) + Sentence({W("Ka", 9, 1, "が")});
  EXPECT_EQ(Generate(lines), "方法あるが");
  auto events = notifier_.events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].text, "オープン失敗");
  EXPECT_EQ(events[0].title, "t-Mirel");
}

// One damaged field per case: the dictionary refuses to open or the key is
// not found; nothing is read outside a buffer.
TEST_F(MultiwordTest, ADamagedDictionaryGivesNoMatch) {
  // In the .DIC file the leaf page begins at byte 512 with its key count, and its first entry
  // follows 4 bytes later: the child page, then the record number. In the .DDB file record 1
  // begins at byte 128, straight after the header. The number at byte 12 of the .DDB file packs
  // two lengths, the record's 32 above the header's 128, so those two cases each alter one half.
  const std::uint64_t leaf = 512, entry0 = leaf + 4, record1 = 128;
  struct Case {
    const char* name;
    std::string_view ext;
    std::uint64_t offset;
    std::int32_t value;
    bool opens;
  } cases[] = {
      {"record length", ".DDB", 12, 31 << 16 | 128, false},
      {"header length", ".DDB", 12, 32 << 16 | 12, false},
      {"record count", ".DDB", 16, 99, false},
      {"page count", ".DIC", 4, 9, false},
      {"root page", ".DIC", 0, 7, false},
      {"record number beyond the records", ".DIC", entry0 + 4, 99, true},
      {"key count over 31", ".DIC", leaf, 32, true},
      {"child page outside the index", ".DIC", entry0, 5, true},
      {"a page that is its own child", ".DIC", entry0, 1, true},
      {"description beyond its file", ".DDB", record1 + 24, 1 << 20, true},
      {"description of 1024 bytes", ".DDB", record1 + 28, 1024, true},
      {"negative description length", ".DDB", record1 + 28, -1, true},
      {"no words", ".DDB", record1 + 12, 0, true},
      {"nine words", ".DDB", record1 + 12, 9, true},
      {"keyed word outside", ".DDB", record1 + 16, 1, true},
  };
  for (const auto& c : cases) {
    // Built again for each case, so that one damaged field is tested at a time.
    Build("1234\t0\n1234\t\t\t\t\tA\t\n");
    Patch(c.ext, c.offset, c.value);
    GenerationDictionary d;
    // Opening the reader directly tells a dictionary that is refused from one that opens and fails
    // during the search; the sentence below must keep its x either way.
    EXPECT_EQ(d.Open(Stem()) == kDictionaryOpen, c.opens) << c.name;
    notifier_.clear();
    EXPECT_EQ(Generate(Sentence({W("x", 5, 1, "x", "", "", "1234")})), "x") << c.name;
  }
  // The same dictionary undamaged gives A, which shows that the x of the cases came from the
  // patches.
  Build("1234\t0\n1234\t\t\t\t\tA\t\n");
  EXPECT_EQ(Generate(Sentence({W("x", 5, 1, "x", "", "", "1234")})), "A");
}

TEST_F(MultiwordTest, DeletedRecordsAreSkipped) {
  Build("5\t0\n5\t\t\t\t\tA\t\n\n5\t0\n5\t\t\t\t\tB\t\n");
  std::fstream f(Stem() + ".DDB", std::ios::in | std::ios::out | std::ios::binary);
  // Byte 128 is the first byte of record 1, where an asterisk marks the record as deleted. The
  // index still lists it, so the search has to pass over it to reach B.
  f.seekp(128);
  f.put('*');
  f.close();
  EXPECT_EQ(Generate(Sentence({W("x", 5, 1, "x", "", "", "5")})), "B");
}

// Many records: equal keys follow one another across pages.
TEST_F(MultiwordTest, EqualKeysAcrossLeavesAreAllTried) {
  std::string source;
  // A page holds at most 31 keys, so the 41 entries named same cannot lie in one leaf. The first
  // 40 of them ask for class 7 and fail on x, which is class 5; only the last one fits, so YES
  // appears only if Next crosses pages. The word y then looks up k39, a smaller key, which shows
  // that First starts again from the root.
  for (int i = 0; i < 40; ++i) source += "k" + std::to_string(i) + "\t0\nk" + std::to_string(i) + "\t\t\t\t\tZ\t\n\n";
  for (int i = 0; i < 40; ++i) source += "same\t0\nsame\t\t7\t\t\tNO\t\n\n";
  source += "same\t0\nsame\t\t5\t\t\tYES\t\n";
  Build(source);
  EXPECT_EQ(Generate(Sentence({W("x", 5, 1, "x", "", "", "same"), W("y", 5, 1, "y", "", "", "k39")})), "YESZ");
}

}  // namespace
}  // namespace qvt::jgen
