// Refilling a sentence from the word-position table an earlier generation
// wrote, for regeneration after the user chose another word.
#include <cstdio>
#include <optional>
#include <span>

#include "generate/korean/korean_sentence.h"

namespace qvt::kgen {
namespace {

template <std::size_t N, std::size_t M>
void FromBytes(FixedText<N>& field, const char (&bytes)[M]) {
  field.assign_bytes(std::span<const char>(bytes, M));
}

void FromCode(FixedText<3>& field, std::int8_t code) {
  char digits[8];
  int n = std::snprintf(digits, sizeof digits, "%d", code);
  field.assign(std::string_view(digits, n > 0 ? static_cast<std::size_t>(n) : 0));
}

}  // namespace

std::optional<int> WrittenTableRecords(const engine::PosRecord& header) {
  const std::int32_t spans = header.target_offset;
  const std::int32_t running = header.target_length;
  if (running <= 0) return 0;
  // Every printed word has its word information, so a generation never
  // writes more spans than information records; a header claiming so was
  // not written by one, and its records may not exist at all.
  if (spans < 0 || spans > running - 1) return std::nullopt;
  return running - 1;
}

// Slots 1 to the running index are filled, the last of them from the
// record one past the written ones, which a generation leaves empty: it is
// not read, as a table just large enough for its records ends before it.
void KoreanSentence::LoadFromTable() {
  const std::optional<int> written = WrittenTableRecords(table_[0]);
  if (!written) return;
  int count = table_[0].target_length;
  if (count <= 0) return;
  if (count + 1 >= engine::kSentenceSlots) {
    count = kMaxReloadSlots;
    overCap_ = 1;
  }
  firstPhrase_ = count + 1;
  static const engine::PosRecord kUnwritten{};
  for (int k = 1; k <= count; ++k) {
    const engine::PosWordInfoJK& w = (k <= *written ? table_[k] : kUnwritten).word.jk;
    Slot& s = slot(k);
    FromBytes(s.korean, w.korean);
    FromBytes(s.prefixText, w.prefix);
    FromBytes(s.surface, w.surface);
    FromBytes(s.baseForm, w.line_field2);
    s.korCode.assign_bytes(std::span<const char>(reinterpret_cast<const char*>(w.line_field6), 9));
    FromBytes(s.phraseMarks, w.phrase_features);
    s.joinPrev = w.glue;
    s.isPhrase = w.is_phrase;
    s.firstMorpheme = w.first_morpheme;
    s.nextLink = w.next_in_chain;
    FromCode(s.posGroup, w.part_of_speech[0]);
    FromCode(s.posEntry, w.part_of_speech[1]);
    FromCode(s.conjType, w.part_of_speech[2]);
    FromCode(s.conjForm, w.part_of_speech[3]);
    s.ruleState = w.slot_state;
  }
  RestorePhraseLinks();
}

// The table keeps only the forward links. The rules of the conjugation
// passes also ask which phrase a morpheme belongs to, so those links are
// rebuilt from the stored chains; a link that leaves the loaded slots ends
// its chain.
void KoreanSentence::RestorePhraseLinks() {
  const int last = firstPhrase_ - 1;
  auto inRange = [&](int k) { return k >= 1 && k <= last; };
  for (int k = 1; k <= last; ++k) {
    Slot& s = slot(k);
    if (!inRange(s.firstMorpheme)) s.firstMorpheme = 0;
    if (!inRange(s.nextLink)) s.nextLink = 0;
  }
  for (int p = 1; p <= last; ++p) {
    Slot& phrase = slot(p);
    if (phrase.isPhrase == 0) continue;
    int prev = 0;
    int steps = 0;
    for (int m = phrase.firstMorpheme; m != 0 && steps < last; m = At(m).nextLink, ++steps) {
      Slot& morpheme = slot(m);
      if (morpheme.isPhrase != 0 || morpheme.phrase != 0) {
        // a chain that runs into a phrase or into another chain ends here
        if (prev != 0) slot(prev).nextLink = 0; else phrase.firstMorpheme = 0;
        break;
      }
      morpheme.phrase = p;
      phrase.lastMorpheme = m;
      prev = m;
    }
  }
}

}  // namespace qvt::kgen
