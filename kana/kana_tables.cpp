/*
 * Finds the converter's data blocks among the library's resources, checks them once and then
 * answers lookups by computing byte offsets into them. Loading compares exact sizes first, then
 * the line ends and headers of the two blocks laid out as text, and takes the engine codec from
 * the same resources. The lookups depend on those checks: they test only their own indexes and
 * return views into the resource bytes, mostly cut at the first blank.
 */
#include "kana/kana_tables.h"

#include <algorithm>
#include <cstring>

namespace qvt::kana {
namespace {

// A row is a 4-byte title with CR LF, then 6 lines of 16 ten-byte cells with CR LF: 6 + 6 * 162 =
// 978, and 25 rows make the 24450 bytes that Load demands.
constexpr std::size_t kHanJpRow = 978, kHanJpLine = 162, kHanJpCell = 10;
// Four key bytes followed by a 12-byte reading.
constexpr std::size_t kHan2Record = 16;
// 21 vowel cells of 10 bytes plus CR LF.
constexpr std::size_t kFshanRow = 212, kFshanCell = 10;
constexpr std::size_t kLhanCell = 6;

// Reads two bytes without a bounds check, so callers must have checked the block size first.
bool is_crlf(std::span<const std::uint8_t> b, std::size_t at) { return b[at] == '\r' && b[at + 1] == '\n'; }

// Why a loaded block is not usable, or empty when it is.
std::string check_han_jp(std::span<const std::uint8_t> b) {
  for (int r = 0; r < 25; ++r) {
    const auto row = b.subspan(static_cast<std::size_t>(r) * kHanJpRow, kHanJpRow);
    // Row numbers 16 to 40 have two digits, so the title is four bytes long and its CR LF sits at
    // offset 4.
    const std::string title = std::to_string(16 + r) + "KU";
    if (!std::equal(title.begin(), title.end(), row.begin()) || !is_crlf(row, 4)) {
      return "row " + std::to_string(16 + r) + " has no header " + title;
    }
    for (std::size_t line = 0; line < 6; ++line) {
      if (!is_crlf(row, 6 + line * kHanJpLine + 160)) return "row " + std::to_string(16 + r) + ": line end";
    }
  }
  return {};
}

// Rows are numbered from 0 in the message, unlike the KS row numbers reported for HAN-JP.
std::string check_fshan_jp(std::span<const std::uint8_t> b) {
  for (std::size_t r = 0; r < 19; ++r) {
    if (!is_crlf(b, r * kFshanRow + 210)) return "row " + std::to_string(r) + ": line end";
  }
  return {};
}

}  // namespace

// A cell without a blank is returned whole, since find gives npos; one that starts with a blank
// gives an empty view. The cut can't split a double-byte character because Shift-JIS trail bytes
// start at 0x40.
std::string_view cut_at_blank(std::span<const std::uint8_t> cell) {
  const auto* begin = reinterpret_cast<const char*>(cell.data());
  std::string_view s(begin, cell.size());
  return s.substr(0, s.find(' '));
}

std::optional<KanaTables> KanaTables::Load(const platform::ResourceTable& resources, std::string* problem) {
  auto fail = [&](std::string text) -> std::optional<KanaTables> {
    if (problem) *problem = std::move(text);
    return std::nullopt;
  };
  struct Block {
    const char* name;
    std::size_t size;
    std::span<const std::uint8_t> bytes;
  };
  // The order matters: the layout checks and the assignments below pick blocks by index.
  Block blocks[] = {{"HAN-JP", kHanJpSize, {}},   {"HAN2-JP", kHan2JpSize, {}}, {"KS-JIS", kKsJisSize, {}},
                    {"FSHAN-JP", kFshanJpSize, {}}, {"LHAN-JP", kLhanJpSize, {}}, {"KNTRAN", kKntranSize, {}}};
  for (auto& block : blocks) {
    const auto found = resources.find("CVDATA", block.name);
    if (!found) return fail(std::string(block.name) + " is missing");
    // The size must match exactly, before the layout checks run, because those and the accessors
    // index on the strength of it.
    if (found->size() != block.size) {
      return fail(std::string(block.name) + ": size " + std::to_string(found->size()) + ", expected " +
                  std::to_string(block.size));
    }
    block.bytes = *found;
  }
  if (auto why = check_han_jp(blocks[0].bytes); !why.empty()) return fail("HAN-JP: " + why);
  if (auto why = check_fshan_jp(blocks[3].bytes); !why.empty()) return fail("FSHAN-JP: " + why);
  std::string why;
  // The codec looks up its own two row tables; its failure text is passed on unchanged.
  auto codec = engine::EngineCodec_JK::Load(resources, &why);
  if (!codec) return fail(why);
  KanaTables t(*codec);
  t.han_jp_ = blocks[0].bytes;
  t.han2_jp_ = blocks[1].bytes;
  t.ks_jis_ = blocks[2].bytes;
  t.fshan_jp_ = blocks[3].bytes;
  t.lhan_jp_ = blocks[4].bytes;
  t.kntran_ = blocks[5].bytes;
  return t;
}

std::string_view KanaTables::HanJp(int row, int cell) const {
  if (row < 16 || row > 40 || cell < 1 || cell > 94) return {};
  const auto c = static_cast<std::size_t>(cell);
  // Cells count from 0 within the lines, though cell 0 is refused above. Row 17, cell 20 lies at
  // 978 + 6 + 1 * 162 + 4 * 10 = 1186.
  const std::size_t at = static_cast<std::size_t>(row - 16) * kHanJpRow + 6 + (c / 16) * kHanJpLine + (c % 16) * kHanJpCell;
  return cut_at_blank(han_jp_.subspan(at, kHanJpCell));
}

std::optional<std::string_view> KanaTables::Han2Jp(std::uint16_t first, std::uint16_t second) const {
  // The key is built high byte first to match the stored bytes on any machine: 0xC7D5, 0xB4CF
  // becomes C7 D5 B4 CF.
  const std::uint8_t key[4] = {static_cast<std::uint8_t>(first >> 8), static_cast<std::uint8_t>(first),
                               static_cast<std::uint8_t>(second >> 8), static_cast<std::uint8_t>(second)};
  // A linear scan in which the first matching record wins. No match gives nullopt, which stays
  // distinct from a record whose reading is empty.
  for (std::size_t at = 0; at + kHan2Record <= han2_jp_.size(); at += kHan2Record) {
    if (std::memcmp(han2_jp_.data() + at, key, 4) == 0) return cut_at_blank(han2_jp_.subspan(at + 4, 12));
  }
  return std::nullopt;
}

std::pair<Code, Code> KanaTables::KsJis(int row, int cell) const {
  // Out-of-range cells give the same blank pair as unassigned ones, so callers can't tell them
  // apart.
  if (row < 1 || row > 94 || cell < 1 || cell > 94) return {engine::kFullWidthBlank, engine::kFullWidthBlank};
  // Each cell holds two 2-byte codes, so row 4, cell 1 starts at 3 * 94 * 4 = 1128.
  const std::size_t at = (static_cast<std::size_t>(row - 1) * 94 + static_cast<std::size_t>(cell - 1)) * 4;
  return {engine::make_code(ks_jis_[at], ks_jis_[at + 1]), engine::make_code(ks_jis_[at + 2], ks_jis_[at + 3])};
}

std::string_view KanaTables::FshanJp(int initial, int vowel) const {
  if (initial < 0 || initial > 18 || vowel < 0 || vowel > 20) return {};
  return cut_at_blank(fshan_jp_.subspan(static_cast<std::size_t>(initial) * kFshanRow +
                                            static_cast<std::size_t>(vowel) * kFshanCell,
                                        kFshanCell));
}

std::string_view KanaTables::LhanJp(int final_class) const {
  if (final_class < 0 || final_class > 27) return {};
  return cut_at_blank(lhan_jp_.subspan(static_cast<std::size_t>(final_class) * kLhanCell, kLhanCell));
}

std::string_view KanaTables::Kntran(Code katakana) const {
  if (katakana < 0x8340 || katakana > 0x8396) return {};
  // Each code from 0x8340 has two bytes, including 0x837F, which is no valid trail byte, so a
  // plain subtraction finds the entry. A one-byte kana is padded with a blank that the cut
  // removes.
  return cut_at_blank(kntran_.subspan(static_cast<std::size_t>(katakana - 0x8340) * 2, 2));
}

}  // namespace qvt::kana
