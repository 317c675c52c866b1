#pragma once
// Object-and-verb phrases found over the analysed words of a sentence.
//
// The dictionary holds set phrases of a noun, its particle and a verb
// (眼鏡をかける 안경을 쓰다, 改革を進める 개혁을 추진하다) as compounds,
// which the analysis takes only where the three stand side by side and the
// noun opens a word. Written Japanese puts a topic or focus particle in
// place of the case particle (眼鏡はかける, 風邪にはかからない), an adverb
// between the object and the verb (影響を大きく及ぼす), and the noun at the
// end of a longer compound (経済改革を進める); the transfer finds those
// here, over the words the analysis chose, and gives the noun, the particle
// and the verb the phrase's translations.
//
// Pure functions over the caller's words; the dictionary is reached only
// through the caller's look-up.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/jk/analysis/lattice_node_jk.h"

namespace qvt::jk {

// One reading of a verb: the analysis may leave several for one word (きた:
// 来る and 着る), and the phrase its object makes chooses among them.
struct VerbReading_JK {
  std::string_view stem;
  std::uint8_t conj_type = 0;
  std::size_t reading = 0;  // its place among the word's readings, 0 the chosen one
};

// One analysed word as the search reads it (texts in the engine code).
struct PhraseWord_JK {
  std::string_view stem;  // the surface, of a conjugating word its stem
  std::uint8_t major = 0;
  std::uint8_t minor = 0;
  std::uint8_t conj_type = 0;
  bool compound_part = false;  // already inside a compound the analysis took
  bool noun = false;           // a noun, or the stem of a ナ-adjective
  bool adverbial = false;      // an adverb, or an adjective in its adverbial form
  bool adverbial_suffix = false;  // a suffix in its adverbial form, after a noun (積極的に)
  std::span<const VerbReading_JK> verb_readings;  // of a verb, the chosen one first
};

// A stored phrase of noun, particle and verb, as the dictionary gives it.
struct StoredPhrase_JK {
  std::string noun;
  std::string particle;
  std::string verb_stem;
  std::uint8_t verb_type = 0;
  Translation_JK noun_translation;
  Translation_JK particle_translation;
  Translation_JK verb_translation;
};

// The translation the transfer writes for word `word` in place of its own.
struct PhraseChoice_JK {
  std::size_t word = 0;
  std::size_t reading = 0;  // the reading of the word it is written for
  Translation_JK translation;
  // The word keeps its own translation, with the Korean of `translation`
  // in place of its own (a focus particle after the phrase's particle).
  bool own_with_korean = false;
};

// Appends to `phrases` the stored phrases whose headword is `key` (the
// noun, the particle and the verb's stem joined).
using PhraseLookup_JK = std::function<void(std::string_view key, std::vector<StoredPhrase_JK>& phrases)>;

// Appends to `choices` those of every phrase found in `words`, in word order.
void FindObjectVerbPhrases(std::span<const PhraseWord_JK> words, const PhraseLookup_JK& lookup,
                           std::vector<PhraseChoice_JK>& choices);

}  // namespace qvt::jk
