#include "generate/japanese/wa_moderate.h"

#include <memory>

#include "generate/common/reuse_pool.h"
#include "generate/japanese/generation_call.h"
#include "generate/japanese/japanese_sentence.h"

namespace {

// A sentence is some hundred kilobytes of word records: calls borrow one
// that an earlier call filled and refill it.
qvt::gen::ReusePool<qvt::jgen::JapaneseSentence>::Loan BorrowSentence() {
  static qvt::gen::ReusePool<qvt::jgen::JapaneseSentence> pool;
  return pool.Borrow(
      [] { return std::make_unique<qvt::jgen::JapaneseSentence>(qvt::jgen::GeneratorContext::Shared()); });
}

}  // namespace

extern "C" int WaModerate(const char* input, char* output, qvt::engine::PosRecord* alignment, std::int32_t* count,
                          int fromMemory, int outSize) {
  auto sentence = BorrowSentence();
  return qvt::jgen::GenerateText(*sentence, input, output, alignment, count, fromMemory, outSize);
}

extern "C" int ReWaModerate(char* output, int outSize, qvt::engine::PosRecord* alignment) {
  auto sentence = BorrowSentence();
  return qvt::jgen::RegenerateText(*sentence, output, outSize, alignment);
}
