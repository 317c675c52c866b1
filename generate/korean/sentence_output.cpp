// The sentence-level passes: source positions, the alignment entries of the
// word-position table, and the output text with its word spans.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "generate/korean/code_set.h"
#include "generate/korean/engine_literal.h"
#include "generate/korean/established_compounds.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/text_helpers.h"
#include "platform/text_bounds.h"

namespace qvt::kgen {
namespace {

template <std::size_t M>
void CopyField(char (&to)[M], std::string_view from) {
  std::size_t n = platform::sjis_bounded_length(from, M - 1);
  std::memset(to, 0, M);
  std::memcpy(to, from.data(), n);
}

// A surface for the table's seven-byte field: whole when it fits, else its
// first and last two bytes around "～", cut only between characters.
void ShortSurface(char (&to)[7], std::string_view surface) {
  if (surface.size() <= 6) {
    CopyField(to, surface);
    return;
  }
  std::size_t head = platform::sjis_bounded_length(surface, 2);
  std::size_t tailStart = surface.size();
  for (std::size_t i = 0; i < surface.size();) {
    std::size_t w = (IsLeadByte(surface[i]) && i + 1 < surface.size()) ? 2 : 1;
    if (surface.size() - i <= 2) {
      tailStart = i;
      break;
    }
    i += w;
  }
  std::string s(surface.substr(0, head));
  s += "～"_ec;
  s += surface.substr(tailStart);
  CopyField(to, s);
}

std::int8_t CodeByte(const FixedText<3>& code) { return static_cast<std::int8_t>(FieldCodeNumber(code, 0)); }

bool OneOf(char c, std::string_view set) { return c != '\0' && set.find(c) != std::string_view::npos; }

}  // namespace

void KoreanSentence::PrepareSentence() {
  std::int32_t c = counters_->sourcePosition;
  const int n = firstPhrase_ - 1;
  auto setStart = [&](int k, std::int32_t v) {
    if (Slot* s = Writable(k)) s->sourceStart = v;
    else if (k == kSlotCount) sourceEnd_ = v;
  };
  setStart(1, c);
  for (int k = 1; k <= n; ++k) {
    setStart(k + 1, c);
    Slot& m = slot(k);
    c += static_cast<std::int32_t>(m.surface.size() / 2);
    if (IsVerbTypeCode(m.conjType.c_str()) && m.korCode.empty()) m.korCode.set_at(0, '1');
  }
  setStart(n + 2, c);
  counters_->sourcePosition = c;
}

void KoreanSentence::FillAlignment() {
  const int capacity = counters_->capacity;
  if (capacity < 1 || table_ == nullptr) return;
  if (capacity <= lastSlot_) {
    overCap_ = 1;
    return;
  }
  engine::PosRecord& header = table_[0];
  const int base = header.target_length - 1;
  auto entryIndex = [&](int link) { return link == 0 ? 0 : base + link; };
  for (int k = 1; k <= lastSlot_; ++k) {
    const int r = header.target_length;
    if (r < 1 || capacity <= r) {
      overCap_ = 1;
      return;
    }
    const Slot& s = At(k);
    engine::PosWordInfoJK& w = table_[r].word.jk;
    CopyField(w.korean, s.korean.view());
    CopyField(w.prefix, s.prefixText.view());
    ShortSurface(w.surface, s.surface.view());
    CopyField(w.line_field2, s.baseForm.view().substr(0, 14));
    std::memcpy(w.line_field6, s.korCode.bytes().data(), sizeof w.line_field6);
    CopyField(w.phrase_features, s.phraseMarks.view());
    w.glue = static_cast<std::int8_t>(s.joinPrev);
    w.is_phrase = static_cast<std::int8_t>(s.isPhrase);
    w.first_morpheme = entryIndex(s.firstMorpheme);
    w.next_in_chain = entryIndex(s.nextLink);
    w.part_of_speech[0] = CodeByte(s.posGroup);
    w.part_of_speech[1] = CodeByte(s.posEntry);
    w.part_of_speech[2] = CodeByte(s.conjType);
    w.part_of_speech[3] = CodeByte(s.conjForm);
    w.slot_state = s.ruleState;
    header.target_length = r + 1;
  }
}

namespace {

// A Korean noun of two syllables or more, such as the parts of a Sino-Korean
// compound that Korean writes apart (의학부 교수, 명칭 변경); one syllable
// (성, 적) stays joined to its neighbour. A list of alternatives begins with
// "|", which a trail byte may be too (일반), so only the first byte tells.
bool IsWordOfTwoSyllables(std::string_view korean) {
  return korean.size() >= 4 && static_cast<unsigned char>(korean[0]) >= 0x88;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool BothOfTwoSyllables(std::string_view first, std::string_view second) {
  return IsWordOfTwoSyllables(first) && IsWordOfTwoSyllables(second);
}

}  // namespace

bool KoreanSentence::AppendPhrase(int first, bool regenerating) {
  bool printed = false;
  char P = '\0';  // first character of the previous printed morpheme's group
  char E = '\0';  // ... and of its entry
  const int lastMorpheme = firstPhrase_ - 1;
  int steps = 0;
  for (int m = first; m >= 1 && m <= lastMorpheme && steps < engine::kSentenceSlots; m = At(m).nextLink, ++steps) {
    const Slot& s = At(m);
    std::int32_t length = 0;
    if (!s.prefixText.empty()) {
      text_ += s.prefixText.view();
      length += static_cast<std::int32_t>(s.prefixText.size());
      printed = true;
    }
    if (s.ruleState >= kStateAbsorbed) {
      // Its prefix is printed and counted in the text, nothing else of it.
      counters_->targetOffset += length;
      continue;
    }
    const Slot& before = At(m - 1);
    const char g = s.posGroup.at(0);
    const bool closesThePhraseBefore =
        (g == '1' && !s.korean.empty() && OneOf(s.korean.at(0), ",.)!?")) ||
        (g == '9' && m != first && !s.korean.empty() && static_cast<unsigned char>(s.korean.at(0)) > ' ');
    if (!printed && closesThePhraseBefore && !text_.empty() && text_.back() == ' ') {
      // A phrase whose words all print nothing (the parts of a compound
      // particle after the first) leaves its punctuation after the blank
      // that ended the phrase before: the mark closes that phrase instead.
      // So does the particle of a noun whose Korean the phrase before took
      // (数日のうちに: 며칠 중에).
      text_.pop_back();
      counters_->targetOffset -= 1;
    }
    bool blank = false;
    if (printed && MorphemeHasForm(*this, m, "6", "7") && MorphemeHasForm(*this, m - 1, "14", "3")) {
      // A number after a counter starts the next unit: 2018년 9월 29일,
      // 4시 40분.
      blank = true;
    } else if (P != '\0' && P != '1' && g == '8' && !s.korean.empty()) {
      blank = true;
    } else if (OneOf(P, "259") && static_cast<unsigned char>(s.korean.at(0)) > ' ' &&
               (g == '2' || g == '6' || (s.posGroup.at(1) == '5' && s.posEntry.at(0) == '3'))) {
      blank = true;
    } else if (P == '6' && g == '6') {
      if (!OneOf(s.posEntry.at(0), "789")) {
        std::string_view prev = before.surface.view();
        // Nouns of two syllables stand apart, names and kana words too, but
        // never inside a word of their own (유럽연합, 전자레인지).
        blank = BothOfTwoSyllables(before.korean.view(), s.korean.view())
                    ? !IsEstablishedCompound(before.korean.view(), s.korean.view())
                    : (prev.size() > 2 && static_cast<unsigned char>(prev[prev.size() - 2]) < 0x88) ||
                          (!s.surface.empty() && (static_cast<unsigned char>(s.surface.at(0)) < 0x88 ||
                                                  before.posEntry.at(0) == '2' || s.posEntry == "10")) ||
                          OneOf(E, "3456A") || OneOf(s.posEntry.at(0), "3456") || before.surface == "等"_ec;
      }
    } else if (P == '6' && s.posGroup == "14" && s.posEntry == "2") {
      // A suffix that is a noun of its own stands apart from a noun as
      // another noun would (미시간 대학, 대학 병원), unless they make one word.
      blank = BothOfTwoSyllables(before.korean.view(), s.korean.view()) &&
              !IsEstablishedCompound(before.korean.view(), s.korean.view());
    } else if (before.posGroup == "15" && (g == '6' || s.posGroup == "14") && IsWordOfTwoSyllables(s.korean.view())) {
      // A word the dictionaries lack is mostly a name: the title or place
      // after it stands apart (【카바노】 판사, 【미란다】 총리).
      blank = true;
    } else if (P == '0' && E == '9' && g == '6' && !OneOf(s.posEntry.at(0), "789") &&
               IsWordOfTwoSyllables(before.korean.view())) {
      // An adverbial noun ends its clause (비 때문에 중지, 올 정도 확실);
      // one of a syllable may begin a compound (위층).
      blank = true;
    } else if ((P == '6' && g == '2' && E != '2') || (P == '6' && s.posGroup == "13")) {
      blank = true;
    } else if (P == '3' && (g == '2' || s.posGroup == "14") &&
               (text_.ends_with("게"_ec) || text_.ends_with("히"_ec))) {
      // An adjective made an adverb stands apart from the verb it tells of,
      // する after it included (静かにする: 조용히 하다, 強くする: 강하게 하다).
      blank = true;
    }
    if (!blank && printed && E == '7' && EndsInTenThousandsUnit(before.korean.view()) &&
        (s.posGroup == "6" || s.posGroup == "14") && !s.korean.empty() && static_cast<unsigned char>(s.korean.at(0)) > ' ' &&
        s.korean.at(0) != '|' && (s.posEntry != "7" || IsDigit(s.korean.at(0)))) {
      // Korean spaces a number by its units of ten thousand (1억 2,500만)
      // and a word of measure after them (1100만 파운드).
      blank = true;
    }
    if (blank) {
      text_ += ' ';
      ++length;
    }
    text_ += s.korean.view();
    length += static_cast<std::int32_t>(s.korean.size());
    if (!s.korean.empty()) printed = true;

    std::int32_t& r = counters_->recordIndex;
    if (regenerating) {
      // The table holds at least the entries the sentence was loaded from.
      if (table_ != nullptr && r >= 1 && r < firstPhrase_) {
        table_[r].target_offset = counters_->targetOffset;
        table_[r].target_length = length;
      }
      ++r;
    } else if (engine::PosRecord* e = Entry(r); e != nullptr && r >= 1) {
      auto sourceAt = [&](int k) { return k < kSlotCount ? At(k).sourceStart : sourceEnd_; };
      e->target_offset = counters_->targetOffset;
      e->target_length = length;
      e->source_offset = sourceAt(m + 1);
      e->source_length = sourceAt(m + 2) - sourceAt(m + 1);
      e->link = table_[0].target_length - lastSlot_ - 1 + m;
      ++r;
    }
    counters_->targetOffset += length;

    P = g;
    E = s.posEntry.at(0);
    if (P == '6') {
      if (OneOf(E, "789")) P = '0';
      else if (s.posEntry == "10") E = 'A';
    }
    if (s.posGroup == "14") P = '6';
  }
  return printed;
}

void KoreanSentence::AssembleOutput() {
  for (int j = firstPhrase_; j <= lastSlot_; ++j) {
    bool printed = AppendPhrase(At(j).firstMorpheme, false);
    if (At(j + 1).joinPrev == 0 && (printed || (!text_.empty() && text_.back() != ' '))) {
      text_ += ' ';
      counters_->targetOffset += 1;
    }
  }
  if (counters_->capacity > 0 && table_ != nullptr) table_[0].target_offset = counters_->recordIndex - 1;
}

void KoreanSentence::AssembleRegenerated() {
  for (int k = 1; k < firstPhrase_; ++k) {
    if (At(k).isPhrase == 0) continue;
    bool printed = AppendPhrase(At(k).firstMorpheme, true);
    if (At(k + 1).joinPrev == 0 && (printed || (!text_.empty() && text_.back() != ' '))) {
      text_ += ' ';
      counters_->targetOffset += 1;
    }
  }
}

}  // namespace qvt::kgen
