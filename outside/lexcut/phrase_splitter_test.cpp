#include "outside/lexcut/phrase_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qvt::lexcut {
namespace {

// Words given by their group and entry alone; the splitter reads nothing else.
std::vector<engine::MorphemeWord> words_of(std::initializer_list<std::pair<int, int>> codes) {
  std::vector<engine::MorphemeWord> words;
  for (auto [group, entry] : codes) {
    engine::MorphemeWord w;
    w.line.kind = engine::MorphemeLineKind::Word;
    w.line.codes = {group, entry, 0, 0};
    words.push_back(w);
  }
  return words;
}

// "0-1 2" : phrases by their word ranges, "h" after the range when the
// phrase has no content word.
std::string ranges(const std::vector<Phrase>& phrases) {
  std::string out;
  for (const Phrase& p : phrases) {
    if (!out.empty()) out += ' ';
    out += std::to_string(p.first);
    if (p.last != p.first) out += "-" + std::to_string(p.last);
    if (p.head == kNoWord) out += 'h';
  }
  return out;
}

TEST(PhraseSplitter, Table) {
  struct Case {
    const char* what;
    std::vector<engine::MorphemeWord> words;
    const char* expected;
  };
  const Case cases[] = {
      {"content word with its particles: 本 を / 読む 。", words_of({{6, 1}, {9, 1}, {2, 0}, {1, 1}}), "0-1 2-3"},
      {"noun run: 東京 大学 に", words_of({{6, 4}, {6, 1}, {9, 1}}), "0-2"},
      {"numbers and counters: 3 月 10 日", words_of({{6, 7}, {14, 3}, {6, 7}, {14, 3}}), "0-3"},
      {"time noun stands alone: 今日 東京 へ", words_of({{6, 10}, {6, 4}, {9, 1}}), "0 1-2"},
      {"noun after a time noun: 東京 今日", words_of({{6, 4}, {6, 10}}), "0 1"},
      {"prefix opens the phrase: お 茶 を", words_of({{13, 1}, {6, 1}, {9, 1}}), "0-2"},
      {"prefix after a particle: の 新 車", words_of({{6, 1}, {9, 1}, {13, 1}, {6, 1}}), "0-1 2-3"},
      {"prefix inside a noun run: 東京 新 空港", words_of({{6, 4}, {13, 1}, {6, 1}}), "0-2"},
      {"verb after a サ変 noun: 勉強 する", words_of({{6, 2}, {2, 0}}), "0 1"},
      {"auxiliaries and suffixes attach: 食べ させ ます", words_of({{2, 0}, {5, 0}, {14, 7}}), "0-2"},
      {"copula attaches: 学生 だ", words_of({{6, 1}, {4, 0}}), "0-1"},
      {"opening bracket starts the next phrase: は 「 はい 」 と", words_of({{6, 1}, {9, 2}, {1, 3}, {12, 1}, {1, 4}, {9, 1}}),
       "0-1 2-5"},
      {"leading function word: は 本", words_of({{9, 2}, {6, 1}}), "0h 1"},
      {"only punctuation", words_of({{1, 1}}), "0h"},
      {"adverb, conjunction, adnominal, interjection each open one", words_of({{10, 0}, {8, 0}, {11, 0}, {12, 1}}),
       "0 1 2 3"},
      {"unknown words form a noun run: カタカナ 語", words_of({{15, 2}, {6, 1}}), "0-1"},
  };
  for (const Case& c : cases) EXPECT_EQ(ranges(split_phrases(c.words)), c.expected) << c.what;
}

TEST(PhraseSplitter, EmptySentenceHasNoPhrase) { EXPECT_TRUE(split_phrases({}).empty()); }

}  // namespace
}  // namespace qvt::lexcut
