#pragma once
// The word lists and form tables that steer the parser's marks and case
// tags, read from their reviewable text (data/lexcut/word_rules.txt, compiled
// into the library) into code page 932, the code of the Japanese fields of
// the intermediate lines.
//
// Immutable once parsed: the shipped rules are built on first use and shared
// by every call on every thread; a parsed object may also be owned by a test.
#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qvt::lexcut {

// The eight cases a phrase can be tagged with, in the order of their tags.
enum class Case { NI, DE, NO, WO, HE, YR, KR, TO };
inline constexpr std::size_t kCaseCount = 8;
std::string_view case_tag_letters(Case c);  // "NI", "DE", ...

enum class WordList {
  QuoteVerbs,
  ThoughtVerbs,
  SpeechVerbs,
  ChangeVerbs,
  RouteVerbs,
  MaterialVerbs,
  CompositionVerbs,
  PlaceWords,
  PlaceEndings,
  SettingWords,
  SettingEndings,
  SubjectAdjectives,
  AttributeNouns,
  PlaceSemanticCodes,
  QuoteSemanticCodes,
  TeAuxiliaries,
  SecondVerbsApart,
  NegationWords,
  NegatedCopulaParticles,
  SahenVerbs,
};
inline constexpr std::size_t kWordListCount = 20;

// Tables of conjugation forms, each a set of (type, form) pairs.
enum class FormTable {
  Adnominal,  // forms that stand before a noun and modify it
  Compound,   // forms a verb or adjective joins to make a compound (言い合う)
  Te,         // forms an auxiliary verb of the te-list follows (書いている)
};
inline constexpr std::size_t kFormTableCount = 3;

struct RulesLoad;

class LexcutRules {
 public:
  // Reads the rule text (UTF-8). Any line it cannot read makes the whole
  // text refused: a half-read rule set would tag silently worse.
  static RulesLoad parse(std::string_view utf8_text);

  // True when `word` (code page 932) is an entry of the list.
  bool contains(WordList list, std::string_view word) const;
  // True when the last character of `word` is an entry of the list.
  bool ends_with_entry(WordList list, std::string_view word) const;
  // True when one of the semantic codes ("12100" or "12100/11700") begins
  // with an entry of the list.
  bool semantic_code_matches(WordList list, std::string_view semantic_codes) const;

  std::optional<Case> case_of_particle(std::string_view surface) const;
  // Whether (conj_type, conj_form) is an entry of the table.
  bool has_form(FormTable table, int conj_type, int conj_form) const;
  // Whether a word of this conjugation type in this form can stand before a
  // noun and modify it.
  bool is_adnominal_form(int conj_type, int conj_form) const {
    return has_form(FormTable::Adnominal, conj_type, conj_form);
  }

 private:
  static constexpr int kMaxConjugation = 64;

  std::array<std::vector<std::string>, kWordListCount> lists_;  // each sorted
  std::vector<std::pair<std::string, Case>> particles_;
  using Forms = std::array<std::bitset<kMaxConjugation>, kMaxConjugation>;
  std::array<Forms, kFormTableCount> forms_{};
};

struct RulesLoad {
  std::optional<LexcutRules> rules;  // set when the text was read whole
  std::string error;                 // otherwise: what and on which line
};

// The rules compiled into the library; nullptr if they cannot be read, which
// a test of the shipped text guards against.
const LexcutRules* shipped_rules();

}  // namespace qvt::lexcut
