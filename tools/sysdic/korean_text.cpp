#include "tools/sysdic/korean_text.h"

#include "platform/code_page.h"

namespace qvt::tools {

namespace {
constexpr int kFirstHangulRow = 16;
constexpr int kLastHangulRow = 40;
}

std::optional<std::string> KoreanToEngineCode(std::string_view utf8) {
  auto euc = platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::EucKr);
  if (euc.substitutions) return std::nullopt;
  std::string out;
  const std::string& s = euc.bytes;
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      continue;
    }
    if (i + 1 >= s.size()) return std::nullopt;
    int row = b - 0xA0;
    int cell = static_cast<unsigned char>(s[++i]) - 0xA1;
    if (row < kFirstHangulRow || row > kLastHangulRow || cell < 0 || cell > 93) return std::nullopt;
    int lead = (row - 1) / 2 + 0x81;
    int trail = row % 2 == 0 ? cell + 0x9F : cell + 0x40;
    if (row % 2 == 1 && trail >= 0x7F) ++trail;
    out += static_cast<char>(lead);
    out += static_cast<char>(trail);
  }
  return out;
}

std::optional<std::string> KoreanFromEngineCode(std::string_view engine) {
  std::string euc;
  for (std::size_t i = 0; i < engine.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(engine[i]);
    if (b < 0x80) {
      euc += static_cast<char>(b);
      continue;
    }
    if (i + 1 >= engine.size()) return std::nullopt;
    int trail = static_cast<unsigned char>(engine[++i]);
    int row = 2 * (b - 0x81) + 1 + (trail >= 0x9F ? 1 : 0);
    int cell = trail >= 0x9F ? trail - 0x9F : trail - 0x40 - (trail >= 0x80 ? 1 : 0);
    if (row < kFirstHangulRow || row > kLastHangulRow || cell < 0 || cell > 93) return std::nullopt;
    euc += static_cast<char>(0xA0 + row);
    euc += static_cast<char>(0xA1 + cell);
  }
  auto utf8 = platform::convert(euc, platform::CodePage::EucKr, platform::CodePage::Utf8);
  if (utf8.substitutions) return std::nullopt;
  return utf8.bytes;
}

}  // namespace qvt::tools
