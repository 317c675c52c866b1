// The checked-in entry lists of the gatherer's fixture, packed and read back
// through the look-up engine, give the checked-in dump: list texts, ids and
// bodies with their markup expanded. QVT_UPDATE_GOLDEN=1 rewrites the dump.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "lookup/dict/dict_dump.h"
#include "lookup/dict/memory_files.h"
#include "platform/code_page.h"
#include "tools/lexora/entry_list.h"

namespace qvt::lookup {
namespace {

const std::string kData = QVT_SOURCE_DIR "/tools/lexora/testdata/";

// Binary mode keeps line ends as they are stored. A file that cannot be opened gives an empty
// string, so a missing golden file shows up as a failed comparison.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Private-use units written as \uXXXX so the dump stays readable.
std::string Shown(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) {
    if (c >= 0xE000 && c <= 0xF8FF) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04X", static_cast<unsigned>(c));
      out += esc;
    } else {
      out += platform::from_utf16(std::u16string_view(&c, 1), platform::CodePage::Utf8).bytes;
    }
  }
  return out;
}

TEST(LexoraGoldenTest, PackedFixtureReadsBackAsExpected) {
  MemoryFiles files;
  FakeClock clock;
  // Both directions go into the same in-memory store before the set is opened on it.
  for (int d : {kJapaneseDirection, kKoreanDirection}) {
    const std::string name = d == kJapaneseDirection ? "expected_jkdic.tsv" : "expected_kjdic.tsv";
    PackResult packed = ReadEntryList(d, name, ReadText(kData + name));
    ASSERT_TRUE(packed.ok()) << packed.error;
    DictWriteResult written = WriteDictionary(packed.packed.source);
    ASSERT_TRUE(written.ok()) << written.error;
    for (auto& [file, bytes] : written.files)
      files.Put("/d/" + std::string(DirectionFolder(d)) + "/" + file, bytes);
  }
  DictionarySet set(files, clock);
  ASSERT_TRUE(set.Open("/d").ok());
  std::string dump;
  for (int d : {kJapaneseDirection, kKoreanDirection}) {
    for (const DumpedKey& k : DumpDirection(set, d)) {
      // One line per key: folder, key, headword and first id, then one more tab-separated column
      // for each body.
      dump += std::string(DirectionFolder(d)) + "\t" + Shown(k.key) + "\t" + Shown(k.headword) + "\t" +
              std::to_string(k.first_id);
      for (const std::u16string& body : k.bodies) dump += "\t" + Shown(body);
      dump += "\n";
    }
  }
  const std::string expected_path = kData + "expected_dump.txt";
  // The temporary stream closes at the end of this statement, so the read below sees the complete
  // new file and the comparison passes. The variable only has to be set; its value is not looked
  // at.
  if (std::getenv("QVT_UPDATE_GOLDEN")) std::ofstream(expected_path, std::ios::binary) << dump;
  EXPECT_EQ(dump, ReadText(expected_path));

  std::u16string lines;
  std::size_t count = 0;
  // An empty string means success. The pairs arrive in lines, one per LF-ended line with the
  // Japanese before the tab, and count receives their number.
  ASSERT_EQ(ReadExamples("ex.tsv", ReadText(kData + "examples/ex.tsv"), lines, count), "");
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(lines, u"学校で本を読む。\t학교에서 책을 읽다.\n音楽を聞く。\t음악을 듣다.\n");
}

}  // namespace
}  // namespace qvt::lookup
