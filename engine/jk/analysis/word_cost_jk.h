#pragma once
// The cost of a Japanese word by itself: its part of speech's cost times
// its weight, with the adjective forms that read as another word's (the
// adverbial form, the stem) made dearer. Every place that prices a node
// alone asks here, so that they cannot drift apart.
#include <cstdint>

#include "engine/analysis/grammar_tables.h"
#include "engine/jk/analysis/lattice_node_jk.h"
#include "engine/jk/analysis/pos_groups_jk.h"

namespace qvt::jk {

namespace word_cost_detail {

// Word-cost percentages of adjective forms: (type, form, percent).
struct CostAdjustment {
  int type;
  int form;
  int percent;
};
inline constexpr CostAdjustment kAdjectiveAdjustments[] = {
    {18, 6, 110}, {19, 6, 110}, {20, 6, 110},                // 基本連用形
    {21, 7, 160}, {22, 8, 160}, {23, 8, 160},                // ダ列基本連用形
    {21, 11, 110}, {22, 12, 110}, {23, 12, 110},             // ダ列タ系連用テ形
    {18, 16, 200}, {19, 16, 200}, {20, 16, 200},             // 文語基本形
    {21, 1, 160}, {22, 1, 160}, {23, 1, 160}, {24, 1, 160},  // 語幹
};

}  // namespace word_cost_detail

// Run for every node placed: always inlined (a call costs some 3% of the
// analysis).
[[gnu::always_inline]] inline std::int64_t WordCost_JK(const engine::PartOfSpeechTable& pos,
                                                        const LatticeNode_JK& node) {
  using namespace word_cost_detail;
  std::int64_t w = std::int64_t{pos.cost(node.major, node.minor)} * node.Weight * engine::WordCostWeight;
  if (node.major == kAdjectiveGroup && node.minor == 0) {
    for (const CostAdjustment& a : kAdjectiveAdjustments)
      if (a.type == node.conj_type && a.form == node.conj_form) w = w * a.percent / 100;
  }
  return w;
}

}  // namespace qvt::jk
