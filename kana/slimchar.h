#pragma once
// The export of libSlimchar.so: the katakana reading of Korean text.
//
// KNChange(mode, source, source_length, output, output_capacity,
//          convertInput, keepFullWidth)
//   mode            0: Hanja come out in their Japanese new form where one
//                   exists; any other value: always the same character.
//   source          the Korean text and its length in bytes; the length
//                   bounds the pass (a NUL ends the text earlier). The
//                   caller keeps ownership.
//   output          NULL to ask for the length; otherwise a buffer of
//                   output_capacity bytes that receives the reading and a NUL.
//   convertInput    1: the text is KS X 1001 (EUC-KR); else engine code.
//   keepFullWidth   non-zero: full-width katakana; 0: half-width.
// Returns, with output NULL, the byte length of the full-width reading
// (without the NUL); with a buffer, 0 once the reading is copied. A buffer
// of that length plus one always suffices; with a smaller one nothing is
// copied (the buffer holds an empty text when it has room for the NUL) and
// the result is -1. Any number of threads may call at once.
#include <cstdint>

extern "C" {
std::int32_t KNChange(std::int32_t mode, const char* source, std::int32_t source_length, char* output,
                      std::int32_t output_capacity, std::int32_t convertInput, std::int32_t keepFullWidth);
}

// The type of the export, for callers that bind it by name.
using KNChangeFunction = decltype(&KNChange);
