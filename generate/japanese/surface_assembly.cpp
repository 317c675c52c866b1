// The last pass: the words' Japanese one after the other, blanks only where
// Japanese needs them, and a span record for every word that wrote text.
#include <string_view>

#include "generate/japanese/japanese_sentence.h"
#include "generate/japanese/word_classes.h"
#include "generate/japanese/word_text.h"

namespace qvt::jgen {

namespace {

// An adnominal or ending word carries alternatives behind "$" or "#" that
// only the rules choose among; the text before them stands.
std::string_view WrittenJapanese(const JapaneseWord& w) {
  std::string_view text = w.japanese.view();
  if (IsAdnominalOrEnding(w.wordClass)) {
    text = text.substr(0, text.find('$'));
    text = text.substr(0, text.find('#'));
  }
  return text;
}

// Numbers, letters and the symbols that keep a blank around them.
bool IsBlankTestWord(const JapaneseWord& w) {
  return w.Is(5, 10) || w.Is(16, 3) || w.Is(1, 3) || w.Is(1, 4) || w.Is(1, 5);
}

bool BeginsWithLowerCase(std::string_view korean) {
  return !korean.empty() && korean[0] >= 'a' && korean[0] <= 'z';
}

}  // namespace

void JapaneseSentence::WriteSpan(int a, std::size_t position, std::size_t length, OutputMode mode) {
  engine::PosRecord* table = target_.table;
  std::int32_t& s = *target_.spanIndex;
  if (mode == OutputMode::Regeneration) {
    if (table != nullptr && s >= 1) {
      table[s].target_offset = static_cast<std::int32_t>(position);
      table[s].target_length = static_cast<std::int32_t>(length);
    }
    ++s;
    return;
  }
  // A call without a table records nothing and does not fail.
  if (table == nullptr || target_.capacity < 1) return;
  if (s < 1 || s >= target_.capacity) {
    failed_ = 1;
    return;
  }
  const JapaneseWord& w = words_[a];
  int end = a + 1;
  if (w.Is(16, 4))
    while (end < count_ && words_[end].Is(16, 4) && words_[end].japanese.empty()) ++end;
  engine::PosRecord& r = table[s];
  r.target_offset = static_cast<std::int32_t>(position);
  r.target_length = static_cast<std::int32_t>(length);
  r.source_offset = w.sourceOffset;
  r.source_length = words_[end].sourceOffset - w.sourceOffset;
  r.link = table[0].target_length - count_ + a;
  const engine::HangulSpellingTable* spelling = context_.spelling;
  r.word.kj.leading_jamo = 0;
  if (BeginsWithLowerCase(w.korean.view()))
    r.word.kj.leading_jamo = HangulFromSpelling(spelling, w.korean.view().substr(0, 1)).value_or(0);
  r.word.kj.last_syllable = 0;
  if (a + 1 < count_ && BeginsWithLowerCase(words_[a + 1].korean.view()))
    if (auto last = LastSyllableSpelling(w.korean.view()))
      r.word.kj.last_syllable = HangulFromSpelling(spelling, *last).value_or(0);
  ++s;
}

int JapaneseSentence::AssembleOutput(OutputMode mode) {
  output_.clear();
  for (int a = 1; a < count_; ++a) {
    const JapaneseWord& w = words_[a];
    output_ += w.prefix.view();
    if (w.state > 1) continue;
    if (std::string_view text = WrittenJapanese(w); !text.empty()) {
      const std::size_t position = output_.size();
      output_ += text;
      WriteSpan(a, position, text.size(), mode);
      continue;
    }
    if (!w.japanese.empty() || !w.Is(1, 6) || a == 1 || a + 1 >= count_) continue;
    const JapaneseWord& before = words_[a - 1];
    const JapaneseWord& after = words_[a + 1];
    // Katakana words (loans, names) are written apart, as are numbers and
    // letters; kanji and kana run together.
    const bool keepBlank = (IsBlankTestWord(before) && IsBlankTestWord(after)) ||
                           (BeginsWithKatakana(after.japanese.view()) && w.prefix.empty() && after.prefix.empty() &&
                            before.japanese.size() >= 2 && EndsWithKatakana(before.japanese.view()));
    if (keepBlank) output_ += ' ';
  }
  if (target_.table != nullptr && target_.capacity > 0) target_.table[0].target_offset = *target_.spanIndex - 1;
  return failed_;
}

}  // namespace qvt::jgen
