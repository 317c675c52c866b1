#pragma once
// The exported functions of the Japanese generator libWaMod.so.
//
// WaModerate turns the Korean-to-Japanese engine's intermediate lines into
// Japanese text (code page 932) and fills the caller's word-position table;
// ReWaModerate rebuilds one sentence from a table that an earlier
// generation filled. Both may be called from several threads at once: each
// call works on its own sentences and counters.
#include <cstdint>

#include "engine/exchange/pos_record.h"

#define WAMOD_EXPORT __attribute__((visibility("default")))

extern "C" {

// input: the intermediate lines when fromMemory is non-zero, else the name
//   of a file holding them.
// output: a buffer of outSize bytes when outSize is positive, else the name
//   of the output file.
// alignment, count: the word-position table and its capacity (header
//   included); *count receives 1 + the words read. Either may be null.
// Returns 0, 333 (a sentence did not fit the buffer), 555 (the table ran
// out of room; wins over 333), -1 (no input file) or -3 (no output file).
WAMOD_EXPORT int WaModerate(const char* input, char* output, qvt::engine::PosRecord* alignment, std::int32_t* count,
                            int fromMemory, int outSize);

// Regenerates the sentence held in `alignment` into `output` (outSize
// bytes). Returns 1 when the table held more words than are reloaded, 0 when
// not, and -1 when the text had to be cut to fit.
WAMOD_EXPORT int ReWaModerate(char* output, int outSize, qvt::engine::PosRecord* alignment);

}
