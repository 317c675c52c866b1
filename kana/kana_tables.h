#pragma once
// KanaTables: the eight read-only data blocks of the kana converter, found
// by name among a library's CVDATA resources: HAN-JP (reading of each KS X
// 1001 syllable), HAN2-JP (two-syllable readings), KS-JIS (Japanese
// characters for every KS X 1001 cell), HQ95-V3 and HQV3-95 (the engine-code
// row tables), FSHAN-JP (initial and vowel readings), LHAN-JP (final
// readings) and KNTRAN (half-width katakana).
//
// Loading checks every block's size and fixed layout, so the accessors only
// bound their indexes. The object views bytes it does not own (resources
// live as long as the library); it is immutable and may be shared between
// threads.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/common/engine_code.h"
#include "engine/common/engine_codec.h"
#include "platform/resources.h"

namespace qvt::kana {

using engine::Code;

class KanaTables {
 public:
  static constexpr std::size_t kHanJpSize = 24450, kHan2JpSize = 3296, kKsJisSize = 35344,
                               kFshanJpSize = 4028, kLhanJpSize = 168, kKntranSize = 174;

  // Nothing (and the reason) when a block is missing or damaged.
  static std::optional<KanaTables> Load(const platform::ResourceTable& resources,
                                        std::string* problem = nullptr);

  // Reading of the KS X 1001 syllable at row 16-40, cell 1-94.
  std::string_view HanJp(int row, int cell) const;
  // Reading of two syllables given as KS X 1001 codes, or nothing.
  std::optional<std::string_view> Han2Jp(std::uint16_t first, std::uint16_t second) const;
  // The two Shift-JIS codes of KS X 1001 row and cell (1-94 each): the same
  // character and its Japanese new form (0x8140 when there is none).
  std::pair<Code, Code> KsJis(int row, int cell) const;
  // Reading of initial row 0-18 with vowel cell 0-20.
  std::string_view FshanJp(int initial, int vowel) const;
  // Reading of final class 0-27 (27: no final, empty).
  std::string_view LhanJp(int final_class) const;
  // Half-width form of a full-width katakana 0x8340-0x8396.
  std::string_view Kntran(Code katakana) const;

  // The converter between KS X 1001 and the engine code over HQ95-V3/HQV3-95.
  const engine::EngineCodec_JK& codec() const { return codec_; }

 private:
  KanaTables(engine::EngineCodec_JK codec) : codec_(codec) {}

  std::span<const std::uint8_t> han_jp_, han2_jp_, ks_jis_, fshan_jp_, lhan_jp_, kntran_;
  engine::EngineCodec_JK codec_;
};

// A table cell up to its first ASCII blank.
std::string_view cut_at_blank(std::span<const std::uint8_t> cell);

}  // namespace qvt::kana
