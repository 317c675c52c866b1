#pragma once
// The export of libHanFore.so, our stand-in for the outside Korean
// pre-processor that the Korean-to-Japanese engine runs on every sentence
// before its analysis.
//
// HanForeProcess(sentence, pairs, count)
//   sentence  a zero-terminated engine-code sentence in a buffer at least
//             three bytes longer than it; a pre-processor may rewrite it in
//             place within that room.
//   pairs     `count` int32 (the engine passes 128): the changes as
//             (byte position, length) pairs in increasing position, closed
//             by a pair whose position lies beyond the sentence.
// Returns 0; the engine does not use the result.
//
// This stand-in rewrites nothing: it leaves the sentence as it is and
// writes only the closing pair (position = the sentence's length, length
// 0), when the list has room for it. Any number of threads may call at once.
#include <cstdint>

extern "C" {
int HanForeProcess(char* sentence, std::int32_t* pairs, std::int32_t count);
}
