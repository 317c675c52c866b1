#pragma once
// The Korean-to-Japanese system dictionary source (data/kjmain/*.tsv, format
// in data/kjmain/FORMAT.md) turned into KJMAIN records and key-tree leaves,
// and records turned back into source lines. Every record is keyed by the
// jamo form of its headword with its part-of-speech group as the kind, and
// carries the connection number the analysis would give it. Over-long
// fields are refused, never cut. Stateless; the output depends only on the
// input.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/analysis/grammar_tables.h"
#include "engine/analysis/table_error.h"
#include "engine/common/engine_codec_kj.h"
#include "tools/sysdic/source_lines.h"
#include "tools/sysdic/sysdic_source.h"

namespace qvt::tools {

// The stored record: the 336 first bytes of the analysis entry.
inline constexpr std::size_t kKjMainRecordLength = 336;
inline constexpr std::size_t kKjMainConnNoOffset = 324;

engine::Loaded<SysDicImage> CompileKjMainSource(std::span<const SourceFile> files,
                                                const engine::GrammarTables& grammar,
                                                const engine::EngineCodec_KJ& codec);

engine::Loaded<std::string> DumpKjMainRecords(std::span<const std::vector<std::uint8_t>> records,
                                              const engine::GrammarTables& grammar,
                                              const engine::EngineCodec_KJ& codec);

}  // namespace qvt::tools
