#pragma once
// The groups of word classes the passes treat alike. The class values come
// from the engine's dictionaries and grammar tables; the generator only
// compares them. Pure functions; any thread.

namespace qvt::jgen {

// Adnominal forms and endings: 6, 7, 17 to 24 and 29 to 33.
constexpr bool IsAdnominalGroup(int c) { return c == 6 || c == 7 || (c >= 17 && c <= 24) || (c >= 29 && c <= 33); }
// Auxiliary predicates: 4 and 25 to 28.
constexpr bool IsAuxiliaryGroup(int c) { return c == 4 || (c >= 25 && c <= 28); }
// Words whose Japanese may carry alternatives behind "$" or "#": 4, 6, 7
// and 17 to 33.
constexpr bool IsAdnominalOrEnding(int c) { return c == 4 || c == 6 || c == 7 || (c >= 17 && c <= 33); }
constexpr bool IsParticleClass(int c) { return c == 9 || c == 10; }
constexpr bool IsNounClass(int c) { return c == 5 || c == 15; }
constexpr bool IsPredicateClass(int c) { return c == 2 || c == 3; }

}  // namespace qvt::jgen
