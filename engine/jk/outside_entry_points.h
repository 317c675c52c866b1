#pragma once
// The entry points the engine binds in the parser library (libLexcut.so)
// and the Korean generator (libHanMod.so). Both libraries export them as
// extern "C" functions with exactly these types.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/common/pos_record.h"

namespace qvt::jk {

// JpnParse(0, morpheme lines ending with "E", output buffer of 32,768 bytes, 0, 0, 1, 0)
using JpnParseFn = int (*)(int, const char*, char*, int, int, int, int);
// InitJpnParse(parser dictionary stem); 0 is success.
using InitJpnParseFn = int (*)(const char*);
using TerminateJpnParseFn = int (*)();
// HanModerate(first sentence, morpheme text, parse text, output, table, count,
//             morphemes in memory, output size)
using HanModerateFn = int (*)(int, const char*, const char*, char*, engine::PosRecord*, std::int32_t*, int, int);
// ReHanModerate(output, output size, table)
using ReHanModerateFn = int (*)(char*, int, engine::PosRecord*);

// Export names in binding order; the indexes below follow them.
inline constexpr std::array<std::string_view, 3> kLexcutExports{"JpnParse", "InitJpnParse", "TerminateJpnParse"};
inline constexpr std::size_t kJpnParse = 0, kInitJpnParse = 1, kTerminateJpnParse = 2;
inline constexpr std::array<std::string_view, 2> kHanModExports{"HanModerate", "ReHanModerate"};
inline constexpr std::size_t kHanModerate = 0, kReHanModerate = 1;

// The size of the parse-result and generation buffers.
inline constexpr int kWorkBufferSize = 0x8000;

}  // namespace qvt::jk
