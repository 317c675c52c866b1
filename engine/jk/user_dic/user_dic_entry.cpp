#include "engine/jk/user_dic/user_dic_entry.h"

#include "engine/common/fixed_field.h"
#include "engine/common/pair_bitmap.h"
#include "engine/jk/user_dic/dic_language.h"
#include "platform/code_page.h"
#include "platform/text_bounds.h"

namespace qvt::jk {

using engine::field_text;

engine::DicRecord_JK WordRecordFromEntry(const UserDicEntry_JK& entry) {
  engine::DicRecord_JK r{};
  SetTextField(r.Headword, field_text(entry.Headword));
  r.PosGroup = entry.PosGroup;
  r.PosEntry = entry.PosEntry;
  r.ConjType = entry.ConjType;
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
  entry = UserDicEntry_JK{};
  SetTextField(entry.Headword, record.headword());
  SetTextField(entry.Korean, language.EngineToKs(field_text(record.Korean)), FieldCode::kKsText);
  SetTextField(entry.Attributes, field_text(record.Attributes));
  entry.PosGroup = record.PosGroup;
  entry.PosEntry = record.PosEntry;
  entry.ConjType = record.ConjType;
  entry.ConjForm = record.ConjForm;
  if (fill != EntryFill::kRead) SetTextField(entry.DictionaryForm, language.DictionaryForm(record));
  if (fill != EntryFill::kLookUp) entry.Mark = record.Mark;
}

namespace {

// Every lead byte has its trail byte; the conversion alone lets a lead byte
// at the end pass as an unfinished character.
bool lead_bytes_paired(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!platform::is_sjis_lead(static_cast<unsigned char>(text[i]))) continue;
    if (i + 1 >= text.size()) return false;
    const auto trail = static_cast<unsigned char>(text[++i]);
    if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return false;
  }
  return true;
}

}  // namespace

bool IsFindableWord(const UserDicEntry_JK& entry) {
  const std::string_view headword = field_text(entry.Headword);
  if (headword.empty() || field_text(entry.Korean).empty()) return false;
  if (!lead_bytes_paired(headword) || platform::to_utf16(headword, platform::CodePage::Cp932).substitutions != 0)
    return false;
  return headword.size() <= 2 || engine::HeadwordPair(headword).has_value();
}

}  // namespace qvt::jk
