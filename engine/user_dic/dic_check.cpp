/*
 * Condenses a dictionary verdict into the one number the rebuilding functions return, telling
 * files that would not open from files that opened but failed a check.
 */
#include "engine/user_dic/dic_check.h"

namespace qvt::user_dic {

int TargetRefusal(const UserDicVerdict& verdict) {
  if (verdict.ok()) return 0;
  using engine::DicFileError;
  const bool not_open = verdict.code == engine::code(DicFileError::IndexOpen) ||
                        verdict.code == engine::code(DicFileError::DataOpen) ||
                        verdict.code == engine::code(DicFileError::BitmapOpen);
  return not_open ? -2 : -3;
}

}  // namespace qvt::user_dic
