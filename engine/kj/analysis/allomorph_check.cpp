// The phonological agreement of a particle or ending with the word before
// it: its third code says which sound it needs there (2 a consonant, 3 a
// vowel, 4 a consonant or an irregular stem in ㄹ, 5 a vowel or ㄹ).
#include <array>
#include <string>

#include "engine/common/engine_codec_kj.h"
#include "engine/kj/analysis/analyzer_kj.h"

namespace qvt::kj {
namespace {

enum Ending { kVowel = 0, kConsonant = 1, kRieul = 2 };

// The final consonants in the jamo form, in the order they are tried: the
// first that ends a surface decides. Built at the first use (thread-safe)
// and only read afterwards.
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

// Stems in ㄹ whose endings may still take the consonant form: the
// irregular stems of verbs and adjectives, and the irregular stems of the
// auxiliary groups.
bool AdmitsConsonantForm(const LatticeNode_KJ& previous) {
  const int major = previous.entry_codes[0];
  const int minor = previous.entry_codes[1];
  if ((major == 2 && minor == 6) || (major == 3 && minor == 8)) return true;
  const bool auxiliary = major == 4 || (major >= 25 && major <= 28);
  return auxiliary && (minor == 10 || minor == 14 || minor == 18 || minor == 22);
}

}  // namespace

int AllomorphCheck(const LatticeNode_KJ& previous, const LatticeNode_KJ& node) {
  const int c = node.condition;
  if (c <= 1) return kAgrees;
  const std::string_view s = previous.surface_text();
  if (s.size() < 2 || !IsJamoLetter(static_cast<unsigned char>(s[s.size() - 2]), static_cast<unsigned char>(s.back())))
    return kAgrees;
  Ending b = kVowel;
  const auto& endings = ConsonantEndings();
  for (std::size_t i = 0; i < endings.size(); ++i) {
    if (s.ends_with(endings[i])) {
      b = i == kRieulIndex ? kRieul : kConsonant;
      break;
    }
  }
  switch (c) {
    case 2: return b != kVowel ? kAgrees : kDisagrees;
    case 3: return b == kVowel ? kAgrees : kDisagrees;
    case 4:
      if (b == kConsonant) return kAgrees;
      return b == kRieul && AdmitsConsonantForm(previous) ? kAgrees : kDisagrees;
    case 5: return b != kConsonant ? kAgrees : kDisagrees;
    default: return kDisagrees;
  }
}

}  // namespace qvt::kj
