#pragma once
// The engine's grammar as the builder sees it: the part-of-speech groups,
// the conjugation types and which types each part of speech takes, read from
// the analyser grammar files and our change lists (data/grammar/). Texts are
// UTF-8 here; the table writers convert them. A plain value.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/analysis/conjugation_table.h"
#include "engine/analysis/pos_table.h"
#include "engine/analysis/table_error.h"

namespace qvt::tools {

struct PosEntrySource {
  std::string name;
  int cost = 100;
  bool conjugates = false;
};

struct PosGroupSource {
  std::string source_name;              // the group's name in the analyser grammar
  std::vector<PosEntrySource> entries;  // entry 0 is the group itself
};

struct ConjTypeSource {
  std::string name;
  std::string alias;  // rules naming this type also apply (empty: none)
  std::vector<std::pair<std::string, std::string>> forms;  // from form 1: name, ending ("" = none)
};

struct KankeiSource {
  std::string pos;
  std::string sub;  // empty: every entry of the group
  std::vector<std::string> types;
};

struct GrammarSource {
  std::vector<PosGroupSource> groups;  // group 1 first
  std::vector<ConjTypeSource> types;   // type 1 first
  std::vector<KankeiSource> kankei;

  // Group number (from 1) by its analyser name, or 0.
  int group_by_source_name(std::string_view name) const;
  // Entry number of `name` in the group, or -1.
  int entry_by_name(int group, std::string_view name) const;
  // Type number (from 1), or 0.
  int type_by_name(std::string_view name) const;
  const PosEntrySource* entry(int group, int index) const;
  bool conjugates(int group, int index) const;
  // Types open to (group, entry), in type order.
  std::vector<int> types_of(int group, int index) const;
};

// Reads the three analyser files and applies the change lists.
engine::Loaded<GrammarSource> ReadGrammarSource(std::string_view grammar, std::string_view katuyou,
                                                std::string_view kankei, std::string_view pos_changes,
                                                std::string_view conjugation_changes);

// The tables in the engine's code page, ready for PartOfSpeechTable::Write and
// ConjugationTable::Write; an error names a text that code page 932 lacks.
engine::Loaded<std::vector<std::vector<engine::PosSource>>> PosTableSource(const GrammarSource& g);
engine::Loaded<std::vector<engine::ConjugationTypeSource>> ConjugationTableSource(const GrammarSource& g);

// UTF-8 -> code page 932, or nothing when a character has no counterpart.
std::optional<std::string> ToCp932(std::string_view utf8);

// Simple glob: "*" matches any run of bytes.
bool GlobMatch(std::string_view pattern, std::string_view text);

}  // namespace qvt::tools
