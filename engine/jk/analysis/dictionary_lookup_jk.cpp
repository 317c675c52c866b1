// The dictionary look-ups of the Japanese analysis: the three user slots
// and the system dictionary, each under its lock, and the merging of their
// entries into the nodes of one position.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <memory>

#include "engine/analysis/prefix_lookup.h"
#include "engine/analysis/sysdic_entry_collector.h"
#include "engine/common/char_dic_jk.h"
#include "engine/common/entry_fields_jk.h"
#include "engine/common/system_dic.h"
#include "engine/common/word_dic_jk.h"
#include "engine/jk/analysis/analyzer_jk.h"
#include "engine/jk/analysis/pos_groups_jk.h"

namespace qvt::jk {
namespace {

constexpr int kBaseForm = 2;
constexpr std::string_view kConnectionNotSet = "連接番号 設定エラー ！！！";

engine::DicRecord_JK EntryFromChar(const engine::CharRecord_JK& c) {
  engine::DicRecord_JK e{};
  std::memcpy(e.Headword, c.Headword, sizeof c.Headword);
  engine::copy_fields_after_headword(e, c);
  e.Weight = static_cast<std::int8_t>(c.Weight);
  e.Status = ' ';
  return e;
}

}  // namespace

bool Analyzer_JK::CodesInTables(int group, int entry, int type, int form) const {
  const auto pos = model_.tables.pos.shape();
  const auto conj = model_.tables.conjugation.shape();
  return group < pos.groups && entry < pos.entries && type < conj.types && form < conj.forms;
}

bool Analyzer_JK::CodesInTables(const engine::DicRecord_JK& e) const {
  return CodesInTables(e.PosGroup, e.PosEntry, e.ConjType, e.ConjForm);
}

bool Analyzer_JK::CodesInTables(const EntryRef_JK& e) const {
  return CodesInTables(e.PosGroup, e.PosEntry, e.ConjType, e.ConjForm);
}

bool Analyzer_JK::SetConnectionIds(engine::DicRecord_JK& e) {
  const int minor = KeepsMinorApart(e.PosGroup) ? 0 : e.PosEntry;
  std::string word(e.headword());
  if (Conjugates(e.PosGroup, e.PosEntry)) word += model_.tables.conjugation.ending(e.ConjType, kBaseForm);
  const engine::ConnectionTable& classes = model_.tables.classes;
  for (std::int32_t i = 0; i < classes.count(); ++i) {
    const engine::ConnectionClass c = classes.at(i);
    if (c.major == e.PosGroup && c.minor == minor && c.conj_type == e.ConjType && (c.word.empty() || c.word == word)) {
      e.ConnNo = i;
      return true;
    }
  }
  e.ConnNo = -1;
  host_.Report(kConnectionNotSet, platform::BeepKind::Warning, platform::NotifyIcon::Warning);
  return false;
}

std::int32_t Analyzer_JK::LookupUserDic(int slot, const std::string& stem, std::int32_t p) {
  const std::string_view rest = std::string_view(text_).substr(static_cast<std::size_t>(p));
  // An entry is kept only when its codes fit the tables and its connection
  // class is known; a word that cannot be connected is never placed.
  auto take = [&](engine::DicRecord_JK e) {
    if (entries_.size() - lookup_begin_ + 1 >= kEntryCapacity) return;
    e.RecordNo = 0;
    if (!CodesInTables(e) || !SetConnectionIds(e)) return;
    entries_.push_back(EntryRef_JK::Of(own_records_.emplace_back(e), 0));
  };
  // Opening the files reads them: done once for the call, and again only
  // when the slot has changed since.
  OpenUserDic& open = user_dics_[static_cast<std::size_t>(slot)];
  const std::uint64_t changes = host_.UserDicChangesLocked(slot);
  if (open.stem != stem || open.changes != changes) {
    open.chars.reset();
    open.words.reset();
    open.stem = stem;
    open.changes = changes;
  }

  std::int32_t rc = 0;
  if (!open.chars) {
    auto chars = std::make_unique<engine::CharDic_JK>();
    rc = chars->OpenImage(stem);
    if (rc < 0) {
      host_.Report(chars->ErrorMessage(rc), platform::BeepKind::Warning, platform::NotifyIcon::Warning);
      return rc;
    }
    open.chars = std::move(chars);
  }
  engine::CharDic_JK& chars = *open.chars;
  const std::string_view key = rest.substr(0, 2);
  chars.Record() = engine::CharRecord_JK{};
  engine::set_field_text(chars.Record().Headword, key);
  for (rc = chars.FindFirstImage(0); rc > 0 && chars.Record().headword() == key; rc = chars.NextLiveImage())
    take(EntryFromChar(chars.Record()));
  if (rc < 0) {
    chars.CloseImage();
    host_.Report(chars.ErrorMessage(rc), platform::BeepKind::Warning, platform::NotifyIcon::Warning);
    open.chars.reset();
    return rc;
  }

  if (!open.words) {
    auto words = std::make_unique<engine::WordDic_JK>();
    rc = words->Open(stem, "rb");
    if (rc < 0) {
      host_.Report(words->ErrorMessage(rc), platform::BeepKind::Warning, platform::NotifyIcon::Warning);
      return rc;
    }
    open.words = std::move(words);
  }
  engine::WordDic_JK& words = *open.words;
  rc = engine::TakePrefixMatches(words, rest, 4, std::min(rest.size(), kMaxWordBytes), take);
  if (rc < 0) {
    words.Close();
    host_.Report(words.ErrorMessage(rc), platform::BeepKind::Warning, platform::NotifyIcon::Warning);
    open.words.reset();
    return rc;
  }
  return 0;
}

// The records are read where the dictionary holds them, not copied: this
// runs for every word found at every position of every sentence. The
// dictionary's data is held while entries refer to it. A record that
// cannot be read in place as an entry (one cut short, or out of line) is
// copied into the analysis' own records.
struct Analyzer_JK::SystemRecordPlace {
  Analyzer_JK& analysis;

  void Hold(const std::shared_ptr<const engine::LargeBuffer>& data) {
    if (analysis.held_data_.empty() || analysis.held_data_.back() != data) analysis.held_data_.push_back(data);
  }

  const engine::DicRecord_JK* RecordAt(std::span<const std::uint8_t> bytes) {
    if constexpr (std::endian::native == std::endian::little) {
      // The struct is laid out as the record (its offsets are asserted).
      if (bytes.size() >= engine::DicRecord_JK::kSize &&
          reinterpret_cast<std::uintptr_t>(bytes.data()) % alignof(engine::DicRecord_JK) == 0)
        return reinterpret_cast<const engine::DicRecord_JK*>(bytes.data());
    }
    std::array<std::uint8_t, engine::DicRecord_JK::kSize> padded{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), padded.size()), padded.begin());
    engine::DicRecord_JK& copy = analysis.own_records_.emplace_back();
    engine::DicRecord_JK::parse(padded, copy);
    return &copy;
  }

  // A plain word of a run: placed from its summary.
  const EntryRef_JK& Word(std::vector<EntryRef_JK>& entries, const engine::SysDicWordRun& run,
                          const engine::SysDicRecordSummary& s) {
    return EntryRef_JK::AppendOf(entries, *RecordAt(run.record(s)), s.record, s, run.lengths(s), run.headword);
  }

  const EntryRef_JK& operator()(std::vector<EntryRef_JK>& entries, const engine::SysDicMatch& m) {
    const engine::DicRecord_JK* record = RecordAt(m.record);
    // A word listed under its own headword is placed from its summary; a
    // compound head (its number is the record's own) and its parts from
    // the record.
    if (m.summary != nullptr && m.text_lengths != nullptr && !m.headword.empty() && m.numbered)
      return EntryRef_JK::AppendOf(entries, *record, m.number, *m.summary, *m.text_lengths, m.headword);
    entries.push_back(EntryRef_JK::Of(*record, m.numbered ? m.number : record->RecordNo));
    return entries.back();
  }
};

std::int32_t Analyzer_JK::LookupSystemDic(std::int32_t p) {
  engine::SysDicEntryCollector collector(
      entries_, kEntryCapacity, [this](const EntryRef_JK& e) { return CodesInTables(e); },
      SystemRecordPlace{*this});
  const std::int32_t rc = host_.VisitSystemDic(std::string_view(text_).substr(static_cast<std::size_t>(p)), collector);
  return rc < 0 && rc != engine::kSysDicOutputFull ? rc : 0;
}

void Analyzer_JK::NoteUserDicSlots() {
  for (int slot = 0; slot < 3; ++slot) {
    const engine::DicSlotLock lock(host_, static_cast<char>('0' + slot));
    user_slot_set_[static_cast<std::size_t>(slot)] = !host_.UserDicPathLocked(slot).empty();
  }
}

std::int32_t Analyzer_JK::LookupDicSlot(int slot, std::int32_t p) {
  lookup_begin_ = entries_.size();
  if (slot == 3) return LookupSystemDic(p);
  if (!user_slot_set_[static_cast<std::size_t>(slot)]) return 0;
  const engine::DicSlotLock lock(host_, static_cast<char>('0' + slot));
  const std::string stem = host_.UserDicPathLocked(slot);
  return stem.empty() ? 0 : LookupUserDic(slot, stem, p);
}

bool Analyzer_JK::LookupAt(std::int32_t p) {
  // Until a word is placed here whose headword may be any text, the words
  // of one headword found by the system dictionary meet no word of their
  // headword but each other: the first of its codes has none to fold into.
  any_headword_at_p_ = false;
  // The headword (a key's length) whose records are being placed, and its
  // first node: the words before it have shorter headwords.
  std::uint8_t key_size = 0;
  std::size_t key_first_node = 0;
  for (int slot = 0; slot <= 3; ++slot) {
    // A user slot empty when the sentence began gives nothing: not asked.
    if (slot < 3 && !user_slot_set_[static_cast<std::size_t>(slot)]) continue;
    if (LookupDicSlot(slot, p) < 0) return false;
    for (std::size_t i = lookup_begin_; i < entries_.size(); ++i) {
      const EntryRef_JK& e = entry(i);
      if (e.PosGroup == engine::kCompoundHeadMark) {
        AddDictionaryNode(p, i);
        i += e.PosEntry;
        continue;
      }
      const std::uint32_t codes = LatticeNode_JK::PackCodes(e.PosGroup, e.PosEntry, e.ConjType, e.ConjForm);
      if (e.headword_kind != EntryRef_JK::kAnyHeadword && !any_headword_at_p_) {
        if (e.headword_size != key_size) {
          key_size = e.headword_size;
          key_first_node = nodes_.size();
        }
        // Only the nodes of the key's earlier records can share its
        // headword; a headword cut for its nodes is never matched whole.
        bool merged = false;
        if (e.headword_kind == EntryRef_JK::kFoundKey && e.headword_size == e.node_text_size) {
          const std::uint32_t* const node_codes = node_codes_.data();
          const std::size_t node_count = nodes_.size();
          for (std::size_t k = key_first_node; k < node_count; ++k) {
            if (node_codes[k] != codes || nodes_[k].compound_part) continue;
            AppendExtra(nodes_[k], i);
            merged = true;
          }
        }
        if (!merged) AddDictionaryNode(p, i);
        continue;
      }
      if (e.headword_kind == EntryRef_JK::kAnyHeadword) any_headword_at_p_ = true;
      // A word already placed here by an earlier dictionary gets this
      // entry as a further translation, in every form it was placed in.
      bool merged = false;
      const std::string_view headword = entries_[i].headword();
      // The codes first: they tell most nodes apart without a text compare.
      // Merging adds no node, so the bounds hold through the scan.
      const std::uint32_t* const node_codes = node_codes_.data();
      const std::size_t node_count = nodes_.size();
      for (auto k = static_cast<std::size_t>(first_node_at_p_); k < node_count; ++k) {
        if (node_codes[k] != codes) continue;
        LatticeNode_JK& node = nodes_[k];
        if (node.compound_part || node.headword_text() != headword) continue;
        AppendExtra(node, i);
        merged = true;
      }
      if (!merged) AddDictionaryNode(p, i);
    }
  }
  return true;
}

}  // namespace qvt::jk
