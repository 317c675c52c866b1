/*
 * Checks the parser from line text to result text. Sentences are built from word tables with the
 * test helpers, parsed with the shipped rules into a buffer of chosen size, and compared by status
 * and result. expect_contract holds the layout rules that any successful result must meet, while
 * single tests pin exact lines, refusals, the slot and buffer limits, and use from several
 * threads.
 */
#include "outside/lexcut/jpn_parse.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "outside/lexcut/parse_result_writer.h"
#include "outside/lexcut/test_sentence.h"

namespace qvt::lexcut {
namespace {

using testing::W;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t lf = text.find('\n', pos);
    // Without a final line feed, lf is npos and the huge count makes substr take the rest; a final
    // line feed adds no empty line.
    lines.push_back(text.substr(pos, lf - pos));
    if (lf == std::string::npos) break;
    pos = lf + 1;
  }
  return lines;
}

struct Parsed {
  ParseStatus status;
  std::string result;
};

Parsed parse(const std::string& text, std::size_t buffer = engine::kWorkBufferSize) {
  // Filled with 'x' so that a missing terminator shows up as trailing junk, while strnlen keeps
  // the read inside the buffer.
  std::vector<char> out(buffer, 'x');
  ParseStatus status = parse_sentence(text, out, *shipped_rules());
  return {status, std::string(out.data(), strnlen(out.data(), out.size()))};
}

// What the generator relies on, checked on any result: "*" opens every
// phrase before its words, each "!" points at the TAB line of the next word
// in sentence order, each word appears once, "E" closes, lines fit.
void expect_contract(const std::string& text, const std::string& result) {
  // The words are read again from the input, giving offsets to compare with those in the result.
  engine::MorphemeText words = engine::read_morpheme_words(text);
  std::vector<std::string> lines = lines_of(result);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "E");
  EXPECT_EQ(result.back(), '\n');
  // The added 1 is the terminator, which needs room too.
  EXPECT_LE(result.size() + 1, engine::kWorkBufferSize);
  std::size_t next_word = 0;
  bool in_phrase = false;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size() + 1, engine::kMaxParseLine);
    if (line[0] == '*') {
      in_phrase = true;
    } else if (line[0] == '!') {
      ASSERT_TRUE(in_phrase) << "word before any phrase";
      ASSERT_LT(next_word, words.words.size());
      // Skips the "! " in front of the number.
      std::size_t offset = std::stoul(line.substr(2));
      EXPECT_EQ(offset, words.words[next_word].offset);
      ASSERT_LT(offset, text.size());
      EXPECT_EQ(text[offset], '\t');
      EXPECT_TRUE(offset == 0 || text[offset - 1] == '\n');
      ++next_word;
    } else {
      EXPECT_EQ(line, "E");
    }
  }
  EXPECT_EQ(next_word, words.words.size());
}

// Eleven words that fall into five phrases: 「はい」と, 私の, 書いた, 本を and 読んだ。 with brackets and the full
// stop staying in the phrase beside them.
const std::vector<W> kSentence = {
    {"「", "01030000"}, {"はい", "12010000"}, {"」", "01040000"}, {"と", "09010000"},
    {"私", "06010000"}, {"の", "09010000"}, {"書いた", "02000208", "書く"}, {"本", "06010000"},
    {"を", "09010000"}, {"読んだ", "02000208", "読む"}, {"。", "01010000"}};

TEST(JpnParse, ResultFollowsTheLineText) {
  std::string text = testing::morpheme_text(kSentence);
  const std::string before = text;
  Parsed p = parse(text);
  ASSERT_EQ(p.status, ParseStatus::Parsed);
  expect_contract(text, p.result);
  EXPECT_EQ(text, before);
  // The whole answer once, to fix the line layout.
  std::vector<std::string> lines = lines_of(p.result);
  // Five phrase lines, eleven word lines and the closing "E". With phrases of 4, 2, 1, 2 and 2
  // words, the "*" lines fall at 0, 5, 8, 10 and 13.
  ASSERT_EQ(lines.size(), 5u + kSentence.size() + 1u);
  // 書く is a verb of writing, so 「はい」と quotes what was written.
  EXPECT_EQ(testing::utf8(lines[0]), "* 0 <ID:～と（引用）><TO3>");
  EXPECT_EQ(lines[1], "! 0");
  EXPECT_EQ(testing::utf8(lines[5]), "* 1 <NO2>");
  EXPECT_EQ(testing::utf8(lines[8]), "* 2 <ID:（動詞連体）>");
  EXPECT_EQ(lines[10], "* 3 <WO1>");
  // The closing phrase gets neither a modifier mark nor a case tag, so only its number is left.
  EXPECT_EQ(lines[13], "* 4");
}

TEST(JpnParse, MarkTextsAreWhatTheGeneratorLooksFor) {
  // The marks are built by hand and printed directly, so a change in the marking rules cannot hide
  // a change in the tag texts.
  PhraseMarks adjective{Adnominal::AdjectiveOrCopula, false, CaseTag{Case::NI, '1'}};
  EXPECT_EQ(testing::utf8(phrase_line(7, adjective)), "* 7 <ID:（形判連体）><NI1>");
  PhraseMarks quotation{Adnominal::None, true, CaseTag{Case::TO, '3'}};
  std::string line = phrase_line(0, quotation);
  EXPECT_EQ(testing::utf8(line), "* 0 <ID:～と（引用）><TO3>");
  EXPECT_NE(line.find("\x81\x60"), std::string::npos);  // the wave dash of code page 932
}

TEST(JpnParse, Refusals) {
  struct Case {
    const char* what;
    std::string text;
    ParseStatus status;
  };
  // The good word line has seven TABs; the one with a field missing has six.
  const Case cases[] = {
      {"empty text", "", ParseStatus::NoWords},
      {"only the end line", "E\n", ParseStatus::NoWords},
      {"a line of unknown kind", "\tA\tA\t06010000\tk\t\t\t\nZ\nE\n", ParseStatus::BadLine},
      {"a word line with a field missing", "\tA\tA\t06010000\tk\t\t\nE\n", ParseStatus::BadLine},
      {"a candidate before any word", "D\tA\tA\t06010000\tk\t\t\t\nE\n", ParseStatus::BadLine},
  };
  for (const Case& c : cases) {
    Parsed p = parse(c.text);
    EXPECT_EQ(p.status, c.status) << c.what;
    EXPECT_EQ(p.result, "") << c.what;
  }
}

// n words in phrases of two (noun + particle), so n + n / 2 slots.
std::string noun_phrases(std::size_t phrases) {
  std::vector<W> words;
  for (std::size_t i = 0; i < phrases; ++i) {
    words.push_back({"本", "06010000"});
    words.push_back({"を", "09010000"});
  }
  return testing::morpheme_text(words);
}

TEST(JpnParse, SlotLimitCountsWordsAndPhrases) {
  EXPECT_EQ(parse(noun_phrases(99)).status, ParseStatus::Parsed);        // 198 + 99 = 297
  // An unbroken run of nouns makes one phrase, so nearly all the slots here go to words.
  std::vector<W> words(198, W{"本", "06010000"});                         // one noun run
  words.push_back({"を", "09010000"});
  words.push_back({"。", "01010000"});
  EXPECT_EQ(parse(testing::morpheme_text(words)).status, ParseStatus::Parsed);  // 200 + 1 = 201
  EXPECT_EQ(parse(noun_phrases(100)).status, ParseStatus::TooManySlots);  // 200 + 100 = 300
  // With at least one phrase, 299 words need 300 slots, so the word count alone is enough to
  // refuse them.
  std::vector<W> many(299, W{"本", "06010000"});
  EXPECT_EQ(parse(testing::morpheme_text(many)).status, ParseStatus::TooManySlots);
}

TEST(JpnParse, LargestSentenceFitsTheEngineBuffer) {
  // 298 words in 1 phrase, each with a long run of candidates, so offsets
  // have many digits.
  std::string text;
  // Only word lines are cited in the result, so the candidates make the input long without adding
  // result lines; the last offsets have six digits. 298 words and 1 phrase take 299 slots, which
  // must still pass.
  for (int w = 0; w < 298; ++w) {
    text += "\t" + testing::cp932("本") + "\t" + testing::cp932("本") + "\t06010000\tk\t\t\t\n";
    for (int d = 0; d < 40; ++d) text += "D\tx\tx\t06010000\tkkkkkkkkkkkkkkkkkkkkkkkkk\t\t\t\n";
  }
  text += "E\n";
  Parsed p = parse(text);
  ASSERT_EQ(p.status, ParseStatus::Parsed);
  expect_contract(text, p.result);
}

TEST(JpnParse, ResultThatDoesNotFitIsRefusedNotCut) {
  std::string text = testing::morpheme_text(kSentence);
  // The exact size with its terminator must pass and one byte less must fail, which pins the
  // boundary from both sides.
  std::size_t needed = parse(text).result.size() + 1;
  EXPECT_EQ(parse(text, needed).status, ParseStatus::Parsed);
  Parsed small = parse(text, needed - 1);
  EXPECT_EQ(small.status, ParseStatus::ResultTooLong);
  EXPECT_EQ(small.result, "");
}

TEST(JpnParse, ParsesOnManyThreadsAtOnce) {
  std::vector<std::string> texts;
  for (std::size_t n = 1; n <= 16; ++n) {
    // The length is n % 11 + 1, so n = 1 gives 2 words, n = 10 all eleven, n = 11 a single word
    // and n = 16 six.
    std::vector<W> words(kSentence.begin(), kSentence.begin() + static_cast<long>(n % kSentence.size() + 1));
    texts.push_back(testing::morpheme_text(words));
  }
  texts.push_back(noun_phrases(90));
  std::vector<std::string> expected;
  // Results from a single thread, taken before any other starts, serve as the reference.
  for (const std::string& t : texts) expected.push_back(parse(t).result);

  constexpr int kThreads = 8;
  std::vector<int> mismatches(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it. Each thread writes only its own
    // element of mismatches, so no lock is needed.
    threads.emplace_back([&, t] {
      for (int round = 0; round < 50; ++round) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
          // Each thread starts at a different text, so different sentences are being parsed at the
          // same moment.
          std::size_t k = (i + static_cast<std::size_t>(t)) % texts.size();
          if (parse(texts[k]).result != expected[k]) ++mismatches[t];
        }
      }
    });
  }
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace qvt::lexcut
