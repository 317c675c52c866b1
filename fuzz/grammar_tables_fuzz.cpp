// The grammar-table loader over any four table texts.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <vector>

#include "engine/analysis/grammar_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  std::vector<std::uint8_t> parts[4];
  for (int i = 0; i < 3; ++i) {
    // A backslash followed by another character ends a string early, so the input itself decides
    // where one text stops and the next begins.
    const std::string text = in.ConsumeRandomLengthString(1 << 20);
    parts[i].assign(text.begin(), text.end());
  }
  parts[3] = in.ConsumeRemainingBytes<std::uint8_t>();
  // The last byte picks the direction and still belongs to the fourth text: an ending LF (10)
  // loads the JK shape, an ending CR (13) the KJ one. An empty fourth text means JK.
  const bool korean_to_japanese = !parts[3].empty() && (parts[3].back() & 1) != 0;
  auto tables = qvt::engine::GrammarTables::Load(parts[0], parts[1], parts[2], parts[3],
                                                 korean_to_japanese ? qvt::engine::kGrammarShape_KJ
                                                                    : qvt::engine::kGrammarShape_JK);
  (void)tables;
  return 0;
}
