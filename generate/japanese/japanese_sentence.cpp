/*
 * Fills a sentence from intermediate lines or from a word table and runs the passes over it.
 * FillAlignment comes before Conjugate, so the table receives the words as the rules and the
 * dictionary left them, not yet conjugated. That is what lets a sentence reloaded from the table
 * go straight to Regenerate, which repeats only conjugation and output. The passes share count_,
 * one past the last word, and report trouble through failed_.
 */
#include "generate/japanese/japanese_sentence.h"

#include <algorithm>

#include "engine/exchange/morpheme_line.h"

namespace qvt::jgen {

JapaneseSentence::JapaneseSentence(const GeneratorContext& context)
    : context_(context), words_(std::make_unique<JapaneseWord[]>(kWordRecords)) {}

void JapaneseSentence::Clear() {
  // Records at or above touchedEnd_ were not handed out for writing since the last Clear, so they
  // are still blank.
  std::fill(words_.get(), words_.get() + std::min(touchedEnd_, kWordRecords), JapaneseWord{});
  touchedEnd_ = 0;
  count_ = 1;
}

int JapaneseSentence::Load(gen::TextSource& input, AlignmentTarget target) {
  dictionary_.Close();
  output_.clear();
  failed_ = 0;
  negationMode = 0;
  target_ = target;
  if (target_.spanIndex == nullptr) target_.spanIndex = &ownSpanIndex_;
  Clear();
  return ReadRecords(input);
}

namespace {

bool StartsWord(std::string_view line) { return !line.empty() && line[0] == engine::kLineFirstCandidate; }
bool EndsSentence(std::string_view line) { return !line.empty() && line[0] == engine::kLineSentenceEnd; }

// After the most words a sentence holds: consumes the further candidates of
// the last word and an "E" that closes the sentence, and leaves the next
// word's line unread, so that it begins the next sentence.
void StopBeforeNextWord(gen::TextSource& input) {
  std::string_view line;
  while (!input.AtEnd()) {
    // Only reading a line shows whether it begins a word, so its position is kept to step back to.
    const long before = input.Tell();
    input.ReadLine(line);
    if (EndsSentence(line)) return;
    if (StartsWord(line)) {
      input.Seek(before);
      return;
    }
  }
}

}  // namespace

int JapaneseSentence::ReadRecords(gen::TextSource& input) {
  std::string_view line;
  while (!input.AtEnd()) {
    // Tested before a line is read, so the next word is not lost. With kMaxWords words stored,
    // count_ is kMaxWords + 1, the last of the kWordRecords records, and stays free for the end
    // record.
    if (count_ > kMaxWords) {
      StopBeforeNextWord(input);
      break;
    }
    input.ReadLine(line);
    if (EndsSentence(line)) break;
    // Further candidates of a word are passed over; the first one alone is used.
    if (!StartsWord(line)) continue;
    std::string_view text = line;
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    auto parsed = engine::parse_morpheme_line_kj(text);
    if (parsed.error != engine::MorphemeLineError::None) {
      // The words read before the bad line are dropped too.
      Clear();
      return kMalformedLine;
    }
    const engine::MorphemeLine_KJ& l = parsed.line;
    JapaneseWord& w = word(count_);
    w.korean.assign(l.surface);
    w.wordClass = l.codes.group;
    w.subClass = l.codes.entry;
    w.code3 = l.codes.conj_type;
    w.japanese.assign(l.japanese);
    w.form.assign(l.attributes);
    w.marker.assign(l.aux_code);
    w.expressionKey.assign(l.expression_key);
    ++count_;
  }
  return 0;
}

void JapaneseSentence::Load(engine::PosRecord* table, std::int32_t* spanIndex) {
  dictionary_.Close();
  output_.clear();
  failed_ = 0;
  negationMode = 0;
  target_ = AlignmentTarget{table, 0, spanIndex != nullptr ? spanIndex : &ownSpanIndex_};
  Clear();
  if (table == nullptr) return;
  const std::int32_t written = table[0].target_length;
  // With no words recorded, the sentence stays empty and failed_ stays 0.
  if (written < 1) return;
  int words = written;
  if (words > engine::kMaxReloadRecords) {
    failed_ = 1;
    words = engine::kMaxReloadRecords;
  }
  for (int r = 1; r <= words; ++r) {
    const engine::PosWordInfoKJ& info = table[r].word.kj;
    JapaneseWord& w = word(r);
    // The caller's fields need not be terminated, and the prefix field is
    // wider than the word's: both are cut between characters.
    w.japanese.assign(std::string_view(info.japanese, sizeof info.japanese));
    w.prefix.assign(std::string_view(info.prefix, sizeof info.prefix));
    w.form.assign_bytes(std::span(reinterpret_cast<const char*>(info.line_field5), sizeof info.line_field5));
    w.wordClass = info.word_class;
    w.subClass = info.word_subclass;
    w.state = info.flag;
  }
  count_ = words + 1;
}

int JapaneseSentence::Generate() {
  ApplyWordRules();
  ApplyExpressionRules();
  LookupMultiword();
  FillAlignment();
  Conjugate();
  AssembleOutput(OutputMode::Generation);
  return failed_;
}

int JapaneseSentence::Regenerate() {
  Conjugate();
  AssembleOutput(OutputMode::Regeneration);
  return failed_;
}

void JapaneseSentence::FillAlignment() {
  if (target_.table == nullptr || target_.capacity < 1) return;
  // The words and the header together need count_ records: 3 words need 4. A sentence larger than
  // the whole table therefore writes nothing, while one that finds the table partly filled may
  // stop midway in the loop below.
  if (target_.capacity < count_) {
    failed_ = 1;
    return;
  }
  engine::PosRecord& header = target_.table[0];
  for (int a = 1; a < count_; ++a) {
    // The header's target_length is the number of the next record to write, so sentences that
    // share a table append to it. Starting at 1, three words go to records 1 to 3 and leave 4.
    const std::int32_t h = header.target_length;
    if (h < 1 || h >= target_.capacity) {
      failed_ = 1;
      return;
    }
    const JapaneseWord& w = words_[a];
    engine::PosWordInfoKJ& info = target_.table[h].word.kj;
    std::copy_n(w.japanese.bytes().data(), sizeof info.japanese, info.japanese);
    // The table's prefix field is wider than the word's, so it is cleared first; otherwise old
    // bytes would remain behind the copy.
    std::fill(std::begin(info.prefix), std::end(info.prefix), '\0');
    std::copy_n(w.prefix.bytes().data(), w.prefix.bytes().size(), info.prefix);
    std::copy_n(w.form.bytes().data(), sizeof info.line_field5, reinterpret_cast<char*>(info.line_field5));
    info.word_class = w.wordClass;
    info.word_subclass = w.subClass;
    info.flag = w.state;
    header.target_length = h + 1;
  }
}

}  // namespace qvt::jgen
