/*
 * Runs a sentence through reading, phrase splitting, marking and writing, where each stage needs
 * the output of the one before. analyse_sentence collects the results in one object and returns at
 * the first failure with its status set, leaving later vectors empty; parse_sentence writes only a
 * complete analysis.
 */
#include "outside/lexcut/jpn_parse.h"

#include "outside/lexcut/parse_result_writer.h"

namespace qvt::lexcut {
namespace {

constexpr std::size_t kSlots = engine::kSentenceSlots;

}  // namespace

SentenceAnalysis analyse_sentence(std::string_view morpheme_lines, const LexcutRules& rules) {
  SentenceAnalysis a;
  engine::MorphemeText text = engine::read_morpheme_words(morpheme_lines);
  if (text.error != engine::MorphemeLineError::None) {
    a.status = ParseStatus::BadLine;
    return a;
  }
  if (text.words.empty()) {
    a.status = ParseStatus::NoWords;
    return a;
  }
  a.words = std::move(text.words);
  // More words than slots can never fit, whatever the phrases.
  if (a.words.size() >= kSlots) {
    a.status = ParseStatus::TooManySlots;
    return a;
  }
  a.phrases = split_phrases(a.words, rules);
  // Phrases take slots as well as words, so this sum can be checked only after the split: 200
  // words in 100 phrases need 300.
  if (a.words.size() + a.phrases.size() > kSlots) {
    a.status = ParseStatus::TooManySlots;
    return a;
  }
  a.marks = PhraseMarker(a.words, a.phrases, rules).mark();
  return a;
}

ParseStatus parse_sentence(std::string_view morpheme_lines, std::span<char> out, const LexcutRules& rules) {
  if (out.empty()) return ParseStatus::NoText;
  // Emptied before the analysis, so a refusal there leaves no stale text.
  out[0] = '\0';
  SentenceAnalysis a = analyse_sentence(morpheme_lines, rules);
  if (a.status != ParseStatus::Parsed) return a.status;
  if (!write_parse_result(a.words, a.phrases, a.marks, out)) return ParseStatus::ResultTooLong;
  return ParseStatus::Parsed;
}

}  // namespace qvt::lexcut
