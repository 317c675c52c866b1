#pragma once
// Analyzer_JK: the morphological analysis of one Japanese sentence (engine
// code, widened) and its transfer into intermediate lines.
//
// AnalyzeSentence builds the lattice: at every position that some word
// reaches, the words of the three user dictionaries and the system
// dictionary that begin there (conjugating words in every form whose ending
// follows, compound entries part by part, adjacent numerals joined,
// brackets and blanks passed through transparently) and an unknown-word
// node of the character class there, each linked to its cheapest
// predecessors. TransferSentence walks the cheapest path back from the
// sentence end and writes every reading of each word, with all its
// translations in the user's order, as MorphemeLine text.
//
// One object per translation call on the caller's thread, reused for each
// of its sentences; the user dictionaries it opens stay open until the call
// ends or their slot changes (see AnalysisHost_JK). It reads the immutable
// grammar through const references and reaches dictionaries only through
// its host, which serialises them; its nodes, path entries and extra
// translations live in vectors and refer to each other by index. Memory
// exhaustion surfaces as std::bad_alloc.
#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/analysis/analysis_path_table.h"
#include "engine/analysis/char_class.h"
#include "engine/analysis/connection_cache.h"
#include "engine/analysis/grammar_tables.h"
#include "engine/analysis/order_list_reader.h"
#include "engine/analysis/segmentation_walk.h"
#include "engine/common/char_dic_jk.h"
#include "engine/common/dic_record_jk.h"
#include "engine/common/large_buffer.h"
#include "engine/common/order_index.h"
#include "engine/common/word_dic_jk.h"
#include "engine/jk/analysis/analysis_host.h"
#include "engine/jk/analysis/kana_hangul.h"
#include "engine/jk/analysis/lattice_node_jk.h"
#include "engine/jk/phrase_transfer_jk.h"

namespace qvt::jk {

// The immutable tables the analysis reads.
struct AnalysisModel_JK {
  const engine::GrammarTables& tables;
  const engine::FixedPos_JK& fixed;
  const engine::KanaHangulConverter& kana;
};

class Analyzer_JK {
 public:
  static constexpr std::size_t kEntryCapacity = 1000;  // look-up results at one position, plus one
  static constexpr std::size_t kMaxCandidates = 100;
  static constexpr std::size_t kMaxTextLength = 99999;
  static constexpr std::size_t kMaxWordBytes = 40;  // unknown runs, joined numerals, user keys

  Analyzer_JK(const AnalysisModel_JK& model, AnalysisHost_JK& host);

  // 1: the lattice is complete; 0: an empty (or over-long) sentence, or a
  // dictionary failed (and has been reported).
  int AnalyzeSentence(std::string_view text);
  // Appends the lines of the sentence (without the closing "E"); 1 when a
  // segmentation was written, 0 when none reaches the sentence start.
  int TransferSentence(std::string& lines);

  // The finished lattice, for tests (the translations of nodes the
  // transfer has not read are still pending).
  const std::vector<LatticeNode_JK>& nodes() const { return nodes_; }
  const engine::PathTable& paths() const { return paths_; }
  std::int32_t end_entry() const { return end_entry_; }

 private:
  // Lattice building.
  void NoteUserDicSlots();
  bool LookupAt(std::int32_t p);
  std::int32_t LookupDicSlot(int slot, std::int32_t p);
  std::int32_t LookupUserDic(int slot, const std::string& stem, std::int32_t p);
  std::int32_t LookupSystemDic(std::int32_t p);
  bool SetConnectionIds(engine::DicRecord_JK& entry);
  bool CodesInTables(const engine::DicRecord_JK& entry) const;
  bool CodesInTables(const EntryRef_JK& entry) const;
  bool CodesInTables(int group, int entry, int type, int form) const;
  void FillNodeFromEntry(LatticeNode_JK& node, std::size_t entry) const;
  LatticeNode_JK NodeFromEntry(std::size_t entry) const;
  // Places the node of an entry (its codes among node_codes_ too).
  std::int32_t AddEntryNode(std::size_t entry);
  // Places a default node, to be filled where it lies.
  std::int32_t AddDefaultNode();
  // The node's translation, made when first asked for. The reference holds
  // until the next translation is made.
  const Translation_JK& TranslationOf(LatticeNode_JK& node);
  std::int32_t AddTranslation(const Translation_JK& translation);
  // The node's translation as the transfer reads it, made or not.
  TranslationView_JK TranslationViewOf(const LatticeNode_JK& node) const;
  void AppendExtra(LatticeNode_JK& node, std::size_t entry);
  void AddDictionaryNode(std::int32_t p, std::size_t entry);
  void AddCompound(std::int32_t p, std::size_t head);
  // The forms of `type` whose ending begins the text at `at`, as bit `form`.
  std::uint64_t ConjugationFormsAt(std::int32_t at, int type) const;
  std::int32_t AddNode(const LatticeNode_JK& node);
  void NoteLeftRows();
  std::int32_t LinkNode(std::int32_t p, std::int32_t node);
  void JoinNumerals(std::int32_t p, std::int32_t node);
  void JoinDecimal(std::int32_t p, std::int32_t node);
  void AddTransparentNode(std::int32_t p, std::int32_t node);
  // The path entry of the unknown word placed at p, or -1.
  std::int32_t AddUnknownNodes(std::int32_t p);
  // Katakana compounds: an unknown katakana run that common katakana nouns
  // spell whole costs more than its split (katakana_split_jk.cpp).
  void NoteKatakanaRun(std::int32_t p, std::int32_t unknown_entry);
  bool SafeKatakanaPart(const LatticeNode_JK& node) const;
  void PreferKnownKatakanaSplit(std::int32_t p);
  engine::CharClass CharClassAt(std::int32_t q, std::int32_t& width) const;

  // Grammar look-ups.
  bool ValidClass(std::int32_t connection) const;
  std::int32_t ConnectionCost_JK(std::int32_t left, std::int32_t right) const;
  bool HasLeftConnection(std::int32_t connection) const;
  bool HasRightConnection(std::int32_t connection) const;
  std::int64_t PosCost(int major, int minor) const;
  std::int64_t WordCost(const LatticeNode_JK& node) const;
  bool Conjugates(int major, int minor) const;
  // Brackets and blanks: asked of every word placed.
  static bool IsTransparentPos(const LatticeNode_JK& node) {
    using engine::FixedPos_JK;
    return node.major == FixedPos_JK::kSymbolGroup &&
           (node.minor == FixedPos_JK::kBracketOpen || node.minor == FixedPos_JK::kBracketClose ||
            node.minor == FixedPos_JK::kBlank);
  }

  // Transfer.
  void BaseFormOf(std::int32_t entry, bool further);
  // The form named as the base form of conjugation type `type`, 0 when none.
  int BaseFormNumber(int type);
  void OrderTranslations();
  // Set phrases spread over the chosen words (phrase_transfer_jk.h).
  void FindPhrases();
  void LookupPhrases(std::string_view key, std::vector<StoredPhrase_JK>& phrases);
  bool FormNamed(const LatticeNode_JK& node, std::initializer_list<std::string_view> names) const;
  void WriteMorphemeLines(std::string& out);
  std::string UnknownWordKorean(const LatticeNode_JK& node) const;

  const AnalysisModel_JK& model_;
  AnalysisHost_JK& host_;
  std::string text_;
  std::vector<LatticeNode_JK> nodes_;
  // Per node, its entry codes packed (never changed once placed): the merge
  // of each entry with the words of its position scans these, not the nodes.
  std::vector<std::uint32_t> node_codes_;
  std::vector<ExtraTranslation_JK> extras_;  // element 0 unused: index 0 means none
  // A deque, so that the views the transfer takes of them stay valid
  // while further ones are made.
  std::deque<Translation_JK> translations_;
  engine::PathTable paths_;
  engine::ConnectionCache cache_;
  // The complete entries ending at the current position, as the path
  // table collected them (they stay until it is asked for the next).
  std::span<const std::int32_t> predecessors_;
  std::vector<std::int32_t> left_rows_;  // per predecessor, in order: its class's matrix row, -1 unknown
  std::vector<std::int64_t> left_costs_;  // per predecessor, in order: its path's cost
  // Every dictionary entry the look-ups of the sentence took, kept so that
  // nodes and further translations refer to them by number; the look-up at
  // hand appended those from lookup_begin_ on.
  std::vector<EntryRef_JK> entries_;
  const EntryRef_JK& entry(std::size_t i) const { return entries_[i]; }
  // The records entries_ refers to that are not the system dictionary's:
  // user words, and system records that cannot be read in place.
  std::deque<engine::DicRecord_JK> own_records_;
  // The texts that are in neither the sentence nor a record (joined
  // numerals, the Korean of unknown words); a deque, so that the views of
  // nodes and candidates stay valid.
  std::deque<std::string> made_texts_;
  std::string_view MadeText(std::string text);
  // The system dictionary's data that entries_ refers to (more than one
  // when the dictionary was opened again during the sentence).
  std::vector<std::shared_ptr<const engine::LargeBuffer>> held_data_;
  // How a system record found becomes an entry.
  struct SystemRecordPlace;
  std::size_t lookup_begin_ = 0;
  // A node placed at the position being looked up whose headword is not
  // the key of a system-dictionary search: a user word, a joined numeral, a
  // transparent word's copy (see LookupAt).
  bool any_headword_at_p_ = false;
  std::int32_t first_node_at_p_ = 0;
  std::int32_t first_path_at_p_ = 0;
  std::int32_t end_entry_ = -1;
  // The katakana run the scan is inside: the common nouns that lie in it
  // (from, to) and the path entries of the unknown words placed in it.
  struct KatakanaRun {
    std::int32_t start = -1;
    std::int32_t end = -1;
    std::vector<std::pair<std::int32_t, std::int32_t>> parts;
    std::vector<std::int32_t> unknowns;
    std::vector<std::int32_t> parts_to_end;
  };
  KatakanaRun katakana_run_;
  engine::OrderListReader<engine::OrderIndex_JK> order_reader_;  // open during one transfer
  // Which user slots held a dictionary when the sentence began; the others
  // are not asked again at each position (a dictionary set meanwhile counts
  // from the next sentence).
  std::array<bool, 3> user_slot_set_{};
  // The files of a user slot, opened at its first look-up and kept open
  // while the slot's path and change count stay those they were opened at
  // (a failed read closes them).
  struct OpenUserDic {
    std::string stem;
    std::uint64_t changes = 0;
    std::unique_ptr<engine::CharDic_JK> chars;  // its image
    std::unique_ptr<engine::WordDic_JK> words;
  };
  std::array<OpenUserDic, 3> user_dics_;
  engine::SegmentationWalk walk_;
  std::int32_t group_first_ = 0;  // the node of the first entry of the group being transferred
  std::vector<Candidate_JK> candidates_;
  // The texts the candidates of the word being transferred join (a
  // conjugated surface and its base form), one after the other: sized once
  // for the most one word makes, so that the candidates' views stay valid
  // until the next word (any beyond go to made_texts_).
  std::vector<char> candidate_texts_;
  std::size_t candidate_texts_used_ = 0;
  // `stem` followed by `ending`, cut as a record's text field would hold
  // them, among candidate_texts_.
  std::string_view JoinedText(std::string_view stem, std::string_view ending);
  std::string korean_text_;  // a line's Korean when made of more than its translation
  std::vector<PhraseChoice_JK> phrase_choices_;  // of the sentence being transferred, in word order
  // The words the phrase search reads, their verbs' readings, and where each
  // word's readings lie among them (kept from sentence to sentence).
  std::vector<PhraseWord_JK> phrase_words_;
  std::vector<VerbReading_JK> verb_readings_;
  std::vector<std::pair<std::size_t, std::size_t>> phrase_reading_ranges_;
  std::vector<std::int8_t> base_forms_;  // per conjugation type: BaseFormNumber, -1 until asked
};

}  // namespace qvt::jk
