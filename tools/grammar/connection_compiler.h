#pragma once
// Compiles the analyser's connection rules into connection classes and a
// connection matrix. A rule is ((left patterns) (right patterns) [cost]); a
// pattern (POS [SUB [TYPE [FORM [WORD]]]]) names classes, "*" or a missing item
// matching anything; (文頭) / (文末) name the sentence boundary; a rule
// without a cost costs 10, cost 0 forbids the pair, and a later rule for a
// pair overrides an earlier one. Stateless.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/connection_table.h"
#include "engine/analysis/table_error.h"
#include "tools/grammar/grammar_source.h"

namespace qvt::tools {

inline constexpr int kDefaultConnectionCost = 10;

struct CompiledConnections {
  std::vector<engine::ConnectionClass> classes;  // words in code page 932
  std::int32_t rows = 0;
  std::int32_t columns = 0;
  std::vector<std::uint8_t> values;  // rows x columns, row order
  std::vector<std::string> notes;    // patterns that name nothing of this grammar
};

// Classes, in order: the sentence boundary; then for every group and entry
// (groups 2 and 12 only entry 0, as the analysis connects them) the
// word-specific classes the rules name, before the class of any word; a
// conjugating class takes one record per form, forms 1..N in table order.
// Identical rows and identical columns share one matrix row or column.
engine::Loaded<CompiledConnections> CompileConnections(const GrammarSource& grammar, std::string_view rules);

}  // namespace qvt::tools
