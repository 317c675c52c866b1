/*
 * Checks split_phrases under the shipped rules by turning the phrases it returns into a short
 * string and comparing that with an expected one. Two routes lead there. words_of builds words
 * from bare codes and ranges prints word indices, which suits rules decided by part of speech.
 * morpheme_text writes full analysis lines, the engine's reader parses them and phrases_of prints
 * the words, which suits rules that also look at conjugation or at the word itself. The table
 * loops use EXPECT, so a failed row is reported by its description and the rest still run.
 */
#include "outside/lexcut/phrase_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outside/lexcut/test_sentence.h"

namespace qvt::lexcut {
namespace {

// Words given by their group and entry alone; the splitter reads nothing else.
std::vector<engine::MorphemeWord> words_of(std::initializer_list<std::pair<int, int>> codes) {
  std::vector<engine::MorphemeWord> words;
  for (auto [group, entry] : codes) {
    engine::MorphemeWord w;
    w.line.kind = engine::MorphemeLineKind::Word;
    // Conjugation type and form stay 0, so a verb given as {2, 0} does not count as する:
    // is_sahen_verb_after wants type 16. A test about する has to set conj_type afterwards.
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
    // Both ends are inclusive, so a one-word phrase has first equal to last and prints a single
    // number: phrases 0 to 1 and 2 to 2 give "0-1 2".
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
  // The number rows follow continues_noun_run. In 3 月 10 日 the word before 10 is a suffix with
  // entry 3, not a noun, so the run goes on and all four words make "0-3". In りんご 三 つ the word
  // before 三 is an ordinary noun, so the numeral opens a phrase and the result is "0 1-2". In 二 十
  // both are numerals and stay together. In the bracket row the interjection is a content word,
  // yet it opens nothing because the bracket before it already has.
  const Case cases[] = {
      {"content word with its particles: 本 を / 読む 。", words_of({{6, 1}, {9, 1}, {2, 0}, {1, 1}}), "0-1 2-3"},
      {"noun run: 東京 大学 に", words_of({{6, 4}, {6, 1}, {9, 1}}), "0-2"},
      {"numbers and counters: 3 月 10 日", words_of({{6, 7}, {14, 3}, {6, 7}, {14, 3}}), "0-3"},
      {"a number after a noun opens a phrase: りんご 三 つ", words_of({{6, 1}, {6, 7}, {14, 3}}), "0 1-2"},
      {"numbers run on: 二 十", words_of({{6, 7}, {6, 7}, {14, 3}}), "0-2"},
      {"time noun stands alone: 今日 東京 へ", words_of({{6, 10}, {6, 4}, {9, 1}}), "0 1-2"},
      {"noun after a time noun: 東京 今日", words_of({{6, 4}, {6, 10}}), "0 1"},
      {"prefix opens the phrase: お 茶 を", words_of({{13, 1}, {6, 1}, {9, 1}}), "0-2"},
      {"prefix after a particle: の 新 車", words_of({{6, 1}, {9, 1}, {13, 1}, {6, 1}}), "0-1 2-3"},
      {"prefix inside a noun run: 東京 新 空港", words_of({{6, 4}, {13, 1}, {6, 1}}), "0-2"},
      {"a verb other than する after a サ変 noun: 勉強 始める", words_of({{6, 2}, {2, 0}}), "0 1"},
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
  for (const Case& c : cases) EXPECT_EQ(ranges(split_phrases(c.words, *shipped_rules())), c.expected) << c.what;
}

// 勉強 する is one verb: one phrase, whose head is する, so that the phrase
// counts as a predicate.
TEST(PhraseSplitter, SuruJoinsTheSahenNounBeforeIt) {
  // By index: time noun, サ変 noun, verb, suffix, full stop. The time noun stays alone, and the
  // other four must fall into one phrase.
  std::vector<engine::MorphemeWord> words = words_of({{6, 10}, {6, 2}, {2, 0}, {14, 5}, {1, 1}});
  words[2].line.codes.conj_type = 16;
  const std::vector<Phrase> phrases = split_phrases(words, *shipped_rules());
  EXPECT_EQ(ranges(phrases), "0 1-4");
  // A fatal check, because the next line indexes phrases[1] and would read past the end if the
  // split gave fewer phrases.
  ASSERT_EQ(phrases.size(), 2u);
  // The head is counted from the start of the sentence, not of the phrase: する is word 2, in a
  // phrase that starts at word 1.
  EXPECT_EQ(phrases[1].head, 2u);
  // After a particle する is a verb of its own: 勉強 を / する.
  words = words_of({{6, 2}, {9, 1}, {2, 0}});
  // The list was rebuilt, so the type is set again. Without it the verb would stand apart for lack
  // of type 16, and the row would prove nothing about the particle.
  words[2].line.codes.conj_type = 16;
  EXPECT_EQ(ranges(split_phrases(words, *shipped_rules())), "0-1 2");
}

// No words give an empty list, not one headless phrase like the "0h" of lone punctuation.
TEST(PhraseSplitter, EmptySentenceHasNoPhrase) { EXPECT_TRUE(split_phrases({}, *shipped_rules()).empty()); }

// "[書いて|いる][。]": the surfaces of each phrase, words apart.
std::string phrases_of(const std::vector<testing::W>& words) {
  const std::string text = testing::morpheme_text(words);
  const engine::MorphemeText read = engine::read_morpheme_words(text);
  std::string out;
  for (const Phrase& p : split_phrases(read.words, *shipped_rules())) {
    out += '[';
    // Phrase bounds index read.words, and the last word belongs to the phrase.
    for (std::size_t i = p.first; i <= p.last; ++i) {
      if (i != p.first) out += '|';
      // The surfaces come back in code page 932, as morpheme_text wrote them, and are converted so
      // that they compare equal to the UTF-8 literals in the tables.
      out += testing::utf8(read.words[i].line.surface);
    }
    out += ']';
  }
  return out;
}

// Codes: group, entry, conjugation type, conjugation form.
constexpr const char* kNoun = "06010000";
constexpr const char* kCase = "09010000";
constexpr const char* kTopic = "09020000";
constexpr const char* kPeriod = "01010000";
constexpr const char* kComma = "01020000";
constexpr const char* kRenyou = "02000907";    // 読み
constexpr const char* kTeForm = "02000211";    // 書いて
constexpr const char* kVerbBase = "02000102";  // 始める, いる
constexpr const char* kVerbPast = "02000108";
// Same conjugation type and form as kVerbBase; only group and entry differ. いる appears below under
// both codes and must join the te-form either way.
constexpr const char* kSuffixBase = "14070102";
constexpr const char* kAdjBase = "03001802";
constexpr const char* kAdjAdverbial = "03001806";  // 高く
constexpr const char* kAdjStem = "03001801";       // 高
constexpr const char* kNegationSuffix = "14051802";
constexpr const char* kCopulaDe = "04002511";
constexpr const char* kCopulaJa = "04002513";
constexpr const char* kCopulaDeatte = "04002522";

// A predicate takes in the verbs that complete it; a verb that only
// follows it in sequence opens its own phrase.
TEST(PhraseSplitter, PredicatesTakeTheVerbsThatCompleteThem) {
  struct Case {
    const char* what;
    // A word without a base form gets its surface as base, so an inflected word such as 始めた has to
    // name 始める.
    std::vector<testing::W> words;
    const char* expected;
  };
  // Several rows differ in one point only. 続けた and 始めた carry the same codes, yet the first joins
  // the verb before it and the second does not, so the codes of the second word cannot settle it.
  // できる joins 勉強 when it follows directly, but not after が, and not after 英語, whose entry is 1 and
  // not the サ変 entry 2.
  const Case cases[] = {
      {"compound verb after the 連用形", {{"言い", kRenyou, "言う"}, {"合う", "02001202"}, {"。", kPeriod}},
       "[言い|合う|。]"},
      {"compound verb in the past", {{"読み", kRenyou, "読む"}, {"続けた", kVerbPast, "続ける"}}, "[読み|続けた]"},
      {"すぎる after an adjective stem", {{"高", kAdjStem, "高い"}, {"すぎる", kVerbBase}}, "[高|すぎる]"},
      {"始める stands apart: 쓰기 시작하다",
       {{"書き", "02000207", "書く"}, {"始めた", kVerbPast, "始める"}}, "[書き][始めた]"},
      {"a comma ends the compound", {{"読み", kRenyou, "読む"}, {"、", kComma}, {"書く", "02000202"}},
       "[読み|、][書く]"},
      {"kana auxiliary after a te-form", {{"書いて", kTeForm, "書く"}, {"いる", kVerbBase}}, "[書いて|いる]"},
      {"suffix auxiliary after a te-form", {{"書いて", kTeForm, "書く"}, {"いる", kSuffixBase}}, "[書いて|いる]"},
      {"ほしい after a te-form", {{"来て", "02001511", "来る"}, {"ほしい", "03001902"}}, "[来て|ほしい]"},
      {"ほしい after the copula's であって",
       {{"学生", kNoun}, {"であって", kCopulaDeatte, "だ"}, {"ほしい", "03001902"}}, "[学生|であって|ほしい]"},
      {"a verb in Kanji after a te-form is a verb of its own",
       {{"持って", "02000611", "持つ"}, {"行く", "02000302"}}, "[持って][行く]"},
      {"a verb after a te-form in sequence", {{"帰って", "02001011", "帰る"}, {"寝た", kVerbPast, "寝る"}},
       "[帰って][寝た]"},
      {"できる after a サ変 noun is its potential", {{"勉強", "06020000"}, {"できる", kVerbBase}, {"。", kPeriod}},
       "[勉強|できる|。]"},
      {"できる after a plain noun stands apart", {{"英語", kNoun}, {"できる", kVerbBase}}, "[英語][できる]"},
      {"できる after a particle stands apart",
       {{"勉強", "06020000"}, {"が", kCase}, {"できる", kVerbBase}}, "[勉強|が][できる]"},
  };
  for (const Case& c : cases) EXPECT_EQ(phrases_of(c.words), c.expected) << c.what;
}

// The negation of a noun stands apart (학생이 아니다); the negation of a
// predicate stays with it (가지 않는가, 높지 않다).
TEST(PhraseSplitter, NegationAfterParticles) {
  struct Case {
    const char* what;
    std::vector<testing::W> words;
    const char* expected;
  };
  // What stands before the particles decides, not how ない is coded: after 学生 で は it splits off both
  // as adjective and as suffix. 行く and 高く conjugate, so は does not part them from ない. 必要 has an
  // adjective code but is a bare stem, and splits like a noun. じゃ appears twice: as a particle it
  // leaves ない apart, as a form of the copula it keeps it.
  const Case cases[] = {
      {"noun, particle で, は, adjective ない",
       {{"学生", kNoun}, {"で", kCase}, {"は", kTopic}, {"ない", kAdjBase}, {"。", kPeriod}},
       "[学生|で|は][ない|。]"},
      {"na-adjective stem, は, adjective ない: the stem stands as a noun",
       {{"必要", "03002101"}, {"は", kTopic}, {"ない", kAdjBase}}, "[必要|は][ない]"},
      {"noun, copula で, は, suffix ない",
       {{"学生", kNoun}, {"で", kCopulaDe, "だ"}, {"は", kTopic}, {"ない", kNegationSuffix}},
       "[学生|で|は][ない]"},
      {"noun, particle じゃ, suffix ない", {{"学生", kNoun}, {"じゃ", kTopic}, {"ない", kNegationSuffix}},
       "[学生|じゃ][ない]"},
      {"noun, でも, ない", {{"学生", kNoun}, {"でも", kTopic}, {"ない", kAdjBase}}, "[学生|でも][ない]"},
      {"the copula's own negation", {{"学生", kNoun}, {"じゃ", kCopulaJa, "だ"}, {"ない", kAdjBase}},
       "[学生|じゃ|ない]"},
      {"a tag question after a verb",
       {{"行く", "02000302"}, {"で", "09040000"}, {"は", kTopic}, {"ない", kAdjBase}, {"か", "09040000"}},
       "[行く|で|は|ない|か]"},
      {"an adjective negated", {{"高く", kAdjAdverbial, "高い"}, {"は", kTopic}, {"ない", kAdjBase}},
       "[高く|は|ない]"},
      {"ない after a noun alone is the adjective of absence", {{"お金", kNoun}, {"が", kCase}, {"ない", kAdjBase}},
       "[お金|が][ない]"},
  };
  for (const Case& c : cases) EXPECT_EQ(phrases_of(c.words), c.expected) << c.what;
}

}  // namespace
}  // namespace qvt::lexcut
