#pragma once
// One Japanese sentence under generation: its words, read from the
// intermediate lines or reloaded from a word-position table, and the passes
// that turn them into Japanese text and fill the table.
//
// Used by one call at a time and one thread; later calls may refill it. The
// words are one allocation of kWordRecords records: record 0 is never used,
// the words are records 1 .. count() - 1, and the record after the last word
// is the sentence's end record (it carries the sentence's length in Korean
// characters), which exists even for a sentence of the most words. The
// table and the span counter belong to the caller; the sentence writes only
// the records the capacity allows.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/exchange/exchange_formats.h"
#include "engine/exchange/pos_record.h"
#include "generate/common/text_source.h"
#include "generate/japanese/generation_dictionary.h"
#include "generate/japanese/generator_context.h"
#include "generate/japanese/japanese_word.h"

namespace qvt::jgen {

inline constexpr int kMaxWords = engine::kSentenceSlots;
inline constexpr int kWordRecords = kMaxWords + 2;

// ReadRecords: a line that ends inside its fields.
inline constexpr int kMalformedLine = -4;

// AssembleOutput's modes.
enum class OutputMode { Generation, Regeneration };

// The caller's word-position table as one call hands it to its sentences.
struct AlignmentTarget {
  engine::PosRecord* table = nullptr;
  std::int32_t capacity = 0;         // records, header included; 0: record nothing
  std::int32_t* spanIndex = nullptr;  // next span record, shared by the call's sentences
};

class JapaneseSentence {
 public:
  explicit JapaneseSentence(const GeneratorContext& context);

  // Reads the next sentence from `input`; 0, or kMalformedLine when a line
  // ended inside its fields (the sentence is then empty).
  int Load(gen::TextSource& input, AlignmentTarget target);
  // Rebuilds the sentence from the word information of `table` (at most
  // kMaxReloadRecords words; more sets failed).
  void Load(engine::PosRecord* table, std::int32_t* spanIndex);
  void Clear();

  // All passes in their order; the failed flag.
  int Generate();
  // Conjugation and output only, rewriting the table's target spans.
  int Regenerate();

  // The passes, in the order Generate runs them.
  void ApplyWordRules();
  void ApplyExpressionRules();
  void LookupMultiword();
  void FillAlignment();
  void Conjugate();
  int AssembleOutput(OutputMode mode);

  // Opens the multi-word dictionary: 1 when all its files are open; 0, with
  // the failure shown to the user, when not.
  int OpenGenerationDictionary();

  int count() const { return count_; }
  JapaneseWord& word(int a) {
    if (a >= touchedEnd_) touchedEnd_ = a + 1;
    return words_[a];
  }
  const JapaneseWord& word(int a) const { return words_[a]; }
  // The record after the last word.
  JapaneseWord& endRecord() { return word(count_); }
  bool inside(int a) const { return a >= 1 && a < count_; }
  const std::string& output() const { return output_; }
  int failed() const { return failed_; }
  int negationMode = 0;  // set and consumed by the conjugation pass
  const GeneratorContext& context() const { return context_; }

 private:
  int ReadRecords(gen::TextSource& input);
  void WriteSpan(int a, std::size_t position, std::size_t length, OutputMode mode);

  const GeneratorContext& context_;
  std::unique_ptr<JapaneseWord[]> words_;
  // One past the highest record handed out for writing since the last
  // Clear: a sentence uses a few dozen of its records, and a call reuses
  // the sentence of an earlier one, so Clear clears only those.
  int touchedEnd_ = 0;
  int count_ = 1;
  GenerationDictionary dictionary_;
  std::string output_;
  AlignmentTarget target_;
  std::int32_t ownSpanIndex_ = 1;  // the span counter when the caller gives none
  int failed_ = 0;
};

}  // namespace qvt::jgen
