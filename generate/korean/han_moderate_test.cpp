/*
 * Drives the two exported functions from end to end with small sentences made by the test support.
 * Most cases build texts with ThreeSentences, run them through Generate and compare result, text
 * and entry count; the regeneration cases fill a table first with OneSentenceTable and pass it to
 * Regenerate. The expected numbers follow from the slots: a sentence of four morphemes in two
 * phrases takes six, the short one three.
 */
#include "generate/korean/han_moderate.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "generate/korean/test_support.h"

namespace qvt::kgen {
namespace {

using test::kNoun;
using test::kParticleWo;
using test::kPeriod;
using test::kVerb;

// Three sentences in one pair of texts: 本を読む。 twice, then 本。
struct Texts {
  std::string morphemes;
  std::string parse;
};

// Joins three texts into one. Each part is built with offsets counted from its own start, so the
// later parts' offsets are moved by the length of what stands before them, as the parse text must
// point into the joined morphemes.
Texts ThreeSentences() {
  Texts t;
  std::vector<std::size_t> a, b, c;
  std::string m1 = test::MorphemeText({kNoun, kParticleWo, kVerb, kPeriod}, a);
  std::string m2 = test::MorphemeText({kNoun, kParticleWo, kVerb, kPeriod}, b);
  std::string m3 = test::MorphemeText({kNoun, kPeriod}, c);
  for (auto& o : b) o += m1.size();
  for (auto& o : c) o += m1.size() + m2.size();
  t.morphemes = m1 + m2 + m3;
  t.parse = test::ParseText(a, {2, 2}) + test::ParseText(b, {2, 2}) + test::ParseText(c, {2});
  return t;
}

// A generated sentence ends in a blank, which counts towards all sizes below: 13 bytes here and 4
// for the short one.
const std::string kSentence = std::string("책을 읽는다."_ec) + " ";
const std::string kShort = std::string("책."_ec) + " ";

struct Call {
  int result;
  std::string output;
  int count;
};

// Runs one call from memory. The count goes in as the table's capacity and comes back as the
// number of entries needed.
Call Generate(const Texts& t, int first, int outputSize = 4096, engine::PosRecord* table = nullptr,
              int capacity = 0) {
  // At least one byte, so that the buffer has an address even for size 0; the filler keeps a
  // terminator that was not written from passing as one.
  std::vector<char> out(static_cast<std::size_t>(std::max(outputSize, 1)), 'x');
  int count = capacity;
  int r = HanModerate(first, t.morphemes.c_str(), t.parse.c_str(), out.data(), table, &count, 1, outputSize);
  return {r, out.data(), count};
}

TEST(HanModerate, GeneratesEverySentenceFromMemory) {
  Call c = Generate(ThreeSentences(), 0);
  EXPECT_EQ(c.result, 0);
  EXPECT_EQ(c.output, kSentence + kSentence + kShort);
  // The header, then last slot plus one for each sentence.
  EXPECT_EQ(c.count, 1 + 7 + 7 + 4);
}

TEST(HanModerate, SentencesBeforeTheFirstAreReadButNotGenerated) {
  // Numbering starts at 1, so 0 and 1 both generate everything, while 3 leaves just the last
  // sentence.
  for (int first : {-0, 1, 3}) {
    Call c = Generate(ThreeSentences(), first);
    SCOPED_TRACE(first);
    EXPECT_EQ(c.output, first == 3 ? kShort : kSentence + kSentence + kShort);
    // Skipped sentences add nothing to the count: 1 + 4 = 5.
    EXPECT_EQ(c.count, first == 3 ? 1 + 4 : 1 + 7 + 7 + 4);
  }
}

TEST(HanModerate, EmptyParseTextGivesNothing) {
  Call c = Generate(Texts{"", ""}, 0);
  EXPECT_EQ(c.result, 0);
  EXPECT_EQ(c.output, "");
  // With no sentence read, the header alone is counted.
  EXPECT_EQ(c.count, 1);
}

TEST(HanModerate, SentenceThatDoesNotFitIsDroppedWithLaterOnesKept) {
  Texts t = ThreeSentences();
  const int exact = static_cast<int>(kSentence.size() + 1);
  // The buffer needs two bytes beyond the text: the 4 bytes of the short sentence fail in 5 and
  // fit in 6.
  EXPECT_EQ(Generate(t, 3, static_cast<int>(kShort.size() + 1)).result, 333);
  EXPECT_EQ(Generate(t, 3, static_cast<int>(kShort.size() + 2)).result, 0);
  // Room for one long sentence and the short one, not for two long ones.
  Call c = Generate(t, 0, exact + static_cast<int>(kShort.size()) + 1);
  EXPECT_EQ(c.result, 333);
  EXPECT_EQ(c.output, kSentence + kShort);
}

TEST(HanModerate, FullTableWinsOverAShortBuffer) {
  std::vector<engine::PosRecord> table(8);
  // Both limits are broken: 8 records for 19 entries, and 4 bytes for the text. The count still
  // reports the full need.
  Call c = Generate(ThreeSentences(), 0, 4, table.data(), 8);
  EXPECT_EQ(c.result, 555);
  EXPECT_EQ(c.count, 19);
}

TEST(HanModerate, TableAndCountMayBeMissing) {
  Texts t = ThreeSentences();
  char out[256];
  int count = 50;
  EXPECT_EQ(HanModerate(0, t.morphemes.c_str(), t.parse.c_str(), out, nullptr, &count, 1, sizeof out), 0);
  EXPECT_EQ(count, 19);
  std::vector<engine::PosRecord> table(4);
  // Without a count the capacity is unknown and taken as 0, so the call succeeds and leaves the
  // table alone.
  EXPECT_EQ(HanModerate(0, t.morphemes.c_str(), t.parse.c_str(), out, table.data(), nullptr, 1, sizeof out), 0);
  EXPECT_EQ(table[0].target_length, 0);  // capacity 0: nothing written
}

TEST(HanModerate, TableRecordsEveryWordOfTheCall) {
  std::vector<engine::PosRecord> table(40);
  Call c = Generate(ThreeSentences(), 0, 4096, table.data(), 40);
  ASSERT_EQ(c.result, 0);
  EXPECT_EQ(table[0].target_offset, 10);  // printed words: 4 + 4 + 2
  // The running index is the next free record, one past the 15 slots of the three sentences.
  EXPECT_EQ(table[0].target_length, 1 + 6 + 6 + 3);
  // The second sentence runs on from the first: target and source.
  EXPECT_EQ(table[5].target_offset, static_cast<int>(kSentence.size()));
  EXPECT_EQ(table[5].source_offset, 5);
  EXPECT_EQ(table[5].link, 7);  // its slots follow the first sentence's six
  // Two sentences of four words fill records 1 to 8, and record 9 opens the third after ten source
  // characters.
  EXPECT_EQ(table[9].source_offset, 10);
}

class HanModerateFiles : public testing::Test {
 protected:
  // One folder per test and process: the tests run in parallel processes.
  std::filesystem::path dir = std::filesystem::path(testing::TempDir()) /
                              ("hanmod_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                               "_" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Write(const char* name, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its name is handed on.
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  }
};

TEST_F(HanModerateFiles, ReadsAndWritesFiles) {
  Texts t = ThreeSentences();
  std::string m = Write("m.txt", t.morphemes);
  std::string p = Write("p.txt", t.parse);
  std::string o = (dir / "out.txt").string();
  int count = 0;
  // -1 makes the parse argument a file name, the 0 for memory does so for the morphemes, and
  // output size 0 for the output.
  ASSERT_EQ(HanModerate(-1, m.c_str(), p.c_str(), o.data(), nullptr, &count, 0, 0), 0);
  std::stringstream got;
  got << std::ifstream(o, std::ios::binary).rdbuf();
  EXPECT_EQ(got.str(), kSentence + kSentence + kShort);
  EXPECT_EQ(count, 19);  // no empty sentence after the last line
}

TEST_F(HanModerateFiles, OpenFailuresInTheirOrder) {
  Texts t = ThreeSentences();
  std::string m = Write("m.txt", t.morphemes);
  std::string p = Write("p.txt", t.parse);
  std::string o = (dir / "out.txt").string();
  std::string missing = (dir / "none" / "x").string();
  int count = 7;
  // One name is bad in each call, and each kind of file has its own code.
  EXPECT_EQ(HanModerate(-1, missing.c_str(), p.c_str(), o.data(), nullptr, &count, 0, 0), -1);
  EXPECT_EQ(HanModerate(-1, m.c_str(), p.c_str(), missing.data(), nullptr, &count, 0, 0), -3);
  EXPECT_EQ(HanModerate(-1, m.c_str(), missing.c_str(), o.data(), nullptr, &count, 0, 0), -2);
  // A failed opening returns before the count is written.
  EXPECT_EQ(count, 7);
}

struct Regenerated {
  int result;
  std::string text;
};

// Takes the table by value, so a call cannot disturb the caller's table for the next one.
Regenerated Regenerate(std::vector<engine::PosRecord> table, int size) {
  std::vector<char> out(static_cast<std::size_t>(std::max(size, 1)) + 1, 'x');
  int r = ReHanModerate(out.data(), size, table.data());
  // The spare last byte ends the string even if the function filled the whole size.
  out.back() = '\0';
  return {r, size > 0 ? std::string(out.data()) : std::string()};
}

// Fills 7 of the 20 records: the header, four morphemes and two phrases.
std::vector<engine::PosRecord> OneSentenceTable() {
  Texts t;
  std::vector<std::size_t> offsets;
  t.morphemes = test::MorphemeText({kNoun, kParticleWo, kVerb, kPeriod}, offsets);
  t.parse = test::ParseText(offsets, {2, 2});
  std::vector<engine::PosRecord> table(20);
  EXPECT_EQ(Generate(t, 0, 4096, table.data(), 20).result, 0);
  return table;
}

TEST(ReHanModerate, RegeneratesTheSameText) {
  auto table = OneSentenceTable();
  Regenerated r = Regenerate(table, 100);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.text, kSentence);
}

TEST(ReHanModerate, ChosenWordIsUsed) {
  auto table = OneSentenceTable();
  std::string_view other = "서적"_ec;
  // Record 1 is the noun, and the extra byte copies the terminator. 서적 ends in a consonant as 책
  // does, so the particle stays 을.
  std::memcpy(table[1].word.jk.korean, other.data(), other.size() + 1);
  EXPECT_EQ(Regenerate(table, 100).text, std::string("서적을 읽는다."_ec) + " ");
}

TEST(ReHanModerate, TextThatDoesNotFitIsCut) {
  auto table = OneSentenceTable();
  const int n = static_cast<int>(kSentence.size());
  EXPECT_EQ(Regenerate(table, n + 1).result, 0);
  Regenerated cut = Regenerate(table, n);
  EXPECT_EQ(cut.result, -1);
  // A cut text keeps at most size minus two bytes: 11 of the 13 here.
  EXPECT_EQ(cut.text, kSentence.substr(0, static_cast<std::size_t>(n - 2)));
  // A cut never splits a double-byte character.
  Regenerated odd = Regenerate(table, 5);
  EXPECT_EQ(odd.result, -1);
  EXPECT_EQ(odd.text, std::string("책"_ec));
  // Size 1 has room for the terminator alone; size 0 has room for nothing and is reported as cut
  // too.
  EXPECT_EQ(Regenerate(table, 1).text, "");
  EXPECT_EQ(Regenerate(table, 1).result, -1);
  EXPECT_EQ(Regenerate(table, 0).result, -1);
}

TEST(ReHanModerate, OversizedRunningIndexIsHeldAndFlagged) {
  // 297 is the largest running index reloaded without the flag; 298 is the first to raise it.
  for (int running : {297, 298}) {
    std::vector<engine::PosRecord> table(300);
    table[0].target_length = running;
    char out[16];
    SCOPED_TRACE(running);
    EXPECT_EQ(ReHanModerate(out, sizeof out, table.data()), running == 298 ? 1 : 0);
  }
}

TEST(ReHanModerate, RegressionReloadReadsOnlyTheRecordsTheHeaderProves) {
  // A generation into a one-record table leaves the running index at 1;
  // the reload read record 1 behind the table.
  std::vector<engine::PosRecord> one(1);
  ASSERT_EQ(Generate(Texts{"", ""}, 0, 4096, one.data(), 1).result, 0);
  Regenerated empty = Regenerate(one, 100);
  EXPECT_EQ(empty.result, 0);
  EXPECT_EQ(empty.text, "");

  // A table just large enough for the sentence it holds.
  Texts t;
  std::vector<std::size_t> offsets;
  t.morphemes = test::MorphemeText({kNoun, kParticleWo, kVerb, kPeriod}, offsets);
  t.parse = test::ParseText(offsets, {2, 2});
  // Seven records are the header and six slots, with none to spare behind them.
  std::vector<engine::PosRecord> exact(7);
  ASSERT_EQ(Generate(t, 0, 4096, exact.data(), 7).result, 0);
  ASSERT_EQ(exact[0].target_length, 7);
  EXPECT_EQ(Regenerate(exact, 100).text, kSentence);

  // A header that claims more spans than word records was not written by a
  // generation: refused, nothing behind it read.
  for (int spans : {8, 100000, -1}) {
    auto claimed = OneSentenceTable();
    // The running index is 7 and so proves six word records: 8 spans are too many, and a negative
    // number is refused as well.
    claimed[0].target_offset = spans;
    Regenerated r = Regenerate(claimed, 100);
    EXPECT_EQ(r.result, -1) << spans;
    EXPECT_EQ(r.text, "") << spans;
  }
}

TEST(ReHanModerate, DamagedLinksDoNotLoop) {
  auto table = OneSentenceTable();
  table[1].word.jk.next_in_chain = 1;        // a morpheme that links to itself
  table[5].word.jk.first_morpheme = 100000;  // a phrase pointing outside
  table[6].word.jk.first_morpheme = -3;
  Regenerated r = Regenerate(table, 100);
  // The text of a damaged table is left open; the call has to come back and report no overflow.
  EXPECT_EQ(r.result, 0);
}

// Eight threads mix generation and regeneration, so the pooled sentences pass between both uses
// while the shared settings are read. A slot left over from an earlier loan would show as a wrong
// text or word count.
TEST(HanModerate, CallsOnSeveralThreadsAgree) {
  Texts t = ThreeSentences();
  const std::string expected = kSentence + kSentence + kShort;
  std::vector<std::thread> threads;
  std::atomic<int> wrong{0};
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&] {
      for (int k = 0; k < 40; ++k) {
        std::vector<engine::PosRecord> table(40);
        Call c = Generate(t, 0, 4096, table.data(), 40);
        if (c.result != 0 || c.output != expected || table[0].target_offset != 10) ++wrong;
        auto regen = OneSentenceTable();
        if (Regenerate(regen, 100).text != kSentence) ++wrong;
      }
    });
  }
  // Joining first makes the final count complete.
  for (auto& th : threads) th.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace qvt::kgen
