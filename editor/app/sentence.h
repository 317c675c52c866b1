#pragma once
// One sentence pair of the editor's document and the small shared values
// that describe how the document is shown (direction, third pane). Texts are
// multibyte bytes as the editor holds them: Japanese in code page 932,
// Korean in 949, separators single bytes and Shift-JIS full-width blanks,
// third-pane texts in the code page of the third pane's language.
#include <memory>
#include <string>
#include <vector>

#include "engine/exchange/pos_record.h"

namespace qvt::editor {

// The word-position table of one translation (header record included),
// owned by the sentence it belongs to.
using WordInfoBlock = std::vector<engine::PosRecord>;

// Text kinds of a sentence, in the order callers index them.
inline constexpr int kJapaneseText = 0;
inline constexpr int kKoreanText = 1;
inline constexpr int kSeparatorText = 2;
inline constexpr int kThirdPaneText = 3;
inline constexpr int kMemoryLabelText = 4;
inline constexpr int kTextKinds = 5;

// Limits of a document: every editing action and every reader keeps them.
inline constexpr int kMaxSentences = 99999;
inline constexpr std::size_t kMaxTextBytes = 32767;

struct Sentence {
  std::string texts[kTextKinds];
  std::unique_ptr<WordInfoBlock> word_info;

  std::string& text(int kind) { return texts[kind]; }
  const std::string& text(int kind) const { return texts[kind]; }
};

// What the third pane shows; None while it is hidden.
enum class ThirdPaneKind { None, Confirmation, Katakana, Memory };

}  // namespace qvt::editor
