/*
 * Turns the lines of a bulk-registration text into dictionary records and stores them.
 * ReadImportText drives the run: it hands lines to KjSink, which has CheckLine judge them and then
 * searches for and inserts the accepted records. A refused line yields a reason from 1 to 5 and
 * its log text, and the run can go on; a failed search or insert is reported and returned as a
 * store failure. CheckLine touches no dictionary, so it can be used without a run.
 */
#include "engine/kj/user_dic/user_dic_importer_kj.h"

#include <array>
#include <vector>

#include "engine/common/indexed_dic.h"
#include "engine/common/user_dic_kj.h"
#include "engine/kj/user_dic/user_dic_entry_kj.h"
#include "platform/code_page.h"

namespace qvt::kj {
namespace {

using platform::CodePage;
using user_dic::OnlyBlanks;
using user_dic::TrimSpaces;

// In bytes, so 20 double-byte characters. It bounds the widened Korean text, not its longer jamo
// key, and the trimmed Japanese.
constexpr std::size_t kTextLimit = 40;
// Bulk-registered words are keyed as nouns and the other content words are.
constexpr int kHeadwordKind = 5;

// One accepted part-of-speech name and the two numbers stored for it; both are narrowed to a byte
// in CheckLine, so they must stay within 0 to 255.
struct PosName {
  std::u16string_view name;
  int group;
  int entry;
};
constexpr std::array<PosName, 14> kPosNames{{
    {u"普通名詞", 5, 1}, {u"サ変名詞", 5, 2}, {u"形容詞になる名詞", 5, 3}, {u"固有名詞", 5, 4}, {u"地名", 5, 5},
    {u"姓", 5, 6},       {u"名", 5, 7},       {u"姓名", 5, 8},             {u"組織名", 5, 9},   {u"時間名詞", 5, 11},
    {u"副詞", 8, 0},     {u"連体詞", 12, 0},  {u"接続詞", 11, 0},          {u"感嘆詞", 13, 1},
}};
// Kept apart from kPosNames so that these names are refused with reason 3 instead of the general
// reason 4.
constexpr std::array<std::u16string_view, 2> kConjugatingNames{u"動詞", u"形容詞"};

std::string to_sjis(std::u16string_view text) { return platform::from_utf16(text, CodePage::Cp932).bytes; }

// Only the first blank of each run stays, and none at either end.
std::string reduce_blanks(std::string_view text) {
  std::string out;
  // A blank is dropped when the last character kept is a blank too: "a   b" becomes "a b".
  for (char c : TrimSpaces(text))
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}

}  // namespace

std::string UserDicImporter_KJ::ReasonText(int reason) {
  switch (reason) {
    case 1: return to_sjis(u"レコードの記述形式が不正です。");
    case 2: return to_sjis(u"韓国語の長さが２０文字（４０バイト）を超えています。");
    case 3: return to_sjis(u"品詞に、動詞・形容詞は指定できません。");
    case 4: return to_sjis(u"品詞名が正しくありません。");
    case 5: return to_sjis(u"日本語の長さが２０文字（４０バイト）を超えています。");
    default: return {};
  }
}

// Columns are checked from left to right and the first fault decides the reason: an unknown part
// of speech with no Japanese gives 4, not 1. The record is filled after the last check, so a
// refused line carries an empty one.
UserDicImporter_KJ::Checked UserDicImporter_KJ::CheckLine(std::u16string_view line) const {
  const std::vector<std::u16string_view> fields = user_dic::SplitImportFields(line);
  // A missing column reads as an empty string and so ends in reason 1, like a blank one.
  auto sjis_field = [&](std::size_t i) { return i < fields.size() ? to_sjis(fields[i]) : std::string(); };
  Checked c;

  // The Korean column goes through code page 949, the other two through 932.
  std::string korean = fields.empty() ? std::string() : platform::from_utf16(fields[0], CodePage::Cp949).bytes;
  if (OnlyBlanks(korean)) return {1, {}};
  codec_.KsToEngine(korean);
  const std::string reduced = reduce_blanks(korean);
  if (reduced.empty()) return {1, {}};
  std::string wide;
  engine::EngineCodec_KJ::WidenToDoubleByte_KJ(wide, reduced);
  // Measured after widening: 20 Hangul syllables make 40 bytes and pass, 21 make 42 and are
  // refused.
  if (wide.size() > kTextLimit) return {2, {}};

  const std::string pos = sjis_field(1);
  if (OnlyBlanks(pos)) return {1, {}};
  // A view into pos, which must therefore stay alive and unchanged until the name searches are
  // done.
  const std::string_view pos_name = TrimSpaces(pos);
  const PosName* found = nullptr;
  for (const PosName& p : kPosNames)
    if (to_sjis(p.name) == pos_name) found = &p;
  if (!found) {
    for (std::u16string_view name : kConjugatingNames)
      if (to_sjis(name) == pos_name) return {3, {}};
    return {4, {}};
  }

  const std::string japanese_field = sjis_field(2);
  if (OnlyBlanks(japanese_field)) return {1, {}};
  const std::string_view japanese = TrimSpaces(japanese_field);
  if (japanese.size() > kTextLimit) return {5, {}};

  std::string key;
  codec_.ToJamoForm(key, wide, kHeadwordKind);
  SetTextField(c.record.Headword, key);
  c.record.PosGroup = static_cast<std::uint8_t>(found->group);
  c.record.PosEntry = static_cast<std::uint8_t>(found->entry);
  SetTextField(c.record.Japanese, japanese);
  c.record.Weight = 10;
  c.record.Status = engine::DicRecord_KJ::kLive;
  return c;
}

namespace {

// Stores the accepted lines of a run.
class KjSink final : public user_dic::ImportLineSink {
 public:
  // Keeps references only, so the importer, the stem and the report function must outlive the
  // sink.
  KjSink(const UserDicImporter_KJ& importer, const std::string& stem, const UserDicImporter_KJ::Report& report)
      : importer_(importer), stem_(stem), report_(report) {}
  // Must succeed before Line is called, since Line works on the dictionary opened here. Mode "r+b"
  // needs existing files and creates none.
  int Begin() override { return dic_.OpenUserDic(stem_, "r+b") == 0 ? 0 : user_dic::kImportStoreFailed; }
  int Line(std::u16string_view line, std::string& reason) override {
    const UserDicImporter_KJ::Checked checked = importer_.CheckLine(line);
    if (checked.reason != 0) {
      reason = UserDicImporter_KJ::ReasonText(checked.reason);
      return checked.reason;
    }
    dic_.Record() = checked.record;
    std::int32_t rc = dic_.FindExact();
    if (rc > 0) return 0;  // the word is there already
    if (rc == 0) {
      // Set again because the search works in the same record buffer and may have changed what
      // Insert is to store.
      dic_.Record() = checked.record;
      // Places the word behind those with the same headword, so translations keep the order of the
      // text: 橋, then 脚.
      rc = dic_.Insert(engine::kPlaceBehind);
      if (rc > 0) return 0;
    }
    // Reached by a negative code from the search or the insert, and also by an insert that returns
    // 0.
    report_(dic_.ErrorMessage(rc));
    return user_dic::kImportStoreFailed;
  }

 private:
  const UserDicImporter_KJ& importer_;
  const std::string& stem_;
  const UserDicImporter_KJ::Report& report_;
  // Stays the same object for the whole run, so a line also finds words stored by earlier lines
  // and a repeat within the text is skipped.
  engine::UserDic_KJ dic_;
};

}  // namespace

int UserDicImporter_KJ::ImportUserDicText(const char* text_path, const std::string& dic_stem,
                                          const Report& report) {
  KjSink sink(*this, dic_stem, report);
  return user_dic::ReadImportText(text_path, error_log_, sink);
}

}  // namespace qvt::kj
