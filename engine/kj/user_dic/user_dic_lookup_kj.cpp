// Looking a Korean word up in a user dictionary or in the system dictionary.
// The dictionaries hold headwords in the jamo form, where a word that
// begins with standalone letters can be spelled two ways, so the look-up
// searches with up to two keys and reports them in the summary.
#include <cstring>
#include <vector>

#include "engine/common/indexed_dic.h"
#include "engine/common/order_index.h"
#include "engine/common/user_dic_kj.h"
#include "engine/kj/user_dic/user_dic_check_kj.h"
#include "engine/kj/user_dic/user_dic_functions_kj.h"
#include "engine/user_dic/order_steps.h"
#include "platform/binary_io.h"

namespace qvt::kj {
namespace {

using engine::DicRecord_KJ;

// The longest word read; its keys are longer than any headword anyway.
constexpr std::size_t kWordLimit = 1024;
// The longest headword a dictionary holds.
constexpr std::size_t kKeyLimit = sizeof(DicRecord_KJ::Headword) - 1;
// The system search area: 998 records and the terminator, 340 bytes each.
constexpr std::size_t kSystemResultRecords = 999;
constexpr std::size_t kSystemEntrySize = engine::kSystemDicShape_KJ.entry_size;

struct LookUp {
  std::array<std::string, 2> keys;  // key 2 empty when equal to key 1
  std::array<bool, 2> hit{};
  std::array<std::int32_t, 2> key_entries{};
  std::int32_t key2_start = 0;
  std::int16_t flags = 0;
  int hits = 0;

  int key_count() const { return keys[1].empty() ? 1 : 2; }
};

// Parts of speech of the system dictionary that the look-up offers only
// with `allPos`: symbols, auxiliary particles, endings, predicative
// particles, particles, and the numbered ending and auxiliary groups.
bool skipped_system_pos(int group) {
  return group == 1 || group == 4 || group == 6 || group == 7 || group == 9 || group == 10 || group >= 17;
}

void fill_entry(UserDicEntry_KJ& e, const DicRecord_KJ& r, int dic_no, bool system) {
  FillEntryFromRecord(e, r);
  SetTextField(e.Japanese, LookUpJapanese(engine::field_text(r.Japanese), r.PosGroup, system));
  e.GroupLink = 0;
  e.DicNo = dic_no;
}

void write_summary(LookupSummary_KJ& summary, const LookUp& l) {
  summary = LookupSummary_KJ{};
  summary.KeyCount = l.key_count();
  SetTextField(summary.Key1, l.keys[0]);
  SetTextField(summary.Key2, l.keys[1]);
  summary.Key1Entries = l.key_entries[0];
  summary.Key2Entries = l.key_entries[1];
  summary.Key2Start = l.key2_start;
  summary.OrderFlags = l.flags;
}

int look_up_user(const UserDicContext_KJ& ctx, LookUp& l, int dic_no, UserDicEntry_KJ* entries, int capacity) {
  const std::string path = ctx.host.dic_path_snapshot(dic_no);
  if (path.empty()) return 0;
  // Read-only: a look-up writes nothing, and a read-only dictionary can be
  // looked up as well.
  if (const UserDicVerdict verdict = CheckUserDic_KJ(path, "rb"); !verdict.ok()) {
    ctx.Report(verdict.message);
    return -1;
  }
  engine::UserDic_KJ dic;
  if (std::int32_t rc = dic.OpenUserDic(path, "rb"); rc != 0) {
    ctx.Report(dic.ErrorMessage(rc));
    return -1;
  }
  for (std::size_t k = 0; k < 2; ++k) {
    const std::string& key = l.keys[k];
    if (key.empty()) continue;
    if (k == 1) l.key2_start = l.hits;
    dic.Record() = DicRecord_KJ{};
    SetTextField(dic.Record().Headword, key);
    std::int32_t rc = dic.FindFirst(engine::kFindEqual);
    while (rc > 0 && dic.Record().headword() == key) {
      if (++l.hits <= capacity) {
        UserDicEntry_KJ& e = entries[l.hits - 1];
        fill_entry(e, dic.Record(), dic_no, false);
        e.RecordNo = rc;
        e.IndexPos = dic.EntryPosition();
      }
      rc = dic.NextLive();
    }
    if (rc < 0) {
      ctx.Report(dic.ErrorMessage(rc));
      return -1;
    }
  }
  return 0;
}

// The record numbers the order file holds for the keys; -1 after reporting
// a failure, else the flags it adds.
int read_order(const UserDicContext_KJ& ctx, const LookUp& l, std::vector<std::int32_t>& order) {
  const frame::EngineFolders& folders = ctx.host.folders();
  engine::OrderIndex_KJ index(folders.order_file.parent_path().string(), folders.dictionary.string());
  const std::int32_t rc = user_dic::ReadOrderRuns(index, l.keys, order);
  if (rc >= 0) return rc;
  ctx.Report(engine::OrderIndex_KJ::ErrorMessage(rc));
  return -1;
}

int look_up_system(const UserDicContext_KJ& ctx, LookUp& l, int dic_no, UserDicEntry_KJ* entries, int capacity,
                   bool use_order, bool all_pos) {
  std::vector<std::uint8_t> area(kSystemResultRecords * kSystemEntrySize);
  for (std::size_t k = 0; k < 2; ++k) {
    const std::string& key = l.keys[k];
    if (key.empty()) continue;
    if (k == 1) l.key2_start = l.hits;
    std::string message;
    std::int32_t rc = 0;
    {
      SlotLock lock(ctx.host, '4');
      rc = ctx.system.SearchWords(key, key.size(), area, message);
    }
    // A full area is searched as far as it goes.
    if (rc < 0 && rc != engine::kSysDicOutputFull) {
      ctx.Report(message);
      return -1;
    }
    for (std::size_t offset = 0; offset + kSystemEntrySize <= area.size(); offset += kSystemEntrySize) {
      const std::span<const std::uint8_t> bytes = std::span(area).subspan(offset, kSystemEntrySize);
      const auto r = DicRecord_KJ::parse(bytes);
      if (!r || r->headword().empty()) break;
      if (!all_pos && skipped_system_pos(r->PosGroup)) continue;
      if (r->headword() != key) continue;
      l.hit[k] = true;
      if (++l.hits > capacity) continue;
      UserDicEntry_KJ& e = entries[l.hits - 1];
      fill_entry(e, *r, dic_no, true);
      platform::ByteReader number(bytes.subspan(engine::kSystemDicShape_KJ.record_no_offset, 4));
      e.RecordNo = number.i32().value_or(0);
      ++l.key_entries[k];
    }
  }
  if (l.hits == 0) return 1;
  for (std::size_t k = 0; k < 2; ++k)
    if (!l.hit[k]) l.keys[k].clear();
  if (!use_order || l.hits > capacity) return 0;
  l.flags = user_dic::kOrderConsulted;
  std::vector<std::int32_t> order;
  const int found = read_order(ctx, l, order);
  if (found < 0) return -1;
  l.flags = static_cast<std::int16_t>(l.flags | found);
  if (found & user_dic::kOrderApplied) user_dic::ApplyOrder(entries, l.hits, order);
  return 0;
}

}  // namespace

int ReadDicData(const UserDicContext_KJ& ctx, const char* word, int dic_no, UserDicEntry_KJ* entries,
                LookupSummary_KJ* summary, int use_order, int capacity, int all_pos) {
  if (word == nullptr || summary == nullptr) return -1;
  *summary = LookupSummary_KJ{};
  if (dic_no < 0 || capacity < 0 || (capacity > 0 && entries == nullptr)) return -1;
  std::string text(word, strnlen(word, kWordLimit));
  ctx.codec.KsToEngine(text);
  if (text.empty()) return 0;
  LookUp l;
  ctx.codec.ToJamoForm(l.keys[0], text, 1);
  ctx.codec.ToJamoForm(l.keys[1], text, 4);
  // No headword is longer than 201 bytes, so a longer key matches nothing.
  if (l.keys[0].size() > kKeyLimit || l.keys[1].size() > kKeyLimit) return 0;
  if (l.keys[1] == l.keys[0]) l.keys[1].clear();
  if (dic_no <= 2) {
    if (look_up_user(ctx, l, dic_no, entries, capacity) < 0) return -1;
  } else {
    const int rc = look_up_system(ctx, l, dic_no, entries, capacity, use_order != 0, all_pos != 0);
    if (rc < 0) return -1;
    if (rc > 0) return 0;  // no hit: the summary stays clear
  }
  write_summary(*summary, l);
  return l.hits;
}

}  // namespace qvt::kj
