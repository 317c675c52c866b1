/*
 * Judges a dictionary by handing a fresh UserDic_KJ to the shared CheckDicPart, where the thorough
 * variant differs by its true flag and fixed "r+b" mode.
 */
#include "engine/kj/user_dic/user_dic_check_kj.h"

#include "engine/common/user_dic_kj.h"

namespace qvt::kj {

UserDicVerdict CheckUserDic_KJ(std::string_view stem, const char* mode) {
  engine::UserDic_KJ dic;
  return user_dic::CheckDicPart(dic, stem, mode, false, user_dic::UserDicPart::Words);
}

UserDicVerdict CheckUserDicThoroughly_KJ(std::string_view stem) {
  engine::UserDic_KJ dic;
  return user_dic::CheckDicPart(dic, stem, "r+b", true, user_dic::UserDicPart::Words);
}

}  // namespace qvt::kj
