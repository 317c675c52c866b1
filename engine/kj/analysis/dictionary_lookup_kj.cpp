// The dictionary look-ups of the Korean analysis: the three user slots and
// KJMAIN, each under its lock, and the merging of their entries into the
// nodes of one position.
#include <algorithm>
#include <cstring>

#include "engine/analysis/prefix_lookup.h"
#include "engine/analysis/sysdic_entry_collector.h"
#include "engine/common/system_dic.h"
#include "engine/kj/analysis/analyzer_kj.h"

namespace qvt::kj {
namespace {

constexpr std::string_view kConnectionNotSet = "連接番号 設定エラー ！！！";

}  // namespace

bool Analyzer_KJ::CodesInTables(const engine::DicEntry_KJ& e) const {
  const auto pos = model_.tables.pos.shape();
  return e.PosGroup < pos.groups && e.PosEntry < pos.entries;
}

bool Analyzer_KJ::SetConnectionIds_KJ(engine::DicEntry_KJ& e) {
  const std::string_view word = e.headword();
  const engine::ConnectionTable& classes = model_.tables.classes;
  for (std::int32_t i = 0; i < classes.count(); ++i) {
    if (classes.at(i).major != e.PosGroup || classes.at(i).minor != e.PosEntry) continue;
    const std::string_view class_word = classes.word(i);
    if (class_word.empty() || class_word == word) {
      e.ConnNo = i;
      return true;
    }
  }
  e.ConnNo = -1;
  // This engine reports it without a beep.
  host_.ReportQuietly(kConnectionNotSet, platform::NotifyIcon::Warning);
  return false;
}

std::int32_t Analyzer_KJ::LookupUserDic_KJ(int slot, const std::string& stem, std::int32_t p) {
  const std::string_view rest = std::string_view(text_).substr(static_cast<std::size_t>(p));
  // An entry is kept only when its codes fit the tables and its connection
  // class is known: a word that cannot be connected is never placed.
  auto take = [&](const engine::DicRecord_KJ& record) {
    if (entries_.size() - lookup_begin_ + 1 >= kEntryCapacity) return;
    engine::DicEntry_KJ e = engine::DicEntry_KJ::FromUserRecord(record);
    if (!CodesInTables(e) || e.PosGroup == engine::kCompoundHeadMark || !SetConnectionIds_KJ(e)) return;
    entries_.push_back(e);
  };
  // Opening the files reads them: done once for the call, and again only
  // when the slot has changed since.
  OpenUserDic& open = user_dics_[static_cast<std::size_t>(slot)];
  const std::uint64_t changes = host_.UserDicChangesLocked(slot);
  if (open.stem != stem || open.changes != changes) {
    open.dic.reset();
    open.stem = stem;
    open.changes = changes;
  }
  std::int32_t rc = 0;
  if (!open.dic) {
    auto dic = std::make_unique<engine::UserDic_KJ>();
    rc = dic->OpenUserDic(stem, "rb");
    if (rc < 0) {
      host_.Report(dic->ErrorMessage(rc), platform::BeepKind::Warning, platform::NotifyIcon::Warning);
      return rc;
    }
    open.dic = std::move(dic);
  }
  engine::UserDic_KJ& dic = *open.dic;
  rc = engine::TakePrefixMatches(dic, rest, 2, std::min(rest.size(), kMaxWordBytes), take);
  if (rc < 0) {
    dic.CloseUserDic();
    host_.Report(dic.ErrorMessage(rc), platform::BeepKind::Warning, platform::NotifyIcon::Warning);
    open.dic.reset();
    return rc;
  }
  return 0;
}

std::int32_t Analyzer_KJ::LookupSystemDic(std::int32_t p) {
  engine::SysDicEntryCollector collector(entries_, kEntryCapacity,
                                         [this](const engine::DicEntry_KJ& e) { return CodesInTables(e); });
  const std::int32_t rc = host_.VisitSystemDic(std::string_view(text_).substr(static_cast<std::size_t>(p)), collector);
  // A search cut short by the full entry area is a full area, not a failure.
  return rc < 0 && rc != engine::kSysDicOutputFull ? rc : 0;
}

void Analyzer_KJ::NoteUserDicSlots() {
  for (int slot = 0; slot < 3; ++slot) {
    const engine::DicSlotLock lock(host_, static_cast<char>('0' + slot));
    user_slot_set_[static_cast<std::size_t>(slot)] = !host_.UserDicPathLocked(slot).empty();
  }
}

std::int32_t Analyzer_KJ::LookupDicSlot(int slot, std::int32_t p) {
  lookup_begin_ = entries_.size();
  if (slot == 3) return LookupSystemDic(p);
  if (!user_slot_set_[static_cast<std::size_t>(slot)]) return 0;
  const engine::DicSlotLock lock(host_, static_cast<char>('0' + slot));
  const std::string stem = host_.UserDicPathLocked(slot);
  return stem.empty() ? 0 : LookupUserDic_KJ(slot, stem, p);
}

bool Analyzer_KJ::LookupAt(std::int32_t p) {
  entries_.clear();
  for (int slot = 0; slot <= 3; ++slot) {
    if (LookupDicSlot(slot, p) < 0) return false;
    for (std::size_t i = lookup_begin_; i < entries_.size(); ++i) {
      const engine::DicEntry_KJ& e = entries_[i];
      if (e.PosGroup == engine::kCompoundHeadMark) {
        AddLatticeNode(p, i);
        i += e.PosEntry;
        continue;
      }
      // A word already placed here by an earlier dictionary gets this
      // entry as a further translation.
      bool merged = false;
      const std::string_view headword = e.headword();
      for (auto k = static_cast<std::size_t>(first_node_at_p_); k < nodes_.size(); ++k) {
        LatticeNode_KJ& node = nodes_[k];
        if (node.compound_part || node.entry_codes[0] != e.PosGroup || node.entry_codes[1] != e.PosEntry ||
            node.entry_codes[2] != e.ConjType || node.entry_codes[3] != e.ConjForm ||
            node.headword_text() != headword)
          continue;
        AppendExtra(node, e);
        merged = true;
      }
      if (!merged) AddLatticeNode(p, i);
    }
  }
  return true;
}

}  // namespace qvt::kj
