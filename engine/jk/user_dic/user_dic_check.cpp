#include "engine/jk/user_dic/user_dic_check.h"

#include "engine/common/char_dic_jk.h"
#include "engine/common/dic_file_error.h"
#include "engine/common/word_dic_jk.h"

namespace qvt::jk {
namespace {

constexpr std::int32_t kBadContent = engine::code(engine::DicFileError::BadContent);

// The magic, version and kind of a user dictionary's data file; 0 or -40.
template <typename Dic>
std::int32_t user_data_header(const Dic& dic) {
  if (std::int32_t rc = dic.CheckMagic(); rc != 0) return rc;
  if (std::int32_t rc = dic.CheckVersion(); rc != 0) return rc;
  return dic.Kind() == 0 ? 0 : kBadContent;
}

template <typename Dic>
UserDicVerdict failure(const Dic& dic, UserDicPart part, std::int32_t rc) {
  return {rc, part, dic.ErrorMessage(rc)};
}

UserDicVerdict check(std::string_view stem, const char* mode, bool thoroughly) {
  engine::CharDic_JK chars;
  std::int32_t rc = chars.Open(stem, mode);
  if (rc == 0) rc = user_data_header(chars);
  if (rc == 0 && thoroughly) rc = chars.CheckConsistency();
  if (rc != 0) return failure(chars, UserDicPart::Chars, rc);
  engine::WordDic_JK words;
  rc = words.Open(stem, mode);
  if (rc == 0) rc = user_data_header(words);
  if (rc == 0 && thoroughly) rc = words.CheckConsistency();
  if (rc != 0) return failure(words, UserDicPart::Words, rc);
  return {};
}

}  // namespace

UserDicVerdict CheckUserDic(std::string_view stem, const char* mode) { return check(stem, mode, false); }

UserDicVerdict CheckUserDicThoroughly(std::string_view stem) { return check(stem, "r+b", true); }

int RefuseDamagedTarget(std::string_view stem) {
  const UserDicVerdict verdict = CheckUserDicThoroughly(stem);
  if (verdict.ok()) return 0;
  using engine::DicFileError;
  const bool not_open = verdict.code == engine::code(DicFileError::IndexOpen) ||
                        verdict.code == engine::code(DicFileError::DataOpen) ||
                        verdict.code == engine::code(DicFileError::BitmapOpen);
  return not_open ? -2 : -3;
}

}  // namespace qvt::jk
