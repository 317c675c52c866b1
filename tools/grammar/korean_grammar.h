#pragma once
// The Korean-to-Japanese grammar source (data/grammar_kj/korean.grammar,
// whose head comment gives the format) read into the four grammar tables:
// part-of-speech groups, connection classes and the two-plane connection
// matrix. Class 0 is the sentence boundary; then one class per word line and
// per entry, group by group (a group without entries is one class, entry 0);
// the word classes of an entry come before the entry's own class, so that
// a look-up by part of speech and word finds them first. Every class has a
// matrix row and column of its own. Stateless.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/connection_table.h"
#include "engine/analysis/pos_table.h"
#include "engine/analysis/table_error.h"

namespace qvt::tools {

struct KoreanGrammar {
  std::vector<std::vector<engine::PosSource>> groups;  // group 1 first; names in code page 932
  std::vector<engine::ConnectionClass> classes;        // words in engine code
  std::vector<std::uint8_t> matrix;  // per class row: plane 0 then plane 1, each one value per class
};

// Reads the source; an error names the line and what is wrong with it.
// `to_engine` converts a UTF-8 word into engine code (empty when it cannot).
engine::Loaded<KoreanGrammar> ReadKoreanGrammar(std::string_view text,
                                                std::string (*to_engine)(std::string_view utf8));

}  // namespace qvt::tools
