// The word pass: source positions, the notice word, Korean the dictionaries
// do not know written in katakana, and a few words whose translation their
// neighbours decide.
#include "generate/common/engine_literal.h"
#include "generate/common/rule_table.h"
#include "generate/japanese/japanese_sentence.h"
#include "generate/japanese/sentence_view.h"
#include "generate/japanese/transliteration.h"
#include "generate/japanese/unknown_phrase.h"
#include "generate/japanese/word_classes.h"
#include "generate/japanese/word_text.h"

namespace qvt::jgen {

using gen::operator""_ec;

namespace {

using WordRule = gen::RuleStep<JapaneseSentence>;

void SetSourceOffset(JapaneseSentence& s, int a) {
  s.word(a).sourceOffset = a == 1 ? 0 : s.word(a - 1).sourceOffset + SourceLength(s, a - 1);
}

void ReplaceNoticeWord(JapaneseSentence& s, int a) {
  const WordNotice& notice = s.context().notice;
  if (!notice.trigger.empty() && s.word(a).korean.view() == notice.trigger) s.word(a).japanese.assign(notice.notice);
}

void MergeUnknown(JapaneseSentence& s, int a) {
  if (s.word(a).state != kWordFixed) MergeUnknownPhrase(s, a);
}

void FixZForm(JapaneseSentence& s, int a) {
  if (s.word(a).form.at(0) == 'Z') s.word(a).state = kWordFixed;
}

void TransliterateUnknownWord(JapaneseSentence& s, int a) {
  JapaneseWord& w = s.word(a);
  if (w.form.at(0) == 'Z' || !w.Is(16, 4)) return;
  const std::string korean(w.korean.view());
  if (auto reading = TransliterateHangul(s.context().spelling, korean)) w.japanese.assign(*reading);
}

// 어느 reads どの in a question and ある otherwise.
void WhichOrSome(JapaneseSentence& s, int a) {
  JapaneseWord& w = s.word(a);
  const std::string_view both = "ある（どの）"_ec;
  if (!w.korean.starts_with("FrNe") || !w.japanese.starts_with(both)) return;
  bool question = false;
  for (int b = a + 1; b <= a + 19 && s.inside(b); ++b) {
    const JapaneseWord& x = s.word(b);
    if (x.japanese == "。"_ec) break;
    if (EndsWith(x.korean.view(), "？"_ec)) {
      question = true;
      break;
    }
    // A particle far on governs another phrase.
    if (x.marker.at(1) == 'D' && !(IsParticleClass(x.wordClass) && b - a >= 8)) {
      question = true;
      break;
    }
  }
  std::string text(w.japanese.view());
  text.erase("ある"_ec.size(), "（どの）"_ec.size());
  text.replace(0, "ある"_ec.size(), question ? "どの"_ec : "ある"_ec);
  w.japanese.assign(text);
}

// 들어 after a word marked Z reads かかる (time or money taken).
void TakesTime(JapaneseSentence& s, int a) {
  JapaneseWord& w = s.word(a);
  if (w.korean.view() != "DelFr" || !w.Is(2, 2)) return;
  for (int b = std::max(1, a - 8); b < a; ++b)
    if (s.word(b).marker.at(0) == 'Z') {
      w.japanese.assign("かかる"_ec);
      w.form.assign("852");
      return;
    }
}

// The passive after ある is carried by the predicate before it.
void PassiveAfterAru(JapaneseSentence& s, int a) {
  JapaneseWord& w = s.word(a);
  if (w.japanese != "られる#される"_ec || !s.inside(a - 1) || !EndsWith(s.word(a - 1).japanese.view(), "ある"_ec))
    return;
  w.japanese.assign("||");
}

// という（は） after a noun is the topic particle, else という.
void TopicOrQuote(JapaneseSentence& s, int a) {
  JapaneseWord& w = s.word(a);
  if (w.japanese != "という（は）"_ec) return;
  if (!EndsWith(w.korean.view(), "Nen") && !EndsWith(w.korean.view(), "Fen")) return;
  int b = a - 1;
  bool topic = false;
  if (IsClass(s, b, 1)) {
    while (IsClass(s, b, 1)) --b;
    topic = IsClass(s, b, 5) || IsClass(s, b, 16) || IsClass(s, b, 12);
  }
  w.japanese.assign(topic ? "は"_ec : "という"_ec);
}

constexpr WordRule kWordRules[] = {
    {SetSourceOffset, "first: reads only the words before, whatever the rules make of them"},
    {ReplaceNoticeWord, "the notice replaces the engine's translation before any rule reads it"},
    {MergeUnknown, "before Z fixes the word: a merged phrase gets form Z here"},
    {FixZForm, "fixes the words the engine or the merge marked Z"},
    {TransliterateUnknownWord, "after the merge, which leaves (16, 4) words to themselves"},
    {WhichOrSome, "lexical rules on the engine's translation"},
    {TakesTime, ""},
    {PassiveAfterAru, ""},
    {TopicOrQuote, ""},
};

}  // namespace

void JapaneseSentence::ApplyWordRules() {
  gen::ApplyAtEachPosition(*this, std::span<const WordRule>(kWordRules), 1, count_);
  // The end record closes the last word's source span.
  endRecord().sourceOffset = count_ == 1 ? 0 : word(count_ - 1).sourceOffset + SourceLength(*this, count_ - 1);
}

}  // namespace qvt::jgen
