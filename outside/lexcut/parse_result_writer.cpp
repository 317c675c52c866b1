/*
 * Turns the phrases of one sentence and their marks into the parse result text, in a buffer the
 * caller provides. The line of each phrase goes to a single ResultWriter, followed by the lines of
 * its words, and the writer checks the room before it copies. The first line that does not fit
 * stops both loops and the text is cut to nothing, so a reader never sees half a result. Marks are
 * read by phrase index, so there must be at least one entry per phrase.
 */
#include "outside/lexcut/parse_result_writer.h"

#include <charconv>
#include <cstring>
#include <iterator>

#include "platform/code_page.h"

namespace qvt::lexcut {
namespace {

// The marks the generator looks for, in the code of the parse result.
struct MarkTexts {
  std::string verb_clause;
  std::string adjective_clause;
  std::string quotation;
};

const MarkTexts& mark_texts() {
  // Converted on the first call and kept, so later phrases only append ready bytes.
  static const MarkTexts texts = [] {
    auto cp932 = [](std::string_view utf8) {
      return platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::Cp932).bytes;
    };
    return MarkTexts{cp932("<ID:（動詞連体）>"), cp932("<ID:（形判連体）>"), cp932("<ID:～と（引用）>")};
  }();
  return texts;
}

}  // namespace

std::string phrase_line(std::size_t number, const PhraseMarks& marks) {
  std::string line{engine::kParsePhrase, ' '};
  line += std::to_string(number);
  // One blank sets off all the marks together; a phrase without marks ends at its number, as in "*
  // 3".
  if (marks.adnominal != Adnominal::None || marks.quotation || marks.case_tag) line += ' ';
  if (marks.adnominal == Adnominal::Verb) line += mark_texts().verb_clause;
  if (marks.adnominal == Adnominal::AdjectiveOrCopula) line += mark_texts().adjective_clause;
  if (marks.quotation) line += mark_texts().quotation;
  if (marks.case_tag) {
    line += '<';
    line += case_tag_letters(marks.case_tag->kind);
    line += marks.case_tag->subtype;
    line += '>';
  }
  return line;
}

bool ResultWriter::line(std::string_view text) {
  std::size_t n = text.size() + 1;
  // n counts the LF and the extra 1 is the NUL: in an empty 4-byte buffer "ab" fits (3 + 1), "abc"
  // does not.
  if (n > engine::kMaxParseLine || used_ + n + 1 > out_.size()) return false;
  std::memcpy(out_.data() + used_, text.data(), text.size());
  out_[used_ + text.size()] = '\n';
  used_ += n;
  return true;
}

bool ResultWriter::finish() {
  if (out_.empty()) return false;
  // In range because line() accepts text only if a byte stays free after it.
  out_[used_] = '\0';
  return true;
}

bool write_parse_result(std::span<const engine::MorphemeWord> words, std::span<const Phrase> phrases,
                        std::span<const PhraseMarks> marks, std::span<char> out) {
  ResultWriter writer(out);
  bool ok = true;
  for (std::size_t p = 0; ok && p < phrases.size(); ++p) {
    ok = writer.line(phrase_line(p, marks[p]));
    for (std::size_t i = phrases[p].first; ok && i <= phrases[p].last; ++i) {
      // One line per word of every sentence: made in place, not as strings.
      char word_line[2 + 20] = {engine::kParseWord, ' '};
      const auto end = std::to_chars(word_line + 2, std::end(word_line), words[i].offset).ptr;
      ok = writer.line(std::string_view(word_line, static_cast<std::size_t>(end - word_line)));
    }
  }
  ok = ok && writer.line(std::string_view(&engine::kParseEnd, 1));
  if (!ok) {
    // Earlier lines may already be in the buffer; a NUL in front hides them.
    if (!out.empty()) out[0] = '\0';
    return false;
  }
  return writer.finish();
}

}  // namespace qvt::lexcut
