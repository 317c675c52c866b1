#include <cstring>
#include <string>

#include "kana/kana_converter.h"
#include "kana/slimchar.h"

namespace {

// The converter lives from the first call to the unloading of the library;
// it is immutable, and its construction is serialised by the language.
const qvt::kana::KanaConverter* converter() {
  static const auto instance = qvt::kana::KanaConverter::LoadBuiltin();
  return instance ? &*instance : nullptr;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t KNChange(
    std::int32_t mode, const char* source, std::int32_t source_length, char* output,
    std::int32_t output_capacity, std::int32_t convertInput, std::int32_t keepFullWidth) {
  const auto* kana = converter();
  const std::string_view text =
      source && source_length > 0 ? std::string_view(source, static_cast<std::size_t>(source_length)) : std::string_view();
  std::string reading = kana ? kana->Read(mode, text, convertInput == 1) : std::string();
  if (!output) return static_cast<std::int32_t>(reading.size());
  if (!keepFullWidth && kana) reading = kana->ToHalfWidthKana(reading);
  if (output_capacity <= 0 || reading.size() >= static_cast<std::size_t>(output_capacity)) {
    if (output_capacity > 0) output[0] = '\0';
    return -1;
  }
  std::memcpy(output, reading.data(), reading.size());
  output[reading.size()] = '\0';
  return 0;
}
