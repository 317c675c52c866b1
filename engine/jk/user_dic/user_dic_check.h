#pragma once
// The test a user dictionary must pass before a dictionary function reads or
// writes it, and that CheckIfUDicFile_JK answers: both file pairs open, each
// header agrees with its file (sizes and counts), and the data files are
// those of a user dictionary (magic, version, kind 0). The functions that
// rebuild a dictionary from another (merge, bulk registration) also ask that
// index and records agree, since what they copy or add is found through the
// index.
//
// Free functions over engine/user_dic/dic_check.h; every file they open is
// closed before they return.
#include <string_view>

#include "engine/user_dic/dic_check.h"

namespace qvt::jk {

using user_dic::UserDicPart;
using user_dic::UserDicVerdict;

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
