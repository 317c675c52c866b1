#pragma once
// The four grammar tables of an engine, loaded together from its CONNECT
// resources: part-of-speech table, conjugation table, connection classes and
// connection matrix. The two engines share the formats and differ in the
// dimensions given by a GrammarShape. The connection tables point into the
// resource bytes, which live as long as the library. Loaded once at engine
// start and read-only afterwards; any thread may read.
#include <cstdint>
#include <span>

#include "engine/analysis/conjugation_table.h"
#include "engine/analysis/connection_table.h"
#include "engine/analysis/pos_table.h"
#include "engine/analysis/table_error.h"
#include "platform/resources.h"

namespace qvt::engine {

struct GrammarShape {
  PosTableShape pos;
  ConjugationTableShape conjugation;
  ConnectionShape connection;
};
inline constexpr GrammarShape kGrammarShape_JK{kPosShape_JK, kConjugationShape, kConnectionShape_JK};
inline constexpr GrammarShape kGrammarShape_KJ{kPosShape_KJ, kConjugationShape, kConnectionShape_KJ};

// The weights of the analysis cost, the same in both engines.
inline constexpr std::int32_t WordCostWeight = 1;
inline constexpr std::int32_t ConnectionWeight = 40;
inline constexpr std::int32_t AlternativeMargin = 0;

inline constexpr const char* kGrammarResourceType = "CONNECT";

struct GrammarTables {
  PartOfSpeechTable pos;
  ConjugationTable conjugation;
  ConnectionTable classes;
  ConnectionMatrix matrix;

  // Parses and binds the four tables and checks them against each other.
  static Loaded<GrammarTables> Load(const platform::ResourceTable& resources, const GrammarShape& shape);
  // The same from the four table images.
  static Loaded<GrammarTables> Load(std::span<const std::uint8_t> hinsi, std::span<const std::uint8_t> katuyou,
                                    std::span<const std::uint8_t> con_tbl, std::span<const std::uint8_t> con_mtr,
                                    const GrammarShape& shape);

  std::int32_t FindConnectionIndex(std::int32_t major, std::int32_t minor) const {
    return classes.FindConnectionIndex(major, minor);
  }
};

// The parts of speech the Japanese analysis resolves at start, with the
// first connection class of each that needs one.
struct FixedPos_JK {
  static constexpr int kSymbolGroup = 1;
  static constexpr int kBracketOpen = 3;
  static constexpr int kBracketClose = 4;
  static constexpr int kBlank = 6;
  static constexpr int kNounGroup = 6;
  static constexpr int kNumeral = 7;
  static constexpr int kUndefinedGroup = 15;
  static constexpr int kOther = 1;
  static constexpr int kKatakana = 2;
  static constexpr int kAlphabet = 3;

  std::int32_t katakana_class = -1;
  std::int32_t alphabet_class = -1;
  std::int32_t other_class = -1;
  std::int32_t blank_class = -1;

  // Fails when the tables lack one of the classes.
  static Loaded<FixedPos_JK> Resolve(const GrammarTables& tables);
};

// The parts of speech the Korean analysis resolves at start: the classes of
// unknown text by character class and of the blank.
struct FixedPos_KJ {
  static constexpr int kSymbolGroup = 1;
  static constexpr int kBracketOpen = 3;
  static constexpr int kBracketClose = 4;
  static constexpr int kBlank = 6;
  static constexpr int kNounGroup = 5;
  static constexpr int kNumeral = 10;
  static constexpr int kUndefinedGroup = 16;
  static constexpr int kOther = 1;
  static constexpr int kKanji = 2;
  static constexpr int kAlphabet = 3;
  static constexpr int kHangul = 4;

  std::int32_t kanji_class = -1;
  std::int32_t alphabet_class = -1;
  std::int32_t hangul_class = -1;
  std::int32_t other_class = -1;
  std::int32_t blank_class = -1;

  // Fails when the tables lack one of the classes.
  static Loaded<FixedPos_KJ> Resolve(const GrammarTables& tables);
};

}  // namespace qvt::engine
