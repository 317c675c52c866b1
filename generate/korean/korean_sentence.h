#pragma once
// KoreanSentence: one Japanese sentence on its way to Korean.
//
// The sentence holds one slot per morpheme (1..n) followed by one slot per
// phrase (n+1..lastSlot), at most 299 together; slot 0 is never used, so a
// link of 0 means "none". It is filled from the parse result and the
// intermediate lines (ReadParsed) or from a word-position table written by an
// earlier generation (LoadFromTable), and then the generation passes run in
// a fixed order (Generate), or the shorter regeneration order (Regenerate).
// Each pass is a method of its own so that a test can stop after any of them.
//
// Ownership: a generation call owns one sentence and refills it for every
// sentence of its input; the table and the call's counters are borrowed for
// the call. The shared settings (spelling table, first-person form) are
// read-only. A sentence is not shared between threads.
//
// Invariant: every slot index the passes follow (links, phrase and morpheme
// fields) is either 0 or inside the slot array; walks along links are
// bounded by the number of slots, so a damaged table cannot loop them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/exchange/exchange_formats.h"
#include "engine/exchange/pos_record.h"
#include "generate/common/fixed_text.h"
#include "generate/korean/gen_input_cursor.h"
#include "generate/korean/generator_settings.h"
#include "generate/korean/sentence_slots.h"
#include "generate/korean/word_tests.h"

namespace qvt::kgen {

// Counters that run on across the sentences of one generation call.
struct GenerationCounters {
  std::int32_t capacity = 0;       // table entries, header included
  std::int32_t recordIndex = 1;    // next output entry of the table
  std::int32_t targetOffset = 0;   // bytes of text generated so far
  std::int32_t sourcePosition = 0; // source characters consumed so far
};

// Results of ReadParsed.
enum ReadResult : int {
  kReadDone = 0,
  kReadAtEnd = 1,
  kReadUnknownLine = -2,
  kReadMissingField = -4,
};

class KoreanSentence : public SentenceSlots {
 public:
  explicit KoreanSentence(const GeneratorSettings& settings);

  // Refills the sentence: from the cursor when one is given, else from the
  // table, else leaves it empty.
  void Load(GenInputCursor* cursor, engine::PosRecord* table, GenerationCounters& counters);
  void Reset();
  int ReadParsed();
  void LoadFromTable();

  // All passes in order; the result is overCap.
  int Generate();
  // The passes of a regeneration; the result is overCap.
  int Regenerate();

  // Steps of the question rules.
  void ApplyQuestion(int m);
  void ApplyEmbeddedQuestion(int m);
  bool ApplyAlternativeKa(int m);
  void DropWhether(int k);
  int ClassifyQuestionPredicate(int q);
  bool IsNegatedVerbBeforeQuestion(int m) const;
  void ApplyPoliteQuestion(int m);

  // Rewriting steps the sentence rules share.
  void AsciiPunctuation(int k);
  void MergeDesuIntoAdjective(int k);
  bool RewriteShiteImasen(int k);
  bool RewriteHouGaIi(int k);
  void ApplyReasonParticle(int k);
  void RetypeAsMasu(int k);
  void ChooseConditionalKorean(int k);
  void ApplyKotoPattern(int j);  // こと + が/も/は + できる/ある/ない
  bool ClosesTheStatement(int k) const;

  // Passes, in the order Generate runs them.
  void PrepareSentence();
  void FixLeadingParticle();
  void ApplySentenceRules();
  void ApplyWordRules();     // first half of the sentence rules: single words
  void ApplyPatternRules();  // second half: patterns of several morphemes
  void ApplyNumberRules();
  void ApplyPredicateRules();
  void ChooseParticles();
  void FillAlignment();
  void ConjugateMorpheme();
  void ConjugateWords();
  void ResolveAlternatives();
  void AssembleOutput();
  void AssembleRegenerated();

  // Steps of the passes above.
  void ApplyPredicateSteps(int m);
  bool AppendPhrase(int first, bool regenerating);
  void TakeAlternative(int k);
  void ContractCopula(int k);
  void DropAlternative(int k);

  // Particle rules, each at the position of its particle.
  void ParticleNo(int m);
  void GenitiveNo(int m);
  bool ActivityBeforeGoing(int m) const;
  bool ConcessiveMonono(int m);
  void ParticleNi(int m);
  bool ParticleNiBeforeVerb(int m);  // true when it chose the form
  void FeelingNounBeforeOmou(int m);
  // The slot k, a verb's stem, becomes the noun it also is unless a verb
  // of going or coming follows after it.
  bool TakeNounReading(int k, int after);
  bool CopulaBeforeComma(int m) const;
  void ParticleHe(int m);
  void ParticleTo(int m);
  bool QuotedAsSeenOrHeld(int m);
  void Told(int m);
  bool QuotesBeforeNoun(int m) const;
  void ContractQuotationBeforeNoun(int m);
  void ParticleKara(int m);
  void DropPoliteEnding(int m);
  void ParticleDe(int m);
  void ParticleYori(int m);
  void ParticleYa(int m);
  void ParticleNe(int m);
  void ParticleYo(int m);
  void ParticleSa(int m);
  void ParticleMo(int m);
  void ParticleGa(int m);
  void ContractSubjectPronoun(int m);
  void ParticleKana(int m);
  void ParticleIndefiniteKa(int m);
  void ParticleTopicTime(int m);
  void TopicInsideAQuotation(int m);
  void SpeakerAfterAQuotation(int m);
  bool AmountStressedBeforeANoun(int m);
  void ParticleDemo(int m);
  void ParticleTomo(int m);
  void ParticleWa(int m);
  void ParticleWo(int m);

  // Number rules, each at the position of a numeral.
  void ConvertNumberWords(int i);
  void CountTimesInKoreanNumerals(int i);
  void SpaceCounterAfterNumberWord(int i);
  void JoinAcrossDigitMark(int i);
  void SpaceUnitsOfTenThousand(int i);
  void GroupThousands(int i);
  void ChooseHonCounter(int i);

  // Writes on the phrase that begins at morpheme k that it joins the phrase
  // before it; that phrase, or 0.
  int JoinPhraseAt(int k);

  // Conjugation: the ending rules, each joining one ending to every
  // alternative of slot b's Korean.
  enum class EndingRule {
    EndingStem, EndingGo, EndingGi, EndingFutureAdnominal, EndingPastStem, EndingRetrospective,
    EndingLinkingEu, EndingNoHa, EndingDropL, EndingPastEul, EndingNominalM, EndingBasicForm,
    EndingAdnominalNeun, EndingConnectiveEo, EndingPoliteStem, EndingPlainDeclarative,
    EndingAdnominalEul, EndingAdnominalPresent, EndingPropositive, EndingImperative, EndingConditional,
    EndingPropositivePolite, EndingConnective, EndingPast, EndingPastConjecture, EndingConjecture,
    EndingSeo, EndingGeona, EndingAdverbial, EndingFormalPolite, EndingJiyo, EndingPastFormalPolite,
    EndingPastConjecturePolite, EndingMyeo, EndingHonorificImperative,
  };
  void ApplyEndingRule(int b, EndingRule rule);
  bool RequestFollows(int k) const;
  bool IsClauseFinal(int k) const;
  int Next(int k) const;
  void ConjugateByEndingClass(int i);
  void ConjugatePolite(int b, int i);
  void ConjugateSpecialClass(int i);
  void QuoteAfterDeclarative(int i);
  void NoCommaAfterAConnective(int i);
  void ConjugateByForm(int i);
  bool TeLinksByCause(int i) const;
  bool TeLinksByManner(int i) const;

  // Predicate rules, by the morpheme position they start from.
  void ApplyConjectureAro(int m);
  void ApplyDemonstrativeCopula(int m);
  void ApplyProhibitive(int m);
  void ApplyVerbStemRules(int m);  // a verb in its 連用形: ません, then the auxiliary verbs
  bool ApplyVerbMasen(int m);  // false unless it handled a potential
  void ApplyAdverbialNegation(int m);
  void ApplyAdjectiveMasen(int a);
  void ApplyCopulaMasen(int m);
  void ApplyCopulaTeNegation(int m);
  void ApplyCopulaWish(int m);
  void ApplyCopulaConcession(int m);
  void ApplyNegation(int m);
  bool ApplyNegativeRequest(int m);
  void NegatePotential(int p, int r);
  void NegateWithOwnVerb(int p, int r);
  void ApplyObligation(int a);
  bool ApplyMust(int m);
  void ReadMasenAsMasu(int k);
  void ApplyNegativeConjecture(int a);
  void ApplyNegativeTag(int m);
  void ApplyPoliteNegative(int j, bool past);
  void ApplyFinalParticle(int k, int t);
  void ApplyCopulaNegation(int m);
  void RetypeAsCopula(int k);
  void ApplyCopulaPoliteNegation(int x);
  void ApplyGozaimasu(int m);
  void ApplyPoliteNonexistence(int j);
  void ApplyZonjimasu(int m);
  int RewriteMasen(int k, int span);
  // Question and auxiliary-verb rules the pass calls.
  void ApplyRequestAfterNoun(int m);
  void ApplyQuestionParticle(int m);
  void ApplyAuxiliaryVerbs(int m);
  void ApplyCausative(int m);
  bool MoveAlongTheWay(int m);
  void ApplyTeAuxiliary(int m);
  void TopicAfterCompoundParticle(int m);
  bool StaysWhereItCame(int m) const;
  std::string VerbWithItsNoun(int m) const;
  bool PastNamesTheState(int m) const;
  void ApplyBecome(int m);
  void ApplyGivingAfterGiving(int m);
  void ApplyPermission(int mo);
  void ApplyRegret(int m);
  void NegateProgressive(int te, int n);
  void ApplyExcessAfterAdjective(int m);
  void ApplyToSuru(int m);
  void ApplyNaAdjectiveWish(int m);
  void ApplyTaruSuru(int m);
  void ApplyTekiBeforeNoun(int m);
  void ApplyQuotation(int m);
  void ApplyWishWithOmou(int m);
  void ApplyUe(int m);
  void ApplyBakari(int m);
  void ApplyYou(int m);
  void ApplyTokoro(int m);
  void ApplyDeshou(int m);
  void ApplyQuestionMark(int m);
  void ApplyGreeting(int m);

  // Slot access. Writable() answers nullptr for any index outside the
  // array, so rules never write outside.
  Slot* Writable(int k);
  Slot& slot(int k) { return *Writable(k); }  // k must be inside the array
  // The morpheme a rule changes at position k. Rules name neighbours by
  // offset (m-2 .. m+3) without checking that they exist: for a position
  // that is no morpheme of the sentence (slot 0, a phrase slot, or beyond)
  // this is a scratch slot that nothing reads, so a phrase never takes a
  // morpheme's Korean or state. Every rule writes morphemes through it.
  Slot& RuleSlot(int k);
  // The phrase slot of morpheme k, for its case tag and marks; nullptr when
  // k belongs to no phrase.
  Slot* PhraseOf(int k);

  int overCap() const { return overCap_; }
  const std::string& text() const { return text_; }
  std::string_view header() const { return header_.view(); }
  const GeneratorSettings& settings() const { return settings_; }

  // Sentence-wide state set by the readers; tests build sentences with them.
  void SetShape(int firstPhrase, int lastSlot) {
    firstPhrase_ = firstPhrase;
    lastSlot_ = lastSlot;
  }
  void SetCounters(GenerationCounters& counters, engine::PosRecord* table) {
    counters_ = &counters;
    table_ = table;
  }

 private:
  int ReadMorpheme(int h, long offset);
  int StoreMorphemeLine(Slot& s, std::string_view line);
  void StoreNounReading(Slot& s, std::string_view line);
  void ApplyPhraseRewrite(std::string_view line, int morphemes);
  void LinkPhrases(int morphemes, int lastPhrase);
  void RestorePhraseLinks();
  int PrecedingWord(int k) const;
  int PrecedingFinalClass(int d) const;
  engine::PosRecord* Entry(int r);

  const GeneratorSettings& settings_;
  GenInputCursor* cursor_ = nullptr;
  engine::PosRecord* table_ = nullptr;
  GenerationCounters* counters_ = nullptr;
  GenerationCounters ownCounters_;

  FixedText<19> header_;
  Slot scratchSlot_;
  // One past the highest slot handed out for writing since the last reset;
  // a sentence uses a few dozen of its slots, so a reset clears only those.
  int touchedEnd_ = kSlotCount;
  std::int32_t sourceEnd_ = 0;
  std::string text_;
  int overCap_ = 0;
};

// The word-information records that a generation wrote into a table, as
// its header proves them (records 1 to the result); nothing when the header
// is not one a generation wrote and nothing behind it may be read.
std::optional<int> WrittenTableRecords(const engine::PosRecord& header);

// The tag text of a case mark "<NI..>" in a phrase line, for `tag` "<NI":
// the three or four characters after "<" when ">" closes them.
bool CopyCaseTag(FixedText<5>& destination, std::string_view line, std::string_view tag);

}  // namespace qvt::kgen
