#pragma once
// Joining Korean stems and endings: the dictionary form of a predicate (a
// verb or adjective ending in 다) becomes a stem, and an ending is joined to
// it with the sound changes of Korean applied syllable by syllable.
//
// Every operation changes one text (engine code) in place, looking at its
// last syllable and sometimes the one before. The Korean word code `korCode`
// of the morpheme steers them: [0] the predicate kind ("1" verb, "3"
// descriptive), [1] the conjugation class of the stem (irregular classes,
// polite-form stems), [3] "G" to keep the plain declarative off.
//
// A syllable is only ever rebuilt into another Hangul syllable, and only over
// a Hangul syllable; when the changed spelling names none, the syllable stays
// as it was. The joiner borrows the spelling table; it is immutable and any
// number of threads may use it.
#include <string>
#include <string_view>
#include <vector>

#include "generate/korean/hangul_spelling.h"

namespace qvt::kgen {

class KoreanJoiner {
 public:
  explicit KoreanJoiner(const HangulSpelling& spelling) : spelling_(spelling) {}

  void StripDa(std::string& text) const;
  int StripPoliteEnding(std::string& text) const;
  bool IsBrightVowel(std::string_view text, std::string_view korCode) const;
  static std::string_view LastWord(std::string_view text);

  void JoinStemEnding(std::string& text, std::string_view korCode) const;
  void JoinRule(std::string& text, std::string_view korCode) const;
  void JoinPlainDeclarative(std::string& text, std::string_view korCode) const;
  void JoinAdnominalPresent(std::string& text, std::string_view korCode) const;
  void JoinAdnominalPast(std::string& text, std::string_view korCode) const;
  void JoinAdnominalFuture(std::string& text, std::string_view korCode) const;
  void JoinNominalM(std::string& text, std::string_view korCode) const;
  void JoinPoliteStem(std::string& text) const;
  int DropFinalL(std::string& text) const;
  void JoinLinkingEu(std::string& text, std::string_view korCode) const;
  void JoinPropositiveStem(std::string& text, std::string_view korCode) const;
  void JoinAdverbialGe(std::string& text) const;
  void JoinConditional(std::string& text, std::string_view korCode) const;
  void JoinHonorificImperative(std::string& text) const;
  void JoinPastOrRetrospective(std::string& text, std::string_view korCode) const;

  // The final class of the text's last syllable (-1 when it is no syllable).
  int LastFinalClass(std::string_view text) const;

 private:
  struct LastSyllable {
    std::size_t at = 0;    // byte offset of the last character
    std::string spelling;  // trimmed; empty when it is no Hangul syllable
  };
  LastSyllable Last(std::string_view text) const;
  // Writes the syllable spelled `spelling` over the syllable at `at`; false
  // (text unchanged) when there is no such syllable or no syllable there.
  bool Rebuild(std::string& text, std::size_t at, std::string_view spelling) const;
  // Drops the last letter of the last syllable's spelling, appends `add`
  // and rebuilds.
  bool ReplaceLastLetter(std::string& text, std::string_view add) const;
  bool AppendLetters(std::string& text, std::string_view add) const;
  // An ending that begins with 으 after a stem of the irregular classes whose
  // last letter changes before it: ㅂ (6) drops it and takes the form `u`
  // (도우, 도울), ㄷ (7) turns it into ㄹ (들으), ㅅ (8) drops it (나으); each
  // of the last two then takes `eu`. False, and nothing joined, for any other
  // class.
  bool JoinEuAfterIrregularStem(std::string& text, char stemClass, std::string_view eu, std::string_view u) const;

  const HangulSpelling& spelling_;
};

// The selector-prefixed alternatives of a Korean text: a text that does not
// begin with "|" is one alternative; "||" and the empty text have none.
// Each alternative keeps its "|" and selector; at most four are kept.
std::vector<std::string> SplitAlternatives(std::string_view korean);

// The conjugated copula as written after an open syllable, where 이 and the
// vowel after it fuse (이었 → 였, 이어 → 여, 이에 → 예); empty when `joined`
// does not begin with such a pair.
std::string CopulaAfterOpenSyllable(std::string_view joined);

}  // namespace qvt::kgen
