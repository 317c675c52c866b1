/*
 * Runs a whole generation call or rebuilds one sentence, both on a pooled KoreanSentence.
 * HanModerate opens its inputs and output, clears the table, then loads sentence after sentence
 * from one cursor, generating and appending those that are wanted. ReHanModerate first checks the
 * table header, then loads from the table itself. The counters are local to a call and carry
 * positions from one sentence to the next.
 */
#include "generate/korean/han_moderate.h"

#include <cstring>
#include <memory>
#include <string>

#include "generate/common/generation_files.h"
#include "generate/common/regenerated_text.h"
#include "generate/common/reuse_pool.h"
#include "generate/korean/generator_settings.h"
#include "generate/korean/korean_sentence.h"

namespace {

using qvt::kgen::GenerationCounters;
using qvt::kgen::GeneratorSettings;
using qvt::kgen::KoreanSentence;

// A sentence is some hundred kilobytes of slots: calls borrow one that an
// earlier call filled and let Load refill it.
qvt::gen::ReusePool<KoreanSentence>::Loan BorrowSentence(const GeneratorSettings& settings) {
  static qvt::gen::ReusePool<KoreanSentence> pool;
  return pool.Borrow([&] { return std::make_unique<KoreanSentence>(settings); });
}

}  // namespace

extern "C" int HanModerate(int firstSentence, const char* morphemeText, const char* parseText, char* output,
                           qvt::engine::PosRecord* table, int* count, int morphemesInMemory, int outputSize) {
  const GeneratorSettings& settings = GeneratorSettings::Shared();
  int capacity = count != nullptr ? *count : 0;

  qvt::gen::OwnedFile morphemeFile;
  // The opening order decides which error is reported when several names are bad: morphemes, then
  // output, then parse.
  if (morphemesInMemory == 0) {
    morphemeFile = qvt::gen::OpenFile(morphemeText, "rb");
    if (!morphemeFile) return qvt::engine::kGenerationNoMorphemeFile;
  }
  qvt::gen::GeneratedText generated;
  if (!generated.Open(output, outputSize)) return qvt::engine::kGenerationNoOutputFile;
  qvt::gen::OwnedFile parseFile;
  if (firstSentence < 0) {
    parseFile = qvt::gen::OpenFile(parseText, "rb");
    if (!parseFile) return qvt::engine::kGenerationNoParseFile;
  }

  // The cursor borrows the file handles, so both owners must live until the loop ends.
  qvt::kgen::GenInputCursor cursor;
  cursor.parse = parseFile ? qvt::kgen::TextSource::FromFile(parseFile.get())
                           : qvt::kgen::TextSource::FromMemory(parseText);
  cursor.morphemes = morphemeFile ? qvt::kgen::TextSource::FromFile(morphemeFile.get())
                                  : qvt::kgen::TextSource::FromMemory(morphemeText);
  if (table == nullptr) {
    capacity = 0;
  } else if (capacity > 0) {
    std::memset(static_cast<void*>(table), 0, static_cast<std::size_t>(capacity) * sizeof(qvt::engine::PosRecord));
    // Index 0 is the header; its running index starts at 1, the first free record.
    table[0].target_length = 1;
  }

  GenerationCounters counters;
  counters.capacity = capacity;
  auto sentence = BorrowSentence(settings);
  int sentenceNumber = 0;
  int overCap = 0;
  bool outputFull = false;
  // Starts at 1 for the header. Sentences whose last slots are 6, 6 and 3 give 1 + 7 + 7 + 4 = 19.
  int entries = 1;
  while (!cursor.AtEnd()) {
    ++sentenceNumber;
    sentence->Load(&cursor, table, counters);
    // Skipping comes after Load because the cursor has to move past the sentence.
    if (sentenceNumber < firstSentence) continue;
    overCap += sentence->Generate();
    // A sentence that does not fit does not end the loop: a later, shorter one may still fit.
    if (!generated.Append(sentence->text())) outputFull = true;
    entries += sentence->lastSlot() + 1;
  }
  if (count != nullptr) *count = entries;
  // A table that is too small outranks a short output buffer.
  if (overCap != 0) return qvt::engine::kResultTableTooSmall;
  return outputFull ? qvt::engine::kResultOutputTooSmall : qvt::engine::kResultOk;
}

extern "C" int ReHanModerate(char* output, int outputSize, qvt::engine::PosRecord* table) {
  if (table != nullptr && !qvt::kgen::WrittenTableRecords(table[0])) {
    if (output != nullptr && outputSize > 0) output[0] = '\0';
    return -1;
  }
  const GeneratorSettings& settings = GeneratorSettings::Shared();
  GenerationCounters counters;
  counters.capacity = 0;
  auto sentence = BorrowSentence(settings);
  // Without a cursor, Load takes the sentence from the table.
  sentence->Load(nullptr, table, counters);
  int overCap = sentence->Regenerate();
  return qvt::gen::CopyRegeneratedText(sentence->text(), output, outputSize, overCap);
}
