// Looking a word up by its dictionary form, in a user dictionary or in the
// system dictionary with the order the user chose.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "engine/common/indexed_dic.h"
#include "engine/common/order_index.h"
#include "engine/common/system_dic.h"
#include "engine/common/word_dic_jk.h"
#include "engine/jk/user_dic/user_dic_check.h"
#include "engine/jk/user_dic/user_dic_functions.h"
#include "engine/user_dic/order_steps.h"
#include "platform/code_page.h"

namespace qvt::jk {
namespace {

using engine::DicRecord_JK;

// Longer words match no dictionary form: headword and ending fit in 62 bytes.
constexpr std::size_t kWordLimit = 256;
// The system search area: 998 records and the terminator.
constexpr std::size_t kSystemResultRecords = 999;
using user_dic::kOrderApplied;
using user_dic::kOrderConsulted;

// Shift-JIS texts of the endings cut off to find the look-up stem.
std::string sjis(std::u16string_view text) { return platform::from_utf16(text, platform::CodePage::Cp932).bytes; }

struct StemEndings {
  std::vector<std::string> whole_words;  // words that are nothing but an ending
  std::vector<std::string> long_endings;
  std::vector<std::string> short_endings;
};

const StemEndings& stem_endings() {
  static const StemEndings endings = [] {
    StemEndings e;
    for (auto w : {u"くる", u"来る", u"する", u"ずる"}) e.whole_words.push_back(sjis(w));
    for (auto w : {u"くる", u"来る", u"する", u"ずる", u"たる"}) e.long_endings.push_back(sjis(w));
    for (auto w : {u"る", u"く", u"ぐ", u"す", u"つ", u"ぬ", u"ぶ", u"む", u"う", u"い", u"だ"})
      e.short_endings.push_back(sjis(w));
    return e;
  }();
  return endings;
}

bool ends_with_any(std::string_view word, const std::vector<std::string>& endings) {
  return std::any_of(endings.begin(), endings.end(), [&](const std::string& e) { return word.ends_with(e); });
}

// The part of the word the dictionaries are searched from.
std::string_view look_up_stem(std::string_view word) {
  const StemEndings& e = stem_endings();
  if (word.size() > 4 && ends_with_any(word.substr(word.size() - 4), e.long_endings))
    return word.substr(0, word.size() - 4);
  if (word.size() > 2 && ends_with_any(word.substr(word.size() - 2), e.short_endings))
    return word.substr(0, word.size() - 2);
  return word;
}

// Parts of speech of the system dictionary that the look-up never offers:
// function words, symbols and affixes, and three kinds of noun.
bool skipped_system_pos(const DicRecord_JK& r) {
  switch (r.PosGroup) {
    case 1: case 4: case 5: case 7: case 9: case 13: case 14: case 15: return true;
    case 6: return r.PosEntry >= 7 && r.PosEntry <= 9;
    default: return false;
  }
}

int look_up_user(const UserDicContext& ctx, std::string_view word, std::string_view stem, int dic_no,
                 UserDicEntry_JK* entries, int capacity) {
  const std::string path = ctx.engine.dic_path_snapshot(dic_no);
  if (path.empty()) return 0;
  // Read-only: a look-up writes nothing, and a read-only dictionary can be
  // looked up as well.
  if (const UserDicVerdict verdict = CheckUserDic(path, "rb"); !verdict.ok()) {
    ctx.Report(verdict.message);
    return -1;
  }
  engine::WordDic_JK words;
  if (std::int32_t rc = words.Open(path, "rb"); rc != 0) {
    ctx.Report(words.ErrorMessage(rc));
    return -1;
  }
  words.Record() = DicRecord_JK{};
  SetTextField(words.Record().Headword, stem);
  std::int32_t rc = words.FindFirst(engine::kFindNotLess);
  int hits = 0;
  while (rc > 0) {
    const DicRecord_JK& r = words.Record();
    const std::string_view headword = r.headword();
    if (headword.compare(word.substr(0, std::min(word.size(), headword.size()))) > 0) break;
    if (ctx.language.DictionaryForm(r) == word) {
      ++hits;
      if (hits <= capacity) {
        UserDicEntry_JK& e = entries[hits - 1];
        FillEntryFromWord(e, r, ctx.language, EntryFill::kLookUp);
        e.DicNo = dic_no;
        e.RecordNo = rc;
        e.IndexPos = words.EntryPosition();
      }
    }
    rc = words.NextLive();
  }
  if (rc < 0) {
    ctx.Report(words.ErrorMessage(rc));
    return -1;
  }
  return hits;
}

// The record numbers the order file holds for `word`; -1 after reporting a
// failure, else the flags it adds.
int read_order(const UserDicContext& ctx, const std::string& word, std::vector<std::int32_t>& order) {
  const EngineFolders& folders = ctx.engine.folders();
  engine::OrderIndex_JK index(folders.order_file.parent_path().string(), folders.dictionary.string());
  const std::int32_t rc = user_dic::ReadOrderRuns(index, std::span(&word, 1), order);
  if (rc >= 0) return rc;
  ctx.Report(engine::OrderIndex_JK::ErrorMessage(rc));
  return -1;
}

int look_up_system(const UserDicContext& ctx, const std::string& word, std::string_view stem, int dic_no,
                   UserDicEntry_JK* entries, std::int16_t& flags, int use_order, int capacity) {
  std::vector<std::uint8_t> area(kSystemResultRecords * DicRecord_JK::kSize);
  std::string message;
  std::int32_t rc = 0;
  {
    SlotLock lock(ctx.engine, '4');
    rc = ctx.system.SearchWords(word, stem.size(), area, message);
  }
  if (rc < 0 && rc != engine::kSysDicOutputFull) {
    ctx.Report(message);
    return -1;
  }
  const bool alternative = ctx.engine.options()->UseGairaiFlag == 1;
  int hits = 0;
  for (std::size_t offset = 0; offset + DicRecord_JK::kSize <= area.size(); offset += DicRecord_JK::kSize) {
    const auto r = DicRecord_JK::parse(std::span(area).subspan(offset, DicRecord_JK::kSize));
    if (!r || r->headword().empty()) break;
    if (r->ConjForm != 0 || skipped_system_pos(*r)) continue;
    if (ctx.language.DictionaryForm(*r) != word) continue;
    if (++hits > capacity) continue;
    DicRecord_JK shown = *r;
    if (alternative && !engine::field_text(r->KoreanAlt).empty())
      std::memcpy(shown.Korean, r->KoreanAlt, sizeof shown.Korean);
    UserDicEntry_JK& e = entries[hits - 1];
    FillEntryFromWord(e, shown, ctx.language, EntryFill::kLookUp);
    e.DicNo = dic_no;
    e.RecordNo = r->RecordNo;
  }
  if (use_order == 0 || hits > capacity) return hits;
  flags = kOrderConsulted;
  std::vector<std::int32_t> order;
  const int found = read_order(ctx, word, order);
  if (found < 0) return -1;
  flags = static_cast<std::int16_t>(flags | found);
  if (found & kOrderApplied) user_dic::ApplyOrder(entries, hits, order);
  return hits;
}

}  // namespace

int ReadDicData(const UserDicContext& ctx, const char* word, int dic_no, UserDicEntry_JK* entries,
                std::int16_t* flags, int use_order, int capacity) {
  std::int16_t ignored = 0;
  std::int16_t& out_flags = flags != nullptr ? *flags : ignored;
  out_flags = 0;
  if (word == nullptr || word[0] == '\0') return 0;
  if (dic_no < 0 || capacity < 0 || (capacity > 0 && entries == nullptr)) return -1;
  const std::string text(word, strnlen(word, kWordLimit));
  const StemEndings& e = stem_endings();
  if (std::find(e.whole_words.begin(), e.whole_words.end(), text) != e.whole_words.end()) return 0;
  const std::string_view stem = look_up_stem(text);
  if (dic_no <= 2) return look_up_user(ctx, text, stem, dic_no, entries, capacity);
  return look_up_system(ctx, text, stem, dic_no, entries, out_flags, use_order, capacity);
}

}  // namespace qvt::jk
