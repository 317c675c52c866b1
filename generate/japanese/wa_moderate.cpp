#include "generate/japanese/wa_moderate.h"

#include "generate/japanese/generation_call.h"

extern "C" int WaModerate(const char* input, char* output, qvt::engine::PosRecord* alignment, std::int32_t* count,
                          int fromMemory, int outSize) {
  const auto& context = qvt::jgen::GeneratorContext::Shared();
  return qvt::jgen::GenerateText(context, input, output, alignment, count, fromMemory, outSize);
}

extern "C" int ReWaModerate(char* output, int outSize, qvt::engine::PosRecord* alignment) {
  return qvt::jgen::RegenerateText(qvt::jgen::GeneratorContext::Shared(), output, outSize, alignment);
}
