/*
 * Converts between the entry a caller passes and the record a dictionary stores, and decides which
 * words a look-up can find. Texts are read with field_text and written with SetTextField in both
 * directions, so they stay inside their fields.
 */
#include "engine/kj/user_dic/user_dic_entry_kj.h"

#include "engine/common/fixed_field.h"

namespace qvt::kj {

using engine::field_text;

engine::DicRecord_KJ RecordFromEntry(const UserDicEntry_KJ& entry) {
  engine::DicRecord_KJ r{};
  SetTextField(r.Headword, field_text(entry.Headword));
  r.PosGroup = entry.PosGroup;
  r.PosEntry = entry.PosEntry;
  r.ConjType = entry.ConjType;
  r.ConjForm = entry.ConjForm;
  SetTextField(r.Japanese, field_text(entry.Japanese));
  SetTextField(r.Attributes, field_text(entry.Attributes));
  r.Mark = entry.Mark;
  r.GroupLink = entry.GroupLink;
  r.Weight = 10;
  r.Status = engine::DicRecord_KJ::kLive;
  return r;
}

void FillEntryFromRecord(UserDicEntry_KJ& entry, const engine::DicRecord_KJ& record) {
  // This also zeroes DicNo, RecordNo, IndexPos and RewriteFlag, so a caller that needs them must
  // set them after this call.
  entry = UserDicEntry_KJ{};
  SetTextField(entry.Headword, record.headword());
  SetTextField(entry.Japanese, field_text(record.Japanese));
  SetTextField(entry.Attributes, field_text(record.Attributes));
  entry.PosGroup = record.PosGroup;
  entry.PosEntry = record.PosEntry;
  entry.ConjType = record.ConjType;
  entry.ConjForm = record.ConjForm;
  entry.Mark = record.Mark;
  entry.GroupLink = record.GroupLink;
}

bool IsFindableEntry(const UserDicEntry_KJ& entry) {
  const std::string_view headword = field_text(entry.Headword);
  // A headword that fills all 202 bytes has no room for its terminator and is refused.
  if (headword.empty() || headword.size() >= sizeof entry.Headword || field_text(entry.Japanese).empty()) return false;
  for (std::size_t i = 0; i < headword.size(); i += 2) {
    // Bytes are taken in pairs, so an odd length fails: with 3 bytes, i = 2 has no second byte.
    if (!platform::is_sjis_lead(static_cast<unsigned char>(headword[i])) || i + 1 >= headword.size()) return false;
    if (static_cast<unsigned char>(headword[i + 1]) < 0x40) return false;
  }
  return true;
}

std::string_view LookUpJapanese(std::string_view japanese, int group, bool system) {
  // Group 29 counts as an ending for the system dictionary alone; for a user word the text stays
  // whole. With group 6, "ab$cd" gives "ab", and a text without '$' is returned whole because find
  // gives npos.
  const bool ending = group == 6 || group == 7 || (group >= 17 && group <= 24) || (system && group >= 29);
  // '$' is never the second byte of a Shift-JIS character.
  return ending ? japanese.substr(0, japanese.find('$')) : japanese;
}

}  // namespace qvt::kj
