// The transfer of an analysed sentence: the walk to one segmentation, the
// candidates of every word in the user's order, and their lines.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>

#include "engine/analysis/sysdic_entry_collector.h"
#include "engine/analysis/translation_order.h"
#include "engine/exchange/morpheme_line_writer.h"
#include "engine/jk/analysis/analyzer_jk.h"
#include "engine/jk/analysis/pos_groups_jk.h"
#include "platform/text_bounds.h"

namespace qvt::jk {
namespace {

constexpr std::string_view kBaseFormName = "\x8a\xee\x96\x7b\x8c\x60";  // 基本形
constexpr std::string_view kOpenLens = "\x81\x79";                    // 【
constexpr std::string_view kCloseLens = "\x81\x7a";                   // 】
constexpr std::string_view kStemFormName = "\x8c\xea\x8a\xb2";        // 語幹
constexpr std::string_view kAdverbialFormName = "\x8a\xee\x96\x7b\x98\x41\x97\x70\x8c\x60";  // 基本連用形
constexpr std::string_view kDaAdverbialFormName =
    "\x83\x5f\x97\xf1\x8a\xee\x96\x7b\x98\x41\x97\x70\x8c\x60";  // ダ列基本連用形
// Common nouns, サ変 nouns and names; not numerals, nor the formal and
// adverbial nouns.
constexpr int kFirstNounMinor = 1;
constexpr int kLastNameMinor = 6;
constexpr std::size_t kPhraseParts = 3;  // noun, particle, verb

}  // namespace

int Analyzer_JK::TransferSentence(std::string& lines) {
  if (end_entry_ < 0 || !walk_.Walk(paths_, end_entry_)) return 0;
  order_reader_.Begin(host_);
  FindPhrases();
  auto choice = phrase_choices_.cbegin();
  // Room for every text the candidates of one word join, made once.
  if (candidate_texts_.empty()) candidate_texts_.resize((2 * kMaxCandidates + 2) * LatticeNode_JK::kTextBytes);
  for (std::size_t g = 0; g < walk_.group_count(); ++g) {
    const std::span<const std::int32_t> group = walk_.group(g);
    candidates_.clear();
    candidate_texts_used_ = 0;
    for (std::size_t i = 0; i < group.size(); ++i) BaseFormOf(group[i], i > 0);
    OrderTranslations();
    // A word of a phrase has the phrase's translation alone, as the words
    // of a compound the analysis took.
    if (choice != phrase_choices_.cend() && choice->word == g) {
      if (choice->reading != 0) {
        candidates_.clear();
        BaseFormOf(group[choice->reading], false);
      }
      if (!candidates_.empty()) {
        candidates_.resize(1);
        if (choice->own_with_korean) candidates_[0].translation.Korean = engine::field_text(choice->translation.Korean);
        else candidates_[0].translation = TranslationView_JK::Of(choice->translation);
      }
      ++choice;
    }
    WriteMorphemeLines(lines);
  }
  order_reader_.Finish(host_);
  return 1;
}

void Analyzer_JK::BaseFormOf(std::int32_t entry, bool further) {
  const LatticeNode_JK& node = nodes_[static_cast<std::size_t>(paths_[entry].node)];
  const TranslationView_JK translation = TranslationViewOf(node);
  if (!further) {
    group_first_ = paths_[entry].node;
  } else {
    if (IsTransparentPos(node)) return;
    // The transfer places no node: the group's first stays where it is.
    const LatticeNode_JK& g = nodes_[static_cast<std::size_t>(group_first_)];
    if (node.compound_part && node.surface_text() == g.surface_text() && node.major == g.major &&
        node.minor == g.minor && node.conj_type == g.conj_type && node.conj_form == g.conj_form &&
        node.kept_minor == g.kept_minor &&
        translation.SameAs(TranslationViewOf(g)))
      return;
  }
  if (candidates_.size() >= kMaxCandidates) return;
  Candidate_JK& c = candidates_.emplace_back();
  const std::string_view stem = node.surface_text();
  const engine::ConjugationTable& conj = model_.tables.conjugation;
  if (node.conj_type > 0 && node.conj_form > 0) {
    c.surface = JoinedText(stem, conj.ending(node.conj_type, node.conj_form));
    // A type without a form of that name keeps the written form as its base.
    const int base_form = BaseFormNumber(node.conj_type);
    c.base_form = base_form > 0 ? JoinedText(stem, conj.ending(node.conj_type, base_form)) : c.surface;
  } else {
    c.surface = stem.substr(0, platform::sjis_bounded_length(stem, LatticeNode_JK::kTextBytes));
    c.base_form = c.surface;
  }
  c.codes[0] = node.major;
  c.codes[1] = node.kept_minor != 0 ? node.kept_minor : node.minor;
  c.codes[2] = node.conj_type;
  c.codes[3] = node.conj_form;
  c.translation = translation;
  if (node.korean_pending) {
    const std::string_view korean = made_texts_.emplace_back(UnknownWordKorean(node));
    c.translation.Korean = korean.substr(0, platform::sjis_bounded_length(korean, sizeof(Translation_JK::Korean) - 1));
  }
  const std::size_t first = candidates_.size() - 1;
  for (std::int32_t x = node.extra_head; x != 0 && candidates_.size() < kMaxCandidates;
       x = extras_[static_cast<std::size_t>(x)].next) {
    Candidate_JK& further_one = candidates_.emplace_back();
    const Candidate_JK& model = candidates_[first];
    further_one.surface = model.surface;
    further_one.base_form = model.base_form;
    std::memcpy(further_one.codes, model.codes, sizeof further_one.codes);
    further_one.translation =
        TranslationView_JK::Of(entries_[static_cast<std::size_t>(extras_[static_cast<std::size_t>(x)].entry)]);
  }
}

void Analyzer_JK::FindPhrases() {
  phrase_choices_.clear();
  // A phrase ends in a verb the analysis did not take into a compound.
  const auto front_node = [this](std::size_t g) -> const LatticeNode_JK& {
    return nodes_[static_cast<std::size_t>(paths_[walk_.group(g).front()].node)];
  };
  bool any_verb = false;
  for (std::size_t g = 0; g < walk_.group_count() && !any_verb; ++g)
    any_verb = front_node(g).major == kVerbGroup && !front_node(g).compound_part;
  if (!any_verb) return;
  // The words and their verb readings are kept for the next sentence, so
  // that their storage is not made again for each.
  std::vector<PhraseWord_JK>& words = phrase_words_;
  words.clear();
  verb_readings_.clear();
  std::vector<std::pair<std::size_t, std::size_t>>& reading_ranges = phrase_reading_ranges_;
  reading_ranges.clear();
  for (std::size_t g = 0; g < walk_.group_count(); ++g) {
    const LatticeNode_JK& node = front_node(g);
    PhraseWord_JK& w = words.emplace_back();
    w.stem = node.surface_text();
    w.major = node.major;
    w.minor = node.minor;
    w.conj_type = node.conj_type;
    w.compound_part = node.compound_part;
    w.noun = (node.major == kNounGroup && node.minor >= kFirstNounMinor && node.minor <= kLastNameMinor) ||
             (node.major == kAdjectiveGroup && FormNamed(node, {kStemFormName}));
    // Only adjectives and suffixes are read in their adverbial form.
    const bool adverbial_form = (node.major == kAdjectiveGroup || node.major == kSuffixGroup) &&
                                FormNamed(node, {kAdverbialFormName, kDaAdverbialFormName});
    w.adverbial = node.major == kAdverbGroup || (node.major == kAdjectiveGroup && adverbial_form);
    w.adverbial_suffix = node.major == kSuffixGroup && adverbial_form;
    const std::size_t first_reading = verb_readings_.size();
    if (node.major == kVerbGroup && !node.compound_part) {
      const std::span<const std::int32_t> readings = walk_.group(g);
      for (std::size_t r = 0; r < readings.size(); ++r) {
        const LatticeNode_JK& n = nodes_[static_cast<std::size_t>(paths_[readings[r]].node)];
        if (n.major == kVerbGroup && !n.compound_part && n.conj_type != 0)
          verb_readings_.push_back({n.surface_text(), n.conj_type, r});
      }
    }
    reading_ranges.emplace_back(first_reading, verb_readings_.size() - first_reading);
  }
  // The readings have all been placed: their views hold now.
  for (std::size_t g = 0; g < words.size(); ++g)
    words[g].verb_readings = std::span<const VerbReading_JK>(verb_readings_).subspan(reading_ranges[g].first,
                                                                                     reading_ranges[g].second);
  FindObjectVerbPhrases(
      words, [this](std::string_view key, std::vector<StoredPhrase_JK>& phrases) { LookupPhrases(key, phrases); },
      phrase_choices_);
}

bool Analyzer_JK::FormNamed(const LatticeNode_JK& node, std::initializer_list<std::string_view> names) const {
  if (node.conj_type == 0 || node.conj_form == 0) return false;
  const std::string_view name = model_.tables.conjugation.form_name(node.conj_type, node.conj_form);
  return std::ranges::find(names, name) != names.end();
}

// Takes the phrases stored under one key from a search of it: the compound
// heads of three parts whose headword is the whole key, with their parts.
// The search also hands over every shorter headword that begins the key:
// those are looked at no further than their codes.
class PhraseRecordVisitor final : public engine::SysDicVisitor {
 public:
  PhraseRecordVisitor(std::string_view key, std::vector<StoredPhrase_JK>& phrases) : key_(key), phrases_(phrases) {}

  // A run of plain words holds no compound head.
  bool TakeWords(const engine::SysDicWordRun&) override { return true; }

  bool Take(const engine::SysDicMatch& m) override {
    if (parts_left_ > 0) {
      --parts_left_;
      if (taking_) {
        engine::ParseMatch(m, parts_[kPhraseParts - 1 - static_cast<std::size_t>(parts_left_)]);
        if (parts_left_ == 0) Place();
      }
      return true;
    }
    // Only a compound head's parts follow it; its codes tell it and their
    // number before the record is read whole.
    if (m.record.size() <= kPartCountOffset || m.record[kGroupOffset] != engine::kCompoundHeadMark) return true;
    parts_left_ = m.record[kPartCountOffset];
    taking_ = parts_left_ == static_cast<int>(kPhraseParts);
    if (taking_) {
      engine::DicRecord_JK head;
      engine::ParseMatch(m, head);
      taking_ = head.headword() == key_;
    }
    return true;
  }

 private:
  static constexpr std::size_t kGroupOffset = offsetof(engine::DicRecord_JK, PosGroup);
  static constexpr std::size_t kPartCountOffset = offsetof(engine::DicRecord_JK, PosEntry);

  void Place() {
    const engine::DicRecord_JK& noun = parts_[0];
    const engine::DicRecord_JK& particle = parts_[1];
    const engine::DicRecord_JK& verb = parts_[2];
    StoredPhrase_JK& p = phrases_.emplace_back();
    p.noun = noun.headword();
    p.particle = particle.headword();
    p.verb_stem = verb.headword();
    p.verb_type = verb.ConjForm == 0 ? verb.ConjType : 0;
    TranslationFromEntry(p.noun_translation, EntryRef_JK::Of(noun, noun.RecordNo));
    TranslationFromEntry(p.particle_translation, EntryRef_JK::Of(particle, particle.RecordNo));
    TranslationFromEntry(p.verb_translation, EntryRef_JK::Of(verb, verb.RecordNo));
  }

  std::string_view key_;
  std::vector<StoredPhrase_JK>& phrases_;
  std::array<engine::DicRecord_JK, kPhraseParts> parts_{};
  int parts_left_ = 0;
  bool taking_ = false;
};

void Analyzer_JK::LookupPhrases(std::string_view key, std::vector<StoredPhrase_JK>& phrases) {
  PhraseRecordVisitor visitor(key, phrases);
  host_.VisitSystemDic(key, visitor);
}

std::string_view Analyzer_JK::JoinedText(std::string_view stem, std::string_view ending) {
  constexpr std::size_t kField = LatticeNode_JK::kTextBytes + 1;  // as a record's text field holds it
  char joined[kField + engine::ConjugationForm::kEndingWidth];
  const std::size_t n = std::min(stem.size(), kField);
  std::memcpy(joined, stem.data(), n);
  const std::size_t m = std::min(ending.size(), sizeof joined - n);
  std::memcpy(joined + n, ending.data(), m);
  const std::string_view whole(joined, n + m);
  const std::string_view text = whole.substr(0, platform::sjis_bounded_length(whole, kField - 1));
  if (candidate_texts_.size() - candidate_texts_used_ < text.size()) return made_texts_.emplace_back(text);
  char* const at = candidate_texts_.data() + candidate_texts_used_;
  std::memcpy(at, text.data(), text.size());
  candidate_texts_used_ += text.size();
  return {at, text.size()};
}

int Analyzer_JK::BaseFormNumber(int type) {
  if (type < 0) return 0;
  if (static_cast<std::size_t>(type) >= base_forms_.size()) base_forms_.resize(static_cast<std::size_t>(type) + 1, -1);
  std::int8_t& known = base_forms_[static_cast<std::size_t>(type)];
  if (known < 0) {
    known = 0;
    const engine::ConjugationTable& conj = model_.tables.conjugation;
    for (int f = 1; f < conj.shape().forms && !conj.form_name(type, f).empty(); ++f) {
      if (conj.form_name(type, f) == kBaseFormName) {
        known = static_cast<std::int8_t>(f);
        break;
      }
    }
  }
  return known;
}

void Analyzer_JK::OrderTranslations() {
  if (!order_reader_.MayList()) return;  // most systems have no order file
  engine::OrderCandidates(
      candidates_, [](const Candidate_JK& c) { return c.base_form; },
      [](const Candidate_JK& c) { return c.translation.RecordNo; },
      [this](std::string_view key, std::vector<std::int32_t>& ids) { return order_reader_.Read(host_, key, ids); });
}

void Analyzer_JK::WriteMorphemeLines(std::string& out) {
  const EngineOptions& options = host_.options();
  std::string& made = korean_text_;
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    const Candidate_JK& c = candidates_[i];
    const TranslationView_JK& t = c.translation;
    const std::string_view main = t.Korean;
    const std::string_view alt = t.KoreanAlt;
    // Most words are written with their Korean as it stands.
    std::string_view korean = main;
    if (c.codes[0] == engine::FixedPos_JK::kUndefinedGroup && c.codes[1] == engine::FixedPos_JK::kKatakana) {
      korean = made.assign(kOpenLens).append(main).append(kCloseLens);
    } else if (options.UseKanjiFlag == 0 && t.Mark != 0) {
      model_.kana.KanaToHangul(made, c.surface, 0);
      korean = made;
    } else if (!alt.empty() && options.UseGairaiFlag == 1) {
      korean = alt;
    } else if (!alt.empty() && options.UseGairaiFlag == 2) {
      korean = made.assign(main).append("(").append(alt).append(")");
    }
    // Every field named, so that the fields are not first cleared.
    const engine::MorphemeLineFields_JK line{
        .further = i > 0,
        .surface = c.surface,
        .base_form = c.base_form,
        .codes = {c.codes[0], c.codes[1], c.codes[2], c.codes[3]},
        .korean = korean,
        .attributes = t.Attributes,
        .aux_code = t.RecordNo != 0 ? t.AuxCode : std::string_view("U"),
        .semantic_codes = t.AuxText};
    engine::AppendMorphemeLine_JK(out, line);
  }
}

}  // namespace qvt::jk
