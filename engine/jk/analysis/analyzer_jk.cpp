#include "engine/jk/analysis/analyzer_jk.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/analysis/compound_chain.h"
#include "engine/analysis/sentence_scan.h"
#include "engine/analysis/transparent_word.h"
#include "engine/common/engine_codec.h"
#include "engine/common/system_dic.h"
#include "engine/jk/analysis/pos_groups_jk.h"
#include "engine/jk/analysis/word_cost_jk.h"
#include "platform/text_bounds.h"

namespace qvt::jk {
namespace {

using engine::CharClass;
using engine::FixedPos_JK;

bool IsNumeral(const LatticeNode_JK& n) {
  return n.major == FixedPos_JK::kNounGroup && n.minor == FixedPos_JK::kNumeral;
}

// Bounded copy into a fixed text field, cut at a character boundary.
template <std::size_t N>
void set_text(char (&field)[N], std::string_view text) {
  engine::set_field_text(field, text.substr(0, platform::sjis_bounded_length(text, N - 1)));
}

}  // namespace

Analyzer_JK::Analyzer_JK(const AnalysisModel_JK& model, AnalysisHost_JK& host) : model_(model), host_(host) {}

// ---- grammar look-ups -------------------------------------------------------

// The small steps marked always_inline run for every node placed: left to
// its own measure, the compiler keeps them out of line, and the calls
// (saving and restoring registers) cost some 3% of the analysis.

[[gnu::always_inline]] inline bool Analyzer_JK::ValidClass(std::int32_t connection) const {
  return connection >= 0 && connection < model_.tables.classes.count();
}

std::int32_t Analyzer_JK::ConnectionCost_JK(std::int32_t left, std::int32_t right) const {
  // A class that could not be set connects at the plain cost.
  if (!ValidClass(left) || !ValidClass(right)) return 10;
  return model_.tables.matrix.value(model_.tables.classes.row(left), model_.tables.classes.column(right));
}

bool Analyzer_JK::HasLeftConnection(std::int32_t connection) const {
  return ValidClass(connection) && model_.tables.matrix.column_connects(model_.tables.classes.column(connection));
}

bool Analyzer_JK::HasRightConnection(std::int32_t connection) const {
  return ValidClass(connection) && model_.tables.matrix.row_connects(model_.tables.classes.row(connection));
}

[[gnu::always_inline]] inline std::int64_t Analyzer_JK::PosCost(int major, int minor) const {
  return model_.tables.pos.cost(major, minor);
}

bool Analyzer_JK::Conjugates(int major, int minor) const { return model_.tables.pos.conjugates(major, minor); }

[[gnu::always_inline]] inline std::int64_t Analyzer_JK::WordCost(const LatticeNode_JK& node) const {
  return WordCost_JK(model_.tables.pos, node);
}

// ---- the sentence -----------------------------------------------------------

int Analyzer_JK::AnalyzeSentence(std::string_view text) {
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  end_entry_ = -1;
  nodes_.clear();
  node_codes_.clear();
  extras_.assign(1, {});
  entries_.clear();
  own_records_.clear();
  made_texts_.clear();
  // The data the last look-up held stays held: the next sentence most
  // likely reads the same.
  if (held_data_.size() > 1) held_data_.erase(held_data_.begin(), held_data_.end() - 1);
  translations_.clear();
  if (text.empty() || text.size() > kMaxTextLength) return 0;
  text_.assign(text);
  const auto length = static_cast<std::int32_t>(text_.size());
  // Room for what a sentence of this length usually places, so that the
  // vectors do not grow step by step; a long text grows them as it goes.
  const std::size_t expected = std::min<std::size_t>(text_.size(), 4096);
  nodes_.reserve(std::max<std::size_t>(256, 4 * expected));
  node_codes_.reserve(nodes_.capacity());
  extras_.reserve(4 * expected + 8);
  entries_.reserve(8 * expected + 32);
  left_rows_.reserve(4 * expected + 16);
  left_costs_.reserve(left_rows_.capacity());
  cache_.Clear();
  paths_.Reset(length);
  katakana_run_.start = katakana_run_.end = -1;
  NoteUserDicSlots();

  LatticeNode_JK start;
  start.surface = LatticeNode_JK::Bounded(engine::kSentenceStartSurface);
  AddNode(start);
  paths_.Add({.node = 0, .start = 0, .end = 0, .cost = 0});

  const bool scanned = engine::ScanSentence(
      paths_, text_, [this](std::int32_t p, std::span<const std::int32_t> reaching, bool double_byte) {
        PreferKnownKatakanaSplit(p);
        predecessors_ = reaching;
        NoteLeftRows();
        first_node_at_p_ = static_cast<std::int32_t>(nodes_.size());
        first_path_at_p_ = paths_.size();
        if (double_byte && !LookupAt(p)) return false;
        NoteKatakanaRun(p, AddUnknownNodes(p));
        return true;
      });
  if (!scanned) return 0;

  LatticeNode_JK end;
  end.surface = LatticeNode_JK::Bounded(engine::kSentenceEndSurface);
  const std::int32_t end_node = AddNode(end);
  PreferKnownKatakanaSplit(length);
  const auto reaching = paths_.CollectPredecessors(length);
  predecessors_ = reaching;
  NoteLeftRows();
  // The end entry is the one this link makes, not merely the last entry:
  // when nothing reaches the end there is no segmentation to walk.
  end_entry_ = LinkNode(length, end_node);
  return 1;
}

[[gnu::always_inline]] inline std::int32_t Analyzer_JK::AddNode(const LatticeNode_JK& node) {
  any_headword_at_p_ = true;
  nodes_.push_back(node);
  node_codes_.push_back(node.packed_entry_codes());
  return static_cast<std::int32_t>(nodes_.size() - 1);
}

void Analyzer_JK::NoteLeftRows() {
  // Never made smaller: the places beyond the predecessors of this
  // position are not read, and growing back would clear them each time.
  const std::size_t count = predecessors_.size();
  if (left_rows_.size() < count) {
    left_rows_.resize(count);
    left_costs_.resize(count);
  }
  std::int32_t* const rows = left_rows_.data();
  std::int64_t* const costs = left_costs_.data();
  for (std::size_t i = 0; i < count; ++i) {
    const engine::PathEntry& e = paths_[predecessors_[i]];
    const std::int32_t left = nodes_[static_cast<std::size_t>(e.node)].connection;
    rows[i] = ValidClass(left) ? model_.tables.classes.row(left) : -1;
    costs[i] = e.cost;
  }
}

std::int32_t Analyzer_JK::LinkNode(std::int32_t p, std::int32_t index) {
  const LatticeNode_JK& node = nodes_[static_cast<std::size_t>(index)];
  // A word whose connection class is unknown is never linked.
  if (!ValidClass(node.connection)) return -1;
  engine::LinkRequest r;
  r.node = index;
  r.position = p;
  r.length = node.length;
  r.word_cost = WordCost(node);
  r.cache_key = model_.tables.classes.column(node.connection);
  // As ConnectionCost_JK, with the predecessors' rows looked up once per position.
  const std::span<const std::uint8_t> column = model_.tables.matrix.column_values(r.cache_key);
  return paths_.Link(cache_, predecessors_, r, [&](std::size_t i) -> std::int32_t {
    const std::int32_t row = left_rows_[i];
    return row < 0 ? 10 : column[static_cast<std::size_t>(row)];
  }, [&](std::size_t i) { return left_costs_[i]; });
}

// ---- dictionary words -------------------------------------------------------

const Translation_JK& Analyzer_JK::TranslationOf(LatticeNode_JK& node) {
  if (node.translation == 0) {
    Translation_JK t;
    if (node.translation_source != 0)
      TranslationFromEntry(t, entries_[static_cast<std::size_t>(node.translation_source - 1)]);
    else if (node.korean_pending)
      t.RecordNo = -1;
    node.translation = AddTranslation(t);
    node.translation_source = 0;
  }
  return translations_[static_cast<std::size_t>(node.translation - 1)];
}

TranslationView_JK Analyzer_JK::TranslationViewOf(const LatticeNode_JK& node) const {
  if (node.translation != 0) return TranslationView_JK::Of(translations_[static_cast<std::size_t>(node.translation - 1)]);
  if (node.translation_source != 0)
    return TranslationView_JK::Of(entries_[static_cast<std::size_t>(node.translation_source - 1)]);
  TranslationView_JK none;
  if (node.korean_pending) none.RecordNo = -1;
  return none;
}

std::string_view Analyzer_JK::MadeText(std::string text) {
  return LatticeNode_JK::Bounded(made_texts_.emplace_back(std::move(text)));
}

std::int32_t Analyzer_JK::AddTranslation(const Translation_JK& translation) {
  translations_.push_back(translation);
  return static_cast<std::int32_t>(translations_.size());
}

// Fills a node made by its default constructor.
[[gnu::always_inline]] inline void Analyzer_JK::FillNodeFromEntry(LatticeNode_JK& n, std::size_t entry) const {
  const EntryRef_JK& e = entries_[entry];
  // Both from the entry, not one from the other: read back from the node,
  // the view would wait on its own two halves just stored.
  n.surface = e.node_text();
  n.headword = e.node_text();
  n.major = e.PosGroup;
  n.minor = e.PosEntry;
  n.conj_type = e.ConjType;
  n.conj_form = e.ConjForm;
  if (KeepsMinorApart(n.major)) {
    n.kept_minor = n.minor;
    n.minor = 0;
  }
  n.length = static_cast<std::int32_t>(n.surface.size());
  n.translation_source = static_cast<std::int32_t>(entry + 1);
  n.Weight = static_cast<std::uint8_t>(e.Weight);
  n.connection = e.ConnNo;
  n.entry_codes[0] = e.PosGroup;
  n.entry_codes[1] = e.PosEntry;
  n.entry_codes[2] = e.ConjType;
  n.entry_codes[3] = e.ConjForm;
}

LatticeNode_JK Analyzer_JK::NodeFromEntry(std::size_t entry) const {
  LatticeNode_JK n;
  FillNodeFromEntry(n, entry);
  return n;
}

[[gnu::always_inline]] inline std::int32_t Analyzer_JK::AddDefaultNode() {
  nodes_.emplace_back();
  node_codes_.push_back(LatticeNode_JK{}.packed_entry_codes());
  return static_cast<std::int32_t>(nodes_.size() - 1);
}

// Filled where it lies, as AppendOf fills entries.
[[gnu::always_inline]] inline std::int32_t Analyzer_JK::AddEntryNode(std::size_t entry) {
  FillNodeFromEntry(nodes_.emplace_back(), entry);
  const EntryRef_JK& e = entries_[entry];
  node_codes_.push_back(LatticeNode_JK::PackCodes(e.PosGroup, e.PosEntry, e.ConjType, e.ConjForm));
  return static_cast<std::int32_t>(nodes_.size() - 1);
}

void Analyzer_JK::AppendExtra(LatticeNode_JK& node, std::size_t entry) {
  extras_.push_back({static_cast<std::int32_t>(entry), 0});
  const auto index = static_cast<std::int32_t>(extras_.size() - 1);
  if (node.extra_head == 0) node.extra_head = index;
  else extras_[static_cast<std::size_t>(node.extra_tail)].next = index;
  node.extra_tail = index;
}

std::uint64_t Analyzer_JK::ConjugationFormsAt(std::int32_t at, int type) const {
  return model_.tables.conjugation.MatchingForms(type, std::string_view(text_).substr(static_cast<std::size_t>(at)));
}

void Analyzer_JK::AddDictionaryNode(std::int32_t p, std::size_t index) {
  const EntryRef_JK& entry = entries_[index];
  if (entry.PosGroup == engine::kCompoundHeadMark) {
    AddCompound(p, index);
    return;
  }
  // The forms whose ending follows a stem stored without one. Most stems
  // met in kana are followed by none: such an entry is dropped before a
  // node is made of it.
  std::uint64_t forms = 0;
  const bool conjugates = Conjugates(entry.PosGroup, entry.PosEntry);
  if (conjugates && entry.ConjForm == 0) {
    const std::string_view stem = entries_[index].node_text();
    forms = ConjugationFormsAt(p + static_cast<std::int32_t>(stem.size()), entry.ConjType);
    if (forms == 0) return;
  }
  if (!conjugates) {
    const std::int32_t n = AddEntryNode(index);
    LinkNode(p, n);
    // Asked here, so that the many words that are neither numerals nor
    // transparent make no further call.
    const LatticeNode_JK& placed = nodes_[static_cast<std::size_t>(n)];
    if (IsNumeral(placed)) {
      JoinNumerals(p, n);
      JoinDecimal(p, n);
    } else if (IsTransparentPos(placed)) {
      AddTransparentNode(p, n);
    }
    return;
  }
  const std::uint8_t type = entry.ConjType;
  if (entry.ConjForm != 0) {
    // A word stored in one form: the stem is what precedes that form's ending.
    const std::int32_t n = AddEntryNode(index);
    LatticeNode_JK& node = nodes_[static_cast<std::size_t>(n)];
    const std::string_view stem = node.surface_text();
    const std::string_view ending = model_.tables.conjugation.ending(type, node.conj_form);
    if (stem.ends_with(ending)) node.surface = LatticeNode_JK::Bounded(stem.substr(0, stem.size() - ending.size()));
    LinkNode(p, n);
    return;
  }
  const auto stem_length = static_cast<std::int32_t>(entry.node_text_size);
  const std::int32_t connection = entry.ConnNo;
  for (; forms != 0; forms &= forms - 1) {
    const int form = std::countr_zero(forms);
    const std::int32_t n = AddEntryNode(index);
    LatticeNode_JK& f = nodes_[static_cast<std::size_t>(n)];
    f.conj_form = static_cast<std::uint8_t>(form);
    f.length = stem_length + static_cast<std::int32_t>(model_.tables.conjugation.ending_length(type, form));
    f.connection = connection + (form - 1);
    LinkNode(p, n);
  }
}

void Analyzer_JK::AddCompound(std::int32_t p, std::size_t head_index) {
  const EntryRef_JK head = entry(head_index);
  const std::size_t count = head.PosEntry;
  if (count == 0 || head_index + count >= entries_.size()) return;
  const std::int64_t W = static_cast<std::uint8_t>(head.Weight);
  const std::int32_t C = ValidClass(head.ConnNo) ? head.ConnNo : -1;
  const auto text_length = static_cast<std::int32_t>(text_.size());
  const engine::ConjugationTable& conj = model_.tables.conjugation;

  // The parts laid one after the other from p.
  std::vector<LatticeNode_JK> parts;
  std::int32_t at = p;
  for (std::size_t k = 1; k <= count; ++k) {
    const EntryRef_JK& e = entry(head_index + k);
    if (!CodesInTables(e)) return;
    LatticeNode_JK node = NodeFromEntry(head_index + k);
    node.compound_part = true;
    if (node.connection != -1 && !ValidClass(node.connection)) return;
    if (k < count && Conjugates(e.PosGroup, e.PosEntry)) {
      node.length += static_cast<std::int32_t>(conj.ending(node.conj_type, node.conj_form).size());
      if (node.connection != -1) node.connection += node.conj_form - 1;
      if (node.connection != -1 && !ValidClass(node.connection)) return;
    }
    if (node.length > text_length - at) return;
    parts.push_back(node);
    if (k < count) at += node.length;
  }
  const LatticeNode_JK& last = parts.back();
  std::vector<int> forms;
  if (!Conjugates(last.entry_codes[0], last.entry_codes[1])) forms.push_back(0);
  else if (last.conj_form != 0) {
    // The key holds the last part's stem only: its fixed form counts where
    // that form's ending stands in the text (として is no と + a bare stem).
    if (last.conj_form < engine::ConjugationTable::kMaxForms &&
        (ConjugationFormsAt(at + last.length, last.conj_type) & std::uint64_t{1} << last.conj_form) != 0)
      forms.push_back(last.conj_form);
  } else
    for (std::uint64_t f = ConjugationFormsAt(at + last.length, last.conj_type); f != 0; f &= f - 1)
      forms.push_back(std::countr_zero(f));

  for (int f : forms) {
    // Only a head that conjugates has a class per form; one that does not
    // (an adverb of a verb's fixed form: いずれにせよ) keeps its own.
    const std::int32_t compound_class = C == -1 ? -1 : C + (f > 0 && head.ConjType != 0 ? f - 1 : 0);
    const bool left = compound_class != -1 && HasLeftConnection(compound_class);
    const bool right = compound_class != -1 && HasRightConnection(compound_class);
    const engine::CompoundChainEnd end = engine::LayCompoundChain<LatticeNode_JK>(
        nodes_, paths_, parts, p, W, left ? compound_class : -1, right ? C : -1,
        [this](const LatticeNode_JK& node) { return AddNode(node); },
        [this](std::int32_t at, std::int32_t n) { return LinkNode(at, n); },
        [this](int major, int minor) { return PosCost(major, minor); },
        [this](std::int32_t l, std::int32_t r) { return ConnectionCost_JK(l, r); });
    if (end.entry < 0 || f == 0) continue;
    // The last part stands in form f: its ending follows its stem.
    LatticeNode_JK& n = nodes_[static_cast<std::size_t>(end.node)];
    if (n.connection != -1 && (!right || head.ConjType != 0)) n.connection += f - 1;
    n.conj_form = static_cast<std::uint8_t>(f);
    const auto grow = static_cast<std::int32_t>(conj.ending(n.conj_type, f).size());
    n.length += grow;
    paths_[end.entry].end += grow;
  }
}

// ---- numerals and transparent words ----------------------------------------

// The numeral at `index` is joined with each numeral before it.
void Analyzer_JK::JoinNumerals(std::int32_t p, std::int32_t index) {
  const Translation_JK right_translation = TranslationOf(nodes_[static_cast<std::size_t>(index)]);
  for (std::int32_t e : predecessors_) {
    const LatticeNode_JK right = nodes_[static_cast<std::size_t>(index)];
    LatticeNode_JK& left = nodes_[static_cast<std::size_t>(paths_[e].node)];
    if (!IsNumeral(left) || ConnectionCost_JK(left.connection, right.connection) == 0) continue;
    if (left.surface_text().size() + right.surface_text().size() > kMaxWordBytes) break;
    Translation_JK t = TranslationOf(left);
    const std::string korean =
        std::string(engine::field_text(t.Korean)) + std::string(engine::field_text(right_translation.Korean));
    const std::string alt =
        std::string(engine::field_text(t.KoreanAlt)) + std::string(engine::field_text(right_translation.KoreanAlt));
    // A joined translation that would not fit its field is not made.
    if (korean.size() >= sizeof t.Korean || alt.size() >= sizeof t.KoreanAlt) continue;
    set_text(t.Korean, korean);
    set_text(t.KoreanAlt, alt);
    LatticeNode_JK joined = left;
    joined.surface = MadeText(std::string(left.surface_text()) + std::string(right.surface_text()));
    joined.translation = AddTranslation(t);
    joined.length = left.length + right.length;
    joined.Weight = right.Weight;
    joined.connection = right.connection;
    const std::int64_t cost = paths_[e].cost + PosCost(FixedPos_JK::kNounGroup, FixedPos_JK::kNumeral) *
                                                   (static_cast<std::int64_t>(right.Weight) - left.Weight) *
                                                   engine::WordCostWeight;
    const std::int32_t n = AddNode(joined);
    engine::PathEntry pe = paths_[e];
    pe.node = n;
    pe.end = p + right.length;
    pe.cost = cost;
    pe.complete = true;
    const std::int32_t added = paths_.Add(pe);
    paths_.SharePredecessors(added, e);
  }
}

// A decimal point between numerals (三十．五, 3.5) belongs to the number:
// the numeral at `index` is joined with the point and the numeral before it.
void Analyzer_JK::JoinDecimal(std::int32_t p, std::int32_t index) {
  const auto is_point = [](const LatticeNode_JK& n) {
    const std::string_view s = n.surface_text();
    return s == "." || s == "\x81\x44";  // ．
  };
  const std::string right_korean(engine::field_text(TranslationOf(nodes_[static_cast<std::size_t>(index)]).Korean));
  const std::vector<std::int32_t> points(predecessors_.begin(), predecessors_.end());
  for (std::int32_t e : points) {
    if (!is_point(nodes_[static_cast<std::size_t>(paths_[e].node)])) continue;
    const std::string point_korean(
        engine::field_text(TranslationOf(nodes_[static_cast<std::size_t>(paths_[e].node)]).Korean));
    const std::vector<std::int32_t> lefts(paths_.predecessors(e).begin(), paths_.predecessors(e).end());
    for (std::int32_t l : lefts) {
      if (!IsNumeral(nodes_[static_cast<std::size_t>(paths_[l].node)])) continue;
      Translation_JK t = TranslationOf(nodes_[static_cast<std::size_t>(paths_[l].node)]);
      const LatticeNode_JK right = nodes_[static_cast<std::size_t>(index)];
      const LatticeNode_JK point = nodes_[static_cast<std::size_t>(paths_[e].node)];
      const LatticeNode_JK left = nodes_[static_cast<std::size_t>(paths_[l].node)];
      if (!IsNumeral(left)) continue;
      const std::string surface =
          std::string(left.surface_text()) + std::string(point.surface_text()) + std::string(right.surface_text());
      const std::string korean = std::string(engine::field_text(t.Korean)) + point_korean + right_korean;
      if (surface.size() > kMaxWordBytes || korean.size() >= sizeof t.Korean) continue;
      set_text(t.Korean, korean);
      set_text(t.KoreanAlt, "");
      LatticeNode_JK joined = left;
      joined.surface = MadeText(surface);
      joined.translation = AddTranslation(t);
      joined.length = left.length + point.length + right.length;
      joined.Weight = right.Weight;
      joined.connection = right.connection;
      const std::int32_t n = AddNode(joined);
      engine::PathEntry pe = paths_[l];
      pe.node = n;
      pe.end = p + right.length;
      pe.complete = true;
      const std::int32_t added = paths_.Add(pe);
      paths_.SharePredecessors(added, l);
    }
  }
}

void Analyzer_JK::AddTransparentNode(std::int32_t p, std::int32_t index) {
  const LatticeNode_JK& word = nodes_[static_cast<std::size_t>(index)];
  if (!IsTransparentPos(word)) return;
  const std::int64_t own = WordCost(word);
  engine::PassClassesThrough(nodes_, paths_, predecessors_, static_cast<std::size_t>(first_node_at_p_),
                             first_path_at_p_, p, index, own,
                             [this](const LatticeNode_JK& node) { return AddNode(node); });
}

// ---- unknown words ----------------------------------------------------------

std::string Analyzer_JK::UnknownWordKorean(const LatticeNode_JK& node) const {
  std::string narrow, korean;
  engine::EngineCodec_JK::NarrowToSingleByte(narrow, node.surface_text());
  const bool katakana = node.major == FixedPos_JK::kUndefinedGroup && node.minor == FixedPos_JK::kKatakana;
  model_.kana.KanaToHangul(korean, narrow, katakana ? 1 : 0);
  return korean;
}

engine::CharClass Analyzer_JK::CharClassAt(std::int32_t q, std::int32_t& width) const {
  return engine::ClassifyChar(text_, q, width, [](unsigned c) {
    return c < 0x889F ? engine::CharClass::OtherRow : engine::CharClass::Ideograph;
  });
}

std::int32_t Analyzer_JK::AddUnknownNodes(std::int32_t p) {
  std::int32_t width = 0;
  const CharClass cls = CharClassAt(p, width);
  if (cls == CharClass::End) return -1;
  // Made where it lies, as the nodes of dictionary words are.
  const std::int32_t n = AddDefaultNode();
  LatticeNode_JK& node = nodes_[static_cast<std::size_t>(n)];
  const FixedPos_JK& fixed = model_.fixed;
  if (cls == CharClass::Blank) {
    node.surface = "\\ ";
    node.length = 1;
    node.major = FixedPos_JK::kSymbolGroup;
    node.minor = FixedPos_JK::kBlank;
    node.connection = fixed.blank_class;
  } else {
    std::int32_t length = width;
    if (cls != CharClass::Hiragana && cls != CharClass::Ideograph)
      length = engine::ClassRunLength([this](std::int32_t q, std::int32_t& w) { return CharClassAt(q, w); }, p,
                                      width, cls, kMaxWordBytes);
    node.surface =
        LatticeNode_JK::Bounded(std::string_view(text_).substr(static_cast<std::size_t>(p), static_cast<std::size_t>(length)));
    node.length = length;
    node.major = FixedPos_JK::kUndefinedGroup;
    if (cls == CharClass::Katakana) {
      node.minor = FixedPos_JK::kKatakana;
      node.connection = fixed.katakana_class;
    } else if (cls == CharClass::Letter) {
      node.minor = FixedPos_JK::kAlphabet;
      node.connection = fixed.alphabet_class;
    } else {
      node.minor = FixedPos_JK::kOther;
      node.connection = fixed.other_class;
    }
  }
  node.korean_pending = true;
  const std::int32_t linked = LinkNode(p, n);
  if (cls == CharClass::Blank) AddTransparentNode(p, n);
  return linked;
}

}  // namespace qvt::jk
