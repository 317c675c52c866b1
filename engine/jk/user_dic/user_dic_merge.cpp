// Merging one user dictionary into another: every live record of the first
// that the second lacks is added to a working copy of the second, which
// replaces the second only when the whole merge succeeded.
#include <cstring>

#include "engine/common/char_dic_jk.h"
#include "engine/common/indexed_dic.h"
#include "engine/common/word_dic_jk.h"
#include "engine/jk/user_dic/user_dic_check.h"
#include "engine/jk/user_dic/user_dic_file_set.h"
#include "engine/jk/user_dic/user_dic_functions.h"
#include "engine/user_dic/slot_functions.h"

namespace qvt::jk {
namespace {

constexpr int kRecordFailed = -1;
constexpr int kSecondNotOpen = -2;
constexpr int kFirstNotOpen = -11;
constexpr int kWorkingNotOpen = -12;

// Adds every live record of `from` that `to` lacks, behind the records of
// its headword. Dic is CharDic_JK or WordDic_JK.
template <typename Dic>
int copy_missing(const UserDicContext& ctx, Dic& from, Dic& to) {
  std::int32_t rc = from.First();
  while (rc > 0) {
    to.Record() = from.Record();
    // A failed search adds the record all the same: a duplicate is harmless,
    // a lost word is not.
    if (to.FindExact() <= 0) {
      to.Record() = from.Record();
      if (std::int32_t inserted = to.Insert(engine::kPlaceBehind); inserted <= 0) {
        ctx.Report(to.ErrorMessage(inserted));
        return kRecordFailed;
      }
    }
    rc = from.NextLive();
  }
  return rc < 0 ? kRecordFailed : 0;
}

int copy_records(const UserDicContext& ctx, const std::string& first_stem, const std::string& working_stem) {
  engine::CharDic_JK first_chars, working_chars;
  engine::WordDic_JK first_words, working_words;
  if (first_chars.Open(first_stem) != 0 || first_words.Open(first_stem, "rb") != 0) return kFirstNotOpen;
  if (working_chars.Open(working_stem) != 0 || working_words.Open(working_stem, "r+b") != 0) return kWorkingNotOpen;
  if (int rc = copy_missing(ctx, first_chars, working_chars); rc != 0) return rc;
  return copy_missing(ctx, first_words, working_words);
}

int MergeUserDic(const UserDicContext& ctx, const std::string& first_path, const std::string& second_path) {
  const std::string first_stem = user_dic::DicStemOf(first_path);
  const std::string second_stem = user_dic::DicStemOf(second_path);
  // Both dictionaries must be sound before anything is copied: a count
  // beyond the records would make the copy grow without end, and an index
  // that misses records would lose or hide the merged words. The repair of
  // a damaged dictionary is the recovery's.
  if (!CheckUserDicThoroughly(first_stem).ok()) return kFirstNotOpen;
  if (int rc = RefuseDamagedTarget(second_stem); rc != 0) return rc;
  return user_dic::ChangeOnWorkingCopy(ctx.files, kUserDicExtensions, second_stem, [&](const std::string& working) {
    return copy_records(ctx, first_stem, working);
  });
}

}  // namespace

int MergeUserDics(const UserDicContext& ctx, const char* first_path, const char* second_path, int keep) {
  if (first_path == nullptr) return kFirstNotOpen;
  if (second_path == nullptr) return kSecondNotOpen;
  UserSlotLocks locks(ctx.engine);
  const std::string first(first_path);
  const int rc = MergeUserDic(ctx, first, second_path);
  if (rc == 0 && keep == 0) user_dic::ClearSlotsOf(ctx.engine, first);
  return rc;
}

}  // namespace qvt::jk
