#pragma once
// The document's text exports: one language alone (Japanese or Korean text
// file) or both line by line (bilingual text). Each returns the whole file
// as bytes; writing it is the caller's. Pure functions over the sentences
// and the chosen codes, any thread.
#include <string>
#include <string_view>
#include <vector>

#include "editor/app/hangul_conv.h"
#include "editor/app/sentence.h"

namespace qvt::editor {

// Text forms of the shared Unicode choice.
inline constexpr int kMultibyteForm = 0;
inline constexpr int kUtf16Form = 1;
inline constexpr int kUtf8Form = 2;

// Korean output codes of a multibyte Korean export.
inline constexpr int kKoreanOutputKs = 0;
inline constexpr int kKoreanOutputHanquill = 1;

struct ExportCodes {
  int unicode_choice = kMultibyteForm;
  int korean_output_code = kKoreanOutputKs;
};

// One multibyte text of `language` (0 Japanese, code page 932; 1 Korean,
// 949) as UTF-16LE bytes (form 0) or UTF-8 (form 1), without byte-order
// mark or terminator.
std::string WriteUnicodeText(std::string_view text, int language, int form);

// Every sentence's separator followed by its text of `language`, nothing
// in between: the separators carry the line structure.
std::string ExportLanguageText(const std::vector<Sentence>& sentences, int language, const ExportCodes& codes,
                               const CHangulConv& hangul);

// A header line, the product line, then per sentence its source line, its
// target line and, with the third pane shown, its third-pane line. Only a
// Unicode form can hold both languages: the multibyte choice writes
// UTF-16LE.
std::string ExportBilingualText(const std::vector<Sentence>& sentences, int direction, ThirdPaneKind shown,
                                int unicode_choice);

}  // namespace qvt::editor
