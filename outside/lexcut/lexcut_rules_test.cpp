/*
 * Tests the rules in two ways: the shipped set is probed for known entries, and small texts
 * written in the tests go through LexcutRules::parse to check lookups, error messages and
 * tolerated layout. Rule texts are UTF-8 while lookups expect code page 932, so Japanese probe
 * words pass through cp932 first. A load gives either rules or an error, so each test looks at
 * load.rules before using it.
 */
#include "outside/lexcut/lexcut_rules.h"

#include <gtest/gtest.h>

#include "outside/lexcut/test_sentence.h"

namespace qvt::lexcut {
namespace {

using testing::cp932;

TEST(LexcutRules, ShippedRulesFillEveryList) {
  const LexcutRules* rules = shipped_rules();
  ASSERT_NE(rules, nullptr);
  // One known entry per list proves that every section reached its list.
  struct Probe {
    WordList list;
    const char* word;
  };
  const Probe probes[] = {
      {WordList::QuoteVerbs, "言う"},        {WordList::ThoughtVerbs, "思う"},
      {WordList::SpeechVerbs, "話す"},       {WordList::ChangeVerbs, "変わる"},
      {WordList::RouteVerbs, "入る"},        {WordList::MaterialVerbs, "作る"},
      {WordList::CompositionVerbs, "なる"},  {WordList::PlaceWords, "学校"},
      {WordList::PlaceEndings, "館"},        {WordList::SettingWords, "会議"},
      {WordList::SettingEndings, "式"},      {WordList::SubjectAdjectives, "好きだ"},
      {WordList::AttributeNouns, "背"},      {WordList::PlaceSemanticCodes, "117"},
      {WordList::QuoteSemanticCodes, "2352"}, {WordList::TeAuxiliaries, "しまう"},
      {WordList::SecondVerbsApart, "始める"}, {WordList::NegationWords, "ない"},
      {WordList::NegatedCopulaParticles, "じゃ"}, {WordList::SahenVerbs, "できる"},
  };
  // A list added to the count without a probe here stops the build.
  static_assert(std::size(probes) == kWordListCount);
  for (const Probe& p : probes) EXPECT_TRUE(rules->contains(p.list, cp932(p.word))) << p.word;
  EXPECT_TRUE(rules->has_form(FormTable::Compound, 9, 7));
  EXPECT_TRUE(rules->has_form(FormTable::Te, 25, 22));
  EXPECT_EQ(rules->case_of_particle(cp932("から")), Case::KR);
  EXPECT_EQ(rules->case_of_particle(cp932("って")), Case::TO);
  // は is a particle without a case tag, so the lookup must come back empty instead of with a
  // default.
  EXPECT_EQ(rules->case_of_particle(cp932("は")), std::nullopt);
}

TEST(LexcutRules, Lookups) {
  // A form line is a type or range of types followed by forms: "1-17 2 8" allows forms 2 and 8 for
  // types 1 to 17, and "25 3" a single pair.
  auto load = LexcutRules::parse(
      "[place_endings]\n館 x\n"
      "[place_semantic_codes]\n117 125\n"
      "[adnominal_forms]\n1-17 2 8\n25 3\n"
      "[te_forms]\n1-17 11\n");
  ASSERT_TRUE(load.rules) << load.error;
  const LexcutRules& r = *load.rules;
  EXPECT_TRUE(r.ends_with_entry(WordList::PlaceEndings, cp932("図書館")));
  EXPECT_TRUE(r.ends_with_entry(WordList::PlaceEndings, cp932("box")));
  // The entry 館 stands at the front here; only the last character counts.
  EXPECT_FALSE(r.ends_with_entry(WordList::PlaceEndings, cp932("館長")));
  EXPECT_FALSE(r.ends_with_entry(WordList::PlaceEndings, ""));
  // The trail byte of 館 must not be taken for a character of its own.
  EXPECT_FALSE(r.ends_with_entry(WordList::PlaceEndings, std::string(1, cp932("館")[1])));

  EXPECT_TRUE(r.semantic_code_matches(WordList::PlaceSemanticCodes, "11700"));
  // Either code of a slashed pair may match: 12100 fits no entry, but 12500 begins with 125.
  EXPECT_TRUE(r.semantic_code_matches(WordList::PlaceSemanticCodes, "12100/12500"));
  EXPECT_FALSE(r.semantic_code_matches(WordList::PlaceSemanticCodes, "12100"));
  EXPECT_FALSE(r.semantic_code_matches(WordList::PlaceSemanticCodes, ""));

  EXPECT_TRUE(r.is_adnominal_form(1, 2));
  EXPECT_TRUE(r.is_adnominal_form(17, 8));
  EXPECT_FALSE(r.is_adnominal_form(18, 2));
  EXPECT_TRUE(r.is_adnominal_form(25, 3));
  EXPECT_FALSE(r.is_adnominal_form(0, 2));
  // Type 99 and form -1 lie outside the 64 by 64 table and must give false without indexing it.
  EXPECT_FALSE(r.is_adnominal_form(99, 2));
  EXPECT_FALSE(r.is_adnominal_form(1, -1));
  // Each section fills its own table.
  EXPECT_TRUE(r.has_form(FormTable::Te, 3, 11));
  EXPECT_FALSE(r.has_form(FormTable::Te, 3, 2));
  EXPECT_FALSE(r.is_adnominal_form(3, 11));
  // The text has no section for compound forms, so that table stays empty.
  EXPECT_FALSE(r.has_form(FormTable::Compound, 3, 7));
}

TEST(LexcutRules, DamagedTextIsRefusedWithItsLine) {
  // Inside this test the name hides the enum Case of the namespace.
  struct Case {
    const char* text;
    const char* error;
  };
  // The numeric rows probe the edges: a descending range, type 0, form 0, and 64, the first value
  // past the table. A type with no form is reported as a bad range. The last row names no line
  // because the text as a whole is refused.
  const Case cases[] = {
      {"言う\n", "line 1: entry before the first section"},
      {"# fine\n[no_such_list]\n", "line 2: unknown section no_such_list"},
      {"[quote_verbs\n", "line 1: bad section line"},
      {"[case_particles]\nに NI で\n", "line 2: a particle without its tag"},
      {"[case_particles]\nに XX\n", "line 2: unknown case tag XX"},
      {"[adnominal_forms]\n17-1 2\n", "line 2: bad conjugation type range"},
      {"[adnominal_forms]\n1-99 2\n", "line 2: bad conjugation type range"},
      {"[adnominal_forms]\n1\n", "line 2: bad conjugation type range"},
      {"[adnominal_forms]\n1 x\n", "line 2: bad conjugation form"},
      {"[adnominal_forms]\n1 64\n", "line 2: bad conjugation form"},
      {"[te_forms]\n0 11\n", "line 2: bad conjugation type range"},
      {"[compound_forms]\n1 0\n", "line 2: bad conjugation form"},
      {"[quote_verbs]\n말하다\n", "line 2: not writable in code page 932"},
      {"[quote_verbs]\n\xff\n", "the rule text is not UTF-8"},
  };
  for (const Case& c : cases) {
    RulesLoad load = LexcutRules::parse(c.text);
    EXPECT_FALSE(load.rules) << c.text;
    EXPECT_EQ(load.error, c.error) << c.text;
  }
}

TEST(LexcutRules, CommentsBlanksAndCarriageReturnsAreIgnored) {
  // Mixes CRLF endings, an indent, a TAB between entries and comments after both a section and its
  // entries.
  auto load = LexcutRules::parse("# head\r\n\r\n[quote_verbs]  # saying\r\n  言う\tいう # two\r\n");
  ASSERT_TRUE(load.rules) << load.error;
  EXPECT_TRUE(load.rules->contains(WordList::QuoteVerbs, cp932("いう")));
  // Blank lines and stripped comments must not leave an empty string behind as an entry.
  EXPECT_FALSE(load.rules->contains(WordList::QuoteVerbs, ""));
}

}  // namespace
}  // namespace qvt::lexcut
