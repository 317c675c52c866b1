// Rebuilding a damaged user dictionary from the live records of its .DDB
// into a new set under the stem with "_rcv" appended.
//
// Only the .DDB is read, so a missing or damaged index, bitmap or character
// pair (the damage the rebuild exists to repair) does not stop it. The old
// set is never written. The new set is built on a working copy that
// replaces an earlier "_rcv" set only when the rebuild succeeded, so a
// failed run leaves any earlier "_rcv" set as it was.
#include <vector>

#include "engine/common/char_dic_jk.h"
#include "engine/common/dic_file_names.h"
#include "engine/common/dic_layouts.h"
#include "engine/common/indexed_dic.h"
#include "engine/common/record_file.h"
#include "engine/common/word_dic_jk.h"
#include "engine/jk/user_dic/user_dic_check.h"
#include "engine/jk/user_dic/user_dic_file_set.h"
#include "engine/jk/user_dic/user_dic_functions.h"

namespace qvt::jk {
namespace {

constexpr int kOldNotOpen = -11;
constexpr int kNewNotMade = -12;
constexpr int kRecordFailed = -1;

struct NewSet {
  engine::CharDic_JK chars;
  engine::WordDic_JK words;
};

// Copies record `number` of the old data file into the new set when it is live.
int CopyLiveRecord(const UserDicContext& ctx, engine::RecordFile& old_data, std::int32_t number, NewSet& set) {
  std::vector<std::uint8_t> bytes(engine::DicRecord_JK::kSize);
  if (old_data.read(number, bytes) < 0) return kRecordFailed;
  const auto record = engine::DicRecord_JK::parse(bytes);
  if (!record) return kRecordFailed;
  if (!record->live()) return 0;
  if (IsOneCharacter(record->headword())) {
    set.chars.Record() = MirrorCharRecord(*record);
    if (std::int32_t rc = set.chars.Insert(engine::kPlaceBehind); rc <= 0) {
      ctx.Report(set.chars.ErrorMessage(rc));
      return kRecordFailed;
    }
  }
  set.words.Record() = *record;
  if (std::int32_t rc = set.words.Insert(engine::kPlaceBehind); rc <= 0) {
    ctx.Report(set.words.ErrorMessage(rc));
    return kRecordFailed;
  }
  return 0;
}

int RebuildUserDic(const UserDicContext& ctx, const std::string& old_stem, const std::string& new_stem) {
  auto old_file = engine::DicFile::open(old_stem + std::string(engine::kWordDataExt), "rb");
  if (!old_file) return kOldNotOpen;
  engine::RecordFile old_data(engine::kWordDataLayout_JK, *old_file);
  if (old_data.load_header() != 0) return kOldNotOpen;
  const std::int32_t count = old_data.header().RecordCount;

  NewSet set;
  if (set.chars.Create(new_stem, 0) != 0 || set.words.Create(new_stem, 0) != 0) return kNewNotMade;
  if (set.chars.Open(new_stem) != 0 || set.words.Open(new_stem, "r+b") != 0) return kNewNotMade;
  for (std::int32_t n = 1; n <= count; ++n)
    if (int rc = CopyLiveRecord(ctx, old_data, n, set); rc != 0) return rc;
  return 0;
}

int RecoverUserDic(const UserDicContext& ctx, const std::string& path) {
  const std::string old_stem = user_dic::DicStemOf(path);
  return user_dic::BuildOnWorkingCopy(ctx.files, kUserDicExtensions, old_stem + "_rcv", kNewNotMade,
                                      [&](const std::string& working) {
                                        int rc = RebuildUserDic(ctx, old_stem, working);
                                        // Success means a dictionary that every function accepts.
                                        if (rc == 0 && !CheckUserDicThoroughly(working).ok()) rc = kNewNotMade;
                                        return rc;
                                      });
}

}  // namespace

int RecoverUserDicFiles(const UserDicContext& ctx, const char* path) {
  if (path == nullptr) return kOldNotOpen;
  UserSlotLocks locks(ctx.engine);
  return RecoverUserDic(ctx, path);
}

}  // namespace qvt::jk
