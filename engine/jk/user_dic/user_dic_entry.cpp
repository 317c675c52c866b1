/*
 * Converts between the caller's entry and the file records. Korean is not treated alike in both
 * directions: it enters a record as the engine code it already is, and leaves as KS X 1001. The
 * character record is derived from the finished word record, so the two agree.
 */
#include "engine/jk/user_dic/user_dic_entry.h"

#include "engine/common/fixed_field.h"
#include "engine/jk/user_dic/dic_language.h"

namespace qvt::jk {

using engine::field_text;

engine::DicRecord_JK WordRecordFromEntry(const UserDicEntry_JK& entry) {
  engine::DicRecord_JK r{};
  SetTextField(r.Headword, field_text(entry.Headword));
  r.PosGroup = entry.PosGroup;
  r.PosEntry = entry.PosEntry;
  r.ConjType = entry.ConjType;
  // The entry's own ConjForm is ignored.
  r.ConjForm = 0;
  SetTextField(r.Korean, field_text(entry.Korean));
  SetTextField(r.Attributes, field_text(entry.Attributes));
  r.Mark = entry.Mark;
  r.Weight = 10;
  r.Status = engine::DicRecord_JK::kLive;
  return r;
}

engine::CharRecord_JK MirrorCharRecord(const engine::DicRecord_JK& word) {
  engine::CharRecord_JK c = engine::CharRecord_JK::FromWord(word);
  c.Status = ' ';
  return c;
}

void FillEntryFromWord(UserDicEntry_JK& entry, const engine::DicRecord_JK& record, const DicLanguage_JK& language,
                       EntryFill fill) {
  // This also zeroes DicNo, RecordNo and IndexPos, so a caller sets those after the call.
  entry = UserDicEntry_JK{};
  SetTextField(entry.Headword, record.headword());
  SetTextField(entry.Korean, language.EngineToKs(field_text(record.Korean)), FieldCode::kKsText);
  SetTextField(entry.Attributes, field_text(record.Attributes));
  entry.PosGroup = record.PosGroup;
  entry.PosEntry = record.PosEntry;
  entry.ConjType = record.ConjType;
  entry.ConjForm = record.ConjForm;
  if (fill != EntryFill::kRead) SetTextField(entry.DictionaryForm, language.DictionaryForm(record));
  // For kLookUp the mark stays 0 from the clearing above.
  if (fill != EntryFill::kLookUp) entry.Mark = record.Mark;
}

}  // namespace qvt::jk
