#pragma once
// The test a user dictionary must pass before a dictionary function reads or
// writes it, and that CheckIfUDicFile_JK answers: both file pairs open, each
// header agrees with its file (sizes and counts), and the data files are
// those of a user dictionary (magic, version, kind 0). The functions that
// rebuild a dictionary from another (merge, bulk registration) also ask that
// index and records agree, since what they copy or add is found through the
// index.
//
// Free functions; every file they open is closed before they return.
#include <cstdint>
#include <string>
#include <string_view>

namespace qvt::jk {

enum class UserDicPart { None, Words, Chars };

struct UserDicVerdict {
  std::int32_t code = 0;                   // 0, or the file-layer code of the failure
  UserDicPart failed = UserDicPart::None;  // which pair failed
  std::string message;                     // the file layer's text for the failure
  bool ok() const { return failed == UserDicPart::None; }
};

// Opens both pairs in `mode` ("r+b" for the functions that write, "rb" for
// look-ups) and judges them.
UserDicVerdict CheckUserDic(std::string_view stem, const char* mode);
// CheckUserDic in "r+b", and index and records agree in both pairs.
UserDicVerdict CheckUserDicThoroughly(std::string_view stem);

// For the functions that rebuild a dictionary on a working copy (merge,
// bulk registration): 0 when the target passes CheckUserDicThoroughly, else
// their code for it: -2 a file does not open, -3 a file is damaged.
int RefuseDamagedTarget(std::string_view stem);

}  // namespace qvt::jk
