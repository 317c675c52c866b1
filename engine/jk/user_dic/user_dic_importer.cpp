/*
 * Turns lines of text into dictionary records. ImportUserDicText hands a JkSink to ReadImportText,
 * which reads the text and passes the sink its lines; the sink has CheckLine judge each one and
 * stores those with reason 0. A word goes into the word pair, and a one-character word into the
 * character pair as well. Nothing is undone here when storing fails midway, so the stem should
 * name a working copy that the caller can discard.
 */
#include "engine/jk/user_dic/user_dic_importer.h"

#include <array>
#include <vector>

#include "engine/common/char_dic_jk.h"
#include "engine/common/engine_codec.h"
#include "engine/common/indexed_dic.h"
#include "engine/common/word_dic_jk.h"
#include "engine/jk/analysis/pos_groups_jk.h"
#include "engine/jk/user_dic/user_dic_entry.h"
#include "platform/code_page.h"

namespace qvt::jk {
namespace {

using platform::CodePage;

using user_dic::OnlyBlanks;
using user_dic::TrimSpaces;

// In bytes, so 20 double-byte characters. It is applied after conversion: abc typed in half width
// counts as 6.
constexpr std::size_t kTextLimit = 40;

struct PosName {
  std::u16string_view name;
  int group;
  int entry;
  std::string_view attributes;
};
constexpr std::array<PosName, 13> kPosNames{{
    {u"普通名詞", kNounGroup, 1, "2"},       {u"サ変名詞", kNounGroup, 2, "2"},
    {u"固有名詞", kNounGroup, 3, "2"},       {u"地名", kNounGroup, 4, "2"},
    {u"人名", kNounGroup, 5, "2"},           {u"組織名", kNounGroup, 6, "2"},
    {u"時間名詞", kNounGroup, 10, "2"},      {u"副詞", kAdverbGroup, 0, "4"},
    {u"連体詞", kAdnominalGroup, 0, "9"},    {u"接続詞", kConjunctionGroup, 0, "7"},
    {u"感嘆詞", kInterjectionGroup, 1, "8"}, {u"擬声語", kInterjectionGroup, 2, "8"},
    {u"成語", kInterjectionGroup, 3, "8"},
}};
// Looked up only when kPosNames has no match, to tell a class that cannot be registered (reason 3)
// from an unknown name (reason 4).
constexpr std::array<std::u16string_view, 3> kConjugatingNames{u"動詞", u"形容詞", u"形容動詞"};
constexpr std::u16string_view kKanjiOutput = u"漢字出力";
constexpr int kKanjiOnly = 3;

std::string to_sjis(std::u16string_view text) { return platform::from_utf16(text, CodePage::Cp932).bytes; }

// The texts of the reasons, by code, in Shift-JIS.
std::string reason_text(int reason, const std::string& offending) {
  std::u16string text;
  switch (reason) {
    case 1: text = u"レコードの記述形式が不正です。"; break;
    case 2: text = u"日本語の長さが２０文字（４０バイト）を超えています。"; break;
    case 3: text = u"日本語の品詞に、動詞・形容詞・形容動詞は指定できません。"; break;
    case 4: text = u"日本語の品詞名が正しくありません。"; break;
    case 5: text = u"韓国語の長さが２０文字（４０バイト）を超えています。"; break;
    case 6: text = u"漢字出力オプションの指定が正しくありません。"; break;
    // The offending character is already in bytes, so the sentence is converted in two halves and
    // joined around it.
    case 8: return to_sjis(u"日本語に登録できない文字（”") + offending + to_sjis(u"”）がありました。");
    case 9: return to_sjis(u"韓国語に登録できない文字（”") + offending + to_sjis(u"”）がありました。");
    default: break;
  }
  return to_sjis(text);
}

// Stores the accepted lines of a run in the dictionary's two file pairs.
class JkSink final : public user_dic::ImportLineSink {
 public:
  JkSink(const UserDicImporter_JK& importer, const std::string& stem) : importer_(importer), stem_(stem) {}
  int Begin() override {
    // The word files are opened for update because Line adds to them; Line needs both pairs open.
    if (chars_.Open(stem_) != 0 || words_.Open(stem_, "r+b") != 0) return kImportStoreFailed;
    return 0;
  }
  int Line(std::u16string_view line, std::string& reason) override;

 private:
  // Both references are borrowed, so the importer and the stem must outlive the sink.
  const UserDicImporter_JK& importer_;
  const std::string& stem_;
  engine::CharDic_JK chars_;
  engine::WordDic_JK words_;
};

}  // namespace

// The first rule broken decides the reason: 学校。 with the class 名詞 gets 4, not 8, because
// characters are examined last. The word is filled in along the way and is complete only when the
// reason is 0.
UserDicImporter_JK::Verdict UserDicImporter_JK::CheckLine(std::u16string_view line, Word& word) const {
  const std::vector<std::u16string_view> fields = user_dic::SplitImportFields(line);
  // A field the line lacks reads as empty, so a short line fails the blank tests below instead of
  // reading past the list.
  auto field = [&](std::size_t i) { return i < fields.size() ? to_sjis(fields[i]) : std::string(); };

  const std::string japanese = field(0);
  if (OnlyBlanks(japanese)) return {1, {}};
  word.headword.clear();
  engine::EngineCodec_JK::WidenToDoubleByte(word.headword, TrimSpaces(japanese));
  if (word.headword.size() > kTextLimit) return {2, {}};

  const std::string pos = field(1);
  if (OnlyBlanks(pos)) return {1, {}};
  const std::string_view pos_name = TrimSpaces(pos);
  const PosName* found = nullptr;
  for (const PosName& p : kPosNames)
    if (to_sjis(p.name) == pos_name) {
      found = &p;
      break;
    }
  if (!found) {
    for (std::u16string_view name : kConjugatingNames)
      if (to_sjis(name) == pos_name) return {3, {}};
    return {4, {}};
  }
  word.pos_group = found->group;
  word.pos_entry = found->entry;
  word.attributes = found->attributes;

  const std::string korean = fields.size() > 2 ? platform::from_utf16(fields[2], CodePage::Cp949).bytes : "";
  if (OnlyBlanks(korean)) return {1, {}};
  word.korean = language_.KsToEngine(korean);
  if (word.korean.size() > kTextLimit) return {5, {}};

  word.mark = 0;
  const std::string option = field(3);
  if (!OnlyBlanks(option)) {
    if (TrimSpaces(option) != to_sjis(kKanjiOutput)) return {6, {}};
    // On any other headword the option is accepted without effect: カナ is stored with mark 0.
    if (word.pos_group == kNounGroup && engine::EngineCodec_JK::StringCharClass(word.headword) == kKanjiOnly)
      word.mark = 1;
  }

  static const std::array<std::string, 3> refused_japanese{to_sjis(u"？"), to_sjis(u"　"), to_sjis(u"。")};
  // The widened headword is compared in steps of two bytes, so a trail byte is never taken for the
  // start of a character.
  for (std::size_t i = 0; i + 1 < word.headword.size(); i += 2) {
    const std::string_view c = std::string_view(word.headword).substr(i, 2);
    for (const std::string& r : refused_japanese)
      if (c == r) return {8, std::string(c)};
  }
  // Engine code mixes one-byte and two-byte characters. Stepping over whole ones matters: in 82 81
  // 63 the last two bytes look like the refused 81 63, but belong to the character 82 81 and the
  // letter c. A lead byte at the very end counts as one byte.
  for (std::size_t i = 0; i < word.korean.size();) {
    const bool lead = platform::is_sjis_lead(static_cast<unsigned char>(word.korean[i])) && i + 1 < word.korean.size();
    const std::string_view c = std::string_view(word.korean).substr(i, lead ? 2 : 1);
    if (c == "\x81\x63" || c == "?" || c == "&") return {9, std::string(c)};
    i += c.size();
  }
  return {0, {}};
}

int JkSink::Line(std::u16string_view line, std::string& reason) {
  UserDicImporter_JK::Word word;
  const UserDicImporter_JK::Verdict verdict = importer_.CheckLine(line, word);
  if (verdict.reason != 0) {
    reason = reason_text(verdict.reason, verdict.offending);
    return verdict.reason;
  }
  // The conjugation codes stay 0, since conjugating classes were refused.
  engine::DicRecord_JK record{};
  SetTextField(record.Headword, word.headword);
  record.PosGroup = static_cast<std::uint8_t>(word.pos_group);
  record.PosEntry = static_cast<std::uint8_t>(word.pos_entry);
  SetTextField(record.Korean, word.korean);
  SetTextField(record.Attributes, word.attributes);
  record.Mark = word.mark;
  record.Weight = 10;
  record.Status = engine::DicRecord_JK::kLive;

  words_.Record() = record;
  const std::int32_t existing = words_.FindExact();
  if (existing < 0) return kImportStoreFailed;
  // A word already in the dictionary is left as it is and its line counts as accepted, so
  // importing the same text twice adds nothing.
  if (existing > 0) return 0;
  // The search took its key from this same buffer, so it is filled again rather than relied on to
  // be unchanged.
  words_.Record() = record;
  if (words_.Insert(engine::kPlaceBehind) <= 0) return kImportStoreFailed;
  if (IsOneCharacter(word.headword)) {
    chars_.Record() = MirrorCharRecord(record);
    // The word was new, so a character record already there means the two pairs disagree. The run
    // stops instead of adding a second one.
    if (chars_.FindExact() != 0) return kImportStoreFailed;
    chars_.Record() = MirrorCharRecord(record);
    if (chars_.Insert(engine::kPlaceBehind) <= 0) return kImportStoreFailed;
  }
  return 0;
}

// The result is the number of rejected lines, 0 for a run without any, or a negative code when the
// run failed.
int UserDicImporter_JK::ImportUserDicText(const char* text_path, const std::string& dic_stem) {
  JkSink sink(*this, dic_stem);
  return user_dic::ReadImportText(text_path, error_log_, sink);
}

}  // namespace qvt::jk
