/*
 * Runs Translator_KJ with the real codec but with fakes for the analysis, the pre-processor and
 * the generator, so that cutting, position mapping, result codes and messages can be checked by
 * themselves. A test sets the thread-local script, then translates; the fake entry points act on
 * it, and the generator adds the lines it was given to it for the test to inspect. Expected
 * offsets are bytes of engine-code text, where a Korean character takes two bytes and an ASCII
 * character one.
 */
#include "engine/kj/translator_kj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "engine/analysis/grammar_loader.h"
#include "engine/common/engine_codec_kj.h"
#include "engine/kj/analysis/analysis_host_kj.h"
#include "engine/frame/sentence_splitter.h"
#include "engine/kj/testdata/kj_engine_folder.h"
#include "platform/code_page.h"

namespace qvt::kj {
namespace {

using engine::PosRecord;
using platform::RecordingNotifier;

// Built on first use and shared by the tests; the translators keep a pointer to it, which its
// static lifetime outlasts.
const engine::EngineCodec_KJ& codec() {
  static const engine::EngineCodec_KJ instance = *engine::EngineCodec_KJ::LoadBuiltin();
  return instance;
}

// Korean (and Hanja) in the engine code.
std::string engine_text(std::u16string_view text) {
  std::string ks = platform::from_utf16(text, platform::CodePage::Cp949).bytes;
  // The conversion works in place, so the engine text has as many bytes as the code page 949 text.
  codec().KsToEngine(std::span<char>(ks.data(), ks.size()));
  return ks;
}

// The fake analysis reaches nothing of an engine.
class NoEngineHost final : public AnalysisHost_KJ {
 public:
  void Report(std::string_view, platform::BeepKind, platform::NotifyIcon) override {}
  void ReportQuietly(std::string_view, platform::NotifyIcon) override {}
  std::int32_t VisitSystemDic(std::string_view, engine::SysDicVisitor&) override { return 0; }
  void LockDicSlot(char) override {}
  void UnlockDicSlot(char) override {}
  std::string UserDicPathLocked(int) const override { return {}; }
  std::uint64_t UserDicChangesLocked(int) const override { return 0; }
  std::mutex& OrderFileLock() override { return lock_; }
  std::string OrderFileFolder() const override { return {}; }
  std::string SystemDicFolder() const override { return {}; }
  const engine::EngineGrammar_KJ* grammar() const override { return &grammar_; }
  const EngineOptions_KJ& options() const override { return options_; }

 private:
  // The interface hands out references and a pointer, so the host owns real objects for them to
  // refer to.
  std::mutex lock_;
  engine::EngineGrammar_KJ grammar_;
  EngineOptions_KJ options_;
};

// What the pre-processor and the generator of a test do; the entry points
// are plain functions, so each test thread sets its own.
struct Script {
  // The generator's answer: -1 fails; otherwise these source spans (in
  // characters) with one output letter each, or none at all.
  int answer = 0;
  // Used alone when spans_from_lines is false; otherwise the spans made from the lines are
  // appended to these.
  std::vector<std::pair<std::int32_t, std::int32_t>> spans;
  bool spans_from_lines = true;  // one span of one character per line instead
  bool record_spans = true;      // false: the output is written, the table left with no span
  // One entry for each generator call, failed ones included, so its size tells how many sentences
  // got that far.
  std::vector<std::string> lines_seen;
  // The pre-processor.
  enum class Preprocess { Identity, BracketedReading, NoEndPair, Decreasing, Unterminated } preprocess =
      Preprocess::Identity;
};
thread_local Script script;

// The translator ends the lines with "E\n", which is no word: three words give four line feeds and
// the answer 3.
int count_words(std::string_view lines) { return static_cast<int>(std::count(lines.begin(), lines.end(), '\n')) - 1; }

// Writes one letter per span and, if there is a table, the spans as records from index 1. With
// three spans and a capacity of 16, the output is "www", records 1 to 3 are filled,
// table[0].target_offset is 3 and *count becomes 4.
int fake_generate(const char* lines, char* out, PosRecord* table, std::int32_t* count, std::int32_t from_memory,
                  std::int32_t out_size) {
  EXPECT_EQ(from_memory, 1);
  EXPECT_EQ(out_size, 0x8000);
  script.lines_seen.emplace_back(lines);
  if (script.answer < 0) return script.answer;
  std::vector<std::pair<std::int32_t, std::int32_t>> spans = script.spans;
  if (script.spans_from_lines)
    for (int i = 0; i < count_words(lines); ++i) spans.emplace_back(i, 1);
  // The letters are counted before the spans may be cleared below, so record_spans = false still
  // leaves an output.
  std::string text(spans.size(), 'w');
  std::memcpy(out, text.c_str(), text.size() + 1);
  if (!script.record_spans) spans.clear();
  if (table != nullptr && count != nullptr) {
    const std::int32_t capacity = *count;
    // Clearing the whole table first means that an answer without spans reads as a table with
    // none, whatever it held before.
    std::memset(table, 0, sizeof(PosRecord) * static_cast<std::size_t>(capacity));
    std::int32_t written = 0;
    for (const auto& [offset, length] : spans) {
      // Record 0 takes one place, so a capacity of 2 has room for a single span.
      if (written + 1 >= capacity) break;
      PosRecord& r = table[++written];
      r.target_offset = written - 1;
      r.target_length = 1;
      r.source_offset = offset;
      r.source_length = length;
    }
    // The number of records written, whereas *count gets the number wanted plus one for record 0;
    // the two part when the table is full.
    table[0].target_offset = written;
    *count = static_cast<std::int32_t>(spans.size()) + 1;
  }
  return 0;
}

// The pre-processors of the tests. BracketedReading rewrites "X(Y)" to "Y"
// when X and Y have the same byte length, reporting (position of X, length
// of X): a reading in brackets after a word stands in for the word.
int fake_preprocess(char* unit, std::int32_t* pairs, std::int32_t count) {
  EXPECT_EQ(count, 128);
  // Taken before any rewriting, because the positions in the pairs, the end pair included, are
  // bytes of the original unit.
  const std::size_t length = std::strlen(unit);
  switch (script.preprocess) {
    case Script::Preprocess::Identity: break;
    case Script::Preprocess::BracketedReading: {
      std::string text(unit);
      const std::size_t open = text.find('('), close = text.find(')');
      if (open == std::string::npos || close == std::string::npos) break;
      const std::size_t reading = close - open - 1;
      // The subtraction below is unsigned, so a reading longer than the text before the bracket
      // would wrap around. For 한자(漢字)를, open is 4 and close is 9, which makes reading 4 and word
      // 0.
      if (reading > open) break;
      const std::size_t word = open - reading;
      text = text.substr(0, word) + text.substr(open + 1, reading) + text.substr(close + 1);
      std::memcpy(unit, text.c_str(), text.size() + 1);
      // For the same unit the list is (0, 4) and then the end pair (12, 0), 12 being the unit's
      // length.
      pairs[0] = static_cast<std::int32_t>(word);
      pairs[1] = static_cast<std::int32_t>(reading);
      pairs[2] = static_cast<std::int32_t>(length);
      pairs[3] = 0;
      return 0;
    }
    case Script::Preprocess::NoEndPair:
      // Fills all 64 pairs with the positions 0, 2, 4 and so on, and no end pair of its own. In an
      // 11-byte unit, position 10 is still inside, but its stretch of two brackets would reach
      // byte 12, so the translator drops the whole list.
      for (std::int32_t i = 0; i < count / 2; ++i) pairs[2 * i] = 2 * i, pairs[2 * i + 1] = 0;
      return 0;
    case Script::Preprocess::Decreasing:
      // Position 2 does not rise above 4, which makes the translator discard the first pair too.
      pairs[0] = 4, pairs[1] = 1, pairs[2] = 2, pairs[3] = 1, pairs[4] = static_cast<std::int32_t>(length);
      return 0;
    // Covers the unit, its terminator and the three spare bytes of the translator's copy, so that
    // no zero byte remains to end it.
    case Script::Preprocess::Unterminated: std::memset(unit, 'x', length + 4); return 0;
  }
  // With nothing rewritten, the list is just an end pair at the unit's length.
  pairs[0] = static_cast<std::int32_t>(length);
  pairs[1] = 0;
  return 0;
}

// Owns everything the translator's context points to, so a translator made here must not outlive
// the test.
class TranslatorKJ : public testing::Test {
 protected:
  // The script outlives a single test, so settings and recorded lines would otherwise leak into
  // the next one.
  void SetUp() override { script = Script{}; }

  // The translator holds options_ by reference: a test may change the options before or after this
  // call and the translator sees it.
  Translator_KJ translator() {
    const TranslatorContext_KJ context{&codec(), &analyzer_, &host_, fake_preprocess, fake_generate, &notifier_};
    return Translator_KJ(context, options_);
  }
  // The source spans of records 1..count of a translation of `unit`.
  std::vector<std::pair<std::int32_t, std::int32_t>> mapped(std::string_view unit) {
    std::vector<PosRecord> table(16, PosRecord{});
    std::int32_t capacity = 16;
    std::string output;
    EXPECT_EQ(translator().TranslateSentence(unit, output, table.data(), &capacity), 0);
    std::vector<std::pair<std::int32_t, std::int32_t>> spans;
    for (const PosRecord& r : engine::PosTable(table.data(), 16).spans())
      spans.emplace_back(r.source_offset, r.source_length);
    return spans;
  }

  test::FakeAnalyzer_KJ analyzer_;
  NoEngineHost host_;
  RecordingNotifier notifier_;
  EngineOptions_KJ options_;
};

using Spans = std::vector<std::pair<std::int32_t, std::int32_t>>;

TEST_F(TranslatorKJ, ARunOfBlanksIsOneCharacterAndItsBytes) {
  script.spans_from_lines = false;
  script.spans = {{0, 1}, {1, 1}, {2, 1}};
  // The blanks at bytes 2 and 3 are one character to the analysis, so the middle span of length 1
  // widens to two bytes and 나 starts at 4.
  EXPECT_EQ(mapped(engine_text(u"가  나")), (Spans{{0, 2}, {2, 2}, {4, 2}}));
  // The analysis read one blank where the unit holds two.
  EXPECT_EQ(count_words(script.lines_seen.at(0)), 3);
}

TEST_F(TranslatorKJ, SpansMapBackThroughThePreprocessorsPairs) {
  // 한자(漢字)를 is analysed as 漢字를: 한자 (bytes 0-3) and "(" give way to
  // 漢字 (bytes 5-8); 를 follows the ")" at byte 9.
  script.preprocess = Script::Preprocess::BracketedReading;
  script.spans_from_lines = false;
  script.spans = {{0, 2}, {2, 1}};
  const std::string unit = engine_text(u"한자(漢字)를");
  ASSERT_EQ(unit.size(), 12u);
  // The first span reaches the change at byte 0 and skips the word and "(", 4 + 1 bytes, to start
  // at 5; two characters take it to 9. That is the end of the stretch, so the next span steps over
  // ")" and starts at 10.
  EXPECT_EQ(mapped(unit), (Spans{{5, 4}, {10, 2}}));
  const std::string& lines = script.lines_seen.at(0);
  EXPECT_EQ(lines.substr(0, 3), "\t" + unit.substr(5, 2)) << "the analysis began with 漢";
  EXPECT_EQ(count_words(lines), 3) << "漢, 字 and 를";
}

TEST_F(TranslatorKJ, DamagedPreprocessorAnswersGiveBoundedSpans) {
  const std::string unit = engine_text(u"가나다 라마");
  script.spans_from_lines = false;
  script.spans = {{0, 1}, {1, 2}, {3, 1}, {4, 2}};
  const Spans plain = mapped(unit);
  EXPECT_EQ(plain, (Spans{{0, 2}, {2, 4}, {6, 1}, {7, 4}}));
  // like_plain asks for exactly the undamaged spans; where it is false, only the bounds are
  // checked.
  struct Case { const char* name; Script::Preprocess preprocess; Spans spans; bool like_plain; };
  const Case cases[] = {
      {"identity", Script::Preprocess::Identity, script.spans, true},
      {"decreasing positions", Script::Preprocess::Decreasing, script.spans, true},
      {"unterminated copy", Script::Preprocess::Unterminated, script.spans, true},
      {"no end pair", Script::Preprocess::NoEndPair, script.spans, false},
      {"a span past the unit", Script::Preprocess::Identity, {{0, 1}, {3, 50}, {90, 3}}, false},
  };
  for (const Case& c : cases) {
    script.preprocess = c.preprocess;
    script.spans = c.spans;
    // Emptied so that at(0) below is this case's sentence and not that of an earlier one.
    script.lines_seen.clear();
    const Spans spans = mapped(unit);
    if (c.like_plain) {
      EXPECT_EQ(spans, plain) << c.name;
    }
    // In the last case {3, 50} starts at byte 6 and is cut to the 5 bytes left, and {90, 3}
    // becomes an empty span at byte 11.
    for (const auto& [offset, length] : spans) {
      EXPECT_GE(offset, 0) << c.name;
      EXPECT_GE(length, 0) << c.name;
      EXPECT_LE(static_cast<std::size_t>(offset + length), unit.size()) << c.name;
    }
    // An unterminated copy is not read: the analysis gets the unit as it was.
    if (c.preprocess == Script::Preprocess::Unterminated) {
      EXPECT_EQ(script.lines_seen.at(0).find("xx"), std::string::npos);
    }
  }
}

TEST_F(TranslatorKJ, ByteSpanOfCharsStopsAtTheUnitsEnd) {
  const std::string unit = engine_text(u"가 \u3000 나");  // a mixed run of blanks is one character
  EXPECT_EQ(ByteSpanOfChars(unit, 0, 1), 2u);
  // One byte, two for the ideographic space and one more: 4 bytes for a single character. With 2
  // on either side the unit has 8.
  EXPECT_EQ(ByteSpanOfChars(unit, 2, 1), 4u);
  EXPECT_EQ(ByteSpanOfChars(unit, 0, 3), unit.size());
  EXPECT_EQ(ByteSpanOfChars(unit, 0, 1000), unit.size());
  // A start past the end gives 0 and reads nothing.
  EXPECT_EQ(ByteSpanOfChars(unit, unit.size() + 5, 3), 0u);
  // The zero byte ends the walk although the view goes on to "b".
  EXPECT_EQ(ByteSpanOfChars(std::string_view("a\0b", 3), 0, 3), 1u);
}

TEST_F(TranslatorKJ, ModeZeroGivesAnUnspannedUnitOneRecord) {
  const std::string unit = engine_text(u"가나");
  script.spans_from_lines = false;
  script.record_spans = false;
  struct Case { const char* name; Spans spans; std::string output; };
  const Case cases[] = {
      {"output without spans", {{0, 1}, {1, 1}}, "ww"},
      {"an empty output stays empty", {}, ""},
  };
  for (const Case& c : cases) {
    script.spans = c.spans;
    // Two records are the least that can take a span: record 0 and the one added.
    std::vector<PosRecord> table(2, PosRecord{});
    std::int32_t capacity = 2;
    std::string output;
    EXPECT_EQ(translator().TranslateText(0, unit, output, table.data(), &capacity), 0) << c.name;
    EXPECT_EQ(output, c.output) << c.name;
    EXPECT_EQ(table[0].target_offset, 1) << c.name;
    // The fake generator had set this to 1 for its empty list; adding the record raises it to 2.
    EXPECT_EQ(capacity, 2) << c.name;
    EXPECT_EQ(table[1].source_offset, 0) << c.name;
    EXPECT_EQ(table[1].source_length, static_cast<std::int32_t>(unit.size())) << c.name;
    EXPECT_EQ(table[1].target_offset, 0) << c.name;
    EXPECT_EQ(table[1].target_length, static_cast<std::int32_t>(c.output.size())) << c.name;
  }
  // Without room for the record, or without text, nothing is added.
  std::vector<PosRecord> table(2, PosRecord{});
  std::int32_t one = 1;
  std::string output;
  translator().TranslateText(0, unit, output, table.data(), &one);
  EXPECT_EQ(table[0].target_offset, 0);
  // Here the room suffices, so it is the empty text alone that keeps the record out.
  std::int32_t two = 2;
  translator().TranslateText(0, "", output, table.data(), &two);
  EXPECT_EQ(table[0].target_offset, 0);
}

TEST_F(TranslatorKJ, KoreanTextSplitsWithTheSameSwitches) {
  // 잘 가. 내일 봐: with PeriodOnly 0 the period and the blank after it end
  // the first sentence.
  options_.split.PeriodOnly = 0;
  std::string output;
  // Without a table the mapping is skipped, and the output is still built.
  EXPECT_EQ(translator().TranslateText(1, engine_text(u"잘 가. 내일 봐"), output, nullptr, nullptr), 0);
  ASSERT_EQ(script.lines_seen.size(), 2u);
  EXPECT_EQ(count_words(script.lines_seen[0]), 4) << "잘, the blank, 가 and the period";
  // Four letters for each sentence; the blank between them is the separator, carried over without
  // passing through the generator.
  EXPECT_EQ(output, "wwww wwww");
  // The splitter cuts engine-code Korean as it cuts Shift-JIS: a table of
  // switches over Korean sentences.
  struct Case { const char* name; std::u16string text; frame::SplitRules rules; std::vector<std::u16string> sentences; };
  // Each set changes one switch from the defaults, so the two question rows differ only by
  // QuestionMark.
  frame::SplitRules question;
  question.QuestionMark = 1;
  frame::SplitRules lines;
  lines.LineFlag = 0;
  const Case cases[] = {
      {"period 1", u"가.나", {}, {u"가.", u"나"}},
      {"question off", u"가?나", {}, {u"가?나"}},
      {"question on", u"가?나", question, {u"가?", u"나"}},
      {"line feed", u"가\n나", lines, {u"가", u"나"}},
      {"digits keep their period", u"3.5 가", {}, {u"3.5 가"}},
  };
  for (const Case& c : cases) {
    const std::string working = frame::MakeWorkingCopy(engine_text(c.text));
    frame::SentenceSplitter splitter(working, c.rules);
    std::vector<std::string> got;
    std::string separator, sentence;
    for (bool done = false; !done;) {
      // The call that returns true also delivers the last sentence, so it is stored before the
      // loop ends; testing the result first would lose 나 of "가.나".
      done = splitter.NextSentence(separator, sentence);
      got.push_back(sentence);
    }
    std::vector<std::string> expected;
    for (const auto& s : c.sentences) expected.push_back(engine_text(s));
    EXPECT_EQ(got, expected) << c.name;
  }
}

TEST_F(TranslatorKJ, AFailedGenerationGivesNoOutputAndNoTransliteration) {
  script.answer = -1;
  std::string output;
  // Mode 0 passes the result of the one unit on to the caller.
  EXPECT_EQ(translator().TranslateText(0, engine_text(u"가나"), output, nullptr, nullptr),
            engine::kResultTransliterated);
  EXPECT_EQ(output, "");
  // In sentence mode a sentence without output does not fail the call, so the answer is 0.
  EXPECT_EQ(translator().TranslateText(1, engine_text(u"가. 나."), output, nullptr, nullptr), 0);
  EXPECT_EQ(output, " ") << "only the separator is left";
  // Messages belong to the memory failures; a generator that refuses a sentence stays silent.
  EXPECT_TRUE(notifier_.events().empty());
}

TEST_F(TranslatorKJ, AnOverlongSentenceIsNotAnalysed) {
  std::string unit;
  // Counts six bytes of jamo form to each 각. The quotient plus one is enough to pass the limit
  // whatever the remainder: a limit of 20 would take 4 characters, or 24 bytes.
  for (std::size_t i = 0; i < kJamoFormLimit / 6 + 1; ++i) unit += engine_text(u"각");
  // Starts filled to show that the early return clears it too.
  std::string output = "left over";
  EXPECT_EQ(translator().TranslateSentence(unit, output, nullptr, nullptr), engine::kResultTransliterated);
  EXPECT_EQ(output, "");
  EXPECT_TRUE(script.lines_seen.empty()) << "the generator is not called";
}

TEST_F(TranslatorKJ, NoAnalysisObjectGives100AndTellsAsTheOptionsSay) {
  analyzer_.refuse_make = true;
  using Kind = RecordingNotifier::Event::Kind;
  for (const bool show : {true, false}) {
    // A notifier for each round, so that the events of the first do not count in the second; the
    // context is built by hand to point to it.
    RecordingNotifier notifier;
    options_.show_messages = show;
    const TranslatorContext_KJ context{&codec(), &analyzer_, &host_, fake_preprocess, fake_generate, &notifier};
    Translator_KJ t(context, options_);
    std::string output;
    // TranslateSentence answers -1 here, and TranslateText turns that into 100 for the caller in
    // either mode.
    for (const int mode : {0, 1}) EXPECT_EQ(t.TranslateText(mode, engine_text(u"가"), output, nullptr, nullptr), 100);
    std::vector<std::string> boxes;
    int beeps = 0;
    for (const auto& e : notifier.events()) {
      if (e.kind == Kind::Beep) ++beeps;
      else boxes.push_back(e.text);
    }
    // Two failures are reported per call, the sentence's and then the whole call's, and there is
    // one call in each of two modes: 2 x 2 = 4. Turning the messages off removes the boxes but not
    // the beeps.
    EXPECT_EQ(beeps, 4) << "a beep for the analysis and one for the call, always";
    if (show) {
      EXPECT_EQ(boxes, (std::vector<std::string>{"Memory Out!!!(Morph)", "翻訳できませんでした。",
                                                 "Memory Out!!!(Morph)", "翻訳できませんでした。"}));
    } else {
      EXPECT_TRUE(boxes.empty());
    }
  }
}

}  // namespace
}  // namespace qvt::kj
