#pragma once
// The records of the Korean analysis: a lattice node (one reading of a
// word at one position), a further translation of a node, and a candidate
// line of the transfer. Plain values with fixed-width texts, the widths
// being those of the dictionary entries they are copied from (surfaces in
// the jamo form); copy freely.
#include <cstdint>
#include <string_view>

#include "engine/common/dic_entry_kj.h"
#include "engine/common/fixed_field.h"

namespace qvt::kj {

// The translation fields every dictionary entry carries.
struct Translation_KJ {
  char Japanese[82] = {};
  char Attributes[10] = {};  // the generator's form information
  char AuxCode[6] = {};
  std::int16_t Mark = 0;
  char AuxText[14] = {};  // the multi-word expression key
  std::int32_t RecordNo = 0;  // system record number, 0 for a user word, -1 for an unknown piece

  static Translation_KJ FromEntry(const engine::DicEntry_KJ& e);
};

struct LatticeNode_KJ {
  char surface[202] = {};  // jamo form
  std::uint8_t major = 0;
  std::uint8_t minor = 0;
  std::uint8_t condition = 0;  // phonological condition of a particle or ending
  std::uint8_t fourth = 0;
  std::int32_t length = 0;  // bytes of the sentence covered
  Translation_KJ translation;
  std::uint8_t Weight = 10;
  std::int32_t connection = 0;  // CON_TBL index
  char headword[202] = {};
  std::uint8_t entry_codes[4] = {};  // the four codes as the dictionary gave them
  std::int32_t extra_head = 0;  // first ExtraTranslation_KJ, 0 = none
  std::int32_t extra_tail = 0;
  bool compound_part = false;

  std::string_view surface_text() const { return engine::field_text(surface); }
  std::string_view headword_text() const { return engine::field_text(headword); }
  bool is(int group, int entry) const { return major == group && minor == entry; }
};

// A further translation of a node, from a later dictionary.
struct ExtraTranslation_KJ {
  Translation_KJ translation;
  std::int32_t next = 0;  // 0 = end of the chain
};

struct Candidate_KJ {
  char surface[202] = {};  // jamo form
  std::uint8_t codes[4] = {};
  Translation_KJ translation;
  std::int32_t rank = 0;
};

}  // namespace qvt::kj
