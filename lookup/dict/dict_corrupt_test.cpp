/*
 * Writes a valid dictionary for both directions into memory, spoils one file and expects the open
 * to fail with the error and direction that fit the damage. The damage goes in after the writer
 * has run and before the first open, so the checks made while opening have to find it. Three keys
 * with four ids, each list closed by a sentinel record, give the fixed byte positions that the
 * cases patch. A second test removes a file while the dictionary is in use and expects the loaded
 * state to survive.
 */
#include <gtest/gtest.h>

#include <functional>

#include "lookup/dict/dict_test_support.h"
#include "platform/binary_io.h"

namespace qvt::lookup {
namespace {

using test::FilePath;

constexpr int kDir = kJapaneseDirection;

// Key 0 and its headword sit exactly at their limits of 63 and 255 units, so moving the next
// offset by one unit already breaks a length rule. Key offsets come out as 0, 126, 128 and 130,
// headword offsets as 0, 510, 516 and 522. The first entry has two bodies, which gives one
// continuation record.
DictSource Fixture() {
  DictSource s = test::KeysSource(kDir, {{u"あ", {u"one", u"two"}}, {u"か", {u"three"}}, {u"さ", {u"four"}}});
  s.keys[0].key = std::u16string(63, u'あ');
  s.keys[0].headword = std::u16string(255, u'亜');
  return s;
}

struct Damage {
  const char* name;
  DictFileId file;
  std::function<void(std::vector<std::uint8_t>&)> change;
  DictError expected;
};

// The 64-bit parameter takes both -2 and 0xFFFFFFFFu unchanged; the cast then keeps the low 32
// bits, so -1 is stored as four FF bytes.
void SetI32(std::vector<std::uint8_t>& b, std::size_t at, std::int64_t v) {
  platform::store_u32(b, at, static_cast<std::uint32_t>(v));
}
std::int32_t GetI32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::int32_t>(platform::load_u32(b, at));
}

// List files are stored unscrambled, so a case can patch their integers in place. A text's length
// is the distance to the next record's offset: raising the offset at byte 12 from 126 to 128 makes
// key 0 64 units long. That fails at record 1, before the now empty key 1 is reached.
TEST(DictCorruptTest, EachDamagedFieldGivesItsError) {
  // Key records: 12 bytes (key, headword, first id); id records: 8 bytes.
  const Damage kCases[] = {
      {"key list cut", DictFileId::KeyList, [](auto& b) { b.pop_back(); }, DictError::KeyListSize},
      {"key list of one record", DictFileId::KeyList, [](auto& b) { b.resize(12); }, DictError::KeyListSize},
      {"reverse list cut", DictFileId::ReverseKeyList, [](auto& b) { b.resize(b.size() - 4); },
       DictError::ReverseListSize},
      {"reverse list short of a key", DictFileId::ReverseKeyList, [](auto& b) { b.resize(b.size() - 12); },
       DictError::CountMismatch},
      {"id list cut", DictFileId::IdList, [](auto& b) { b.push_back(0); }, DictError::IdListSize},
      {"key offset falls", DictFileId::KeyList, [](auto& b) { SetI32(b, 24, GetI32(b, 12) - 2); },
       DictError::KeyOffset},
      {"key offset negative", DictFileId::KeyList, [](auto& b) { SetI32(b, 0, -2); }, DictError::KeyOffset},
      {"key runs past its file", DictFileId::KeyList, [](auto& b) { SetI32(b, 36, GetI32(b, 36) + 2); },
       DictError::KeyOffset},
      {"key of odd length", DictFileId::KeyList, [](auto& b) { SetI32(b, 12, GetI32(b, 12) + 1); },
       DictError::KeyLength},
      {"key of 64 units", DictFileId::KeyList, [](auto& b) { SetI32(b, 12, GetI32(b, 12) + 2); },
       DictError::KeyLength},
      {"headword offset falls", DictFileId::KeyList, [](auto& b) { SetI32(b, 28, GetI32(b, 16) - 2); },
       DictError::HeadwordOffset},
      {"headword of 256 units", DictFileId::KeyList, [](auto& b) { SetI32(b, 16, GetI32(b, 16) + 2); },
       DictError::HeadwordLength},
      {"first id past the ids", DictFileId::KeyList, [](auto& b) { SetI32(b, 8, 4); }, DictError::FirstId},
      {"first id negative", DictFileId::KeyList, [](auto& b) { SetI32(b, 20, -1); }, DictError::FirstId},
      {"reverse offset past its file", DictFileId::ReverseKeyList, [](auto& b) { SetI32(b, 36, 1 << 20); },
       DictError::ReverseKeyOffset},
      {"reverse key of odd length", DictFileId::ReverseKeyList, [](auto& b) { SetI32(b, 12, GetI32(b, 12) + 1); },
       DictError::ReverseKeyLength},
      {"reverse index past the keys", DictFileId::ReverseKeyList, [](auto& b) { SetI32(b, 4, 3); },
       DictError::ReverseIndex},
      {"id names no key", DictFileId::IdList, [](auto& b) { SetI32(b, 8, -1); }, DictError::IdKeyIndex},
      {"body offset falls", DictFileId::IdList, [](auto& b) { SetI32(b, 20, 0); }, DictError::BodyOffset},
      {"body offset all ones", DictFileId::IdList, [](auto& b) { SetI32(b, 12, 0xFFFFFFFFu); },
       DictError::BodyOffset},
      {"body offset odd", DictFileId::IdList, [](auto& b) { SetI32(b, 12, 3 | 0x80000000u); },
       DictError::BodyOffset},
      {"body runs past its file", DictFileId::IdList, [](auto& b) { SetI32(b, 36, 1 << 20); },
       DictError::BodyOffset},
  };
  for (const Damage& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new dictionary for each case keeps one case's damage out of the next.
    test::TestDictionary dict(Fixture(), test::PlainKeys(kKoreanDirection, {u"가"}));
    c.change(*dict.files.Find(FilePath(kDir, c.file)));
    DictOpenResult r = dict.Open();
    EXPECT_EQ(r.error, c.expected) << DictErrorName(r.error);
    EXPECT_EQ(r.direction, kDir);
    // The wrapper reports failure as 0; the test below expects 1 from it for an intact set.
    EXPECT_EQ(OpenDictionaryFiles(dict.set, test::kFolder), 0);
  }
}

TEST(DictCorruptTest, MissingFileAndKeptHandles) {
  test::TestDictionary dict(Fixture(), test::PlainKeys(kKoreanDirection, {u"가"}));
  ASSERT_EQ(OpenDictionaryFiles(dict.set, test::kFolder), 1);
  // DicData comes last in a direction's opening order, so the failure arrives after the other
  // Korean files could be opened.
  dict.files.Remove(FilePath(kKoreanDirection, DictFileId::DicData));
  DictOpenResult r = dict.set.Reopen();
  EXPECT_EQ(r.error, DictError::OpenFailed);
  EXPECT_EQ(r.direction, kKoreanDirection);
  EXPECT_EQ(r.file, DictFileId::DicData);
  // The files in use stay: keys still read.
  EXPECT_TRUE(dict.set.is_open());
  // The count leaves out the sentinel, the fourth record of the list.
  EXPECT_EQ(dict.set.key_count(kDir), 3);
  EXPECT_EQ(dict.set.Key(kDir, false, 1), u"か");
}

}  // namespace
}  // namespace qvt::lookup
