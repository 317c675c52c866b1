#pragma once
// The test a Korean-to-Japanese user dictionary must pass before a
// dictionary function reads or writes it, and that CheckIfUDicFile_KJ
// answers (engine/user_dic/dic_check.h over its one pair).
#include <string_view>

#include "engine/user_dic/dic_check.h"

namespace qvt::kj {

using user_dic::UserDicVerdict;

// Opens the pair in `mode` ("r+b" for the functions that write, "rb" for
// look-ups) and judges it.
UserDicVerdict CheckUserDic_KJ(std::string_view stem, const char* mode);
// CheckUserDic_KJ in "r+b", and index and records agree.
UserDicVerdict CheckUserDicThoroughly_KJ(std::string_view stem);

}  // namespace qvt::kj
