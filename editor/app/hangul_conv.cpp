/*
 * Converts Korean text between the KS and engine codes and widens single bytes to full-width
 * characters in Shift-JIS or KS text. Whole strings go through the engine codec; single codes go
 * through row and cell numbers, which the Shift-JIS form and the EUC-KR form share. Widening KS
 * text combines the steps: the character is formed in Shift-JIS form, its row moved to the KS
 * layout and the result turned into KS bytes.
 */
#include "editor/app/hangul_conv.h"

#include <optional>

#include "editor/app/hangul_widening.h"
#include "editor/app/text_util.h"

namespace qvt::editor {

using engine::Code;

const CHangulConv* CHangulConv::LoadTables(std::string* problem) {
  static std::string why;
  // Initialised once, even when threads race for the first call. A failure is remembered as well:
  // later calls do not try again but report the reason kept in why.
  static const std::optional<CHangulConv> converter = []() -> std::optional<CHangulConv> {
    auto codec = engine::EngineCodec_JK::LoadBuiltin(&why);
    if (!codec) return std::nullopt;
    return CHangulConv(*codec, engine::HangulSpellingTable::BuiltinCapitalised());
  }();
  if (!converter && problem) *problem = why;
  return converter ? &*converter : nullptr;
}

std::string CHangulConv::EngineToKs(std::string_view engine_text) const {
  std::string out;
  codec_.EngineToKs(out, engine_text);
  return out;
}

std::string CHangulConv::KsToEngine(std::string_view ks_text) const {
  // The codec works in place, so it is given a copy.
  std::string out(ks_text);
  codec_.KsToEngine(out);
  return out;
}

Code CHangulConv::RemapHqRow(int direction, Code code) const {
  return codec_.RemapHqRow_JK(direction == kEngineToKs ? engine::HqDirection::EngineToKs
                                                       : engine::HqDirection::KsToEngine,
                              code);
}

Code CHangulConv::SjisFormToKs(Code sjis_form) {
  const auto rc = engine::row_cell_of(sjis_form);
  if (!rc || rc->row > 94) return engine::make_code(engine::kUnknownKsChar[0], engine::kUnknownKsChar[1]);
  // Rows count from 1 and cells from 0, hence the different bases: row 16, cell 0 gives B0 A1. Row
  // 95 would give lead FF, outside the code.
  return engine::make_code(static_cast<unsigned char>(0xA0 + rc->row), static_cast<unsigned char>(0xA1 + rc->cell));
}

Code KsToSjisForm(Code ks) {
  const unsigned char lead = engine::lead_of(ks), trail = engine::trail_of(ks);
  if (lead < 0xA1 || lead > 0xFE || trail < 0xA1 || trail > 0xFE) {
    // Calls itself once at most, since both bytes of the replacement lie within A1 to FE.
    return KsToSjisForm(engine::make_code(engine::kUnknownKsChar[0], engine::kUnknownKsChar[1]));
  }
  return engine::code_of(engine::RowCell{lead - 0xA0, trail - 0xA1});
}

std::string CHangulConv::ToFullWidthSjis(std::string_view sjis) {
  std::string out;
  for (std::size_t i = 0; i < sjis.size();) {
    if (engine::is_lead_byte(static_cast<unsigned char>(sjis[i])) && i + 1 < sjis.size()) {
      out.append(sjis.substr(i, 2));
      i += 2;
      continue;
    }
    // A lead byte in the last place also comes here, having no partner. More than one byte may be
    // consumed, as when a half-width kana takes in its voicing mark.
    const auto wide = widen_single_byte(sjis, i, kYenSign);
    put_code(out, wide.code);
    i += wide.consumed;
  }
  return out;
}

std::string CHangulConv::ToFullWidthKs(std::string_view ks) const {
  std::string out;
  for (std::size_t i = 0; i < ks.size();) {
    if (CTextUtil::IsKsLeadByte(static_cast<unsigned char>(ks[i]))) {
      const std::size_t w = i + 1 < ks.size() ? 2 : 1;  // a lead byte in the last place stays as it is
      out.append(ks.substr(i, w));
      i += w;
      continue;
    }
    const auto wide = widen_single_byte(ks, i, kExtensionBackslash);
    put_code(out, SjisFormToKs(RemapHqRow(kEngineToKs, wide.code)));
    i += wide.consumed;
  }
  return out;
}

}  // namespace qvt::editor
