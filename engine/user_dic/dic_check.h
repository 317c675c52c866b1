#pragma once
// The test a user dictionary must pass before a dictionary function reads or
// writes it: its files open, each header agrees with its file (sizes and
// counts), and the data files are those of a user dictionary (magic,
// version, kind 0). The functions that rebuild a dictionary from another
// (merge, bulk registration) also ask that index and records agree, since
// what they copy or add is found through the index.
//
// Templates over the typed dictionary classes of both engines; every file
// they open is closed when the dictionary object goes.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/common/dic_file_error.h"

namespace qvt::user_dic {

// Which file pair of a dictionary failed (the Korean-to-Japanese one has
// only words).
enum class UserDicPart { None, Words, Chars };

struct UserDicVerdict {
  std::int32_t code = 0;                   // 0, or the file-layer code of the failure
  UserDicPart failed = UserDicPart::None;  // which pair failed
  std::string message;                     // the file layer's text for the failure
  bool ok() const { return failed == UserDicPart::None; }
};

// Opens `dic` on `stem` in `mode` and judges it as `part`; `thoroughly`
// adds the agreement of index and records.
template <typename Dic>
UserDicVerdict CheckDicPart(Dic& dic, std::string_view stem, const char* mode, bool thoroughly, UserDicPart part) {
  std::int32_t rc = dic.Open(stem, mode);
  if (rc == 0) rc = dic.CheckMagic();
  if (rc == 0) rc = dic.CheckVersion();
  if (rc == 0 && dic.Kind() != 0) rc = engine::code(engine::DicFileError::BadContent);
  if (rc == 0 && thoroughly) rc = dic.CheckConsistency();
  if (rc == 0) return {};
  return {rc, part, dic.ErrorMessage(rc)};
}

// For the functions that rebuild a dictionary on a working copy (merge,
// bulk registration): 0 for a sound target, else their code for it: -2 a
// file does not open, -3 a file is damaged.
int TargetRefusal(const UserDicVerdict& verdict);

}  // namespace qvt::user_dic
