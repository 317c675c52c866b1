#pragma once
// The conjugation of Japanese predicates: the engine gives every predicate
// in its dictionary form and every ending as a word of its own with a form
// code; these operations cut the predicate to its stem, give it the
// inflection its ending asks for, rewrite the ending for past tense and
// negation, and repair the seam between the two.
//
// Each operation works on plain values (code page 932 texts) so that it can
// be called and tested alone; the pass in conjugation_pass.cpp applies them
// to the sentence's words. Pure functions over constant tables; any thread.
#include <optional>
#include <string>
#include <string_view>

namespace qvt::jgen {

// The ending's form code: '0'-'9' or 'A' (and any letter the engine
// writes); kNoCode asks for the connective て-form.
inline constexpr char kNoCode = '\0';

// A predicate cut to its stem.
struct Predicate {
  char kind = 0;   // '8' verb, 'd' adjective, 'e' adjectival word or copula
  char type = 0;   // form[1]: '5' five-row, '1' one-row, 's' する, 'k' 来る; 'a', 'v' or '1' otherwise
  char sound = 0;  // form[2] of a five-row verb: its sound-change class
  std::string stem;
  std::string kept;  // the dictionary ending: one kana
};

// The ending that follows a predicate, as the rules change it.
struct Ending {
  std::string text;
  char code = kNoCode;
};

// Splits `japanese` into stem and kept kana; nothing when the text does not
// end in a double-byte character (two for a する or 来る verb of four bytes
// or more) or the form names no predicate kind.
std::optional<Predicate> CutPredicate(std::string_view japanese, std::string_view form);

// What the predicate appends for `code` (steps by type); may change the
// stem and the ending where a table names a special case. Nothing when the
// predicate cannot be inflected (a five-row verb whose kana is in no row).
std::optional<std::string> InflectFiveRow(Predicate& p, Ending& e, int negationMode);
std::string InflectOneRow(Predicate& p, Ending& e, int negationMode);
std::string InflectSuru(const Predicate& p, const Ending& e, int negationMode);
std::string InflectKuru(const Ending& e, int negationMode);
std::string InflectAdjective(const Predicate& p, Ending& e, int negationMode);
std::string InflectAdjectival(const Predicate& p, const Ending& e, int negationMode);
// By kind and type.
std::optional<std::string> Inflect(Predicate& p, Ending& e, int negationMode);

// The past rewrite of the ending before `p` inflects.
void ApplyPast(const Predicate& p, Ending& e);

// Turns an ending whose text offers no negative alternative into the
// negative: `verbEnding` for the letter 9, else the letter g.
void ConstructNegative(Ending& e, bool verbEnding, int negationMode);

// The alternative the negation mode asks for ("$" and a code letter before
// each); constructs the negative when there is none.
void ChooseNegationAlternative(Ending& e, bool verbEnding, int negationMode);

// The seam between the inflected predicate (`joined`, stem and inflection)
// and its ending.
void RepairSeam(const Predicate& p, std::string& joined, Ending& e);

// The kana in the い column of the five-row row that holds `kana` in its あ
// column; nothing when no row holds it.
std::optional<std::string_view> IColumnOf(std::string_view kana);

}  // namespace qvt::jgen
