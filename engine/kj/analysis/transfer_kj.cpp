// The transfer of an analysed Korean sentence: the walk to one
// segmentation, the candidates of every word in the user's order, and their
// Korean-to-Japanese lines.
#include <cstring>
#include <string>

#include "engine/analysis/translation_order.h"
#include "engine/common/engine_codec.h"
#include "engine/exchange/morpheme_line_writer.h"
#include "engine/kj/analysis/analyzer_kj.h"
#include "platform/text_bounds.h"

namespace qvt::kj {
namespace {

using engine::FixedPos_KJ;

// The widths the Japanese generator reads the fields in; a longer field
// would lose the whole sentence there, so each is cut at a character
// boundary first.
constexpr std::size_t kKoreanWidth = 203;
constexpr std::size_t kJapaneseWidth = 200;
constexpr std::size_t kFormWidth = 8;
constexpr std::size_t kMarkerWidth = 4;
constexpr std::size_t kKeyWidth = 12;

// Returns a view, not a copy, which may be shorter than the width: one single byte and four
// two-byte characters make 9 bytes, and a width of 8 leaves 7, since the eighth byte is only half
// a character.
std::string_view Cut(std::string_view text, std::size_t width) {
  return text.substr(0, platform::sjis_bounded_length(text, width));
}

// RecordNo is left out, so equal translations from two different records count as the same.
bool SameTranslation(const Translation_KJ& a, const Translation_KJ& b) {
  return engine::field_text(a.Japanese) == engine::field_text(b.Japanese) &&
         engine::field_text(a.Attributes) == engine::field_text(b.Attributes) &&
         engine::field_text(a.AuxCode) == engine::field_text(b.AuxCode) && a.Mark == b.Mark &&
         engine::field_text(a.AuxText) == engine::field_text(b.AuxText);
}

}  // namespace

// Gives 0, with nothing added to lines, when there is no end entry or the walk fails. EmitPath_KJ
// returns true whenever it returns, so these two tests decide the result.
int Analyzer_KJ::TransferSentence(std::string& lines) {
  if (end_entry_ < 0 || !walk_.Walk(paths_, end_entry_)) return 0;
  return EmitPath_KJ(lines) ? 1 : 0;
}

// Each group of the walk yields its own run of lines. Begin and Finish bracket the loop because
// OrderTranslations reads through order_reader_; an early return between them would skip Finish.
bool Analyzer_KJ::EmitPath_KJ(std::string& out) {
  order_reader_.Begin(host_);
  for (std::size_t g = 0; g < walk_.group_count(); ++g) {
    const std::span<const std::int32_t> group = walk_.group(g);
    candidates_.clear();
    // The group's first node must go in first: it sets group_copy_, with which the later ones are
    // compared.
    for (std::size_t i = 0; i < group.size(); ++i) CollectCandidates_KJ(group[i], i > 0);
    OrderTranslations();
    WriteMorphemeLines(out);
  }
  order_reader_.Finish(host_);
  return true;
}

void Analyzer_KJ::CollectCandidates_KJ(std::int32_t entry, bool further) {
  const LatticeNode_KJ& node = nodes_[static_cast<std::size_t>(paths_[entry].node)];
  if (!further) {
    group_copy_ = node;
  } else {
    // Blank words are kept: in this direction a blank word of the
    // dictionary is a candidate like any other.
    const LatticeNode_KJ& g = group_copy_;
    // Only a compound part equal to the group's first node is dropped, and its extra translations
    // go with it. It is not compared with the other later nodes.
    if (node.compound_part && node.surface_text() == g.surface_text() && node.major == g.major &&
        node.minor == g.minor && node.condition == g.condition && node.fourth == g.fourth &&
        SameTranslation(node.translation, g.translation))
      return;
  }
  Candidate_KJ c;
  std::memcpy(c.surface, node.surface, sizeof c.surface);
  c.codes[0] = node.major;
  c.codes[1] = node.minor;
  c.codes[2] = node.condition;
  c.codes[3] = node.fourth;
  if (candidates_.size() >= kMaxCandidates) return;
  c.translation = node.translation;
  candidates_.push_back(c);
  // Index 0 ends the chain, so extras_[0] is never reached. A head of 3 whose next is 5, whose
  // next is 0, adds two candidates after the node's own, with the same surface and codes, unless
  // the limit comes first.
  for (std::int32_t x = node.extra_head; x != 0 && candidates_.size() < kMaxCandidates;
       x = extras_[static_cast<std::size_t>(x)].next) {
    c.translation = extras_[static_cast<std::size_t>(x)].translation;
    candidates_.push_back(c);
  }
}

void Analyzer_KJ::OrderTranslations() {
  engine::OrderCandidates(
      candidates_, [](const Candidate_KJ& c) { return engine::field_text(c.surface); },
      [](const Candidate_KJ& c) { return c.translation.RecordNo; },
      [this](std::string_view key, std::vector<std::int32_t>& ids) { return order_reader_.Read(host_, key, ids); });
}

// The Japanese of a word no dictionary holds: the kana library's reading of
// its ideograph, of its Hangul, or of its text narrowed to single bytes.
std::string Analyzer_KJ::UnknownWordJapanese(const Candidate_KJ& c) const {
  const std::string_view surface = engine::field_text(c.surface);
  std::string source;
  // Looks at the minor code alone; the caller has already checked the group.
  if (c.codes[1] == FixedPos_KJ::kKanji) {
    source.assign(surface);
  } else if (c.codes[1] == FixedPos_KJ::kHangul) {
    std::string letters;
    engine::EngineCodec_KJ::JamoPairsToLetters(letters, surface);
    // A negative result leaves source empty, and the word then gets no Japanese.
    if (model_.codec.JamoLettersToHangul(source, letters) < 0) source.clear();
  } else {
    engine::EngineCodec_JK::NarrowToSingleByte(source, surface);
  }
  if (source.empty() || model_.kn_change == nullptr) return {};
  const auto length = static_cast<std::int32_t>(source.size());
  // The first call, without a buffer, asks for the size; the second fills a buffer one byte
  // longer, for the NUL. A needed size of 6 makes 7 zero bytes, and the resize drops everything
  // from the first NUL on.
  const std::int32_t needed = model_.kn_change(0, source.c_str(), length, nullptr, 0, 0, 1);
  if (needed <= 0) return {};
  std::string out(static_cast<std::size_t>(needed) + 1, '\0');
  if (model_.kn_change(0, source.c_str(), length, out.data(), needed + 1, 0, 1) != 0) return {};
  out.resize(out.find('\0'));
  return out;
}

void Analyzer_KJ::WriteMorphemeLines(std::string& out) const {
  std::string letters, japanese;
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    const Candidate_KJ& c = candidates_[i];
    const Translation_KJ& t = c.translation;
    engine::EngineCodec_KJ::JamoPairsToLetters(letters, engine::field_text(c.surface));
    if (c.codes[0] == FixedPos_KJ::kUndefinedGroup) japanese = UnknownWordJapanese(c);
    else japanese.assign(engine::field_text(t.Japanese));
    engine::MorphemeLineFields_KJ line;
    // Index 0 is the leading candidate, so the order set by OrderTranslations decides which
    // translation heads the word.
    line.further = i > 0;
    line.surface = Cut(letters, kKoreanWidth);
    line.codes = {c.codes[0], c.codes[1], c.codes[2], c.codes[3]};
    line.japanese = Cut(japanese, kJapaneseWidth);
    line.attributes = Cut(engine::field_text(t.Attributes), kFormWidth);
    // A user word (RecordNo 0) is marked U in place of its own code; an unknown piece (-1) keeps
    // its code.
    line.aux_code = t.RecordNo != 0 ? Cut(engine::field_text(t.AuxCode), kMarkerWidth) : std::string_view("U");
    line.expression_key = Cut(engine::field_text(t.AuxText), kKeyWidth);
    engine::AppendMorphemeLine_KJ(out, line);
  }
}

}  // namespace qvt::kj
