// The generator through its two exports, as the engine calls them.
#include "generate/japanese/wa_moderate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "engine/exchange/exchange_formats.h"
#include "generate/japanese/test_lines.h"

namespace qvt::jgen {
namespace {

using engine::PosRecord;
using test::Blank;
using test::Sentence;
using test::Sj;
using test::Utf8;
using test::Word;

// Keeps what one WaModerate call returned and wrote, with the text converted so that it compares
// directly with UTF-8 literals.
struct Call {
  int result = 0;
  std::string output;  // UTF-8
  // Goes in as the table's capacity and comes back as 1 plus the words read.
  std::int32_t count = 0;
  std::vector<PosRecord> table;
};

// Runs the generator from memory. The output buffer starts full of 0x7F instead of zeros, so its
// text ends properly only if the call writes the terminator itself. Both vectors hold at least one
// element, which keeps data() usable when a test passes a zero capacity or size.
Call Generate(const std::string& lines, int capacity = 20, int outSize = engine::kWorkBufferSize) {
  Call c;
  c.table.assign(static_cast<std::size_t>(std::max(capacity, 1)), PosRecord{});
  c.count = capacity;
  std::vector<char> out(static_cast<std::size_t>(std::max(outSize, 1)), '\x7F');
  c.result = WaModerate(lines.c_str(), out.data(), c.table.data(), &c.count, 1, outSize);
  c.output = Utf8(out.data());
  return c;
}

// The translations take 4, 2 and 4 bytes in code page 932, and the spellings HakKyo, Fri and Ka
// count 2, 1 and 1 source characters. The spans expected below follow from these lengths.
const Word kSchool = test::W("HakKyo", 5, 1, "学校");
const Word kParticle = test::W("Fri", 9, 1, "に");
const Word kGo = test::W("Ka", 2, 1, "行く");

TEST(WaModerate, WritesTheWordsWithTheirSpansAndInformation) {
  Call c = Generate(Sentence({kSchool, kParticle, Blank(), kGo}));
  EXPECT_EQ(c.result, 0);
  EXPECT_EQ(c.output, "学校に行く");
  // The header plus four words: the blank is counted although it prints nothing.
  EXPECT_EQ(c.count, 5);
  EXPECT_EQ(c.table[0].target_offset, 3);  // spans
  EXPECT_EQ(c.table[0].target_length, 4);  // word records
  // A link is the number of the word record behind a span. The blank is word 3 and takes source
  // position 3 without getting a span, so the third span starts at source 4 and links to record 4.
  struct Span {
    int target_offset, target_length, source_offset, source_length, link;
  } spans[] = {{0, 4, 0, 2, 1}, {4, 2, 2, 1, 2}, {6, 4, 4, 1, 4}};
  for (int s = 0; s < 3; ++s) {
    // Spans are packed from record 1 and skip the blank, while word records keep every word. One
    // record can therefore hold the span of one word and the data of another: record 3 has the
    // span of 行く and the word data of the blank.
    const PosRecord& r = c.table[static_cast<std::size_t>(s) + 1];
    EXPECT_EQ(r.target_offset, spans[s].target_offset) << s;
    EXPECT_EQ(r.target_length, spans[s].target_length) << s;
    EXPECT_EQ(r.source_offset, spans[s].source_offset) << s;
    EXPECT_EQ(r.source_length, spans[s].source_length) << s;
    EXPECT_EQ(r.link, spans[s].link) << s;
  }
  EXPECT_EQ(std::string(c.table[4].word.kj.japanese), Sj("行く"));
  EXPECT_EQ(c.table[4].word.kj.word_class, 2);
  EXPECT_EQ(c.table[3].word.kj.word_class, 1);
  EXPECT_EQ(c.table[3].word.kj.word_subclass, 6);
}

TEST(WaModerate, ReadsSentencesAsTheLinesGiveThem) {
  // Without "E" the text ends the sentence; "D" lines and other lines are
  // never words.
  const std::string lines = test::Line(kSchool) + "D\tHakKyo\t05010000\tx\t\t\t1\n" + "#\n" + test::Line(kParticle);
  Call c = Generate(lines);
  EXPECT_EQ(c.result, 0);
  EXPECT_EQ(c.output, "学校に");
  EXPECT_EQ(c.count, 3);
}

TEST(WaModerate, AMalformedLineEmptiesItsSentenceAndReadingGoesOn) {
  // The Fri line stops after its translation. The school word read before it is dropped with the
  // sentence, and the Ka line starts a fresh one, so the count is 1 + 1.
  const std::string lines = test::Line(kSchool) + "\tFri\t09010000\tに\n" + test::Line(kGo) + "E\n";
  Call c = Generate(lines);
  EXPECT_EQ(c.output, "行く");
  EXPECT_EQ(c.count, 2);
}

TEST(WaModerate, WithoutCountTheTableIsUntouched) {
  std::vector<PosRecord> table(5);
  // A fill that is neither zero nor a plausible record makes even a write of zeros show up in the
  // comparison.
  std::memset(static_cast<void*>(table.data()), 0xAB, table.size() * sizeof(PosRecord));
  std::vector<PosRecord> before = table;
  char out[100];
  EXPECT_EQ(WaModerate(Sentence({kSchool}).c_str(), out, table.data(), nullptr, 1, sizeof out), 0);
  EXPECT_EQ(std::memcmp(table.data(), before.data(), table.size() * sizeof(PosRecord)), 0);
  EXPECT_EQ(Utf8(out), "学校");
}

// A call without a table records nothing and does not fail.
TEST(WaModerate, ACountWithoutTableStillReceivesTheWordTotal) {
  std::int32_t count = 10;
  char out[100];
  EXPECT_EQ(WaModerate(Sentence({kSchool, kParticle}).c_str(), out, nullptr, &count, 1, sizeof out), 0);
  EXPECT_EQ(count, 3);
}

TEST(WaModerate, AOneRecordTableFailsEverySentence) {
  // The single record is taken by the header, so no word can be stored, yet the text is still
  // generated.
  Call c = Generate(Sentence({kSchool}), 1);
  EXPECT_EQ(c.result, engine::kResultTableTooSmall);
  EXPECT_EQ(c.table[0].target_offset, 0);
  EXPECT_EQ(c.output, "学校");
}

TEST(WaModerate, ASentenceThatDoesNotFitIsLeftOutAndLaterOnesAppended) {
  const std::string lines = Sentence({kSchool}) + Sentence({kSchool, kParticle, kGo}) + Sentence({kParticle});
  // The first sentence uses 4 of the 8 bytes and the second would need 10 more. The third needs 2,
  // which makes 6 and a terminator.
  Call c = Generate(lines, 20, 8);  // room for 学校 and に, not for the second sentence
  EXPECT_EQ(c.result, engine::kResultOutputTooSmall);
  EXPECT_EQ(c.output, "学校に");
}

TEST(WaModerate, FilesInAndOut) {
  const auto dir = std::filesystem::temp_directory_path();
  // The process id keeps test runs going on at the same time from sharing files.
  const std::string in = (dir / ("wamod_in_" + std::to_string(::getpid()))).string();
  const std::string out = (dir / ("wamod_out_" + std::to_string(::getpid()))).string();
  {
    std::FILE* f = std::fopen(in.c_str(), "wb");
    const std::string lines = Sentence({kSchool, kParticle});
    std::fwrite(lines.data(), 1, lines.size(), f);
    std::fclose(f);
  }
  // The output parameter is a pointer to writable characters even when it carries a file name, so
  // the name is copied into a terminated buffer.
  std::vector<char> name(out.begin(), out.end());
  name.push_back('\0');
  EXPECT_EQ(WaModerate(in.c_str(), name.data(), nullptr, nullptr, 0, 0), 0);
  std::FILE* f = std::fopen(out.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char buffer[64] = {};
  // Reading one byte less than the zeroed buffer holds leaves a terminator for Utf8.
  std::fread(buffer, 1, sizeof buffer - 1, f);
  std::fclose(f);
  EXPECT_EQ(Utf8(buffer), "学校に");
  const std::string missing = in + ".missing";
  EXPECT_EQ(WaModerate(missing.c_str(), name.data(), nullptr, nullptr, 0, 0), engine::kGenerationNoMorphemeFile);
  // The input file still exists here, so the result can only come from the output path.
  char badOut[] = "/nonexistent-folder/out";
  EXPECT_EQ(WaModerate(in.c_str(), badOut, nullptr, nullptr, 0, 0), engine::kGenerationNoOutputFile);
  std::remove(in.c_str());
  std::remove(out.c_str());
}

// The line after the 299th word begins the next sentence instead of being
// lost, and the 299-word sentence keeps its end record.
TEST(WaModerate, LostThreeHundredthLine) {
  std::string lines;
  // Each word is one source character and gets its own span, so word i of a sentence starts at i -
  // 1. The last word differs from the others, which makes its loss visible in the text.
  for (int i = 0; i < 300; ++i) lines += test::Line(test::W("Ka", 5, 1, i == 299 ? "終" : "あ"));
  lines += "E\n";
  Call c = Generate(lines, 400);
  EXPECT_EQ(c.result, 0);
  EXPECT_EQ(c.count, 301);
  std::string expected;
  for (int i = 0; i < 299; ++i) expected += "あ";
  EXPECT_EQ(c.output, expected + "終");
  // The 299th word's span ends where its sentence ends.
  EXPECT_EQ(c.table[299].source_offset, 298);
  EXPECT_EQ(c.table[299].source_length, 1);
  EXPECT_EQ(c.table[300].source_offset, 0);  // the 300th word starts a sentence
}

TEST(ReWaModerate, RebuildsTheSentenceTheTableHolds) {
  Call c = Generate(Sentence({kSchool, kParticle, Blank(), kGo}));
  char out[100];
  std::memset(out, 0x7F, sizeof out);
  EXPECT_EQ(ReWaModerate(out, sizeof out, c.table.data()), 0);
  EXPECT_EQ(Utf8(out), "学校に行く");
}

TEST(ReWaModerate, ATableOfTooManyWordsRebuilds297AndFails) {
  std::vector<PosRecord> table(300);
  // One word more than is reloaded. Each word prints a single byte, so the length of the output
  // counts the words taken.
  table[0].target_length = 298;
  for (int r = 1; r < 300; ++r) std::strcpy(table[static_cast<std::size_t>(r)].word.kj.japanese, "a");
  std::vector<char> out(400);
  EXPECT_EQ(ReWaModerate(out.data(), static_cast<int>(out.size()), table.data()), 1);
  EXPECT_EQ(std::string(out.data()), std::string(297, 'a'));
}

TEST(ReWaModerate, LoadingFromACallersTableIsBounded) {
  std::vector<PosRecord> table(3);
  table[0].target_length = 2;
  // Fields without terminators: 201 bytes of kana, an 11-byte prefix.
  std::string kana;
  while (kana.size() < 201) kana += Sj("あ");
  // The loop stops at 202 bytes, enough to fill the whole field and leave no room for a
  // terminator.
  std::memcpy(table[1].word.kj.japanese, kana.data(), sizeof table[1].word.kj.japanese);
  std::memset(table[2].word.kj.prefix, 'p', sizeof table[2].word.kj.prefix);
  std::strcpy(table[2].word.kj.japanese, "x");
  std::vector<char> out(400);
  EXPECT_EQ(ReWaModerate(out.data(), static_cast<int>(out.size()), table.data()), 0);
  // The 201 bytes hold 100 whole kana and half of another, so 200 are kept; the prefix is cut to 7
  // bytes.
  EXPECT_EQ(std::string(out.data()), kana.substr(0, 200) + "ppppppp" + "x");

  table[0].target_length = -5;  // a negative running index loads no words
  EXPECT_EQ(ReWaModerate(out.data(), static_cast<int>(out.size()), table.data()), 0);
  // The buffer still held the previous text, so an empty result shows that a terminator was
  // written.
  EXPECT_EQ(std::string(out.data()), "");
}

TEST(ReWaModerate, AShortBufferTakesWhatFitsBetweenCharacters) {
  std::vector<PosRecord> table(2);
  table[0].target_length = 1;
  std::strcpy(table[1].word.kj.japanese, Sj("学校").c_str());
  // The full text needs 5 bytes, four for its two characters and one for the terminator. Size 4
  // yields 学 alone, not half of 校.
  struct Case {
    int outSize;
    std::string expected;  // what the buffer holds; "-" untouched
    int result;
  } cases[] = {{0, "-", -1}, {-3, "-", -1}, {1, "", -1}, {2, "", -1}, {3, "", -1}, {4, Sj("学"), -1},
               {5, Sj("学校"), 0}};
  for (const auto& c : cases) {
    char out[8];
    std::memset(out, '-', sizeof out);
    // Makes an untouched buffer read as the string "-".
    out[1] = '\0';
    EXPECT_EQ(ReWaModerate(out, c.outSize, table.data()), c.result) << c.outSize;
    EXPECT_EQ(std::string(out), c.expected) << c.outSize;
  }
}

}  // namespace
}  // namespace qvt::jgen
