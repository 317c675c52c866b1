/*
 * Builds complete export files in memory from sentence texts that are stored as multibyte bytes,
 * Japanese in code page 932 and Korean in 949. For a Unicode file each text is widened to UTF-16
 * with the code page of its own language and then encoded as UTF-16LE or UTF-8 behind a single
 * byte-order mark. The one-language export appends encoded pieces directly, while the bilingual
 * export gathers the whole file as UTF-16 units and encodes them once at the end.
 */
#include "editor/app/text_export.h"

#include "editor/app/text_conv.h"
#include "platform/code_page.h"

namespace qvt::editor {
namespace {

constexpr std::string_view kProductLine = "(Translation by 翻訳t･Mirel V7)";
constexpr std::u16string_view kLineEnd = u"\r\n";

// Any value other than kJapaneseText is read as Korean, so callers must pass a real language index
// and never the -1 of a layout without a third line.
platform::CodePage LanguageCodePage(int language) {
  return language == kJapaneseText ? platform::CodePage::Cp932 : platform::CodePage::Cp949;
}

// UTF-16 units in the file's form: form 0 UTF-16LE, form 1 UTF-8.
std::string EncodeUnits(std::u16string_view units, int form) {
  return form == 0 ? platform::utf16_to_le_bytes(units) : CTextConv::UnicodeToUtf8(units);
}

std::u16string Units(std::string_view text, int language) {
  return platform::to_utf16(text, LanguageCodePage(language)).text;
}

std::string_view ByteOrderMark(int unicode_choice) {
  return unicode_choice == kUtf8Form ? "\xEF\xBB\xBF" : "\xFF\xFE";
}

struct BilingualLayout {
  std::string_view header;
  int source_language;
  int third_language;  // -1 without a third line
};

// The pane kind decides the language, and with it the code page, in which third-pane text is later
// decoded. From Japanese (direction 0) only Memory is Korean; from Korean only Confirmation is.
// Katakana therefore reaches the default branch and gives Japanese in both directions.
BilingualLayout LayoutFor(int direction, ThirdPaneKind shown) {
  if (direction == 0) {
    switch (shown) {
      case ThirdPaneKind::None: return {"原文:日本語  訳文:韓国語", kJapaneseText, -1};
      case ThirdPaneKind::Memory: return {"原文:日本語  訳文:韓国語 第三面文：韓国語", kJapaneseText, kKoreanText};
      default: return {"原文:日本語  訳文:韓国語 第三面文：日本語", kJapaneseText, kJapaneseText};
    }
  }
  switch (shown) {
    case ThirdPaneKind::None: return {"原文:韓国語  訳文:日本語", kKoreanText, -1};
    case ThirdPaneKind::Confirmation: return {"原文:韓国語  訳文:日本語 第三面文：韓国語", kKoreanText, kKoreanText};
    default: return {"原文:韓国語  訳文:日本語 第三面文：日本語", kKoreanText, kJapaneseText};
  }
}

}  // namespace

std::string WriteUnicodeText(std::string_view text, int language, int form) {
  return EncodeUnits(Units(text, language), form);
}

std::string ExportLanguageText(const std::vector<Sentence>& sentences, int language, const ExportCodes& codes,
                               const CHangulConv& hangul) {
  std::string file;
  const bool korean = language == kKoreanText;
  if (codes.unicode_choice == kUtf16Form || codes.unicode_choice == kUtf8Form) {
    // Choice and form are numbered differently: choice 1 (UTF-16) is form 0 and choice 2 (UTF-8)
    // is form 1, so one must not be passed for the other.
    const int form = codes.unicode_choice == kUtf16Form ? 0 : 1;
    file += ByteOrderMark(codes.unicode_choice);
    for (const Sentence& s : sentences) {
      // A Korean file's separators are read as KS, so their Shift-JIS
      // full-width blanks are moved to the Korean code first.
      const std::string& separator = s.text(kSeparatorText);
      file += WriteUnicodeText(korean ? hangul.EngineToKs(separator) : separator, language, form);
      file += WriteUnicodeText(s.text(language), language, form);
    }
    return file;
  }
  for (const Sentence& s : sentences) {
    if (!korean) {
      file += s.text(kSeparatorText);
      file += s.text(kJapaneseText);
    } else if (codes.korean_output_code == kKoreanOutputHanquill) {
      // The separator goes out as stored, its full-width blanks still 81 40; only the sentence
      // text is converted from KS.
      file += s.text(kSeparatorText);
      file += hangul.KsToEngine(s.text(kKoreanText));
    } else {
      file += hangul.EngineToKs(s.text(kSeparatorText));
      file += s.text(kKoreanText);
    }
  }
  return file;
}

std::string ExportBilingualText(const std::vector<Sentence>& sentences, int direction, ThirdPaneKind shown,
                                int unicode_choice) {
  const int form = unicode_choice == kUtf8Form ? 1 : 0;
  const BilingualLayout layout = LayoutFor(direction, shown);
  const int target_language = layout.source_language == kJapaneseText ? kKoreanText : kJapaneseText;
  std::u16string units;
  const auto line = [&units](std::u16string_view text) {
    units += text;
    units += kLineEnd;
  };
  // The header and product line are UTF-8 literals, hence the UTF-8 code page here instead of a
  // language's.
  line(platform::to_utf16(layout.header, platform::CodePage::Utf8).text);
  line(platform::to_utf16(kProductLine, platform::CodePage::Utf8).text);
  if (form == 1) units += kLineEnd;
  // Separators are not written: each text gets its own line end, so an empty translation still
  // produces a line and source and target lines stay paired.
  for (const Sentence& s : sentences) {
    line(Units(s.text(layout.source_language), layout.source_language));
    line(Units(s.text(target_language), target_language));
    if (layout.third_language >= 0) line(Units(s.text(kThirdPaneText), layout.third_language));
  }
  return std::string(ByteOrderMark(form == 1 ? kUtf8Form : kUtf16Form)) + EncodeUnits(units, form);
}

}  // namespace qvt::editor
