/*
 * Judges the character pair before the word pair and answers the first verdict that is not ok, so
 * a bad character pair keeps the word pair from being opened.
 */
#include "engine/jk/user_dic/user_dic_check.h"

#include "engine/common/char_dic_jk.h"
#include "engine/common/word_dic_jk.h"

namespace qvt::jk {
namespace {

UserDicVerdict check(std::string_view stem, const char* mode, bool thoroughly) {
  engine::CharDic_JK chars;
  if (UserDicVerdict v = user_dic::CheckDicPart(chars, stem, mode, thoroughly, UserDicPart::Chars); !v.ok()) return v;
  engine::WordDic_JK words;
  return user_dic::CheckDicPart(words, stem, mode, thoroughly, UserDicPart::Words);
}

}  // namespace

UserDicVerdict CheckUserDic(std::string_view stem, const char* mode) { return check(stem, mode, false); }

// Mode r+b also refuses a dictionary that can be read but not written.
UserDicVerdict CheckUserDicThoroughly(std::string_view stem) { return check(stem, "r+b", true); }

int RefuseDamagedTarget(std::string_view stem) { return user_dic::TargetRefusal(CheckUserDicThoroughly(stem)); }

}  // namespace qvt::jk
