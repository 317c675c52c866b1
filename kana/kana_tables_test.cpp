/*
 * Checks the built-in data blocks and the loader that guards them. The syllable readings are
 * rebuilt from the text data files and compared with the stored table, the Japanese character
 * table is compared with the platform's code page, and a few known readings are pinned by hand.
 * The last test damages copies of the blocks one at a time and expects loading to fail with a
 * message that names the block.
 */
#include "kana/kana_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

#include "kana/kana_resources.h"
#include "platform/code_page.h"

namespace qvt::kana {
namespace {

using platform::CodePage;

const KanaTables& tables() {
  static const KanaTables t = [] {
    std::string problem;
    auto loaded = KanaTables::Load(resources(), &problem);
    EXPECT_TRUE(loaded) << problem;
    return *loaded;
  }();
  return t;
}

std::string sjis(std::string_view utf8) { return platform::convert(utf8, CodePage::Utf8, CodePage::Cp932).bytes; }
std::u16string utf16(std::string_view utf8) { return platform::to_utf16(utf8, CodePage::Utf8).text; }

// Asks the resource table directly, so the two codec row tables are covered as well, and a wrong
// size is reported by block name even when KanaTables can't load.
TEST(KanaTables, BlockSizes) {
  const std::pair<const char*, std::size_t> sizes[] = {
      {"HAN-JP", 24450}, {"HAN2-JP", 3296}, {"KS-JIS", 35344}, {"HQ95-V3", 1470},
      {"HQV3-95", 1470}, {"FSHAN-JP", 4028}, {"LHAN-JP", 168},  {"KNTRAN", 174},
  };
  for (const auto& [name, size] : sizes) {
    const auto block = resources().find("CVDATA", name);
    // Must be an ASSERT, because the next line dereferences the result.
    ASSERT_TRUE(block) << name;
    EXPECT_EQ(block->size(), size) << name;
  }
}

// The readings of the data files, read here on their own, so that the
// generated table is checked against its rule rather than against itself.
std::vector<std::string> data_lines(const char* file) {
  // QVT_SOURCE_DIR comes from the build. A file that can't be opened yields no lines rather than
  // an error; the count of 19 initials asserted below catches that for the syllable file.
  std::ifstream in(std::string(QVT_SOURCE_DIR) + "/data/kana/" + file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

TEST(KanaTables, HanJpFollowsTheRuleExceptTheListedSyllables) {
  std::vector<std::vector<std::string>> initials;
  for (const auto& line : data_lines("han_jp_syllables.txt")) {
    // The text before the tab is only a label. The rest splits at white space into one reading per
    // vowel, in vowel order, because the vowel number indexes the list later.
    std::istringstream fields(line.substr(line.find('\t') + 1));
    initials.emplace_back(std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>());
  }
  ASSERT_EQ(initials.size(), 19u);
  std::map<int, std::string> finals;  // final index 1-27 -> reading
  // The finals in Unicode order. Position plus 1 is the final index, since 0 means no final: ㄱ is
  // 1 and ㅎ is 27.
  const std::u16string final_order = u"ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ";
  for (const auto& line : data_lines("han_jp_finals.txt")) {
    // One line may list several finals that share a reading, so each letter before the tab gets
    // its own entry.
    for (char16_t j : utf16(line.substr(0, line.find('\t')))) {
      finals[static_cast<int>(final_order.find(j)) + 1] = line.substr(line.find('\t') + 1);
    }
  }
  std::map<char16_t, std::string> exceptions;
  for (const auto& line : data_lines("han_jp_exceptions.txt")) {
    exceptions[utf16(line.substr(0, line.find('\t')))[0]] = line.substr(line.find('\t') + 1);
  }
  EXPECT_EQ(exceptions.size(), 5u);
  EXPECT_TRUE(exceptions.count(u'뢨'));

  int differing = 0;
  for (int row = 16; row <= 40; ++row) {
    for (int cell = 1; cell <= 94; ++cell) {
      // KS X 1001 in EUC-KR form adds 0xA0 to both row and cell, so row 16, cell 1 is B0 A1.
      const std::string ks = {static_cast<char>(0xA0 + row), static_cast<char>(0xA0 + cell)};
      const char16_t syllable = platform::to_utf16(ks, CodePage::EucKr).text.at(0);
      const int s = syllable - 0xAC00;
      // Unicode orders syllables by initial, then vowel, then final, with 21 * 28 = 588 per
      // initial. For 한, s is 10588: initial 18, vowel 0, final 4, which gives ハ followed by ン.
      const std::string rule = initials[static_cast<std::size_t>(s / 588)][static_cast<std::size_t>(s / 28 % 21)] +
                               (s % 28 ? finals[s % 28] : "");
      const std::string_view stored = tables().HanJp(row, cell);
      if (exceptions.count(syllable)) {
        EXPECT_EQ(stored, sjis(exceptions[syllable]));
        ++differing;
      } else {
        EXPECT_EQ(stored, sjis(rule)) << row << "/" << cell;
      }
    }
  }
  // Together with the size check above, this shows that each listed exception was met in the table
  // and none is a leftover for a syllable outside it.
  EXPECT_EQ(differing, 5);
}

TEST(KanaTables, Examples) {
  const std::pair<const char*, const char*> readings[] = {
      {"가", "ガ"}, {"각", "ガク"}, {"갑", "ガプ"}, {"값", "ガプ"}, {"강", "ガン"}, {"한", "ハン"}, {"교", "ギョ"},
      {"자", "ヂャ"}, {"지", "ヂ"}, {"바", "バ"}, {"함", "ハム"}, {"핫", "ハッ"}, {"일", "イル"}, {"뢨", "ルェッ"},
  };
  for (const auto& [korean, reading] : readings) {
    const std::string ks = platform::convert(korean, CodePage::Utf8, CodePage::EucKr).bytes;
    // The casts keep bytes above 0x7F positive where char is signed; otherwise row and cell would
    // come out negative.
    EXPECT_EQ(tables().HanJp(static_cast<unsigned char>(ks[0]) - 0xA0, static_cast<unsigned char>(ks[1]) - 0xA0),
              sjis(reading)) << korean;
  }
  EXPECT_EQ(tables().LhanJp(0), sjis("ック"));
  EXPECT_EQ(tables().LhanJp(27), "");
  EXPECT_EQ(tables().FshanJp(12, 0), sjis("ヂァ"));
  EXPECT_EQ(tables().FshanJp(18, 20), sjis("ヒ"));
  // ガ needs a kana byte and a voicing mark; カ is one byte once its padding blank is cut.
  EXPECT_EQ(tables().Kntran(0x834B).size(), 2u);  // ガ
  EXPECT_EQ(tables().Kntran(0x834A).size(), 1u);  // カ
  EXPECT_EQ(tables().Kntran(0x837F), "~");
  EXPECT_EQ(tables().Han2Jp(0xC7D5, 0xB4CF), sjis("ハムニ"));  // 합니
  EXPECT_EQ(tables().Han2Jp(0xC0E2, 0xB4CF), sjis("ヂァムニ"));  // 잡니
  // A pair without a record must give nothing, not an empty reading.
  EXPECT_FALSE(tables().Han2Jp(0xB0A1, 0xB4CF));
}

TEST(KanaTables, KsJisCells) {
  // Cells KS X 1001 leaves empty read as the full-width blank.
  int empty = 0;
  for (int row = 1; row <= 94; ++row) {
    for (int cell = 1; cell <= 94; ++cell) {
      const std::string ks = {static_cast<char>(0xA0 + row), static_cast<char>(0xA0 + cell)};
      // A cell the code page converts without substitution is assigned, so only the gaps go on to
      // the check.
      if (platform::to_utf16(ks, CodePage::EucKr).substitutions == 0) continue;
      ++empty;
      EXPECT_EQ(tables().KsJis(row, cell), (std::pair<Code, Code>{0x8140, 0x8140})) << row << "/" << cell;
    }
  }
  // Guards against a loop that skipped all cells and so proved nothing.
  EXPECT_GT(empty, 0);
  EXPECT_EQ(tables().KsJis(1, 4).first, 0x8145);  // · -> ・
  EXPECT_EQ(tables().KsJis(4, 1).first, 0x81AC);  // ㄱ -> 〓
}

TEST(KanaTables, RefusesMissingOrDamagedBlocks) {
  std::vector<platform::ResourceEntry> good;
  // The entry numbers in the damage list are positions in this order, so the two must change
  // together.
  for (const char* name : {"HAN-JP", "HAN2-JP", "KS-JIS", "HQ95-V3", "HQV3-95", "FSHAN-JP", "LHAN-JP", "KNTRAN"}) {
    good.push_back({"CVDATA", name, *resources().find("CVDATA", name)});
  }
  const auto han_jp = *resources().find("CVDATA", "HAN-JP");
  std::vector<std::uint8_t> bad_header(han_jp.begin(), han_jp.end());
  // Offset 978 is the first byte of the second row, so its title reads 97KU instead of 17KU while
  // the size stays right. Only the header check can notice.
  bad_header[978] = '9';  // the header of row 17
  const auto fshan = *resources().find("CVDATA", "FSHAN-JP");
  std::vector<std::uint8_t> bad_line(fshan.begin(), fshan.end());
  // Overwrites the CR that ends the second row, which the message counts as row 1.
  bad_line[212 + 210] = ' ';

  struct Damage {
    std::size_t entry;
    std::span<const std::uint8_t> bytes;  // empty span: leave the entry out
    // This flag alone decides: when it is set, the loop erases the entry and never looks at bytes.
    bool leave_out;
    const char* problem;
  };
  // The spans point into the vectors above, which must outlive the loop. Each message is only a
  // part of the expected text, matched by a search.
  const Damage damages[] = {
      {7, {}, true, "KNTRAN is missing"},
      {2, good[2].bytes.first(100), false, "KS-JIS: size 100"},
      {0, bad_header, false, "HAN-JP: row 17"},
      {5, bad_line, false, "FSHAN-JP: row 1"},
      {4, {}, true, "HQV3-95 is missing"},
  };
  for (const auto& d : damages) {
    // A fresh copy each round, so that just one block is damaged and the message can be tied to
    // it.
    auto entries = good;
    if (d.leave_out) {
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(d.entry));
    } else {
      entries[d.entry].bytes = d.bytes;
    }
    std::string problem;
    EXPECT_FALSE(KanaTables::Load(platform::ResourceTable(entries.data(), entries.size()), &problem)) << d.problem;
    EXPECT_NE(problem.find(d.problem), std::string::npos) << problem;
  }
}

}  // namespace
}  // namespace qvt::kana
