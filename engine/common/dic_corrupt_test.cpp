// Damaged dictionary files, one field per case: every operation ends with the
// code of the file concerned and never reads or writes outside its buffers.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "engine/common/char_dic_jk.h"
#include "engine/common/dic_layouts.h"
#include "engine/common/dic_test_support.h"
#include "engine/common/record_file.h"
#include "engine/common/word_dic_jk.h"

namespace qvt::engine {
namespace {

using test::ScratchDir;

// The operation run on the damaged files. Open stops after opening; the others open first and go
// on only when that succeeds, so a case naming a later probe also passes when Open itself returns
// the expected code.
enum class Probe { Open, CheckMagic, CheckVersion, First, Find, LoadFirst, LoadLast, Insert };

// One damage and the result it must give. For example, 99 written as four bytes at offset 0 of
// .DIC replaces root page number 3, and Find must then end with -11.
struct Damage {
  const char* name;
  const char* ext;
  std::int64_t offset;      // where to write `value`; -1 to cut the file
  std::int64_t value;       // int32 written there, or the new file size
  int width;                // 4, 2 or 1 bytes; 0 for a run of 0x82 bytes of `value` length
  Probe probe;
  // 0 means the damage is tolerated. For First, 1 stands for any positive result.
  std::int32_t expected;
};

// A word dictionary of 12 headwords: root page 3 over leaves 1 (5 entries)
// and 2 (7 entries). Leaf entries start at 512 + 4; the root's at 1536 + 4.
constexpr Damage kWordCases[] = {
    {"index cut inside its header", ".DIC", -1, 4, 0, Probe::Open, -11},
    {"data cut inside its header", ".DDB", -1, 100, 0, Probe::Open, -21},
    {"bitmap cut short", ".CCT", -1, 1000, 0, Probe::Open, -51},
    {"wrong magic", ".DDB", 0, 'X', 1, Probe::CheckMagic, -40},
    {"version 2", ".DDB", 4, 2, 2, Probe::CheckVersion, -40},
    // Header counts are judged against the file when it is opened.
    {"record length not the layout's", ".DDB", 14, 200, 2, Probe::Open, -40},
    {"header length below its fields", ".DDB", 12, 10, 2, Probe::Open, -40},
    {"negative record count", ".DDB", 16, -5, 4, Probe::Open, -40},
    {"record count beyond the records present", ".DDB", 16, 1000, 4, Probe::Open, -40},
    {"record count at the largest int", ".DDB", 16, 0x7fffffff, 4, Probe::Open, -40},
    {"record count below the records present", ".DDB", 16, 5, 4, Probe::Open, -40},
    {"deleted count at the smallest int", ".DDB", 20, -0x7fffffffLL - 1, 4, Probe::Open, -40},
    {"deleted count above the record count", ".DDB", 20, 13, 4, Probe::Open, -40},
    {"filler record missing", ".DDB", -1, 176 + 12 * 176, 0, Probe::Open, 0},
    {"data longer than records and filler", ".DDB", -1, 176 + 14 * 176, 0, Probe::Open, -40},
    {"root page beyond the page count", ".DIC", 0, 99, 4, Probe::Find, -11},
    {"root page zero", ".DIC", 0, 0, 4, Probe::First, -11},
    {"page count below two", ".DIC", 4, 1, 4, Probe::Find, -11},
    {"page count beyond the file", ".DIC", 4, 40, 4, Probe::Open, -11},
    {"page count below the pages present", ".DIC", 4, 3, 4, Probe::Open, -11},
    {"page count at the largest int", ".DIC", 4, 0x7fffffff, 4, Probe::Open, -11},
    {"entry count above the page capacity", ".DIC", 1536, 50, 4, Probe::Find, -11},
    {"negative entry count", ".DIC", 512, -1, 4, Probe::First, -11},
    {"child page pointing at its own page", ".DIC", 1540, 3, 4, Probe::First, -11},
    {"child page beyond the page count", ".DIC", 1540, 77, 4, Probe::First, -11},
    {"leaf record number zero", ".DIC", 520, 0, 4, Probe::First, -11},
    {"leaf record number negative", ".DIC", 520, -22, 4, Probe::First, -11},
    {"leaf record number beyond the records", ".DIC", 520, 9999, 4, Probe::First, -21},
    {"leaf key without terminator", ".DIC", 524, 44, 0, Probe::First, 1},
    {"separator without terminator", ".DIC", 1548, 44, 0, Probe::Find, 0},
    {"headword without terminator", ".DDB", 176, 42, 0, Probe::LoadFirst, 0},
    {"page 1 cut short", ".DIC", -1, 700, 0, Probe::First, -11},
};

// Changes one file in memory and writes it back whole, so the dictionary must not be in use
// meanwhile.
void Apply(const std::string& path, const Damage& d) {
  auto bytes = test::ReadFile(path);
  if (d.offset < 0) {
    // resize also lengthens, with zero bytes: 12 records and the filler end at 176 + 13 * 176 =
    // 2464, and the case of 176 + 14 * 176 = 2640 adds one more record's length.
    bytes.resize(static_cast<std::size_t>(d.value));
  } else {
    // The offset plus the bytes written must stay inside the file, since the loops below index
    // without growing it.
    auto at = static_cast<std::size_t>(d.offset);
    // The cast keeps the two's complement pattern: -5 becomes 0xFFFFFFFB and the smallest int
    // 0x80000000.
    auto v = static_cast<std::uint32_t>(d.value);
    if (d.width == 0) {
      // A run without any zero byte removes the terminator from the text it covers.
      for (std::int64_t i = 0; i < d.value; ++i) bytes[at + static_cast<std::size_t>(i)] = 0x82;
    } else {
      // Lowest byte first: 200 with width 2 is written as C8 00.
      for (int i = 0; i < d.width; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    }
  }
  test::WriteFile(path, bytes);
}

// Two double-byte characters, of which only the first varies: 0 gives 82 A0 82 A0 and 11 gives 82
// B6 82 A0. The bytes rise with i, so insertion order is also byte order, and the first two bytes
// alone still tell the headwords apart.
std::string Headword(int i) { return {'\x82', static_cast<char>(0xA0 + 2 * i), '\x82', '\xa0'}; }

// Opens the dictionary and reduces the chosen operation to one number for comparison. A negative
// code from Open is returned for every probe.
std::int32_t RunProbe(WordDic_JK& dic, const std::string& stem, Probe probe) {
  std::int32_t rc = dic.Open(stem, "r+b");
  if (probe == Probe::Open || rc < 0) return rc;
  switch (probe) {
    case Probe::CheckMagic: return dic.CheckMagic();
    case Probe::CheckVersion: return dic.CheckVersion();
    // Walks on from the first entry, because damage in a later entry shows only when the walk gets
    // there. A negative code from any step is the result; a walk that ends normally returns what
    // First gave.
    case Probe::First: {
      rc = dic.First();
      // The guard ends the walk after 100 steps, so an index whose pages lead in a circle fails
      // the test instead of hanging it.
      for (int guard = 0; rc > 0 && guard < 100; ++guard) {
        std::int32_t n = dic.NextLive();
        if (n <= 0) return n < 0 ? n : rc;
      }
      return rc;
    }
    case Probe::Find:
      // Headword(11) was inserted twelfth, so record 12 is the right answer and is reported as 0.
      set_field_text(dic.Record().Headword, Headword(11));
      return dic.FindFirst(0) == 12 ? 0 : dic.FindFirst(0);
    // Record 1 starts at byte 176, directly after the header, where the case without a headword
    // terminator writes its run.
    case Probe::LoadFirst: return dic.LoadRecord(1);
    case Probe::LoadLast: return dic.LoadRecord(dic.RecordCount());
    case Probe::Insert:
      set_field_text(dic.Record().Headword, Headword(3));
      return dic.Insert(1);
    default: return rc;
  }
}

// Each case builds its own dictionary in a new directory, so no damage carries over to the next
// one.
TEST(DamagedWordDictionary, EachDamagedFieldGivesItsCode) {
  for (const auto& d : kWordCases) {
    SCOPED_TRACE(d.name);
    ScratchDir dir;
    const std::string stem = dir.path("d");
    {
      // The inner block ends this object's life before Apply rewrites the files.
      WordDic_JK dic;
      ASSERT_EQ(dic.Create(stem, 0), 0);
      ASSERT_EQ(dic.Open(stem, "r+b"), 0);
      for (int i = 0; i < 12; ++i) {
        // Starts from a blank record so that no field of the previous insert is carried along.
        dic.Record() = DicRecord_JK{};
        set_field_text(dic.Record().Headword, Headword(i));
        dic.Record().Status = ' ';
        // Records are numbered from 1 in insertion order; the Find probe relies on this.
        ASSERT_EQ(dic.Insert(1), i + 1);
      }
    }
    Apply(stem + d.ext, d);
    WordDic_JK dic;
    std::int32_t rc = RunProbe(dic, stem, d.probe);
    if (d.probe == Probe::First && d.expected == 1) {
      EXPECT_GT(rc, 0);
    } else {
      EXPECT_EQ(rc, d.expected);
    }
  }
}

// Reads records directly through RecordFile after the dictionary itself has been refused. The two
// inserts share one headword and still get separate record numbers.
TEST(DamagedWordDictionary, RecoveryReadsStopAtTheFirstMissingRecord) {
  ScratchDir dir;
  const std::string stem = dir.path("d");
  {
    WordDic_JK dic;
    ASSERT_EQ(dic.Create(stem, 0), 0);
    ASSERT_EQ(dic.Open(stem, "r+b"), 0);
    set_field_text(dic.Record().Headword, Headword(1));
    dic.Record().Status = ' ';
    ASSERT_EQ(dic.Insert(1), 1);
    ASSERT_EQ(dic.Insert(1), 2);
  }
  Apply(stem + ".DIC", {"", ".DIC", 0, 77, 4, Probe::Open, 0});
  // The header now claims 4 records where 2 and the filler are present.
  Apply(stem + ".DDB", {"", ".DDB", 16, 4, 4, Probe::Open, 0});
  // The dictionary is refused, but its records can still be read one by
  // one, as the recovery reads them.
  WordDic_JK dic;
  EXPECT_EQ(dic.Open(stem, "r+b"), -11);
  auto file = DicFile::open(stem + ".DDB", "rb");
  ASSERT_NE(file, nullptr);
  RecordFile data(kWordDataLayout_JK, *file);
  // Loading only reads the header; check_header is the step that compares its counts with the
  // file, so a caller can load a damaged header and go on.
  ASSERT_EQ(data.load_header(), 0);
  EXPECT_EQ(data.check_header(), -40);
  std::vector<std::uint8_t> record(kWordDataLayout_JK.record_length);
  EXPECT_EQ(data.read(1, record), 0);
  EXPECT_EQ(data.read(2, record), 0);
  EXPECT_EQ(data.read(3, record), 2);  // the filler reads as a record that is not live
  // Record 4 would start at 176 + 3 * 176 = 704, which is the end of the file, so the read fails
  // although the header counts 4 records.
  EXPECT_EQ(data.read(4, record), -21);
}

struct Patch {
  const char* ext;
  std::int64_t offset;  // -1 cuts the file to `value` bytes
  std::int64_t value;   // int32 written at `offset`
};

// Some cases need two patches so that one check does not hide another: root page 5 comes with a
// page count of 6, which leaves only the size of the image to rule the page out.
struct ImageDamage {
  const char* name;
  Patch first;
  Patch second;  // an offset of 0 with ext null: none
  std::int32_t expected_open;
  // Compared only when the image opens; rows with a negative expected_open leave it 0.
  std::int32_t expected_find;
};

// A character pair of 3 one-character words in its root leaf (page 1).
constexpr ImageDamage kImageCases[] = {
    {"index shorter than its header", {".DC1", -1, 6}, {}, -11, 0},
    {"data shorter than its header", {".DB1", -1, 100}, {}, -21, 0},
    {"root page outside the image", {".DC1", 0, 5}, {".DC1", 4, 6}, -11, 0},
    {"index cut inside the root page", {".DC1", -1, 600}, {}, -11, 0},
    {"record count beyond the image", {".DB1", 16, 5}, {".DC1", 512 + 8, 5}, -40, 0},
    {"record number beyond the records", {".DC1", 512 + 8, 5}, {}, 0, -21},
    {"data cut inside a record", {".DB1", -1, 250}, {}, -40, 0},
};

// Apply uses only the offset, value and width, so the name, probe and expected result passed here
// are placeholders.
void ApplyPatch(const std::string& stem, const Patch& p) {
  if (!p.ext) return;
  Apply(stem + p.ext, {"", p.ext, p.offset, p.value, 4, Probe::Open, 0});
}

TEST(DamagedCharacterImage, ReadsOutsideTheImagesEndTheLookUp) {
  for (const auto& d : kImageCases) {
    SCOPED_TRACE(d.name);
    ScratchDir dir;
    const std::string stem = dir.path("c");
    {
      CharDic_JK dic;
      ASSERT_EQ(dic.Create(stem, 0), 0);
      ASSERT_EQ(dic.Open(stem), 0);
      for (int i = 0; i < 3; ++i) {
        dic.Record() = CharRecord_JK{};
        // The first two bytes are one double-byte character, which fits the four-byte field with
        // its NUL.
        set_field_text(dic.Record().Headword, Headword(i).substr(0, 2));
        dic.Record().Status = ' ';
        ASSERT_EQ(dic.Insert(1), i + 1);
      }
    }
    ApplyPatch(stem, d.first);
    ApplyPatch(stem, d.second);
    CharDic_JK image;
    ASSERT_EQ(image.OpenImage(stem), d.expected_open);
    if (d.expected_open < 0) continue;
    // Headword(0) has the lowest key and so the first leaf entry, whose record number at 512 + 8
    // is the one patched to 5.
    set_field_text(image.Record().Headword, Headword(0).substr(0, 2));
    EXPECT_EQ(image.FindFirstImage(0), d.expected_find);
  }
}

TEST(DamagedWordDictionary, RegressionLiveCountOfADamagedHeaderDoesNotOverflow) {
  DicDataHeader h = DicDataHeader::make("JK", 0, 176, 176);
  h.RecordCount = 20;
  // 20 minus the smallest int is 2147483668, above the int32 range; in 64 bits it is clamped to
  // the record count. With 30 deleted, -10 becomes 0.
  h.DeletedCount = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(h.LiveCount(), 20);
  h.DeletedCount = 30;
  EXPECT_EQ(h.LiveCount(), 0);
}

}  // namespace
}  // namespace qvt::engine
