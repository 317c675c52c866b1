// Bulk registration: a text of words is imported into a working copy of the
// dictionary, which replaces the dictionary only when the run succeeded.
#include "engine/jk/user_dic/user_dic_check.h"
#include "engine/jk/user_dic/user_dic_file_set.h"
#include "engine/jk/user_dic/user_dic_functions.h"
#include "engine/jk/user_dic/user_dic_importer.h"

namespace qvt::jk {

int ImportUserDic(const UserDicContext& ctx, const char* text_path, const char* dic_path) {
  if (text_path == nullptr) return kImportTextNotOpen;
  if (dic_path == nullptr) return user_dic::WorkingCopyFailure(user_dic::kCopySourceMissing);
  UserSlotLocks locks(ctx.engine);
  const std::string stem = user_dic::DicStemOf(dic_path);
  if (int rc = RefuseDamagedTarget(stem); rc != 0) return rc;
  return user_dic::ChangeOnWorkingCopy(ctx.files, kUserDicExtensions, stem, [&](const std::string& working) {
    UserDicImporter_JK importer(ctx.language, ctx.engine.folders().error_log);
    return importer.ImportUserDicText(text_path, working);
  });
}

}  // namespace qvt::jk
