#pragma once
// The system dictionary source (data/jkmain/*.tsv, format in FORMAT.md)
// turned into finished records and key-tree leaves, and records turned back
// into source lines. Stems, fixed forms and connection numbers are derived
// from the grammar tables exactly as the analysis reads them back. Stateless.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/grammar_tables.h"
#include "engine/analysis/table_error.h"
#include "engine/common/sysdic_key_tree.h"
#include "tools/sysdic/source_lines.h"

namespace qvt::tools {

struct SysDicImage {
  std::vector<std::vector<std::uint8_t>> records;  // record 1 first, 176 bytes each
  std::vector<engine::KeyTreeLeaf> leaves;         // sorted by key
};

// Every fault names its file and line.
engine::Loaded<SysDicImage> CompileSysDicSource(std::span<const SourceFile> files,
                                                const engine::GrammarTables& grammar);

// Source lines (without comments, one per line, trailing empty columns left
// out) for records in file order; an error for a record it cannot express.
engine::Loaded<std::string> DumpSysDicRecords(std::span<const std::vector<std::uint8_t>> records,
                                              const engine::GrammarTables& grammar);

}  // namespace qvt::tools
