/*
 * Generates Japanese sentence by sentence into the caller's buffer, or rebuilds the text from an
 * alignment table. The overloads taking a context create a sentence object for one call, while the
 * others reuse the caller's and load it afresh. One span index is shared by all sentences of a
 * text.
 */
#include "generate/japanese/generation_call.h"

#include <cstring>
#include <memory>

#include "engine/exchange/exchange_formats.h"
#include "generate/japanese/japanese_sentence.h"
#include "generate/common/generation_files.h"
#include "generate/common/regenerated_text.h"

namespace qvt::jgen {

int GenerateText(const GeneratorContext& context, const char* input, char* output, engine::PosRecord* alignment,
                 std::int32_t* count, int fromMemory, int outSize) {
  auto sentence = std::make_unique<JapaneseSentence>(context);
  return GenerateText(*sentence, input, output, alignment, count, fromMemory, outSize);
}

int RegenerateText(const GeneratorContext& context, char* output, int outSize, engine::PosRecord* alignment) {
  auto sentence = std::make_unique<JapaneseSentence>(context);
  return RegenerateText(*sentence, output, outSize, alignment);
}

int GenerateText(JapaneseSentence& sentence, const char* input, char* output, engine::PosRecord* alignment,
                 std::int32_t* count, int fromMemory, int outSize) {
  std::int32_t capacity = count != nullptr ? *count : 0;
  gen::OwnedFile inputFile;
  if (fromMemory == 0) {
    inputFile = gen::OpenFile(input, "rb");
    if (!inputFile) return engine::kGenerationNoMorphemeFile;
  }
  gen::GeneratedText text;
  if (!text.Open(output, outSize)) return engine::kGenerationNoOutputFile;
  gen::TextSource source = inputFile ? gen::TextSource::FromFile(inputFile.get()) : gen::TextSource::FromMemory(input);

  // Without a usable table the capacity is 0, which skips every access to the header record here.
  if (alignment == nullptr || capacity < 0) capacity = 0;
  if (capacity > 0) {
    std::memset(static_cast<void*>(alignment), 0, static_cast<std::size_t>(capacity) * sizeof(engine::PosRecord));
    alignment[0].target_length = 1;
  }
  std::int32_t spanIndex = 1;
  int failures = 0;
  bool overflow = false;
  std::int32_t words = 1;
  while (!source.AtEnd()) {
    sentence.Load(source, AlignmentTarget{alignment, capacity, &spanIndex});
    failures += sentence.Generate();
    // Each sentence's count includes its record 0, which is left out: counts of 4 and 3 give 1 + 3
    // + 2 = 6.
    words += sentence.count() - 1;
    // The loop goes on after an overflow, so the word count still covers the whole text.
    if (!text.Append(sentence.output())) overflow = true;
  }
  if (capacity > 0) {
    if (failures != 0) alignment[0].target_offset = 0;
    // Takes off the 1 the length started with; the test keeps it from going below zero.
    if (alignment[0].target_length != 0) --alignment[0].target_length;
  }
  if (count != nullptr) *count = words;
  // A failed sentence outranks an output that was too small.
  if (failures != 0) return engine::kResultTableTooSmall;
  return overflow ? engine::kResultOutputTooSmall : engine::kResultOk;
}

int RegenerateText(JapaneseSentence& sentence, char* output, int outSize, engine::PosRecord* alignment) {
  std::int32_t spanIndex = 1;
  sentence.Load(alignment, &spanIndex);
  const int failed = sentence.Regenerate();
  return gen::CopyRegeneratedText(sentence.output(), output, outSize, failed);
}

}  // namespace qvt::jgen
