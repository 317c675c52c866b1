// Katakana compounds: a loanword compound the dictionaries lack (three or
// more loanwords written together) would cost less as one unknown word than
// as its known parts. Where common katakana nouns, each long enough not to
// be a chance match inside a name, spell the whole run, the unknown word
// costs more than its split; a run no such split covers (most often a name)
// stays whole.
#include <algorithm>
#include <cstddef>

#include "engine/common/engine_code.h"
#include "engine/jk/analysis/analyzer_jk.h"
#include "engine/jk/analysis/word_cost_jk.h"
#include "platform/text_bounds.h"

namespace qvt::jk {
namespace {

using engine::FixedPos_JK;

constexpr int kCommonNoun = 1;
constexpr int kVerbalNoun = 2;
// Fewer parts are left to the plain costs, which already prefer them.
constexpr std::int32_t kMinParts = 3;
// A dictionary weight above the plain one marks a Japanese word in katakana
// (ネコ, ハリ), no loanword.
constexpr int kPlainWeight = 10;

// ー, ッ, ン, full and half width: a two-kana part with one is a word of its
// own (ケア is not, ワン is); a two-kana part without one is too easily a
// piece of a name.
bool IsLongOrClosingKana(unsigned code) {
  return code == 0x815B || code == 0x8362 || code == 0x8393 || code == 0xB0 || code == 0xAF || code == 0xDD;
}

}  // namespace

bool Analyzer_JK::SafeKatakanaPart(const LatticeNode_JK& node) const {
  if (node.translation_source == 0 || node.compound_part || node.major != FixedPos_JK::kNounGroup ||
      (node.minor != kCommonNoun && node.minor != kVerbalNoun) || node.Weight > kPlainWeight)
    return false;
  const std::string_view text = node.surface_text();
  int kana = 0;
  bool long_or_closing = false;
  for (std::size_t i = 0; i < text.size(); ++kana) {
    const auto lead = static_cast<unsigned char>(text[i]);
    unsigned code = lead;
    if (platform::is_sjis_lead(lead) && i + 1 < text.size()) {
      code = engine::code_at(text, i);
      i += 2;
    } else {
      ++i;
    }
    long_or_closing = long_or_closing || IsLongOrClosingKana(code);
  }
  return kana >= 3 || (kana == 2 && long_or_closing);
}

void Analyzer_JK::NoteKatakanaRun(std::int32_t p, std::int32_t unknown_entry) {
  KatakanaRun& run = katakana_run_;
  if (p < run.start || p >= run.end) {
    run.start = run.end = -1;
    if (unknown_entry < 0) return;
    const LatticeNode_JK& unknown = nodes_[static_cast<std::size_t>(paths_[unknown_entry].node)];
    if (unknown.major != FixedPos_JK::kUndefinedGroup || unknown.minor != FixedPos_JK::kKatakana) return;
    run.start = p;
    run.end = p + unknown.length;
    run.parts.clear();
    run.unknowns.clear();
  }
  if (unknown_entry >= 0 && paths_[unknown_entry].end == run.end) run.unknowns.push_back(unknown_entry);
  for (auto k = static_cast<std::size_t>(first_node_at_p_); k < nodes_.size(); ++k) {
    const LatticeNode_JK& node = nodes_[k];
    if (p + node.length <= run.end && SafeKatakanaPart(node)) run.parts.emplace_back(p, p + node.length);
  }
}

void Analyzer_JK::PreferKnownKatakanaSplit(std::int32_t p) {
  KatakanaRun& run = katakana_run_;
  if (run.start < 0 || p != run.end) return;
  // The most parts that spell the run from each of its positions to its end.
  std::vector<std::int32_t>& to_end = run.parts_to_end;
  to_end.assign(static_cast<std::size_t>(run.end - run.start + 1), -1);
  auto at = [&](std::int32_t q) -> std::int32_t& { return to_end[static_cast<std::size_t>(q - run.start)]; };
  at(run.end) = 0;
  // Parts were noted in increasing start: backwards, a part's end is settled.
  for (auto part = run.parts.rbegin(); part != run.parts.rend(); ++part)
    if (at(part->second) >= 0) at(part->first) = std::max(at(part->first), at(part->second) + 1);
  if (at(run.start) >= kMinParts) {
    // Every unknown word to the run's end, not only the whole run: a short
    // known prefix (バー) before an unknown rest is the same failure.
    for (const std::int32_t entry : run.unknowns) {
      // As though unknown katakana cost twice its plain cost here.
      engine::PathEntry& unknown = paths_[entry];
      unknown.cost += WordCost_JK(model_.tables.pos, nodes_[static_cast<std::size_t>(unknown.node)]);
    }
  }
  run.start = run.end = -1;
}

}  // namespace qvt::jk
