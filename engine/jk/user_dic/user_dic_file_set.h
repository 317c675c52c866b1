#pragma once
// A Japanese-to-Korean user dictionary as a set of five files sharing one
// stem; the whole-set operations are those of engine/user_dic/dic_file_set.h
// over this list.
#include <array>
#include <string_view>

#include "engine/user_dic/dic_file_set.h"

namespace qvt::jk {

using user_dic::DicFileOps;
using user_dic::PosixDicFileOps;

// The five files in the order in which they are copied and replaced.
inline constexpr std::array<std::string_view, 5> kUserDicExtensions{".DC1", ".DB1", ".CCT", ".DIC", ".DDB"};

}  // namespace qvt::jk
