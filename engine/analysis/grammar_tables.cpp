/*
 * Builds the grammar in two stages: Load parses the four tables and checks the classes against the
 * matrix, then Resolve looks up the class numbers that one engine's analysis needs. Each step
 * returns the first TableError it meets, so a caller gets either a complete result or the name of
 * the table at fault. Both engines run the same code and differ in the shape passed in and in the
 * list of wanted classes.
 */
#include "engine/analysis/grammar_tables.h"

#include <optional>
#include <span>
#include <string>

namespace qvt::engine {

Loaded<GrammarTables> GrammarTables::Load(const platform::ResourceTable& resources, const GrammarShape& shape) {
  std::span<const std::uint8_t> parts[4];
  // The order must match the parameters of the other Load, which receives the parts by position.
  const char* names[4] = {"HINSI_TBL", "KATUYOU_TBL", "CON_TBL", "CON_MTR"};
  for (int i = 0; i < 4; ++i) {
    auto found = resources.find(kGrammarResourceType, names[i]);
    if (!found) return TableError{names[i], "resource missing"};
    parts[i] = *found;
  }
  return Load(parts[0], parts[1], parts[2], parts[3], shape);
}

Loaded<GrammarTables> GrammarTables::Load(std::span<const std::uint8_t> hinsi, std::span<const std::uint8_t> katuyou,
                                          std::span<const std::uint8_t> con_tbl, std::span<const std::uint8_t> con_mtr,
                                          const GrammarShape& shape) {
  auto pos = PartOfSpeechTable::Parse(hinsi, shape.pos);
  if (!pos) return pos.error();
  auto conjugation = ConjugationTable::Parse(katuyou, shape.conjugation);
  if (!conjugation) return conjugation.error();
  auto classes = ConnectionTable::Bind(con_tbl, shape.connection);
  if (!classes) return classes.error();
  auto matrix = ConnectionMatrix::Bind(con_mtr, shape.connection.planes);
  if (!matrix) return matrix.error();
  // Possible only once both tables are bound, since neither Bind sees the other table.
  if (auto bad = CheckConnectionIndices(classes.value(), matrix.value())) return *bad;
  return GrammarTables{pos.take(), conjugation.take(), classes.take(), matrix.take()};
}

namespace {

// A part of speech to look up and the place where its class index goes; the slot must outlive the
// call to resolve_classes.
struct WantedClass {
  int major, minor;
  std::int32_t* slot;
};

// Fills each slot with the first class of its part of speech.
std::optional<TableError> resolve_classes(const GrammarTables& tables, std::span<const WantedClass> wants) {
  for (const auto& w : wants) {
    *w.slot = tables.FindConnectionIndex(w.major, w.minor);
    // Slots filled before a failure keep their values, but both callers then return the error and
    // drop the whole object.
    if (*w.slot < 0)
      return TableError{"CON_TBL", "no class for (" + std::to_string(w.major) + ", " + std::to_string(w.minor) + ")"};
  }
  return std::nullopt;
}

}  // namespace

Loaded<FixedPos_JK> FixedPos_JK::Resolve(const GrammarTables& tables) {
  FixedPos_JK f;
  // The constants are those of this struct: katakana is looked up as (15, 2), whereas the Korean
  // list below asks for Hangul as (16, 4).
  const WantedClass wants[] = {{kUndefinedGroup, kKatakana, &f.katakana_class},
                               {kUndefinedGroup, kAlphabet, &f.alphabet_class},
                               {kUndefinedGroup, kOther, &f.other_class},
                               {kSymbolGroup, kBlank, &f.blank_class}};
  if (auto e = resolve_classes(tables, wants)) return *e;
  return f;
}

Loaded<FixedPos_KJ> FixedPos_KJ::Resolve(const GrammarTables& tables) {
  FixedPos_KJ f;
  const WantedClass wants[] = {{kUndefinedGroup, kKanji, &f.kanji_class},
                               {kUndefinedGroup, kAlphabet, &f.alphabet_class},
                               {kUndefinedGroup, kHangul, &f.hangul_class},
                               {kUndefinedGroup, kOther, &f.other_class},
                               {kSymbolGroup, kBlank, &f.blank_class}};
  if (auto e = resolve_classes(tables, wants)) return *e;
  return f;
}

}  // namespace qvt::engine
