// Bulk registration: a text of words is imported into a working copy of the
// dictionary, which replaces the dictionary only when the run succeeded.
#include "engine/jk/user_dic/user_dic_file_set.h"
#include "engine/jk/user_dic/user_dic_functions.h"
#include "engine/jk/user_dic/user_dic_importer.h"

namespace qvt::jk {

int ImportUserDic(const UserDicContext& ctx, const char* text_path, const char* dic_path) {
  if (text_path == nullptr) return kImportTextNotOpen;
  if (dic_path == nullptr) return WorkingCopyFailure(kCopySourceMissing);
  UserSlotLocks locks(ctx.engine);
  const std::string stem = DicStemOf(dic_path);
  const auto working = MakeWorkingStem(ctx.files, stem);
  if (!working) return kWorkingWrite;
  if (int rc = CopyDicFiles(ctx.files, stem, *working); rc != 0) {
    DeleteDicFiles(ctx.files, *working);
    return WorkingCopyFailure(rc);
  }
  UserDicImporter_JK importer(ctx.language, ctx.engine.folders().error_log);
  int rc = importer.ImportUserDicText(text_path, *working);
  if (rc >= 0 && !ReplaceDicFiles(ctx.files, stem, *working)) rc = kWorkingWrite;
  if (rc < 0) DeleteDicFiles(ctx.files, *working);
  return rc;
}

}  // namespace qvt::jk
