#pragma once
// The part-of-speech groups (the major codes of HINSI and of every
// dictionary entry) that the Japanese analysis, its transfer and the
// dictionary tools treat apart. The groups the analysis resolves at start
// are those of FixedPos_JK; the others are named here, once.
#include "engine/analysis/grammar_tables.h"

namespace qvt::jk {

inline constexpr int kSymbolGroup = engine::FixedPos_JK::kSymbolGroup;
inline constexpr int kVerbGroup = 2;
inline constexpr int kAdjectiveGroup = 3;
inline constexpr int kNounGroup = engine::FixedPos_JK::kNounGroup;
inline constexpr int kAdverbGroup = 8;
inline constexpr int kParticleGroup = 9;
inline constexpr int kConjunctionGroup = 10;
inline constexpr int kAdnominalGroup = 11;
inline constexpr int kInterjectionGroup = 12;
inline constexpr int kSuffixGroup = 14;
inline constexpr int kUndefinedGroup = engine::FixedPos_JK::kUndefinedGroup;

// Verbs and interjections are told apart by their connection class without
// their minor code: their classes carry minor 0, and the node keeps the
// entry's minor apart.
constexpr bool KeepsMinorApart(int group) { return group == kVerbGroup || group == kInterjectionGroup; }

}  // namespace qvt::jk
