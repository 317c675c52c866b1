#pragma once
// The work of the two exports over a given context, so that tests can run
// them with their own dictionary folder and notifier.
#include <cstdint>

#include "engine/exchange/pos_record.h"
#include "generate/japanese/generator_context.h"

namespace qvt::jgen {

class JapaneseSentence;

int GenerateText(const GeneratorContext& context, const char* input, char* output, engine::PosRecord* alignment,
                 std::int32_t* count, int fromMemory, int outSize);
int RegenerateText(const GeneratorContext& context, char* output, int outSize, engine::PosRecord* alignment);

// The same on a sentence the caller lends (of the context it was made
// with), which each call refills.
int GenerateText(JapaneseSentence& sentence, const char* input, char* output, engine::PosRecord* alignment,
                 std::int32_t* count, int fromMemory, int outSize);
int RegenerateText(JapaneseSentence& sentence, char* output, int outSize, engine::PosRecord* alignment);

}  // namespace qvt::jgen
