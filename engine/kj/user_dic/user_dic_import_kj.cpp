// Bulk registration: a text of words is imported into a working copy of the
// dictionary, which replaces the dictionary only when the run succeeded.
#include "engine/kj/user_dic/user_dic_check_kj.h"
#include "engine/kj/user_dic/user_dic_functions_kj.h"
#include "engine/kj/user_dic/user_dic_importer_kj.h"
#include "engine/user_dic/dic_file_set.h"

namespace qvt::kj {

int ImportUserDic(const UserDicContext_KJ& ctx, const char* text_path, const char* dic_path) {
  if (text_path == nullptr) return user_dic::kImportTextNotOpen;
  if (dic_path == nullptr) return user_dic::WorkingCopyFailure(user_dic::kCopySourceMissing);
  UserSlotLocks locks(ctx.host);
  const std::string stem = user_dic::DicStemOf(dic_path);
  if (int rc = user_dic::TargetRefusal(CheckUserDicThoroughly_KJ(stem)); rc != 0) return rc;
  return user_dic::ChangeOnWorkingCopy(ctx.files, kUserDicExtensions_KJ, stem, [&](const std::string& working) {
    UserDicImporter_KJ importer(ctx.codec, ctx.host.folders().error_log);
    return importer.ImportUserDicText(text_path, working, [&](const std::string& m) { ctx.Report(m); });
  });
}

}  // namespace qvt::kj
