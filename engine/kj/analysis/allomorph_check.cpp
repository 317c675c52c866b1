// The sounds a particle or ending may need before it (its third code):
// 2 a consonant, 3 a vowel, 4 a consonant or an irregular stem in ㄹ, 5 a
// vowel or ㄹ.
#include "engine/kj/analysis/allomorph_check.h"

#include <array>
#include <string>

#include "engine/common/engine_codec_kj.h"

namespace qvt::kj {
namespace {

// The final consonants in the jamo form, in the order they are tried: the
// first that ends a surface decides.
const std::array<std::string, 30>& ConsonantEndings() {
  static const std::array<std::string, 30> endings = [] {
    static constexpr const char* kSpellings[30] = {"k",  "g",  "ks", "n",  "nj", "nh", "d",  "w", "l", "lk",
                                                   "lm", "lv", "ls", "lt", "lp", "lh", "m",  "v", "b", "vs",
                                                   "s",  "q",  "f",  "j",  "z",  "c",  "x",  "t", "p", "h"};
    std::array<std::string, 30> out;
    for (std::size_t i = 0; i < out.size(); ++i) engine::EngineCodec_KJ::SingleToJamoPair(out[i], kSpellings[i]);
    return out;
  }();
  return endings;
}

constexpr std::size_t kRieulIndex = 8;  // ㄹ

bool IsJamoLetter(unsigned char lead, unsigned char letter) {
  return lead == engine::kJamoLetterLead && ((letter >= 0x40 && letter <= 0x59) || (letter >= 0x60 && letter <= 0x79));
}

// The irregular stems of verbs and adjectives, and those of the auxiliary
// groups, as the dictionary gave their codes.
bool IsIrregularStem(const LatticeNode_KJ& word) {
  const int major = word.entry_codes[0];
  const int minor = word.entry_codes[1];
  if ((major == 2 && minor == 6) || (major == 3 && minor == 8)) return true;
  const bool auxiliary = major == 4 || (major >= 25 && major <= 28);
  return auxiliary && (minor == 10 || minor == 14 || minor == 18 || minor == 22);
}

}  // namespace

WordEnding EndingOf(const LatticeNode_KJ& previous) {
  WordEnding out;
  const std::string_view s = previous.surface_text();
  if (s.size() < 2 || !IsJamoLetter(static_cast<unsigned char>(s[s.size() - 2]), static_cast<unsigned char>(s.back())))
    return out;
  out.sound = WordEnding::Vowel;
  const auto& endings = ConsonantEndings();
  for (std::size_t i = 0; i < endings.size(); ++i) {
    // Every surface of the lattice asks this: the last byte rules out most
    // endings before a comparison.
    if (endings[i].back() != s.back()) continue;
    if (s.ends_with(endings[i])) {
      out.sound = i == kRieulIndex ? WordEnding::Rieul : WordEnding::Consonant;
      break;
    }
  }
  out.irregular_rieul_stem = out.sound == WordEnding::Rieul && IsIrregularStem(previous);
  return out;
}

int Agreement(int c, const WordEnding& previous) {
  if (c <= 1 || previous.sound == WordEnding::NotALetter) return kAgrees;
  const WordEnding::Sound b = previous.sound;
  switch (c) {
    case 2: return b != WordEnding::Vowel ? kAgrees : kDisagrees;
    case 3: return b == WordEnding::Vowel ? kAgrees : kDisagrees;
    case 4:
      if (b == WordEnding::Consonant) return kAgrees;
      return previous.irregular_rieul_stem ? kAgrees : kDisagrees;
    case 5: return b != WordEnding::Consonant ? kAgrees : kDisagrees;
    default: return kDisagrees;
  }
}

}  // namespace qvt::kj
