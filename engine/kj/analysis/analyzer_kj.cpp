/*
 * Builds the lattice of one sentence as nodes (words) and path entries (a word at a place, with
 * its cost), kept in vectors that refer to each other by index. The scan gives the entries that
 * end at a position; these become predecessors_, NoteLeftWords works out what linking needs of
 * them, and only then are words placed there. Dictionary entries become nodes through
 * AddLatticeNode, pieces of plain text through AddUnknownNodes_KJ, and both are joined to the
 * paths by LinkNode_KJ. A matrix value of 0 means that two classes do not connect.
 */
#include "engine/kj/analysis/analyzer_kj.h"

#include <algorithm>
#include <cstring>

#include "engine/analysis/compound_chain.h"
#include "engine/analysis/sentence_scan.h"
#include "engine/analysis/transparent_word.h"
#include "engine/common/system_dic.h"
#include "platform/text_bounds.h"

namespace qvt::kj {
namespace {

using engine::CharClass;
using engine::FixedPos_KJ;

// Bounded copy into a fixed text field, cut at a character boundary.
template <std::size_t N>
void set_text(char (&field)[N], std::string_view text) {
  engine::set_field_text(field, text.substr(0, platform::sjis_bounded_length(text, N - 1)));
}

bool IsBlankWord(const LatticeNode_KJ& node) { return node.is(FixedPos_KJ::kSymbolGroup, FixedPos_KJ::kBlank); }

}  // namespace

// Each text goes through set_text, so one longer than its field here is cut rather than run past
// it.
Translation_KJ Translation_KJ::FromEntry(const engine::DicEntry_KJ& e) {
  Translation_KJ t;
  set_text(t.Japanese, engine::field_text(e.Japanese));
  set_text(t.Attributes, engine::field_text(e.Attributes));
  set_text(t.AuxCode, engine::field_text(e.AuxCode));
  t.Mark = e.Mark;
  set_text(t.AuxText, engine::field_text(e.AuxText));
  t.RecordNo = e.RecordNo;
  return t;
}

// Both arguments are kept as references, so the model and the host must outlive the analyzer.
Analyzer_KJ::Analyzer_KJ(const AnalysisModel_KJ& model, AnalysisHost_KJ& host) : model_(model), host_(host) {}

// ---- grammar look-ups -------------------------------------------------------

bool Analyzer_KJ::ValidClass(std::int32_t connection) const {
  // Guards every look-up of a row or column here: a negative number is an unset class, and one at
  // or past the count has no entry in the table.
  return connection >= 0 && connection < model_.tables.classes.count();
}

std::int32_t Analyzer_KJ::ConnectionCost_KJ(std::int32_t left, std::int32_t right, bool after_blank) const {
  // A class that could not be set connects at the plain cost.
  if (!ValidClass(left) || !ValidClass(right)) return 10;
  // The left word picks the row and the right word the column. A result of 0 means no connection,
  // which callers must test before using it as a cost.
  return model_.tables.matrix.value(model_.tables.classes.row(left), model_.tables.classes.column(right),
                                    after_blank ? 1 : 0);
}

// A compound's own class stands for its first part when some word may come
// before it: an ordinary word (plane 0) or a blank word (plane 1).
bool Analyzer_KJ::HasLeftConnection(std::int32_t connection) const {
  return ValidClass(connection) && model_.tables.matrix.column_connects(model_.tables.classes.column(connection));
}

// It stands for the last part when some word may follow it. The compound
// is no blank word, so only its ordinary row (plane 0) is ever read.
bool Analyzer_KJ::HasRightConnection(std::int32_t connection) const {
  return ValidClass(connection) && model_.tables.matrix.row_connects(model_.tables.classes.row(connection), 0);
}

std::int64_t Analyzer_KJ::PosCost(int major, int minor) const { return model_.tables.pos.cost(major, minor); }

std::int64_t Analyzer_KJ::WordCost(const LatticeNode_KJ& node) const {
  // The weight is widened first so that the whole product is worked out in 64 bits.
  return static_cast<std::int64_t>(node.Weight) * PosCost(node.major, node.minor) * engine::WordCostWeight;
}

// ---- the sentence -----------------------------------------------------------

int Analyzer_KJ::AnalyzeSentence(std::string_view text) {
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  // The state of the last sentence is dropped before the length test, so a rejected text leaves no
  // nodes and no end entry to transfer. Element 0 of extras_ is a placeholder, because index 0
  // stands for "no extra translation".
  end_entry_ = -1;
  nodes_.clear();
  extras_.assign(1, {});
  entries_.clear();
  if (text.empty() || text.size() > kMaxTextLength) return 0;
  text_.assign(text);
  const auto length = static_cast<std::int32_t>(text_.size());
  cache_.Clear();
  paths_.Reset(length);
  NoteUserDicSlots();

  LatticeNode_KJ start;
  set_text(start.surface, engine::kSentenceStartSurface);
  AddNode(start);
  // Nothing precedes the start, so its entry is added directly instead of linked. It ends at 0,
  // where it serves as the predecessor of the first words.
  paths_.Add({.node = 0, .start = 0, .end = 0, .cost = 0});

  const bool scanned = engine::ScanSentence(
      paths_, text_, [this](std::int32_t p, std::span<const std::int32_t> reaching, bool double_byte) {
        // Copied into a member because the steps below read the list again for every word they
        // link, while paths_ grows.
        predecessors_.assign(reaching.begin(), reaching.end());
        NoteLeftWords();
        // Both marks are taken before anything is placed at p, since AddTransparentNode_KJ hands
        // them on as the beginning of this position's nodes and entries.
        first_node_at_p_ = static_cast<std::int32_t>(nodes_.size());
        first_path_at_p_ = paths_.size();
        if (double_byte && !LookupAt(p)) return false;
        AddUnknownNodes_KJ(p);
        return true;
      });
  if (!scanned) return 0;

  // The end is linked like a word, so the entries that reach the end of the text need their
  // left-word facts noted first.
  LatticeNode_KJ end;
  set_text(end.surface, engine::kSentenceEndSurface);
  const std::int32_t end_node = AddNode(end);
  const auto reaching = paths_.CollectPredecessors(length);
  predecessors_.assign(reaching.begin(), reaching.end());
  NoteLeftWords();
  // The end entry is the one this link makes: when nothing reaches the end
  // there is no segmentation to walk.
  end_entry_ = LinkNode_KJ(length, end_node);
  return 1;
}

// Adding may move the whole vector: a reference into nodes_ does not survive this call, so callers
// keep the index or a copy.
std::int32_t Analyzer_KJ::AddNode(const LatticeNode_KJ& node) {
  nodes_.push_back(node);
  return static_cast<std::int32_t>(nodes_.size() - 1);
}

void Analyzer_KJ::NoteLeftWords() {
  // Indexed by path entry, but only the predecessors of the current position are filled in; other
  // elements may hold values of earlier positions and must not be read.
  left_words_.resize(static_cast<std::size_t>(paths_.size()));
  for (std::int32_t e : predecessors_) {
    const LatticeNode_KJ& left = nodes_[static_cast<std::size_t>(paths_[e].node)];
    LeftWord& w = left_words_[static_cast<std::size_t>(e)];
    w.row = ValidClass(left.connection) ? model_.tables.classes.row(left.connection) : -1;
    w.plane = IsBlankWord(left) ? 1 : 0;
    w.ending = EndingOf(left);
  }
}

std::int32_t Analyzer_KJ::LinkNode_KJ(std::int32_t p, std::int32_t index) {
  const LatticeNode_KJ& node = nodes_[static_cast<std::size_t>(index)];
  // A word whose connection class is unknown is never linked.
  if (!ValidClass(node.connection)) return -1;
  // The word's own cost does not depend on what precedes it, so it is given once; the function
  // passed to Link weighs each predecessor.
  engine::LinkRequest r;
  r.node = index;
  r.position = p;
  r.length = node.length;
  r.word_cost = WordCost(node);
  r.cache_key = model_.tables.classes.column(node.connection);
  // Nodes of one class but another condition weigh their predecessors apart.
  r.cache_tag = node.condition;
  // The word's column is fetched once for both planes, so that weighing a predecessor takes a
  // single index by its row.
  const std::span<const std::uint8_t> planes[] = {model_.tables.matrix.column_values(r.cache_key, 0),
                                                  model_.tables.matrix.column_values(r.cache_key, 1)};
  return paths_.Link(cache_, predecessors_, r, [&](std::size_t i) -> std::int64_t {
    const LeftWord& w = left_words_[static_cast<std::size_t>(predecessors_[i])];
    std::int64_t g = w.row < 0 ? 10 : planes[w.plane][static_cast<std::size_t>(w.row)];
    // This must come before the penalty: a forbidden pair raised from 0 to 10000000 would count as
    // a connection.
    if (g == 0) return 0;
    // A value of 10 becomes 10000010. Path costs take it 40 times over, so six such links in a row
    // pass 2400000000, more than 32 signed bits hold; hence the 64-bit type.
    if (Agreement(node.condition, w.ending) == kDisagrees) g += kDisagreementPenalty;
    return g;
  });
}

// ---- dictionary words -------------------------------------------------------

LatticeNode_KJ Analyzer_KJ::NodeFromEntry_KJ(const engine::DicEntry_KJ& e) const {
  LatticeNode_KJ n;
  const std::string_view headword = e.headword();
  const std::size_t length = platform::sjis_bounded_length(headword, sizeof n.surface - 1);
  std::memcpy(n.surface, headword.data(), length);
  // Reads as many bytes as the headword field has, so surface must never be the smaller of the
  // two.
  std::memcpy(n.headword, n.surface, sizeof n.headword);
  n.major = e.PosGroup;
  n.minor = e.PosEntry;
  n.condition = e.ConjType;
  n.fourth = e.ConjForm;
  n.length = static_cast<std::int32_t>(length);
  n.translation = Translation_KJ::FromEntry(e);
  n.Weight = static_cast<std::uint8_t>(e.Weight & 0xFF);
  n.connection = e.ConnNo;
  // The codes as the dictionary gave them; EndingOf reads these, not major and minor, to recognise
  // irregular stems.
  n.entry_codes[0] = e.PosGroup;
  n.entry_codes[1] = e.PosEntry;
  n.entry_codes[2] = e.ConjType;
  n.entry_codes[3] = e.ConjForm;
  return n;
}

// Keeps the extras of a node as a list in order of arrival. If the first lands at index 1, head
// and tail are both 1; if the next lands at 2, element 1 points to 2 and the tail moves there.
void Analyzer_KJ::AppendExtra(LatticeNode_KJ& node, const engine::DicEntry_KJ& entry) {
  extras_.push_back({Translation_KJ::FromEntry(entry), 0});
  const auto index = static_cast<std::int32_t>(extras_.size() - 1);
  if (node.extra_head == 0) node.extra_head = index;
  else extras_[static_cast<std::size_t>(node.extra_tail)].next = index;
  node.extra_tail = index;
}

void Analyzer_KJ::AddLatticeNode(std::int32_t p, std::size_t index) {
  if (entries_[index].PosGroup == engine::kCompoundHeadMark) {
    AddCompound(p, index);
    return;
  }
  const std::int32_t n = AddNode(NodeFromEntry_KJ(entries_[index]));
  // The three steps are independent: the word is linked as it stands, then a numeral is also
  // joined to numerals before it, and a blank also passes classes on. For other words the last two
  // return at once.
  LinkNode_KJ(p, n);
  JoinNumerals_KJ(p, n);
  AddTransparentNode_KJ(p, n);
}

void Analyzer_KJ::AddCompound(std::int32_t p, std::size_t head_index) {
  const engine::DicEntry_KJ head = entries_[head_index];
  const std::size_t count = head.PosEntry;
  // The head's entry code holds the number of parts, which are stored right after it. A head at
  // index 4 with 2 parts needs entries 5 and 6, so a store of only 6 entries is refused.
  if (count == 0 || head_index + count >= entries_.size()) return;
  const std::int64_t W = static_cast<std::uint8_t>(head.Weight & 0xFF);
  const std::int32_t C = ValidClass(head.ConnNo) ? head.ConnNo : -1;
  const auto text_length = static_cast<std::int32_t>(text_.size());

  // The parts laid one after the other from p; a part the tables do not
  // know, or one running past the sentence, leaves the compound out.
  std::vector<LatticeNode_KJ> parts;
  // Parts are gathered in a local list and checked to the last before any node is made, so a
  // compound given up halfway leaves nothing in the lattice.
  std::int32_t at = p;
  for (std::size_t k = 1; k <= count; ++k) {
    const engine::DicEntry_KJ& e = entries_[head_index + k];
    if (!CodesInTables(e)) return;
    LatticeNode_KJ node = NodeFromEntry_KJ(e);
    node.compound_part = true;
    if (node.connection != -1 && !ValidClass(node.connection)) return;
    if (node.length > text_length - at) return;
    parts.push_back(node);
    at += node.length;
  }

  // With -1 the outer part keeps its own class; otherwise a compound class that connects to
  // nothing on that side would cut the compound off from its neighbours.
  const bool left = C != -1 && HasLeftConnection(C);
  const bool right = C != -1 && HasRightConnection(C);
  engine::LayCompoundChain<LatticeNode_KJ>(
      nodes_, paths_, parts, p, W, left ? C : -1, right ? C : -1,
      [this](const LatticeNode_KJ& node) { return AddNode(node); },
      [this](std::int32_t at, std::int32_t n) { return LinkNode_KJ(at, n); },
      [this](int major, int minor) { return PosCost(major, minor); },
      [this](std::int32_t l, std::int32_t r) { return ConnectionCost_KJ(l, r, false); });
}

// ---- numerals and transparent words ----------------------------------------

void Analyzer_KJ::JoinNumerals_KJ(std::int32_t p, std::int32_t index) {
  const auto is_numeral = [](const LatticeNode_KJ& n) { return n.is(FixedPos_KJ::kNounGroup, FixedPos_KJ::kNumeral); };
  if (!is_numeral(nodes_[static_cast<std::size_t>(index)])) return;
  for (std::int32_t e : predecessors_) {
    // Copies, not references, because AddNode below can move the nodes.
    const LatticeNode_KJ right = nodes_[static_cast<std::size_t>(index)];
    const LatticeNode_KJ left = nodes_[static_cast<std::size_t>(paths_[e].node)];
    if (!is_numeral(left) || ConnectionCost_KJ(left.connection, right.connection, false) == 0) continue;
    if (left.surface_text().size() + right.surface_text().size() > kMaxWordBytes) break;
    const std::string japanese = std::string(engine::field_text(left.translation.Japanese)) +
                                 std::string(engine::field_text(right.translation.Japanese));
    // A joined translation that would not fit its field is not made.
    if (japanese.size() >= sizeof left.translation.Japanese) continue;
    // The joined node starts as the left numeral, so it keeps that one's codes and condition
    // towards the word before, and takes the right one's class towards the word after. Being a
    // numeral itself, it can be joined again: 일 and 이 give 一二, and a third numeral can extend
    // that.
    LatticeNode_KJ joined = left;
    set_text(joined.surface, std::string(left.surface_text()) + std::string(right.surface_text()));
    set_text(joined.translation.Japanese, japanese);
    joined.length = left.length + right.length;
    joined.Weight = right.Weight;
    joined.connection = right.connection;
    const std::int32_t n = AddNode(joined);
    // The new entry starts where the left numeral starts and ends where the right one ends. Its
    // cost swaps the left weight for the right: with weights 10 and 12 only the difference of 2 is
    // added, so the number costs as one word of weight 12, with no connection cost between its
    // halves.
    engine::PathEntry pe = paths_[e];
    pe.node = n;
    pe.end = p + right.length;
    pe.cost = paths_[e].cost + PosCost(FixedPos_KJ::kNounGroup, FixedPos_KJ::kNumeral) *
                                   (static_cast<std::int64_t>(right.Weight) - left.Weight) * engine::WordCostWeight;
    pe.complete = true;
    const std::int32_t added = paths_.Add(pe);
    // The joined word begins at the same place as the left numeral, so what could precede that one
    // precedes it too.
    paths_.SharePredecessors(added, e);
  }
}

// A blank word passes the class of the word before it on to the word after
// it, and costs nothing.
void Analyzer_KJ::AddTransparentNode_KJ(std::int32_t p, std::int32_t index) {
  if (!IsBlankWord(nodes_[static_cast<std::size_t>(index)])) return;
  engine::PassClassesThrough(nodes_, paths_, predecessors_, static_cast<std::size_t>(first_node_at_p_),
                             first_path_at_p_, p, index, 0,
                             [this](const LatticeNode_KJ& node) { return AddNode(node); });
}

// ---- unknown pieces ---------------------------------------------------------

engine::CharClass Analyzer_KJ::CharClassAt_KJ(std::int32_t q, std::int32_t& width) const {
  // The tests run upwards and each relies on the one before: 0x884A is a jamo letter, 0x889F
  // already an ideograph, and 0xF59F is back among the other rows.
  return engine::ClassifyChar(text_, q, width, [](unsigned c) {
    if (c < 0x8840) return engine::CharClass::OtherRow;
    if (c <= 0x889E) return engine::CharClass::Jamo;
    if (c < 0xF59F) return engine::CharClass::Ideograph;
    return engine::CharClass::OtherRow;
  });
}

// Runs at each scanned position even when the dictionaries gave words, so text they do not cover
// can still be segmented.
void Analyzer_KJ::AddUnknownNodes_KJ(std::int32_t p) {
  std::int32_t width = 0;
  const CharClass cls = CharClassAt_KJ(p, width);
  if (cls == CharClass::End) return;
  const FixedPos_KJ& fixed = model_.fixed;
  LatticeNode_KJ node;
  node.major = FixedPos_KJ::kUndefinedGroup;
  node.minor = FixedPos_KJ::kOther;
  node.connection = fixed.other_class;
  node.translation.RecordNo = -1;
  if (cls == CharClass::Blank) {
    // The surface is two bytes, a backslash and a blank, but the piece covers one byte of the
    // text; the length must stay 1 or the next position would be wrong.
    set_text(node.surface, "\\ ");
    node.length = 1;
  } else {
    // Hiragana and ideographs go one character at a time. Other classes take their whole run up to
    // kMaxWordBytes, so 300 bytes of unknown jamo begin with a piece of 200.
    std::int32_t length = width;
    if (cls != CharClass::Hiragana && cls != CharClass::Ideograph)
      length = engine::ClassRunLength([this](std::int32_t q, std::int32_t& w) { return CharClassAt_KJ(q, w); }, p,
                                      width, cls, kMaxWordBytes);
    set_text(node.surface, std::string_view(text_).substr(static_cast<std::size_t>(p), static_cast<std::size_t>(length)));
    node.length = length;
    // Classes without a branch here, such as katakana and hiragana, keep the "other" codes set
    // above.
    if (cls == CharClass::Ideograph) {
      node.minor = FixedPos_KJ::kKanji;
      node.connection = fixed.kanji_class;
    } else if (cls == CharClass::Letter) {
      node.minor = FixedPos_KJ::kAlphabet;
      node.connection = fixed.alphabet_class;
    } else if (cls == CharClass::Jamo) {
      node.minor = FixedPos_KJ::kHangul;
      node.connection = fixed.hangul_class;
    }
  }
  LinkNode_KJ(p, AddNode(node));
}

}  // namespace qvt::kj
