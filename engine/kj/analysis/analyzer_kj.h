#pragma once
// Analyzer_KJ: the morphological analysis of one Korean sentence in the
// engine's jamo form and its transfer into intermediate lines.
//
// The pipeline's entry: for each sentence, after the pre-processing and the
// conversion to the jamo form (EngineCodec_KJ::HangulToJamoInput_KJ),
//     if (analyzer.AnalyzeSentence(jamo) == 1) analyzer.TransferSentence(lines);
// then the pipeline closes the sentence's lines with "E" and LF.
//
// AnalyzeSentence builds the lattice letter by letter: at every position
// that some word reaches, the words of the three user dictionaries and
// KJMAIN that begin there (compound entries part by part, adjacent numerals
// joined, dictionary blanks passed through at no cost) and an unknown-word
// node of the character class there, each linked to its cheapest
// predecessors. A word after a blank word is weighed through the matrix's
// after-blank plane; a particle or ending whose form does not fit the sound
// at the end of the word before it (AllomorphCheck) is linked at a
// connection value raised by kDisagreementPenalty, so any agreeing reading
// wins. TransferSentence walks the cheapest path back from the sentence end
// and writes every reading of each word, with all its translations in the
// user's order, as Korean-to-Japanese MorphemeLine text; words no
// dictionary knows get their Japanese from the kana library's KNChange.
//
// One object per translation call on the caller's thread, reused for each
// of its sentences; the user dictionaries it opens stay open until the call
// ends or their slot changes. It reads the immutable grammar through const
// references and reaches dictionaries only through its host, which
// serialises them; its nodes, path entries and extra translations live in
// vectors and refer to each other by index. Memory exhaustion surfaces as
// std::bad_alloc. Every step is public so that tests can stop midway.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/analysis_path_table.h"
#include "engine/analysis/char_class.h"
#include "engine/analysis/connection_cache.h"
#include "engine/analysis/grammar_tables.h"
#include "engine/analysis/order_list_reader.h"
#include "engine/analysis/segmentation_walk.h"
#include "engine/common/dic_entry_kj.h"
#include "engine/common/engine_codec_kj.h"
#include "engine/common/order_index.h"
#include "engine/common/user_dic_kj.h"
#include "engine/kj/analysis/allomorph_check.h"
#include "engine/kj/analysis/analysis_host_kj.h"
#include "engine/kj/analysis/lattice_node_kj.h"
#include "kana/slimchar.h"

namespace qvt::kj {

// The immutable tables and helpers the analysis reads.
struct AnalysisModel_KJ {
  const engine::GrammarTables& tables;
  const engine::FixedPos_KJ& fixed;
  const engine::EngineCodec_KJ& codec;
  KNChangeFunction kn_change;  // the kana library's export
};

class Analyzer_KJ {
 public:
  static constexpr std::size_t kEntryCapacity = 1000;  // look-up results at one position, plus one
  static constexpr std::size_t kMaxCandidates = 100;
  static constexpr std::size_t kMaxTextLength = 249999;
  static constexpr std::size_t kMaxWordBytes = 200;  // unknown runs, joined numerals, user keys
  static constexpr std::int64_t kDisagreementPenalty = 10000000;

  Analyzer_KJ(const AnalysisModel_KJ& model, AnalysisHost_KJ& host);

  // 1: the lattice is complete; 0: an empty or over-long sentence, or a
  // dictionary failed (and has been reported).
  int AnalyzeSentence(std::string_view jamo);
  // Appends the lines of the sentence (without the closing "E"); 1 when a
  // segmentation was written, 0 when none reaches the sentence start.
  int TransferSentence(std::string& lines);

  // ---- the steps ----
  // The words of slots 0, 1, 2 and KJMAIN at p, placed and merged; false
  // when a dictionary failed.
  bool LookupAt(std::int32_t p);
  // Entries of user slot `slot` whose key is a prefix of the text at p, into
  // the entry store: 0 or the dictionary's negative error (reported).
  std::int32_t LookupUserDic_KJ(int slot, const std::string& stem, std::int32_t p);
  // The entry's connection class; false (after the message) when none fits.
  bool SetConnectionIds_KJ(engine::DicEntry_KJ& entry);
  // Places stored entry `entry` (a word, or a compound head with its parts).
  void AddLatticeNode(std::int32_t p, std::size_t entry);
  LatticeNode_KJ NodeFromEntry_KJ(const engine::DicEntry_KJ& entry) const;
  // Links node `node` at p to its cheapest predecessors: the new path entry,
  // or -1 when nothing can precede it.
  std::int32_t LinkNode_KJ(std::int32_t p, std::int32_t node);
  void JoinNumerals_KJ(std::int32_t p, std::int32_t node);
  void AddTransparentNode_KJ(std::int32_t p, std::int32_t node);
  void AddUnknownNodes_KJ(std::int32_t p);
  engine::CharClass CharClassAt_KJ(std::int32_t q, std::int32_t& width) const;
  // The matrix value of `right` after `left` (connection classes), through
  // the after-blank plane when `after_blank`; 10 for an unset class.
  std::int32_t ConnectionCost_KJ(std::int32_t left, std::int32_t right, bool after_blank) const;

  // Transfer steps: the groups of the chosen segmentation; the candidates
  // of one path entry of a group; their order; their lines.
  bool EmitPath_KJ(std::string& out);
  void CollectCandidates_KJ(std::int32_t entry, bool further);
  void OrderTranslations();
  void WriteMorphemeLines(std::string& out) const;

  // The finished lattice and the candidates of the last group, for tests.
  const std::vector<LatticeNode_KJ>& nodes() const { return nodes_; }
  const engine::PathTable& paths() const { return paths_; }
  std::int32_t end_entry() const { return end_entry_; }
  const std::vector<Candidate_KJ>& candidates() const { return candidates_; }
  std::string_view text() const { return text_; }

 private:
  // What linking needs of a predecessor, worked out once per position.
  struct LeftWord {
    std::int32_t row = -1;  // matrix row of its class, -1 unset
    int plane = 0;          // 1 after a blank word
    WordEnding ending;      // for the agreement of particles and endings
  };

  bool ValidClass(std::int32_t connection) const;
  bool HasLeftConnection(std::int32_t connection) const;
  bool HasRightConnection(std::int32_t connection) const;
  std::int64_t PosCost(int major, int minor) const;
  std::int64_t WordCost(const LatticeNode_KJ& node) const;
  bool CodesInTables(const engine::DicEntry_KJ& entry) const;
  std::int32_t LookupDicSlot(int slot, std::int32_t p);
  std::int32_t LookupSystemDic(std::int32_t p);
  void NoteUserDicSlots();
  std::int32_t AddNode(const LatticeNode_KJ& node);
  void NoteLeftWords();
  void AppendExtra(LatticeNode_KJ& node, const engine::DicEntry_KJ& entry);
  void AddCompound(std::int32_t p, std::size_t head);
  std::string UnknownWordJapanese(const Candidate_KJ& candidate) const;

  const AnalysisModel_KJ& model_;
  AnalysisHost_KJ& host_;
  std::string text_;
  std::vector<LatticeNode_KJ> nodes_;
  std::vector<ExtraTranslation_KJ> extras_;  // element 0 unused: index 0 means none
  engine::PathTable paths_;
  engine::ConnectionCache cache_;
  std::vector<std::int32_t> predecessors_;  // complete entries ending at the current position
  std::vector<LeftWord> left_words_;        // per path entry (predecessors of the position only)
  // The entries the look-up at hand took, from lookup_begin_ on.
  std::vector<engine::DicEntry_KJ> entries_;
  std::size_t lookup_begin_ = 0;
  std::int32_t first_node_at_p_ = 0;
  std::int32_t first_path_at_p_ = 0;
  std::int32_t end_entry_ = -1;
  engine::OrderListReader<engine::OrderIndex_KJ> order_reader_;  // open during one transfer
  std::array<bool, 3> user_slot_set_{};
  // The dictionary of a user slot, opened at its first look-up and kept
  // open while the slot's path and change count stay those it was opened
  // at (a failed read closes it).
  struct OpenUserDic {
    std::string stem;
    std::uint64_t changes = 0;
    std::unique_ptr<engine::UserDic_KJ> dic;
  };
  std::array<OpenUserDic, 3> user_dics_;
  engine::SegmentationWalk walk_;
  LatticeNode_KJ group_copy_;
  std::vector<Candidate_KJ> candidates_;
};

}  // namespace qvt::kj
